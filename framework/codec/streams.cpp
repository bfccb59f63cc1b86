/*
 * Gives the byte streams their shared plumbing: public reads and writes funnel into the virtual
 * ReadSome and WriteAll, and array arguments pass through Slice before a stream touches them.
 * ByteArrayInputStream reads from bytes of its own, tracked by one position, while the output
 * streams append to a growing container. The classes that keep a closed_ flag and test it refuse
 * further transfers with an exception.
 */
#include "framework/codec/streams.h"

namespace fw {
namespace {

template <typename Byte>
std::span<Byte> CheckedSubspan(std::span<Byte> bytes, int offset, int length) {
  // An offset equal to the size is allowed, with length 0. Of 10 bytes, offset 4 leaves lengths 0
  // to 6; testing the offset first keeps the subtraction below from wrapping around.
  CheckIndex(offset, bytes.size() + 1);
  CheckIndex(length, bytes.size() - offset + 1);
  return bytes.subspan(offset, length);
}

void RefuseClosed(bool closed) {
  if (closed) throw InvalidOperationException("The stream is closed.");
}

}  // namespace

std::span<uint8_t> Slice(Bytes& bytes, int offset, int length) {
  return CheckedSubspan<uint8_t>(bytes, offset, length);
}

std::span<const uint8_t> Slice(const Bytes& bytes, int offset, int length) {
  return CheckedSubspan<const uint8_t>(bytes, offset, length);
}

Bytes Utf8Bytes(const String& text) {
  const std::string utf8 = text.Utf8();
  return Bytes(utf8.begin(), utf8.end());
}

String Utf8Text(std::span<const uint8_t> bytes) {
  return String::FromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

int InputStream::Read(Bytes& buffer, int offset, int length) {
  return ReadSome(Slice(buffer, offset, length));
}

int InputStream::ReadSome(std::span<uint8_t> buffer) {
  for (uint8_t& cell : buffer) {
    const int byte = Read();
    if (byte < 0) return -1;
    cell = static_cast<uint8_t>(byte);
  }
  return static_cast<int>(buffer.size());
}

// Reads and discards one byte at a time, so the count is short when the end comes first.
int64_t InputStream::Skip(int64_t count) {
  int64_t skipped = 0;
  while (skipped < count && Read() >= 0) ++skipped;
  return skipped;
}

void InputStream::PopVersion() {
  if (!versionStack_.empty()) versionStack_.pop_back();
}

void OutputStream::Write(int byte) {
  // Both 0x1FF and -1 go out as 0xFF.
  const auto low = static_cast<uint8_t>(byte);
  WriteAll({&low, 1});
}

void OutputStream::Write(const Bytes& bytes, int offset, int length) {
  WriteAll(Slice(bytes, offset, length));
}

ByteArrayInputStream::ByteArrayInputStream(const Bytes& data, int offset, int length) {
  const auto slice = Slice(data, offset, length);
  data_ = Bytes(slice.begin(), slice.end());
}

int ByteArrayInputStream::Read() {
  RefuseClosed(closed_);
  return Available() > 0 ? data_[position_++] : -1;
}

int ByteArrayInputStream::ReadSome(std::span<uint8_t> buffer) {
  RefuseClosed(closed_);
  // With 5 bytes left, a request for 8 gets 5 and the next one gets -1.
  const int count = std::min(static_cast<int>(buffer.size()), Available());
  if (count == 0) return -1;
  std::copy_n(data_.begin() + position_, count, buffer.begin());
  position_ += count;
  return count;
}

void ByteArrayInputStream::SetPosition(int position) {
  // The length itself is a valid position: the next read there reports the end.
  CheckIndex(position, data_.size() + 1);
  position_ = position;
}

String ByteArrayOutputStream::ToString() const { return Utf8Text(bytes_); }

void ByteArrayOutputStream::WriteAll(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

ByteListOutputStream::ByteListOutputStream(int size) {
  if (size < 1) throw ArgumentOutOfRangeException("A byte list needs room for one byte at least.");
}

Bytes ByteListOutputStream::ToByteArray(int index, int length) const {
  Bytes chunk;
  ToByteArray(index, length, chunk);
  return chunk;
}

void ByteListOutputStream::ToByteArray(int index, int length, Bytes& target) const {
  if (index < 0) ThrowBadIndex(index, Size());
  if (target.IsEmpty()) target = Bytes(length);
  const auto written = Slice(target, 0, length);
  // With 10 bytes written, index 8 and length 4 give 2 present bytes and 2 zeros. Index 12 gives
  // only zeros, and the min below keeps the iterator from passing the end.
  const int present = std::clamp(Size() - index, 0, length);
  std::copy_n(bytes_.begin() + std::min(index, Size()), present, written.begin());
  // A reused target may still hold the previous chunk.
  std::fill(written.begin() + present, written.end(), 0);
}

void ByteListOutputStream::Close() {
  bytes_ = {};
  closed_ = true;
}

void ByteListOutputStream::WriteAll(std::span<const uint8_t> bytes) {
  RefuseClosed(closed_);
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

}  // namespace fw
