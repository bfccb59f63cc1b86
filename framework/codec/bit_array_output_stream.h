// Collects single bits into bytes, filling each byte from its least significant bit, so that
// BitArrayInputStream reads them back in the order written.
#pragma once

#include <optional>

#include "framework/codec/streams.h"

namespace fw {

class BitArrayOutputStream {
 public:
  BitArrayOutputStream();

  // Writes the lowest bit of `b`.
  void Write(int b);
  // Completed bytes; pending bits do not count.
  int Size() const;
  // Every bit written since the stream was made.
  int BitCount() const { return count_; }

  // The pending bits first become one more byte, its unused high bits 0.
  Bytes ToByteArray();
  Bytes ToByteArray(int index, int length);
  void ToByteArray(int index, int length, Bytes& dst);

  // Forgets the completed bytes; pending bits stay.
  void Reset();
  void Flush() {}
  // Any use afterwards throws IOException.
  void Close();

 private:
  static constexpr int kBitsPerByte = 8;

  // Throws IOException once the stream is closed.
  ByteListOutputStream& Target();
  void CompletePendingByte();

  std::optional<ByteListOutputStream> blos_;
  int buf_ = 0;
  int len_ = 0;
  int count_ = 0;
};

}  // namespace fw
