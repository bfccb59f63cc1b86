// The wall clock, array copying, and facts about the process.
#pragma once

#include "framework/base/types.h"

namespace fw {

namespace JSystem {

// Milliseconds since 1970-01-01 00:00 UTC, by the platform's clock.
int64_t CurrentTimeMillis();

// Throws ArgumentException unless `length` elements from `position` lie within `size` elements.
void CheckRange(int position, int length, size_t size);

// The ranges may overlap. A range that leaves its array throws, and nothing is copied.
template <typename Source, typename Target>
void Arraycopy(const Source& source, int sourcePosition, Target& target, int targetPosition,
               int length) {
  CheckRange(sourcePosition, length, std::size(source));
  CheckRange(targetPosition, length, std::size(target));
  const bool backwards = targetPosition > sourcePosition;
  for (int step = 0; step < length; ++step) {
    const int offset = backwards ? length - 1 - step : step;
    target[targetPosition + offset] = source[sourcePosition + offset];
  }
}

// The device's model for "microedition.platform" and "Platform"; null for any other key.
String GetProperty(const String& key);

[[noreturn]] void Exit(int status);

// Memory is released as it is dropped, so there is nothing to collect.
inline void Gc() {}

}  // namespace JSystem

class JRuntime {
 public:
  static JRuntime& GetRuntime();

  [[noreturn]] void Exit(int status) { JSystem::Exit(status); }
  void Gc() { JSystem::Gc(); }

  // Figures of a phone's managed heap, of which a desktop has none.
  int64_t FreeMemory() const { return 0; }
  int64_t TotalMemory() const { return 0; }
};

namespace JTool {

template <typename T>
inline constexpr bool kIsArray = false;
template <typename T>
inline constexpr bool kIsArray<Array<T>> = true;

template <typename Nested>
Nested MakeArrayRecursive(const Array<int>& counts, int index) {
  if (index >= counts.Length()) return {};
  Nested array(counts[index]);
  using Element = typename Nested::value_type;
  if constexpr (kIsArray<Element>) array.Fill(MakeArrayRecursive<Element>(counts, index + 1));
  return array;
}

// MakeArray<Array<Array<int>>>({3, 4}) is three rows of four zeros. Levels without a count are
// empty.
template <typename Nested>
Nested MakeArray(const Array<int>& counts) {
  return MakeArrayRecursive<Nested>(counts, 0);
}

}  // namespace JTool
}  // namespace fw
