// A position, speed or acceleration in space, with y up. It is a value: share it by reference.
#pragma once

namespace fw {

class InputStream;
class OutputStream;

class Vector3D {
 public:
  float x_ = 0;
  float y_ = 0;
  float z_ = 0;

  constexpr Vector3D() = default;
  constexpr Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

  constexpr float GetX() const { return x_; }
  constexpr float GetY() const { return y_; }
  constexpr float GetZ() const { return z_; }
  constexpr void SetX(float x) { x_ = x; }
  constexpr void SetY(float y) { y_ = y; }
  constexpr void SetZ(float z) { z_ = z; }
  constexpr void Set(float x, float y, float z) { *this = {x, y, z}; }
  constexpr void Set(const Vector3D& v) { *this = v; }

  constexpr void Add(float x, float y, float z) { Set(x_ + x, y_ + y, z_ + z); }
  constexpr void Add(const Vector3D& v) { Add(v.x_, v.y_, v.z_); }

  // This becomes u x v; either may be this vector.
  constexpr void Cross(const Vector3D& u, const Vector3D& v) {
    Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
  }
  constexpr void Cross(const Vector3D& v) { Cross(*this, v); }

  constexpr float Dot(const Vector3D& v) const { return x_ * v.x_ + y_ * v.y_ + z_ * v.z_; }
  static constexpr float Dot(const Vector3D& u, const Vector3D& v) { return u.Dot(v); }

  // Throws ArithmeticException for the zero vector.
  void Normalize();

  constexpr Vector3D operator+(const Vector3D& v) const {
    return {x_ + v.x_, y_ + v.y_, z_ + v.z_};
  }
  constexpr Vector3D operator-(const Vector3D& v) const {
    return {x_ - v.x_, y_ - v.y_, z_ - v.z_};
  }
  constexpr Vector3D operator*(float f) const { return {x_ * f, y_ * f, z_ * f}; }
  constexpr Vector3D operator/(float f) const { return {x_ / f, y_ / f, z_ / f}; }
  constexpr bool operator==(const Vector3D&) const = default;

  // x, y and z as big-endian floats.
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
};

}  // namespace fw
