// A pseudo-random generator whose sequence depends on its seed alone, on every machine.
#pragma once

#include <cstdint>

namespace fw {

class JRandom {
 public:
  // Takes its seed from the platform, which a test can make repeatable.
  JRandom();
  explicit JRandom(int64_t seed) { SetSeed(seed); }

  // Only the low 32 bits count.
  void SetSeed(int64_t seed) { state_ = static_cast<uint32_t>(seed); }

  int NextInt();       // 0 to 2147483646.
  int NextInt(int n);  // 0 to |n| - 1; throws DivideByZeroException for 0.
  int64_t NextLong() { return NextInt(); }

 private:
  uint64_t state_ = 0;
};

}  // namespace fw
