/*
 * Translates between the two stream families. WrappedSystemStream passes single bytes and buffers
 * no more than one lookahead, while the other two hand whole spans to a std::streambuf and turn
 * failed seeks, failed flushes and short writes into IOException.
 */
#include "framework/codec/system_streams.h"

#include <ios>

namespace fw {

WrappedSystemStream::int_type WrappedSystemStream::underflow() {
  const int byte = Deref(input_).Read();
  if (byte < 0) return traits_type::eof();
  lookahead_ = static_cast<char>(byte);
  setg(&lookahead_, &lookahead_, &lookahead_ + 1);
  ++position_;
  // Returning byte rather than lookahead_ keeps 0xFF apart from eof where char is signed.
  return byte;
}

WrappedSystemStream::int_type WrappedSystemStream::overflow(int_type byte) {
  if (byte != traits_type::eof()) {
    Deref(output_).Write(byte);
    ++position_;
  }
  return traits_type::not_eof(byte);
}

int WrappedSystemStream::sync() {
  if (output_) output_->Flush();
  return 0;
}

void SystemInputStream::Reset() {
  if (source_.pubseekpos(mark_, std::ios::in) < 0) throw IOException("The stream cannot seek.");
}

int SystemInputStream::ReadSome(std::span<uint8_t> buffer) {
  const auto count = source_.sgetn(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  return count > 0 ? static_cast<int>(count) : -1;
}

std::streamoff SystemInputStream::Position() {
  // Moving by 0 only asks for the position; a negative answer means that the source cannot seek.
  return source_.pubseekoff(0, std::ios::cur, std::ios::in);
}

void SystemOutputStream::Flush() {
  if (target_.pubsync() < 0) throw IOException("The stream cannot be flushed.");
}

void SystemOutputStream::WriteAll(std::span<const uint8_t> bytes) {
  const auto count = target_.sputn(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  if (count != std::ssize(bytes)) throw IOException("The stream took only part of the data.");
}

}  // namespace fw
