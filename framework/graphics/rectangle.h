#pragma once

#include <algorithm>

namespace fw {

// A rectangle held as its four edges, for clip regions and transformed draws. The edges are not
// kept in order: a mirrored rectangle has a negative size.
template <typename T>
struct EdgeRectangle {
  T left = 0;
  T top = 0;
  T right = 0;
  T bottom = 0;

  constexpr EdgeRectangle() = default;
  constexpr EdgeRectangle(T left, T top, T right, T bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  template <typename Other>
  constexpr explicit EdgeRectangle(const EdgeRectangle<Other>& other)
      : EdgeRectangle(T(other.left), T(other.top), T(other.right), T(other.bottom)) {}

  static constexpr EdgeRectangle FromSize(T x, T y, T width, T height) {
    return {x, y, x + width, y + height};
  }

  constexpr void Set(T newLeft, T newTop, T newRight, T newBottom) {
    *this = {newLeft, newTop, newRight, newBottom};
  }
  constexpr T Width() const { return right - left; }
  constexpr T Height() const { return bottom - top; }

  struct Box {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    // The smallest box that holds this one and the other.
    constexpr Box Joined(const Box& other) const {
      const T joinedLeft = std::min(x, other.x);
      const T joinedTop = std::min(y, other.y);
      const T joinedRight = std::max(x + width, other.x + other.width);
      const T joinedBottom = std::max(y + height, other.y + other.height);
      return {joinedLeft, joinedTop, joinedRight - joinedLeft, joinedBottom - joinedTop};
    }

    bool operator==(const Box&) const = default;
  };
  constexpr Box ToRect() const { return {left, top, Width(), Height()}; }

  bool operator==(const EdgeRectangle&) const = default;
};

using Rectangle = EdgeRectangle<int>;
using RectangleF = EdgeRectangle<float>;

// The same rectangles as a corner and a size.
using BoxI = Rectangle::Box;
using BoxF = RectangleF::Box;

}  // namespace fw
