#include "platform/gpu/gl/gl_stream_buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// A frame or two of a busy store's geometry. It stays below the C library's threshold for mapping a
// block on its own, so that renewed storage comes from heap already in use and is not faulted in.
constexpr size_t kFirstCapacity = size_t{64} << 10;

}  // namespace

GlStreamBuffer::GlStreamBuffer(Holds holds)
    : target_(holds == Holds::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {}

void GlStreamBuffer::Create() {
  glGenBuffers(1, &name_);
  glBindBuffer(target_, name_);
}

void GlStreamBuffer::Delete() {
  glDeleteBuffers(1, &name_);
  name_ = 0;
  capacity_ = 0;
  written_ = 0;
}

size_t GlStreamBuffer::Append(std::span<const std::byte> bytes) {
  if (bytes.size() > capacity_) {
    Renew(std::max({kFirstCapacity, 2 * capacity_, std::bit_ceil(bytes.size())}));
  } else if (bytes.size() > capacity_ - written_) {
    Renew(capacity_);
  }
  const size_t offset = written_;
  glBufferSubData(target_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes.size()),
                  bytes.data());
  written_ += bytes.size();
  return offset;
}

// New storage for the buffer: draws already made keep reading the old one, which the driver frees
// once they are done.
void GlStreamBuffer::Renew(size_t capacity) {
  capacity_ = capacity;
  written_ = 0;
  glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
}

}  // namespace platform
