// The process's pool of int arrays, with counts of what was rented and returned.
#pragma once

#include <optional>

#include "framework/entities/collections/array_pool.h"

namespace ecs::collections {

struct Pools {
  static fw::Array<int> RentIntArray(int size, bool inits);
  // Counts also an absent or empty array, which the pool ignores.
  static void Return(std::optional<fw::Array<int>> array);

  static int rentalsCount();
  static int returnsCount();
  // Rentals minus returns.
  static int rentalIntArraysCount();
  static void set_rentalsCount(int value);
  static void set_returnsCount(int value);
  static void set_rentalIntArraysCount(int value);
  static ArrayPool<int>& intArrayPool();

  // Empties the pool and zeroes the counts. For tests.
  static void Reset();
};

}  // namespace ecs::collections
