#include "framework/codec/bit_array_input_stream.h"

namespace fw {

BitArrayInputStream::BitArrayInputStream(Bytes buf, int offset)
    : buf_(std::move(buf)), index_(offset) {}

int BitArrayInputStream::Read() {
  if (!buf_) throw IOException("The bit stream is closed.");
  if (index_ >= buf_->Length()) return -1;
  const int bit = ((*buf_)[index_] >> bit_) & 1;
  ++bit_;
  if (bit_ == kBitsPerByte) {
    bit_ = 0;
    ++index_;
  }
  return bit;
}

int64_t BitArrayInputStream::Skip(int64_t n) {
  int64_t skipped = 0;
  while (skipped < n && Read() >= 0) ++skipped;
  return skipped;
}

}  // namespace fw
