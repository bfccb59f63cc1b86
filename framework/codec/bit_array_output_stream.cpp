#include "framework/codec/bit_array_output_stream.h"

namespace fw {
namespace {

constexpr int kOneBlock = 1;

}  // namespace

BitArrayOutputStream::BitArrayOutputStream() : blos_(std::in_place, kOneBlock) {}

ByteListOutputStream& BitArrayOutputStream::Target() {
  if (!blos_) throw IOException("The bit stream is closed.");
  return *blos_;
}

void BitArrayOutputStream::Write(int b) {
  Target();  // refuses a closed stream
  buf_ |= (b & 1) << len_;
  ++len_;
  ++count_;
  if (len_ == kBitsPerByte) CompletePendingByte();
}

int BitArrayOutputStream::Size() const {
  if (!blos_) throw IOException("The bit stream is closed.");
  return blos_->Size();
}

void BitArrayOutputStream::CompletePendingByte() {
  ByteListOutputStream& bytes = Target();
  if (len_ == 0) return;
  bytes.Write(buf_);
  buf_ = 0;
  len_ = 0;
}

Bytes BitArrayOutputStream::ToByteArray() {
  CompletePendingByte();
  return blos_->ToByteArray();
}

Bytes BitArrayOutputStream::ToByteArray(int index, int length) {
  CompletePendingByte();
  return blos_->ToByteArray(index, length);
}

void BitArrayOutputStream::ToByteArray(int index, int length, Bytes& dst) {
  CompletePendingByte();
  blos_->ToByteArray(index, length, dst);
}

void BitArrayOutputStream::Reset() { Target().Reset(); }

void BitArrayOutputStream::Close() {
  if (blos_) blos_->Close();
  blos_.reset();
}

}  // namespace fw
