#pragma once

#include "framework/base/types.h"

namespace test {

// Hands `check` every cut of `intact` but the empty one, and every copy with one bit flipped.
template <typename Check>
void ForEachDamagedCopy(const fw::Bytes& intact, Check check) {
  for (int length = 1; length < intact.Length(); ++length) {
    check(fw::Bytes(intact.begin(), intact.begin() + length));
  }
  for (int bit = 0; bit < intact.Length() * 8; ++bit) {
    fw::Bytes flipped = intact;
    flipped[bit / 8] ^= static_cast<uint8_t>(1 << bit % 8);
    check(flipped);
  }
}

// How many of the damaged copies `read` refuses with one of the framework's errors. Any other
// failure, running out of memory included, passes through.
template <typename Reader>
int CountRefusedCopies(const fw::Bytes& intact, Reader read) {
  int refused = 0;
  ForEachDamagedCopy(intact, [&](const fw::Bytes& damaged) {
    try {
      read(damaged);
    } catch (const fw::Exception&) {
      ++refused;
    }
  });
  return refused;
}

}  // namespace test
