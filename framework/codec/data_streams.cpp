#include "framework/codec/data_streams.h"

#include "framework/base/config.h"
#include "framework/codec/encode_util.h"
#include "framework/codec/stored_text.h"
#include "framework/codec/stream_util.h"

namespace fw {

bool DataInputStream::ReadBoolean() { return ReadByte() != 0; }
int8_t DataInputStream::ReadByte() { return StreamUtil::ReadByte(source_); }
int DataInputStream::ReadUnsignedByte() { return StreamUtil::ReadUnsignedByte(source_); }
char16_t DataInputStream::ReadChar() { return StreamUtil::ReadUnsignedShort(source_); }
int16_t DataInputStream::ReadShort() { return StreamUtil::ReadShort(source_); }
int DataInputStream::ReadUnsignedShort() { return StreamUtil::ReadUnsignedShort(source_); }
int DataInputStream::ReadInt() { return StreamUtil::ReadInt(source_); }
int DataInputStream::ReadIntLE() { return StreamUtil::ReadIntLE(source_); }
int64_t DataInputStream::ReadLong() { return StreamUtil::ReadLong(source_); }

float DataInputStream::ReadFloat() {
  return EncodeUtil::ByteAryToFloat(ReadPadded(sizeof(float)), EncodeUtil::kBigEndian);
}

double DataInputStream::ReadDouble() {
  return EncodeUtil::ByteAryToDouble(ReadPadded(sizeof(double)), EncodeUtil::kBigEndian);
}

String DataInputStream::ReadUTF() {
  const String text = Utf8Text(ReadPadded(ReadUnsignedShort()));
  return Config::SAVEDATA_LOCALIZE ? StreamUtil::ReadTranslate(text) : text;
}

Bytes DataInputStream::ReadPadded(int length) {
  Bytes bytes(length);
  Read(bytes);
  return bytes;
}

void DataOutputStream::WriteBoolean(bool value) { StreamUtil::WriteBoolean(target_, value); }
void DataOutputStream::WriteByte(int value) { StreamUtil::WriteByte(target_, value); }
void DataOutputStream::WriteShort(int value) { StreamUtil::WriteShort(target_, value); }
void DataOutputStream::WriteInt(int value) { StreamUtil::WriteInt(target_, value); }
void DataOutputStream::WriteLong(int64_t value) { StreamUtil::WriteLong(target_, value); }
void DataOutputStream::WriteFloat(float value) { StreamUtil::WriteFloat(target_, value); }
void DataOutputStream::WriteDouble(double value) { StreamUtil::WriteDouble(target_, value); }

void DataOutputStream::WriteUTF(const String& text) {
  if (Config::SAVEDATA_LOCALIZE) StreamUtil::WriteTranslate(text);
  const Bytes bytes = Utf8Bytes(text);
  if (bytes.Length() > UINT16_MAX) throw ArgumentException("The text is too long for WriteUTF.");
  WriteShort(bytes.Length());
  Write(bytes);
}

}  // namespace fw
