#include "platform/gpu/content_digest.h"

#include <atomic>
#include <bit>
#include <cstring>

namespace platform {
namespace {

// The multipliers and shifts of a well-mixed 64-bit hash (xxHash's primes and Murmur's finaliser).
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4F;
constexpr uint64_t kFinalMultiplier1 = 0xFF51AFD7ED558CCD;
constexpr uint64_t kFinalMultiplier2 = 0xC4CEB9FE1A85EC53;
constexpr int kRoundRotation = 31;
constexpr int kFinalShift = 33;

// Unique digests count up from a value that no digest of work is likely to meet.
std::atomic<uint64_t> nextUnique = 0x5DEECE66D;

}  // namespace

Digest& Digest::Add(uint64_t word) {
  state_ = std::rotl(state_ ^ (word * kPrime2), kRoundRotation) * kPrime1;
  ++length_;
  return *this;
}

Digest& Digest::Add(float value) { return Add(uint64_t{std::bit_cast<uint32_t>(value)}); }

Digest& Digest::AddBytes(std::span<const std::byte> bytes) {
  size_t offset = 0;
  for (; offset + sizeof(uint64_t) <= bytes.size(); offset += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    Add(word);
  }
  uint64_t rest = 0;
  if (offset < bytes.size()) std::memcpy(&rest, bytes.data() + offset, bytes.size() - offset);
  // The count tells a short tail apart from trailing zero bytes.
  return Add(rest).Add(uint64_t{bytes.size()});
}

uint64_t Digest::Value() const {
  uint64_t value = state_ ^ length_;
  value ^= value >> kFinalShift;
  value *= kFinalMultiplier1;
  value ^= value >> kFinalShift;
  value *= kFinalMultiplier2;
  value ^= value >> kFinalShift;
  return value;
}

uint64_t UniqueDigest() { return Digest(nextUnique++).Value(); }

}  // namespace platform
