/*
 * Builds and combines the 3x3 transform that maps points and the 4x4 one that places meshes. Both
 * are stored column by column and act on column vectors. Scaling and rotation about a pivot are
 * made of a plain operation between two translations. Pre and Post operations check for NaN before
 * they change anything, so a throw leaves the matrix as it was, whereas the Set operations have by
 * then reset it to the identity.
 */
#include "framework/graphics/matrix.h"

#include <cmath>

#include "framework/base/errors.h"
#include "framework/base/fast_math.h"

namespace fw {
namespace {

void RequireNumbers(float x, float y = 0) {
  if (std::isnan(x) || std::isnan(y)) throw ArgumentException("a transform needs numbers");
}

// At 90 degrees (1, 0) goes to about (0, 1), which is clockwise where y grows downwards.
Matrix RotationAboutOrigin(float angle) {
  RequireNumbers(angle);
  const float sin = FastMath::Sin(angle);
  const float cos = FastMath::Cos(angle);
  return Matrix().SetValues({cos, sin, 0, -sin, cos, 0, 0, 0, 1});
}

}  // namespace

Matrix Matrix::Translate(float x, float y) { return Matrix().PostTranslate(x, y); }

Matrix Matrix::Scale(float x, float y, float px, float py) {
  return Matrix().PostScale(x, y, px, py);
}

Matrix Matrix::Rotate(float angle, float px, float py) {
  return Matrix().PostRotate(angle, px, py);
}

Matrix& Matrix::SetValues(const Values& values) {
  mtx_ = values;
  return *this;
}

Matrix& Matrix::PreConcat(const Matrix& transform) { return SetConcat(transform, *this); }

Matrix& Matrix::PostConcat(const Matrix& transform) { return SetConcat(*this, transform); }

// A point meets `first`, then `second`: with a translation by (10, 0) and then a doubling, (1, 0)
// goes to (11, 0) and on to (22, 0). The product is gathered apart because either argument may be
// this matrix, as in PreConcat.
Matrix& Matrix::SetConcat(const Matrix& first, const Matrix& second) {
  const Values& b = second.mtx_;
  Values product;
  for (int column = 0; column < 3; ++column) {
    const float* a = &first.mtx_[3 * column];
    for (int row = 0; row < 3; ++row) {
      product[3 * column + row] = a[0] * b[row] + a[1] * b[3 + row] + a[2] * b[6 + row];
    }
  }
  return SetValues(product);
}

Matrix& Matrix::PreTranslate(float x, float y) {
  RequireNumbers(x, y);
  // The offset passes through the matrix's own scale and rotation: under a doubling, a move by
  // (10, 0) adds 20 to m[6].
  for (int row = 0; row < 3; ++row) mtx_[6 + row] += mtx_[row] * x + mtx_[3 + row] * y;
  return *this;
}

Matrix& Matrix::PostTranslate(float x, float y) {
  RequireNumbers(x, y);
  for (int top = 0; top < 9; top += 3) {
    mtx_[top] += mtx_[top + 2] * x;
    mtx_[top + 1] += mtx_[top + 2] * y;
  }
  return *this;
}

Matrix& Matrix::SetTranslate(float x, float y) { return Reset().PostTranslate(x, y); }

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
  RequireNumbers(x, y);
  // Of several Pre operations the last one called acts first on a point, so the pivot is added
  // here and taken off at the end. Doubling about (5, 5) takes x = 6 to 1, then 2, then 7.
  PreTranslate(px, py);
  for (int row = 0; row < 3; ++row) {
    mtx_[row] *= x;
    mtx_[3 + row] *= y;
  }
  return PreTranslate(-px, -py);
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
  RequireNumbers(x, y);
  PostTranslate(-px, -py);
  for (int top = 0; top < 9; top += 3) {
    mtx_[top] *= x;
    mtx_[top + 1] *= y;
  }
  return PostTranslate(px, py);
}

Matrix& Matrix::SetScale(float x, float y, float px, float py) {
  return Reset().PostScale(x, y, px, py);
}

Matrix& Matrix::PreRotate(float angle, float px, float py) {
  const Matrix rotation = RotationAboutOrigin(angle);
  return PreTranslate(px, py).PreConcat(rotation).PreTranslate(-px, -py);
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
  const Matrix rotation = RotationAboutOrigin(angle);
  return PostTranslate(-px, -py).PostConcat(rotation).PostTranslate(px, py);
}

Matrix& Matrix::SetRotate(float angle, float px, float py) {
  return Reset().PostRotate(angle, px, py);
}

void Matrix::MapPoints(float& x, float& y) const {
  const Vec2 mapped = Map(x, y);
  x = mapped.x;
  y = mapped.y;
}

// Both spans may be the same, because each pair is read in full before it is written. Places in
// `dst` beyond the length of `src` are left alone.
void Matrix::MapPoints(std::span<const float> src, std::span<float> dst) const {
  if (src.size() % 2 != 0 || dst.size() < src.size()) {
    throw ArgumentException("points come in pairs, and each needs a place");
  }
  for (size_t i = 0; i < src.size(); i += 2) {
    const Vec2 mapped = Map(src[i], src[i + 1]);
    dst[i] = mapped.x;
    dst[i + 1] = mapped.y;
  }
}

// Depth is moved but not scaled, so the distances between a mesh's depths hold.
Matrix4 Matrix4::Translation(const Vec3& offset, float scaleX, float scaleY) {
  return {{scaleX, 0, 0, 0, 0, scaleY, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

// Takes the point's fourth coordinate as 1 and leaves out the matrix's last row, so there is no
// perspective division.
Vec3 Matrix4::MultiplyPoint(const Vec3& point) const {
  const auto along = [&](int row) {
    return At(row, 0) * point.x + At(row, 1) * point.y + At(row, 2) * point.z + At(row, 3);
  };
  return {along(0), along(1), along(2)};
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
  Matrix4 product;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0;
      for (int i = 0; i < 4; ++i) sum += At(row, i) * first.At(i, column);
      product.At(row, column) = sum;
    }
  }
  return product;
}

}  // namespace fw
