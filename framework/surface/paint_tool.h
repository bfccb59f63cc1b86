#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/graphics/matrix.h"

namespace fw {

class Graphics;
class SurfaceBase;

// A developer's ruler. With Shift held, the left mouse button draws or resizes a rectangle, which
// shows its place and size in surface units, and the right button removes one.
class PaintTool {
 public:
  struct Corners {
    Vec2 fixed;
    Vec2 moving;
  };
  struct Handle {
    size_t rect = 0;
    size_t corner = 0;  // clockwise from the top left

    bool operator==(const Handle&) const = default;
  };

  static Rect GetPaintRect(const Corners& corners);
  static std::array<Vec2, 4> GetPaintHandlePoint(const Corners& corners);
  // The nearest handle within reach.
  std::optional<Handle> GetSelectPaintPoint(Vec2 point) const;
  const std::vector<Corners>& Rects() const { return paintRects_; }

  void Edit(const SurfaceBase& surface);
  void Draw(Graphics& g, const SurfaceBase& surface) const;

 private:
  void BeginDrag(const SurfaceBase& surface);
  void RemoveCurrent();
  void DrawHandles(Graphics& g, size_t rect, const std::optional<Handle>& hovered) const;

  std::vector<Corners> paintRects_;
  std::optional<size_t> currentPaintRect_;
  bool leftWasDown_ = false;
  bool rightWasDown_ = false;
};

}  // namespace fw
