#pragma once

// Streams that read and write big-endian values over another stream, which must outlive them.

#include "framework/codec/streams.h"

namespace fw {

// The integer reads throw EOFException at the end of the data; floats and the body of a text
// take missing bytes as zero.
class DataInputStream final : public InputStream {
 public:
  explicit DataInputStream(InputStream& source) : source_(source) {}

  using InputStream::Read;
  int Read() override { return source_.Read(); }
  int Available() override { return source_.Available(); }
  bool MarkSupported() override { return source_.MarkSupported(); }
  void Mark(int readLimit) override { source_.Mark(readLimit); }
  void Reset() override { source_.Reset(); }
  void Close() override { source_.Close(); }

  bool ReadBoolean();
  int8_t ReadByte();
  int ReadUnsignedByte();
  char16_t ReadChar();
  int16_t ReadShort();
  int ReadUnsignedShort();
  int ReadInt();
  int ReadIntLE();
  int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();
  // UTF-8 behind a 2-byte length.
  String ReadUTF();
  int SkipBytes(int count) { return static_cast<int>(Skip(count)); }
  void ReadFully(Bytes& buffer) { Read(buffer); }
  void ReadFully(Bytes& buffer, int offset, int length) { Read(buffer, offset, length); }

 private:
  int ReadSome(std::span<uint8_t> buffer) override { return source_.Read(buffer); }
  Bytes ReadPadded(int length);

  InputStream& source_;
};

class DataOutputStream final : public OutputStream {
 public:
  explicit DataOutputStream(OutputStream& target) : target_(target) {}

  void Flush() override { target_.Flush(); }
  void Close() override { target_.Close(); }

  void WriteBoolean(bool value);
  void WriteByte(int value);
  void WriteChar(int value) { WriteShort(value); }
  void WriteShort(int value);
  void WriteUnsignedShort(int value) { WriteShort(value); }
  void WriteInt(int value);
  void WriteLong(int64_t value);
  void WriteFloat(float value);
  void WriteDouble(double value);
  // Throws when the text needs more bytes than its 2-byte length can count.
  void WriteUTF(const String& text);

 private:
  void WriteAll(std::span<const uint8_t> bytes) override { target_.Write(bytes); }

  OutputStream& target_;
};

}  // namespace fw
