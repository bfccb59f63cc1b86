// A rectangle of pixels or texels, whole numbers from a corner, and what is asked of two.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Inline, as the redraw of damaged areas asks these of every piece of work and triangle.
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int top = std::min(a.y + a.height, b.y + b.height);
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

// The strips of `whole` below, above, left and right of `hole`, which lies inside it; some may be
// empty.
std::array<PixelRect, 4> Around(const PixelRect& whole, const PixelRect& hole);
inline bool IsEmpty(const PixelRect& area) { return area.width <= 0 || area.height <= 0; }
// The box around two rectangles that both hold pixels. Inline, as the damage of a frame grows its
// tiles by it thousands of times.
inline PixelRect BoxAround(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}
// The box around both; `b` alone where `a` is none or empty, and `a` where `b` is empty.
inline std::optional<PixelRect> Union(const std::optional<PixelRect>& a, const PixelRect& b) {
  if (IsEmpty(b)) return a;
  if (!a || IsEmpty(*a)) return b;
  return BoxAround(*a, b);
}
// Whether the two share a pixel: as `Intersection` is not empty, without making it, since the
// held frames ask it of their areas and covers thousands of times a frame.
inline bool Meets(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a) || IsEmpty(b)) return false;
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Whether every pixel of `inner`, which holds some, lies in `outer`.
inline bool HoldsAll(const PixelRect& outer, const PixelRect& inner) {
  return outer.x <= inner.x && inner.x + inner.width <= outer.x + outer.width &&
         outer.y <= inner.y && inner.y + inner.height <= outer.y + outer.height;
}
inline int64_t AreaOf(const PixelRect& area) { return int64_t{area.width} * area.height; }
// How many pixels that neither holds a merge of the two would take in; both hold some.
inline int64_t GrowthOfMerging(const PixelRect& a, const PixelRect& b) {
  return AreaOf(BoxAround(a, b)) - AreaOf(a) - AreaOf(b) + AreaOf(Intersection(a, b));
}

}  // namespace platform
