#pragma once

#include <array>
#include <span>

namespace fw {

template <typename T>
struct Coordinates {
  T x = 0;
  T y = 0;

  bool operator==(const Coordinates&) const = default;
};
using Vec2i = Coordinates<int>;
using Vec2 = Coordinates<float>;

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vec3&) const = default;
};

// The affine transform of the drawing API. A "Pre" operation acts on a point before the matrix
// does, a "Post" operation after it. Angles are degrees, clockwise on the screen. A translation,
// scale or angle that is not a number throws.
class Matrix {
 public:
  // Column by column: x' = m[0] x + m[3] y + m[6] and y' = m[1] x + m[4] y + m[7].
  using Values = std::array<float, 9>;

  static Matrix Translate(float x, float y);
  static Matrix Scale(float x, float y, float px = 0, float py = 0);
  static Matrix Rotate(float angle, float px = 0, float py = 0);
  static Matrix TranslateTemporary(float x, float y) { return Translate(x, y); }
  static Matrix ScaleTemporary(float x, float y, float px = 0, float py = 0) {
    return Scale(x, y, px, py);
  }
  static Matrix RotateTemporary(float angle, float px = 0, float py = 0) {
    return Rotate(angle, px, py);
  }

  Matrix& Reset() { return SetValues(kIdentity); }
  Matrix& Set(const Matrix& transform) { return *this = transform; }
  Matrix& SetValues(const Values& values);
  const Values& GetValues() const { return mtx_; }
  bool IsIdentity() const { return mtx_ == kIdentity; }

  Matrix& PreConcat(const Matrix& transform);
  Matrix& PostConcat(const Matrix& transform);
  Matrix& SetConcat(const Matrix& first, const Matrix& second);

  Matrix& PreTranslate(float x, float y);
  Matrix& PostTranslate(float x, float y);
  Matrix& SetTranslate(float x, float y);
  // (px, py) is the pivot.
  Matrix& PreScale(float x, float y, float px = 0, float py = 0);
  Matrix& PostScale(float x, float y, float px = 0, float py = 0);
  Matrix& SetScale(float x, float y, float px = 0, float py = 0);
  Matrix& PreRotate(float angle, float px = 0, float py = 0);
  Matrix& PostRotate(float angle, float px = 0, float py = 0);
  Matrix& SetRotate(float angle, float px = 0, float py = 0);

  Vec2 Map(float x, float y) const {
    return {mtx_[0] * x + mtx_[3] * y + mtx_[6], mtx_[1] * x + mtx_[4] * y + mtx_[7]};
  }
  void MapPoints(float& x, float& y) const;
  // The spans hold x, y pairs.
  void MapPoints(std::span<float> points) const { MapPoints(points, points); }
  void MapPoints(std::span<const float> src, std::span<float> dst) const;

  bool operator==(const Matrix&) const = default;

 private:
  static constexpr Values kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  Values mtx_ = kIdentity;
};

// A 4x4 transform of column vectors, which places kept meshes. In a * b, b acts first.
struct Matrix4 {
  std::array<float, 16> values = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // by column

  // Scales, then translates.
  static Matrix4 Translation(const Vec3& offset, float scaleX = 1, float scaleY = 1);

  float& At(int row, int column) { return values[column * 4 + row]; }
  float At(int row, int column) const { return values[column * 4 + row]; }
  Vec3 MultiplyPoint(const Vec3& point) const;
  Matrix4 operator*(const Matrix4& first) const;

  bool operator==(const Matrix4&) const = default;
};

}  // namespace fw
