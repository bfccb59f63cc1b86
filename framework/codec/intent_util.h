// Packs bytes into a text that travels to a partner app in a launch request, and such a text
// back. From the inside out:
//   C      the bytes, compressed (an empty array stays empty)
//   B      the checksum of C, 8 bytes big-endian, then C
//   K      B XORed byte by byte with the inter-app key, restarting at key byte 0 for each text
//   text   K in Base64
// The key is the setting "key.inter_app" (44 bytes in hexadecimal); partner apps must share it.
#pragma once

#include <optional>

#include "framework/base/types.h"

namespace fw::IntentUtil {

constexpr int KEY_LENGTH = 44;

// The key of the settings, or the program's own. Throws FormatException when it is malformed.
Bytes InterAppKey();

// The caller's bytes are not changed.
String PackSendData(const Bytes& sendData);
// Throws FormatException for a text that is not Base64, ArgumentException for one too short to
// hold the checksum, and a plain Exception when the checksum does not match (a damaged text or
// another key).
Bytes UnpackReceivedData(const String& receivedData);

// A new array: the checksum of the data, then the data.
Bytes AddCrcTo(const Bytes& sendData);
// Scrambles the array in place and returns its Base64 text.
String EncodeSendData(Bytes& sendData);
// Nothing when the text is not Base64.
std::optional<Bytes> DecodeReceivedData(const String& receivedData);
// The data behind the checksum, when the checksum holds.
Bytes RemoveCrcFrom(const Bytes& receivedData);

}  // namespace fw::IntentUtil
