#include "framework/base/vector3d.h"

#include <cmath>

#include "framework/base/errors.h"

namespace fw {

void Vector3D::Normalize() {
  if (*this == Vector3D()) throw ArithmeticException();
  const float length = std::sqrt(Dot(*this));
  if (length != 0) *this = *this / length;
}

}  // namespace fw
