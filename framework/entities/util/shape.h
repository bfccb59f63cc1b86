// Rectangle outlines, boxes and vertical colour bands of the entity framework, and its colour
// packing.
#pragma once

#include <span>

#include "framework/graphics/graphics.h"

namespace ecs::graphics {

struct Color {
  static constexpr int FontBlack = static_cast<int>(0xFF1E1E1E);
  // The parts are not masked: a value above 255 spills into the next part.
  static int Get(int r, int g, int b, int a);
};

struct Shape {
  // Nested one-pixel rings, the first colour outermost.
  static void DrawRect(fw::Graphics& g, float x, float y, float w, float h,
                       std::span<const int> colors);
  // Rings of all but the last colour, which fills the inside unless its alpha is 0.
  static void DrawBox(fw::Graphics& g, float x, float y, float w, float h,
                      std::span<const int> colors);
  // Opaque horizontal bands from startColor at the top towards endColor, `step` units high.
  static void FillGradationRectV(fw::Graphics& g, int x, int y, int w, int h, int startColor,
                                 int endColor, int step);
};

}  // namespace ecs::graphics
