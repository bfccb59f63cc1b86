#pragma once

#include <array>

#include "framework/graphics/matrix.h"

namespace fw {

// The placement of an image, which it turns into a 2x3 transform in 20.12 fixed point.
class ImageTransform {
 public:
  // A point (u, v) goes to (t[0] u + t[1] v + t[2], t[3] u + t[4] v + t[5]) / ONE.
  using Fixed = std::array<int, 6>;
  static constexpr int ONE = 4096;

  // Returns to the default placement; the last transform is kept.
  void Init() { Set(0, 0, 1, 1, 0); }
  void Copy(const ImageTransform& from);
  void Set(int newX, int newY, float newScaleX, float newScaleY, float angle, int newLocalX = 0,
           int newLocalY = 0, int imageTransX = 0, int imageTransY = 0, float imageScaleX = 1,
           float imageScaleY = 1);
  void SetPosition(int newX, int newY);
  void SetScale(float scale) { SetScale(scale, scale); }
  void SetScale(float sx, float sy);
  void SetRotate(float angle) { rotate = angle; }
  void SetLocalOffset(int offsetX, int offsetY);

  // With `translate` only the translation is computed; the rest stays as the last call left it.
  const Fixed& GetTransform(bool translate = false);
  Vec2i GetPoint();
  static Vec2i GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX,
                        int localY);

  int x = 0;
  int y = 0;
  float scaleX = 1;
  float scaleY = 1;
  float rotate = 0;
  int localX = 0;  // scaled and rotated with the image
  int localY = 0;

 private:
  int imageTransX_ = 0;
  int imageTransY_ = 0;
  float imageScaleX_ = 1;  // does not affect the translation
  float imageScaleY_ = 1;
  Fixed transform_ = {};
};

}  // namespace fw
