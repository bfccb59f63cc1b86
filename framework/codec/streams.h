#pragma once

// The byte streams through which everything is saved and loaded. A stream belongs to one thread
// at a time.

#include <span>
#include <vector>

#include "framework/base/types.h"

namespace fw {

FW_EXCEPTION(EOFException, EndOfStreamException);

class InputStream {
 public:
  virtual ~InputStream() = default;

  // The next byte, or -1 at the end.
  virtual int Read() = 0;
  // Fills the front of `buffer` and answers how many bytes came, or -1 at the end.
  int Read(std::span<uint8_t> buffer) { return ReadSome(buffer); }
  int Read(Bytes& buffer, int offset, int length);

  virtual int Available() { return 0; }
  // Answers how many bytes were skipped.
  int64_t Skip(int64_t count);
  virtual bool MarkSupported() { return false; }
  virtual void Mark(int /*readLimit*/) {}
  // Returns to the last mark.
  virtual void Reset() { throw IOException(); }
  virtual void Close() {}

  // The version of the data format being read; 0 when none is pushed.
  int Version() const { return versionStack_.empty() ? 0 : versionStack_.back(); }
  void PushVersion(int version) { versionStack_.push_back(version); }
  void PopVersion();

 protected:
  virtual int ReadSome(std::span<uint8_t> buffer);

 private:
  std::vector<int> versionStack_;
};

class OutputStream {
 public:
  virtual ~OutputStream() = default;

  // Writes the low 8 bits.
  void Write(int byte);
  void Write(std::span<const uint8_t> bytes) { WriteAll(bytes); }
  void Write(const Bytes& bytes, int offset, int length);

  virtual void Flush() {}
  virtual void Close() {}

 protected:
  virtual void WriteAll(std::span<const uint8_t> bytes) = 0;
};

// Reads bytes that it owns.
class ByteArrayInputStream final : public InputStream {
 public:
  explicit ByteArrayInputStream(Bytes data) : data_(std::move(data)) {}
  ByteArrayInputStream(const Bytes& data, int offset, int length);

  using InputStream::Read;
  int Read() override;
  int Available() override { return data_.Length() - position_; }
  bool MarkSupported() override { return true; }
  void Mark(int /*readLimit*/) override { mark_ = position_; }
  void Reset() override { position_ = mark_; }
  void Close() override { closed_ = true; }

  int Position() const { return position_; }
  void SetPosition(int position);

 private:
  int ReadSome(std::span<uint8_t> buffer) override;

  Bytes data_;
  int position_ = 0;
  int mark_ = 0;
  bool closed_ = false;
};

// Collects bytes in memory. It stays usable after Close.
class ByteArrayOutputStream final : public OutputStream {
 public:
  explicit ByteArrayOutputStream(int bufferSize = 0) { bytes_.reserve(std::max(bufferSize, 0)); }

  int Size() const { return static_cast<int>(bytes_.size()); }
  Bytes ToByteArray() const { return Bytes(bytes_); }
  // The bytes read as UTF-8.
  String ToString() const;
  void Reset() { bytes_.clear(); }

 private:
  void WriteAll(std::span<const uint8_t> bytes) override;

  std::vector<uint8_t> bytes_;
};

// Collects bytes in small blocks, so that growing never copies what is already written.
class ByteListOutputStream final : public OutputStream {
 public:
  ByteListOutputStream() = default;
  // `size` is only a hint of what will be written, and must be at least 1.
  explicit ByteListOutputStream(int size);

  int Size() const { return static_cast<int>(bytes_.size()); }
  Bytes ToByteArray() const { return ToByteArray(0, Size()); }
  // `length` bytes from `index` on; those beyond the end are zero.
  Bytes ToByteArray(int index, int length) const;
  // The same into the front of `target`, which is made anew when it is empty, so that consecutive
  // chunks can share one array.
  void ToByteArray(int index, int length, Bytes& target) const;
  void Reset() { bytes_.clear(); }
  void Close() override;

 private:
  void WriteAll(std::span<const uint8_t> bytes) override;

  std::deque<uint8_t> bytes_;
  bool closed_ = false;
};

// A checked view of part of an array.
std::span<uint8_t> Slice(Bytes& bytes, int offset, int length);
std::span<const uint8_t> Slice(const Bytes& bytes, int offset, int length);

// Text to and from UTF-8, with no guessing of character sets.
Bytes Utf8Bytes(const String& text);
String Utf8Text(std::span<const uint8_t> bytes);

}  // namespace fw
