/*
 * Reads pieces of an open file by absolute offset and XORs each piece with the key, so pieces can
 * be read in any order. A piece comes back whole or not at all: a short read throws.
 */
#include "framework/io/packaged_file.h"

#include "framework/codec/streams.h"
#include "framework/io/file_errors.h"

namespace fw {

PackagedFile::PackagedFile(platform::FileReaderPtr file, Bytes key)
    : file_(std::move(file)), key_(std::move(key)) {}

Bytes PackagedFile::Read(int64_t offset, int count) const {
  if (offset < 0 || count < 0) {
    throw ArgumentOutOfRangeException(String("bytes ") + offset + " to " + (offset + count));
  }
  Bytes bytes(count);
  const size_t read = WithFileErrors([&] {
    return file_->ReadAt(offset, {bytes.data(), bytes.size()});
  });
  if (read < static_cast<size_t>(count)) {
    throw EOFException(String("request[") + count + "] read[" + static_cast<int>(read) + "]");
  }
  Unscramble(offset, bytes);
  return bytes;
}

// The key repeats from the file's first byte on, so a piece starts where its offset falls in it.
void PackagedFile::Unscramble(int64_t offset, Bytes& bytes) const {
  // An empty key must leave here, as the loop divides by its length. With a 5-byte key, a piece
  // from offset 12 starts at mask[2].
  if (key_.IsEmpty()) return;
  const auto keyLength = static_cast<int64_t>(key_.size());
  const uint8_t* const mask = key_.data();
  uint8_t* const piece = bytes.data();
  for (size_t i = 0; i < bytes.size(); ++i)
    piece[i] ^= mask[(offset + static_cast<int64_t>(i)) % keyLength];
}

}  // namespace fw
