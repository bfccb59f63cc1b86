/*
 * Implements length, direction, difference and the byte form of a float vector.
 */
#include "framework/entities/math/vector3.h"

#include "framework/base/fast_math.h"
#include "framework/codec/stream_util.h"

namespace ecs::math {

using fw::StreamUtil::ReadFloat;
using fw::StreamUtil::WriteFloat;

const Vector3 Vector3::zero = {0, 0, 0};

float Vector3::magnitude() const { return fw::FastMath::Sqrt(x * x + y * y + z * z); }

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  // Dividing by a length of 0 would fill the components with NaN, which would then spread through
  // later arithmetic.
  if (length == 0) return zero;
  return {x / length, y / length, z / length};
}

Vector3 Vector3::operator-(const Vector3& other) const {
  return {x - other.x, y - other.y, z - other.z};
}

// The order x, y, z is the saved format; Deserialize reads the components back in the same order.
void Vector3::Serialize(fw::OutputStream& stream) const {
  WriteFloat(stream, x);
  WriteFloat(stream, y);
  WriteFloat(stream, z);
}

void Vector3::Deserialize(fw::InputStream& stream) {
  x = ReadFloat(stream);
  y = ReadFloat(stream);
  z = ReadFloat(stream);
}

}  // namespace ecs::math
