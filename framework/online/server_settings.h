// The addresses and keys of the online side, each a line of the settings file. An address that
// the file does not name is empty, and nothing is sent to it. A key that it does not name has the
// program's own value, which the loopback server shares.
#pragma once

#include <cstdint>

#include "framework/base/types.h"

namespace fw::ServerSettings {

// ---- Addresses ----

// The game server: its public or its development instance.
String GameServer(bool develop);
// The common server's base address, ending with "/".
String CommonServer(bool develop);
// The support server's base address, ending with "/".
String SupportServer();
// The save server's master address, ending with "/", and the save server that answers when the
// master names none.
String BackupMaster();
String BackupSave();
// The user-id service and the boot counter: addresses to which a query is appended.
String UserIdService();
String BootCounter();
// The analytics service's collect address.
String AnalyticsServer();
// The companion club app's guide page, in the player's language.
String ClubGuidePage();

// ---- Keys. A malformed one throws FormatException. ----

// The 3 bytes that scramble a request's parameter text.
Bytes QueryKey();
// The 4 bytes of the string-hiding pair.
Bytes HidingKey();
// The number appended to every POST body, known to the server.
int32_t PostMark();
// The eleven letters from which the boot's key proof is made.
String PhpSecureKeyCode();

// ---- Timing ----

// How long a request may take, in milliseconds; a test may shorten it.
int RequestTimeoutMillis();

}  // namespace fw::ServerSettings
