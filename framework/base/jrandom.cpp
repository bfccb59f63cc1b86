/*
 * Advances a 64-bit state by one step per draw and derives non-negative ints from it, so equal
 * seeds give equal sequences.
 */
#include "framework/base/jrandom.h"

#include <bit>
#include <limits>

#include "framework/base/numbers.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

// One step of a permuted congruential generator (PCG-XSH-RR).
uint32_t NextBits(uint64_t& state) {
  constexpr uint64_t kMultiplier = 6364136223846793005;
  constexpr uint64_t kIncrement = 1442695040888963407;
  state = state * kMultiplier + kIncrement;
  const auto folded = static_cast<uint32_t>((state ^ (state >> 18)) >> 27);
  // The top five bits of the state choose the rotation, 0 to 31.
  return std::rotr(folded, static_cast<int>(state >> 59));
}

}  // namespace

JRandom::JRandom() : JRandom(platform::NextSeed()) {}

int JRandom::NextInt() {
  while (true) {
    // Dropping one bit leaves 31, so the cast cannot turn negative. The largest int is drawn
    // again.
    const int value = static_cast<int>(NextBits(state_) >> 1);
    if (value != std::numeric_limits<int>::max()) return value;
  }
}

int JRandom::NextInt(int n) { return Mod(NextInt(), n); }

}  // namespace fw
