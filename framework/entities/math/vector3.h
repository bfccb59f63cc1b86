// A three-component float vector of the entity framework: world units, with y as the height.
#pragma once

#include "framework/codec/streams.h"

namespace ecs::math {

// Saved as three big-endian IEEE singles.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3() = default;
  Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

  static const Vector3 zero;

  float magnitude() const;
  // The zero vector for a vector of length 0.
  Vector3 normalized() const;
  Vector3 operator-(const Vector3& other) const;
  bool operator==(const Vector3&) const = default;

  void Serialize(fw::OutputStream& stream) const;
  void Deserialize(fw::InputStream& stream);
};

}  // namespace ecs::math
