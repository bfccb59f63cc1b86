#pragma once

// A file that ships with the game, held open and read a piece at a time, so that what is kept for
// reading later costs no memory until it is read. A scrambled archive is unscrambled as it is read,
// with the key that was current when it was opened. Any thread may read.

#include <memory>

#include "framework/base/types.h"
#include "platform/files/files.h"

namespace fw {

class PackagedFile {
 public:
  // An empty key leaves the bytes as they are.
  PackagedFile(platform::FileReaderPtr file, Bytes key);

  int64_t Size() const { return file_->Size(); }
  // `count` bytes from `offset` on. Throws EOFException when the file ends before them, and
  // IOException when it cannot be read.
  Bytes Read(int64_t offset, int count) const;

 private:
  void Unscramble(int64_t offset, Bytes& bytes) const;

  platform::FileReaderPtr file_;
  Bytes key_;
};
using PackagedFilePtr = std::shared_ptr<const PackagedFile>;

}  // namespace fw
