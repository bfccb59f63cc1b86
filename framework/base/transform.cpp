#include "framework/base/transform.h"

#include <algorithm>
#include <cmath>

#include "framework/base/fast_math.h"
#include "framework/base/jsystem.h"

namespace fw {
namespace {

constexpr int kOrder = 4;

constexpr int At(int row, int column) { return row * kOrder + column; }

void RejectInfinite(std::initializer_list<float> values) {
  if (std::ranges::any_of(values, [](float value) { return std::isinf(value); })) {
    throw ArgumentException("A transform needs finite numbers.");
  }
}

// The signed determinant of what is left without one row and one column.
float Cofactor(std::span<const float> m, int row, int column) {
  const auto remainderOfRow = [&](int r) {
    const int source = r < row ? r : r + 1;
    const auto element = [&](int c) { return m[At(source, c < column ? c : c + 1)]; };
    return Vector3D(element(0), element(1), element(2));
  };
  Vector3D cross;
  cross.Cross(remainderOfRow(1), remainderOfRow(2));
  const float minor = remainderOfRow(0).Dot(cross);
  return (row + column) % 2 == 0 ? minor : -minor;
}

}  // namespace

void Transform::Set(std::span<const float> matrix) {
  JSystem::Arraycopy(matrix, 0, mtx_, 0, static_cast<int>(matrix.size()));
}

void Transform::Get(std::span<float> matrix) const {
  JSystem::Arraycopy(mtx_, 0, matrix, 0, static_cast<int>(matrix.size()));
}

float Transform::Get(int index) const {
  CheckIndex(index, mtx_.size());
  return mtx_[index];
}

void Transform::Set(int index, float value) {
  CheckIndex(index, mtx_.size());
  mtx_[index] = value;
}

void Transform::MultiplyBy(const Elements& right) {
  Elements product{};
  for (int row = 0; row < kOrder; ++row) {
    for (int column = 0; column < kOrder; ++column) {
      for (int k = 0; k < kOrder; ++k) {
        product[At(row, column)] += mtx_[At(row, k)] * right[At(k, column)];
      }
    }
  }
  mtx_ = product;
}

// clang-format off
void Transform::Translate(float x, float y, float z) {
  RejectInfinite({x, y, z});
  MultiplyBy({1, 0, 0, x,
              0, 1, 0, y,
              0, 0, 1, z,
              0, 0, 0, 1});
}

void Transform::Scale(float x, float y, float z) {
  RejectInfinite({x, y, z});
  MultiplyBy({x, 0, 0, 0,
              0, y, 0, 0,
              0, 0, z, 0,
              0, 0, 0, 1});
}

void Transform::Rotate(float axisX, float axisY, float axisZ, float degrees) {
  RejectInfinite({axisX, axisY, axisZ, degrees});
  Vector3D axis(axisX, axisY, axisZ);
  if (axis == Vector3D() && degrees != 0) throw ArgumentException("A rotation needs an axis.");
  axis.Normalize();
  const auto [x, y, z] = axis;
  const float s = FastMath::Sin(degrees);
  const float c = FastMath::Cos(degrees);
  const float k = 1 - c;
  MultiplyBy({c + x * x * k,     x * y * k - z * s, x * z * k + y * s, 0,
              x * y * k + z * s, c + y * y * k,     y * z * k - x * s, 0,
              x * z * k - y * s, y * z * k + x * s, c + z * z * k,     0,
              0,                 0,                 0,                 1});
}

void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up) {
  Vector3D forward = look - position;
  forward.Normalize();
  up.Normalize();
  Vector3D side;
  side.Cross(forward, up);
  Vector3D upright;
  upright.Cross(side, forward);
  mtx_ = {side.x_,     side.y_,     side.z_,     0,
          -upright.x_, -upright.y_, -upright.z_, 0,
          forward.x_,  forward.y_,  forward.z_,  0,
          0,           0,           0,           1};
  Translate(position * -1);
}
// clang-format on

void Transform::RotateQuat(float x, float y, float z, float w) {
  const Vector3D axis(x, y, z);
  if (axis == Vector3D()) return;
  const float halfAngle = FastMath::Atan2(w, std::sqrt(axis.Dot(axis)));
  Rotate(axis, 2 * halfAngle);
}

void Transform::Transpose() {
  for (int row = 1; row < kOrder; ++row) {
    for (int column = 0; column < row; ++column) {
      std::swap(mtx_[At(row, column)], mtx_[At(column, row)]);
    }
  }
}

void Transform::Invert() {
  float determinant = 0;
  for (int column = 0; column < kOrder; ++column) {
    determinant += mtx_[column] * Cofactor(mtx_, 0, column);
  }
  if (determinant == 0) throw ArithmeticException("The transform has no inverse.");

  Elements inverse{};
  for (int row = 0; row < kOrder; ++row) {
    for (int column = 0; column < kOrder; ++column) {
      inverse[At(column, row)] = Cofactor(mtx_, row, column) / determinant;
    }
  }
  mtx_ = inverse;
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
  const auto applyRow = [&](int row) {
    const float* m = &mtx_[At(row, 0)];
    return m[0] * v.x_ + m[1] * v.y_ + m[2] * v.z_ + m[3];
  };
  result = {applyRow(0), applyRow(1), applyRow(2)};
}

void Transform::TransVector(float& x, float& y, float& z) const {
  Vector3D result;
  TransVector({x, y, z}, result);
  x = result.x_;
  y = result.y_;
  z = result.z_;
}

void Transform::TransVectorXY(float& x, float& y) const {
  float z = 0;
  TransVector(x, y, z);
}

void Transform::TransVectorXZ(float& x, float& z) const {
  float y = 0;
  TransVector(x, y, z);
}

}  // namespace fw
