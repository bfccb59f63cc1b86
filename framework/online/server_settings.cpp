#include "framework/online/server_settings.h"

#include "framework/base/settings.h"
#include "framework/language/language.h"

namespace fw::ServerSettings {
namespace {

// The program's own keys, written as the settings file writes them: hexadecimal bytes.
constexpr const char* kDefaultQueryKey = "5a3c96";
constexpr const char* kDefaultHidingKey = "c31e7ba4";
constexpr const char* kDefaultPostMark = "564e4432";
constexpr const char* kDefaultKeyCode = "qmvtrakseul";
constexpr int kQueryKeyLength = 3;
constexpr int kHidingKeyLength = 4;
constexpr int kPostMarkLength = 4;
constexpr int kKeyCodeLength = 11;
constexpr int kDefaultTimeoutMillis = 60'000;

// With a final "/", so that paths can follow; empty when unset.
String Folder(const String& key) {
  const String address = Settings::Get(key, "");
  if (address.IsEmpty() || address.EndsWith("/")) return address;
  return address + "/";
}

}  // namespace

String GameServer(bool develop) {
  return Settings::Get(develop ? "server.game_dev" : "server.game", "");
}

String CommonServer(bool develop) {
  return Folder(develop ? "server.common_dev" : "server.common");
}

String SupportServer() { return Folder("server.support"); }

String BackupMaster() { return Folder("server.backup"); }

String BackupSave() { return Folder("server.backup_save"); }

String UserIdService() { return Settings::Get("server.user_id", ""); }

String BootCounter() { return Settings::Get("server.boot_counter", ""); }

String AnalyticsServer() { return Settings::Get("server.analytics", ""); }

String ClubGuidePage() {
  const String site = Folder("server.club_site");
  if (site.IsEmpty()) return site;
  const char* page = Language::Japanese() ? "guide.html" : "guide_en.html";
  return site + "android/pelmoclub/" + page;
}

Bytes QueryKey() { return Settings::GetHexBytes("key.query", kDefaultQueryKey, kQueryKeyLength); }

Bytes HidingKey() {
  return Settings::GetHexBytes("key.hiding", kDefaultHidingKey, kHidingKeyLength);
}

int32_t PostMark() {
  const Bytes bytes = Settings::GetHexBytes("key.post_mark", kDefaultPostMark, kPostMarkLength);
  uint32_t mark = 0;
  for (const uint8_t byte : bytes) mark = mark << 8 | byte;
  return static_cast<int32_t>(mark);
}

String PhpSecureKeyCode() {
  const String code = Settings::Get("key.boot", kDefaultKeyCode);
  for (const char16_t c : code) {
    if (c < u'a' || c > u'z') throw FormatException("The setting key.boot is not lower-case.");
  }
  if (code.Length() != kKeyCodeLength) {
    throw FormatException("The setting key.boot is not eleven letters.");
  }
  return code;
}

int RequestTimeoutMillis() { return Settings::GetInt("net.timeout_ms", kDefaultTimeoutMillis); }

}  // namespace fw::ServerSettings
