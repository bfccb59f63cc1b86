#include "framework/codec/intent_util.h"

#include "framework/base/settings.h"
#include "framework/codec/base64.h"
#include "framework/codec/compressor.h"
#include "framework/codec/crc64.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/stream_util.h"

namespace fw::IntentUtil {
namespace {

// Eleven 32-bit words of the program's own, each written low byte first.
constexpr const char* kDefaultInterAppKey =
    "f5222acb9e9412dfe460ee172e5b139eb50d336267400961a70c19bc"
    "1dc2dcfecf1ccbdd00ab9302815b8b16";

}  // namespace

Bytes InterAppKey() {
  return Settings::GetHexBytes("key.inter_app", kDefaultInterAppKey, KEY_LENGTH);
}

String PackSendData(const Bytes& sendData) {
  Bytes checked = AddCrcTo(Compressor::Compress(sendData));
  return EncodeSendData(checked);
}

Bytes UnpackReceivedData(const String& receivedData) {
  const std::optional<Bytes> decoded = DecodeReceivedData(receivedData);
  if (!decoded) throw FormatException("The inter-app text is not Base64.");
  return Compressor::Expand(RemoveCrcFrom(*decoded));
}

Bytes AddCrcTo(const Bytes& sendData) {
  ByteArrayOutputStream stream(CRC64::SIZE + sendData.Length());
  StreamUtil::WriteLong(stream, CRC64::GetValue(sendData));
  stream.Write(sendData);
  return stream.ToByteArray();
}

String EncodeSendData(Bytes& sendData) {
  Encrypter::Encode(sendData, InterAppKey());
  return Base64::Encode(sendData);
}

std::optional<Bytes> DecodeReceivedData(const String& receivedData) {
  std::optional<Bytes> decoded = Base64::Decode(receivedData);
  if (decoded) Encrypter::Decode(*decoded, InterAppKey());
  return decoded;
}

Bytes RemoveCrcFrom(const Bytes& receivedData) {
  if (receivedData.Length() < CRC64::SIZE) {
    throw ArgumentException("The inter-app data is too short to hold its checksum.");
  }
  ByteArrayInputStream stream(receivedData);
  const int64_t checksum = StreamUtil::ReadLong(stream);
  Bytes data = StreamUtil::Read(stream, stream.Available());
  if (CRC64::GetValue(data) != checksum) throw Exception();
  return data;
}

}  // namespace fw::IntentUtil
