/*
 * Keeps the position, scale, rotation and offsets of an image and turns them into a fixed-point
 * matrix on request. The setters only store values; nothing is recomputed until `GetTransform`
 * runs, and `GetPoint` goes through it to read the translation alone.
 */
#include "framework/graphics/image_transform.h"

#include "framework/base/fast_math.h"
#include "framework/base/numbers.h"

namespace fw {
namespace {

int ToFixed(float value) { return ToInt(value * ImageTransform::ONE); }

}  // namespace

// Takes over every setting but keeps this object's own matrix, so a later `GetTransform(true)`
// still returns the scale and rotation terms last computed here, not those of `from`.
void ImageTransform::Copy(const ImageTransform& from) {
  const Fixed own = transform_;
  *this = from;
  transform_ = own;
}

void ImageTransform::Set(int newX, int newY, float newScaleX, float newScaleY, float angle,
                         int newLocalX, int newLocalY, int imageTransX, int imageTransY,
                         float imageScaleX, float imageScaleY) {
  SetPosition(newX, newY);
  SetScale(newScaleX, newScaleY);
  SetRotate(angle);
  SetLocalOffset(newLocalX, newLocalY);
  imageTransX_ = imageTransX;
  imageTransY_ = imageTransY;
  imageScaleX_ = imageScaleX;
  imageScaleY_ = imageScaleY;
}

void ImageTransform::SetPosition(int newX, int newY) {
  x = newX;
  y = newY;
}

void ImageTransform::SetScale(float sx, float sy) {
  scaleX = sx;
  scaleY = sy;
}

void ImageTransform::SetLocalOffset(int offsetX, int offsetY) {
  localX = offsetX;
  localY = offsetY;
}

const ImageTransform::Fixed& ImageTransform::GetTransform(bool translate) {
  const float s = FastMath::Sin(rotate);
  const float c = FastMath::Cos(rotate);
  if (!translate) {
    transform_[0] = ToFixed(c * scaleX * imageScaleX_);
    transform_[1] = ToFixed(-s * scaleY * imageScaleY_);
    transform_[3] = ToFixed(s * scaleX * imageScaleX_);
    transform_[4] = ToFixed(c * scaleY * imageScaleY_);
  }
  // Both offsets are scaled, then rotated, and only then added to the position. With x 5, localX
  // 10, scaleX 2 and no rotation or image offset, the result is 25, stored as 102400.
  const float imageShiftX = imageTransX_ * c * scaleX - imageTransY_ * s * scaleY;
  transform_[2] = ToFixed(x + (localX * c * scaleX + imageShiftX) - localY * s * scaleY);
  const float imageY = y + s * scaleX * imageTransX_ + c * scaleY * imageTransY_;
  transform_[5] = ToFixed(imageY + s * scaleX * localX + c * scaleY * localY);
  return transform_;
}

Vec2i ImageTransform::GetPoint() {
  const Fixed& transform = GetTransform(true);
  // Integer division drops the fraction towards zero, so both 1.5 and -1.5 lose their half.
  return {transform[2] / ONE, transform[5] / ONE};
}

Vec2i ImageTransform::GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX,
                               int localY) {
  ImageTransform placement;
  placement.Set(x, y, scaleX, scaleY, rotate, localX, localY);
  return placement.GetPoint();
}

}  // namespace fw
