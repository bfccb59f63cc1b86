// A 4x4 matrix, row-major, that multiplies column vectors. Each composition step multiplies on the
// right, so the step made last acts on a point first.
#pragma once

#include <array>
#include <span>

#include "framework/base/vector3d.h"

namespace fw {

class Transform {
 public:
  void SetIdentity() { mtx_ = kIdentity; }
  void Set(const Transform& transform) { *this = transform; }

  // These two copy the leading elements, as many as `matrix` has (at most 16).
  void Set(std::span<const float> matrix);
  void Get(std::span<float> matrix) const;

  float Get(int index) const;
  void Set(int index, float value);

  void Multiply(const Transform& transform) { MultiplyBy(transform.mtx_); }
  void Translate(float x, float y, float z);
  void Translate(const Vector3D& v) { Translate(v.x_, v.y_, v.z_); }
  void Scale(float x, float y, float z);
  void Scale(const Vector3D& v) { Scale(v.x_, v.y_, v.z_); }
  void Rotate(float x, float y, float z, float degrees);
  void Rotate(const Vector3D& axis, float degrees) { Rotate(axis.x_, axis.y_, axis.z_, degrees); }
  void RotateQuat(float x, float y, float z, float w);
  void RotateQuat(const Vector3D& v, float w) { RotateQuat(v.x_, v.y_, v.z_, w); }

  // Becomes a view whose y axis points down and whose z axis points at `look`. Normalises `up`.
  void LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up);

  void Transpose();
  void Invert();  // Throws ArithmeticException, and changes nothing, when there is no inverse.

  void TransVector(float& x, float& y, float& z) const;
  void TransVector(const Vector3D& v, Vector3D& result) const;
  void TransVectorXY(float& x, float& y) const;
  void TransVectorXZ(float& x, float& z) const;

 private:
  using Elements = std::array<float, 16>;
  static constexpr Elements kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  void MultiplyBy(const Elements& right);

  Elements mtx_ = kIdentity;
};

}  // namespace fw
