// Digests of what the GPU's buffers hold, built from the work that filled them: two frames whose
// work digests alike would fill the same pixels, and the second need not be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// A 64-bit digest built up value by value. Equal inputs give equal digests; different inputs give
// different ones but for a chance too small to matter.
class Digest {
 public:
  Digest() = default;
  explicit Digest(uint64_t seed) { Add(seed); }

  Digest& Add(uint64_t word);
  Digest& Add(int value) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
  Digest& Add(bool value) { return Add(uint64_t{value}); }
  // Bit by bit: 0 and -0 differ, which at worst draws a frame more.
  Digest& Add(float value);
  Digest& AddBytes(std::span<const std::byte> bytes);
  template <typename T>
  Digest& AddAll(std::span<const T> values) {
    return AddBytes(std::as_bytes(values));
  }

  uint64_t Value() const;

 private:
  uint64_t state_ = 0;
  uint64_t length_ = 0;
};

// What is known of the pixels of a texture or a target, buffer by buffer.
struct ContentDigest {
  uint64_t color = 0;
  uint64_t depth = 0;
  uint64_t stencil = 0;

  bool operator==(const ContentDigest&) const = default;
};

// A digest that nothing else has had: of pixels that came from outside, such as an upload.
uint64_t UniqueDigest();

}  // namespace platform
