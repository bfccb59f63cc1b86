// Reads single bits out of a byte array, least significant bit of each byte first: bit k of the
// sequence is bit k % 8 of byte k / 8.
#pragma once

#include <optional>

#include "framework/base/types.h"

namespace fw {

class BitArrayInputStream {
 public:
  explicit BitArrayInputStream(Bytes buf, int offset = 0);

  // The next bit, 0 or 1, or -1 at the end. Throws IOException after Close.
  int Read();
  // Reads up to `n` bits and answers how many there were.
  int64_t Skip(int64_t n);
  void Close() { buf_.reset(); }

 private:
  static constexpr int kBitsPerByte = 8;

  std::optional<Bytes> buf_;
  int index_ = 0;
  int bit_ = 0;
};

}  // namespace fw
