// Drawing state that lasts for a scope.
#pragma once

#include "framework/media/media_fwd.h"
#include "framework/media/sprite.h"

namespace fw {

class NonCopyableScope {
 protected:
  NonCopyableScope() = default;

 public:
  NonCopyableScope(const NonCopyableScope&) = delete;
  NonCopyableScope& operator=(const NonCopyableScope&) = delete;
};

// Applies a sprite's blending, weakened by any translucency that the caller has set.
class SpriteBlendScope : NonCopyableScope {
 public:
  SpriteBlendScope(Graphics& g, const Sprite& sprite);
  ~SpriteBlendScope();

 private:
  Graphics& g_;
  bool pushed_ = false;
};

// Moves a part away from its whole's position (x, y). Under a local matrix the offset is turned and
// scaled with the whole; otherwise it is simply added to x and y.
class OffsetScope : NonCopyableScope {
 public:
  OffsetScope(Graphics& g, float& x, float& y, float dx, float dy);
  ~OffsetScope();

 private:
  Graphics& g_;
  bool pushed_ = false;
};

// Under a local matrix, makes several draws turn and scale together about (x, y), which become 0.
class LocalCoordinateScope : NonCopyableScope {
 public:
  LocalCoordinateScope(Graphics& g, float& x, float& y);
  ~LocalCoordinateScope();

 private:
  Graphics& g_;
  bool begun_ = false;
};

}  // namespace fw
