#pragma once

#include <cstddef>
#include <span>

namespace platform {

// A GL buffer that takes each batch of data after the last one, and gets new storage only when it
// is full. A draw then neither makes storage of its own, which a software renderer allocates and
// faults in anew each time, nor overwrites data that an earlier draw may still be reading.
class GlStreamBuffer {
 public:
  // Vertices are bound as the array buffer, indices as the element array buffer, and the buffer
  // must stay bound there whenever data is appended.
  enum class Holds { Vertices, Indices };
  explicit GlStreamBuffer(Holds holds);

  // Makes the buffer object and binds it.
  void Create();
  void Delete();
  unsigned Name() const { return name_; }

  // Copies the bytes in and returns the offset at which they start.
  size_t Append(std::span<const std::byte> bytes);

 private:
  void Renew(size_t capacity);

  unsigned target_ = 0;
  unsigned name_ = 0;
  size_t capacity_ = 0;
  size_t written_ = 0;  // the bytes in use since the storage was made
};

}  // namespace platform
