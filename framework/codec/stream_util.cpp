/*
 * Implements the primitive reads and writes on which the other stream forms are built. Numbers
 * pass through one pair of templates that fix the byte order, while blocks and texts add a length
 * in front of bare bytes. Reads of a known size end in Gather, which either fills its buffer or
 * throws. Texts also pass through the translation table when saves are localized.
 */
#include "framework/codec/stream_util.h"

#include "framework/base/config.h"
#include "framework/base/string_util.h"
#include "framework/codec/encode_util.h"
#include "framework/codec/stored_text.h"

namespace fw::StreamUtil {
namespace {

using EncodeUtil::kBigEndian;
using EncodeUtil::kLittleEndian;

constexpr float kOldFixedPointScale = 10000.0f;
// A length read from the data is trusted only this far beyond the bytes known to exist.
constexpr int kReadStep = 1024;

// Reads into `buffer`, the next stretch of a read of `requested` bytes of which `done` have come.
void Gather(InputStream& stream, std::span<uint8_t> buffer, int requested, int done) {
  while (!buffer.empty()) {
    const int count = stream.Read(buffer);
    if (count < 0) throw EOFException(String("request[") + requested + "] read[" + done + "]");
    done += count;
    buffer = buffer.subspan(count);
  }
}

template <typename Number>
void WriteNumber(OutputStream& os, Number value) {
  os.Write(EncodeUtil::Encode(value, kBigEndian));
}

template <typename Number>
Number ReadNumber(InputStream& stream, bool endian = kBigEndian) {
  EncodeUtil::NumberBytes<Number> bytes;
  ReadInto(stream, bytes);
  return EncodeUtil::Decode<Number>(bytes, endian);
}

}  // namespace

void WriteBoolean(OutputStream& os, bool data) { os.Write(data ? 1 : 0); }
void WriteByte(OutputStream& os, int data) { os.Write(data); }
// The cast drops the upper half: 0x12345 is stored as 23 45.
void WriteShort(OutputStream& os, int data) { WriteNumber(os, static_cast<int16_t>(data)); }
void WriteInt(OutputStream& os, int data) { WriteNumber(os, data); }
void WriteLong(OutputStream& os, int64_t data) { WriteNumber(os, data); }
void WriteFloat(OutputStream& os, float data) { WriteNumber(os, data); }
void WriteDouble(OutputStream& os, double data) { WriteNumber(os, data); }

bool ReadBoolean(InputStream& stream) { return ReadByte(stream) == 1; }
int8_t ReadByte(InputStream& stream) { return ReadNumber<int8_t>(stream); }
uint8_t ReadUnsignedByte(InputStream& stream) { return ReadNumber<uint8_t>(stream); }
int16_t ReadShort(InputStream& stream) { return ReadNumber<int16_t>(stream); }
uint16_t ReadUnsignedShort(InputStream& stream) { return ReadNumber<uint16_t>(stream); }
int ReadInt(InputStream& stream) { return ReadNumber<int32_t>(stream); }
uint32_t ReadUnsignedInt(InputStream& stream) { return ReadNumber<uint32_t>(stream); }
int64_t ReadLong(InputStream& stream) { return ReadNumber<int64_t>(stream); }
uint64_t ReadUnsignedLong(InputStream& stream) { return ReadNumber<uint64_t>(stream); }
float ReadFloat(InputStream& stream) { return ReadNumber<float>(stream); }
double ReadDouble(InputStream& stream) { return ReadNumber<double>(stream); }
int16_t ReadShortLE(InputStream& stream) { return ReadNumber<int16_t>(stream, kLittleEndian); }
int ReadIntLE(InputStream& stream) { return ReadNumber<int32_t>(stream, kLittleEndian); }
int64_t ReadLongLE(InputStream& stream) { return ReadNumber<int64_t>(stream, kLittleEndian); }

float ReadFloat_iOS_OLD(InputStream& stream) {
  // A stored 12345 comes back as 1.2345.
  return static_cast<float>(ReadInt(stream)) / kOldFixedPointScale;
}

void Write(OutputStream& os, const Bytes& data) { os.Write(data); }

Bytes Read(InputStream& stream, int size) {
  // ReadBlock takes out -1 before it calls this, so a length that is negative here is damaged
  // data.
  if (size < 0) throw ArgumentOutOfRangeException(String("a length of ") + size + " bytes");
  Bytes data;
  while (data.Length() < size) {
    const int done = data.Length();
    // Grows by what the stream reports, or by 1024 if that is more, but not past the size. With
    // 5000 asked and 100 available the first step is 1024 bytes; with 3000 available it is 3000. A
    // damaged length of two billion therefore fails at the end of the data before much memory is
    // taken.
    const int step = std::min(size - done, std::max(stream.Available(), kReadStep));
    data.Resize(done + step);
    Gather(stream, Slice(data, done, step), size, done);
  }
  return data;
}

void ReadInto(InputStream& stream, std::span<uint8_t> buffer) {
  Gather(stream, buffer, static_cast<int>(buffer.size()), 0);
}

Bytes Read(InputStream& stream) {
  ByteArrayOutputStream all(stream.Available());
  Bytes chunk(kReadStep);
  // Only a negative count ends the loop. Available sizes the output at the start and does not
  // decide how much is read.
  for (int count = stream.Read(chunk); count >= 0; count = stream.Read(chunk)) {
    all.Write(chunk, 0, count);
  }
  return all.ToByteArray();
}

void WriteBlock(OutputStream& os, const Bytes& data) {
  WriteInt(os, data.Length());
  os.Write(data);
}

void WriteBlock(OutputStream& os, const std::optional<Bytes>& data) {
  if (data) {
    WriteBlock(os, *data);
  } else {
    WriteInt(os, kAbsent);
  }
}

// Length 0 gives a block that is present but empty, which is distinct from the absent one.
std::optional<Bytes> ReadBlock(InputStream& stream) {
  const int length = ReadInt(stream);
  if (length == kAbsent) return std::nullopt;
  return Read(stream, length);
}

void WriteString(OutputStream& os, const String& data) {
  // This only offers the text to the table; the bytes written below are still those of the
  // original text.
  if (Config::SAVEDATA_LOCALIZE) WriteTranslate(data);
  // Null is stored as length -1 and an empty text as length 0, so the reader can tell them apart.
  if (data.IsNull()) {
    WriteInt(os, kAbsent);
  } else {
    WriteBlock(os, Utf8Bytes(data));
  }
}

String ReadString(InputStream& stream) {
  const std::optional<Bytes> bytes = ReadBlock(stream);
  if (!bytes) return nullptr;
  const String text = StringUtil::GetString(*bytes);
  // Translation happens on the way in, so the stored data keeps its language and the caller sees
  // the table's.
  return Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

}  // namespace fw::StreamUtil
