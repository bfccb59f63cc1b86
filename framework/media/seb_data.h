#pragma once

#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/media/sprite.h"

namespace fw {

// The contents of an animation file, unmirrored. Never changed after reading, so copies of an
// animation share it.
struct SebData {
  using Keys = std::vector<Sprite>;  // by ascending frame

  // Throws on a damaged file.
  static SebData Read(const Bytes& file);

  int frameCount = 0;
  std::vector<Keys> layers;
  Rect bounds;
  std::vector<Rect> frameBounds;
  std::vector<Rect> pixelBounds;  // empty unless the file records them
};

// A layer's sprite at a frame, with its position interpolated between keys; absent before the first
// key and after the last.
Sprite SpriteAt(const SebData::Keys& keys, int frame, bool mirrorX = false, bool mirrorY = false);

// Where a span that starts at `start` starts once mirrored about 0.
constexpr int MirroredStart(int start, int length) { return -2 * (length / 2) - start; }

// Grows to hold the rectangles added to it.
class BoundsBuilder {
 public:
  void Add(const Rect& rect);
  void Add(const Sprite& sprite) { Add(Rect(sprite.X(), sprite.Y(), sprite.W(), sprite.H())); }
  bool IsEmpty() const { return empty_; }
  // All zero when nothing was added.
  Rect Bounds() const { return {left_, top_, right_ - left_, bottom_ - top_}; }

 private:
  bool empty_ = true;
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
};

}  // namespace fw
