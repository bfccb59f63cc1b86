// The small value types of the entity framework's grid helpers: a cell index, a cell location with
// value equality and a two-component vector.
#pragma once

#include <type_traits>

#include "framework/codec/streams.h"

namespace ecs::math {

// Two ints, saved as two big-endian int32.
struct Index {
  int x = 0;
  int y = 0;

  Index() = default;
  Index(int x, int y) : x(x), y(y) {}

  void Serialize(fw::OutputStream& stream) const;
  void Deserialize(fw::InputStream& stream);
};

// A cell, equal to another with the same fields.
struct Location {
  int x = 0;
  int y = 0;

  Location() = default;
  Location(int x, int y) : x(x), y(y) {}

  bool operator==(const Location&) const = default;
  int GetHashCode() const { return x + kHashRowFactor * y; }

  static constexpr int kHashRowFactor = 397;
};

void WriteVectorInts(fw::OutputStream& stream, int x, int y);
void ReadVectorInts(fw::InputStream& stream, int& x, int& y);

// Two fields of one type. Only a vector of ints has a byte form (x then y, big-endian int32);
// the others write and read nothing.
template <typename T>
class Vector2D {
 public:
  Vector2D() = default;
  Vector2D(T x, T y) : x(x), y(y) {}

  void Serialize(fw::OutputStream& stream) const {
    if constexpr (std::is_same_v<T, int>) WriteVectorInts(stream, x, y);
  }
  void Deserialize(fw::InputStream& stream) {
    if constexpr (std::is_same_v<T, int>) ReadVectorInts(stream, x, y);
  }

  T x = T();
  T y = T();
};

}  // namespace ecs::math
