// The entity framework's shared random draws: one unlocked generator for the UI thread, seeded
// from the platform's clock unless a test or a replay seeds it.
#pragma once

#include <span>
#include <vector>

#include "framework/base/errors.h"
#include "framework/base/jrandom.h"

namespace ecs::math {

class Random {
 public:
  static void SetSeed(int64_t seed);

  static int Rand();                  // 0 to 2147483646
  static int Rand(int n);             // 0 to n - 1; n must be positive
  static int Rand(int min, int max);  // min to max, both included
  static bool Hits(int rate);         // a percentage
  static bool Hits1000(int rate);     // per mille
  static int Choose(int rate, int hit, int miss);
  // An index drawn by weight; -1 for no rates. Only the first 255 units of weight count.
  static int Lot(std::span<const int> rates);

  template <typename T>
  static const T& Pick(const std::vector<T>* array) {
    if (array == nullptr) throw fw::NullReferenceException("array is null.");
    if (array->empty()) throw fw::InvalidOperationException("array length is 0.");
    return (*array)[Rand(static_cast<int>(array->size()))];
  }

 private:
  static fw::JRandom& Generator();
};

}  // namespace ecs::math
