#pragma once

// Adapters between the framework's streams and those of the standard library. Each refers to the
// stream that it adapts, which must outlive it.

#include <streambuf>

#include "framework/codec/streams.h"

namespace fw {

// Lets a framework stream stand behind a std::istream or std::ostream.
class WrappedSystemStream final : public std::streambuf {
 public:
  explicit WrappedSystemStream(InputStream& input) : input_(&input) {}
  explicit WrappedSystemStream(OutputStream& output) : output_(&output) {}

  bool CanRead() const { return input_ != nullptr; }
  bool CanWrite() const { return output_ != nullptr; }
  // The bytes that have passed through this adapter.
  int Position() const { return position_; }

 private:
  int_type underflow() override;
  int_type overflow(int_type byte) override;
  int sync() override;

  InputStream* input_ = nullptr;
  OutputStream* output_ = nullptr;
  char lookahead_ = 0;
  int position_ = 0;
};

class SystemInputStream final : public InputStream {
 public:
  explicit SystemInputStream(std::streambuf& source) : source_(source) {}

  using InputStream::Read;
  int Read() override { return source_.sbumpc(); }
  bool MarkSupported() override { return Position() >= 0; }
  void Mark(int /*readLimit*/) override { mark_ = Position(); }
  void Reset() override;

 private:
  int ReadSome(std::span<uint8_t> buffer) override;
  std::streamoff Position();

  std::streambuf& source_;
  std::streamoff mark_ = 0;
};

class SystemOutputStream final : public OutputStream {
 public:
  explicit SystemOutputStream(std::streambuf& target) : target_(target) {}

  void Flush() override;

 private:
  void WriteAll(std::span<const uint8_t> bytes) override;

  std::streambuf& target_;
};

}  // namespace fw
