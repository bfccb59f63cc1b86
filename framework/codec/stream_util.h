#pragma once

// The byte format of everything that is saved or sent: fields one after another, big-endian,
// with no tags. A reader that meets the end of the data throws EOFException, and never allocates
// more than the data holds. Arrays are in stream_arrays.h, geometry in stream_geometry.h.

#include "framework/codec/streams.h"

namespace fw {

// Deserialize consumes exactly what Serialize wrote. An object never writes its own presence byte.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual void Serialize(OutputStream& stream) const = 0;
  virtual void Deserialize(InputStream& stream) = 0;
};

// The same pair of operations, whether or not the class declares the interface.
template <typename T>
concept Serializable = requires(T& object, OutputStream& output, InputStream& input) {
  object.Serialize(output);
  object.Deserialize(input);
};

namespace StreamUtil {

// The length that stands for an absent array or text.
constexpr int kAbsent = -1;

// The narrow forms keep the low bits of the value.
void WriteBoolean(OutputStream& os, bool data);
void WriteByte(OutputStream& os, int data);
void WriteShort(OutputStream& os, int data);
void WriteInt(OutputStream& os, int data);
void WriteLong(OutputStream& os, int64_t data);
void WriteFloat(OutputStream& os, float data);
void WriteDouble(OutputStream& os, double data);

// Only the byte 01 is true.
bool ReadBoolean(InputStream& stream);
int8_t ReadByte(InputStream& stream);
uint8_t ReadUnsignedByte(InputStream& stream);
int16_t ReadShort(InputStream& stream);
uint16_t ReadUnsignedShort(InputStream& stream);
int ReadInt(InputStream& stream);
uint32_t ReadUnsignedInt(InputStream& stream);
int64_t ReadLong(InputStream& stream);
uint64_t ReadUnsignedLong(InputStream& stream);
float ReadFloat(InputStream& stream);
double ReadDouble(InputStream& stream);
int16_t ReadShortLE(InputStream& stream);
int ReadIntLE(InputStream& stream);
int64_t ReadLongLE(InputStream& stream);
// An int that holds the value times 10000.
float ReadFloat_iOS_OLD(InputStream& stream);

// Bare bytes: all of them, exactly `size`, exactly enough for `buffer`, or up to the end.
void Write(OutputStream& os, const Bytes& data);
Bytes Read(InputStream& stream, int size);
void ReadInto(InputStream& stream, std::span<uint8_t> buffer);
Bytes Read(InputStream& stream);
Bytes Read(InputStream& stream, bool size) = delete;

// Bytes behind their 4-byte length, which is -1 for none.
void WriteBlock(OutputStream& os, const Bytes& data);
void WriteBlock(OutputStream& os, const std::optional<Bytes>& data);
std::optional<Bytes> ReadBlock(InputStream& stream);

// A block of UTF-8. A null text stays null.
void WriteString(OutputStream& os, const String& data);
String ReadString(InputStream& stream);

// A presence byte, then the object's own form.
template <Serializable T>
void WriteObject(OutputStream& os, const T* object) {
  WriteBoolean(os, object != nullptr);
  if (object) object->Serialize(os);
}

template <Serializable T>
std::optional<T> ReadObject(InputStream& stream) {
  std::optional<T> object;
  if (ReadBoolean(stream)) object.emplace().Deserialize(stream);
  return object;
}

// False when the stream says that the object is absent. An exhausted stream leaves it as it is.
template <Serializable T>
bool ReadObject(InputStream& stream, T& object) {
  if (stream.Available() <= 0) return true;
  if (!ReadBoolean(stream)) return false;
  object.Deserialize(stream);
  return true;
}

}  // namespace StreamUtil
}  // namespace fw
