/*
 * Draws nested outlines, filled boxes and vertical gradients through the graphics object. A box is
 * the outline routine run on all colours but the last, then a fill inset by the number of rings.
 * The colour set on the graphics object is not put back afterwards.
 */
#include "framework/entities/util/shape.h"

#include <cstdint>

namespace ecs::graphics {
namespace {

constexpr uint32_t kOpaqueFloor = 0x1000000;  // the smallest colour with an alpha above 0
constexpr int kPercent = 100;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

Rgb Split(int color) { return {(color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF}; }

int Between(int start, int end, int percent) { return start + (end - start) * percent / kPercent; }

void DrawRing(fw::Graphics& g, float x, float y, float w, float h, int inset, int color) {
  g.SetColor(color);
  g.DrawRect2(x + inset, y + inset, w - 2 * inset, h - 2 * inset);
}

}  // namespace

int Color::Get(int r, int g, int b, int a) { return (a << 24) | (r << 16) | (g << 8) | b; }

void Shape::DrawRect(fw::Graphics& g, float x, float y, float w, float h,
                     std::span<const int> colors) {
  for (int ring = 0; ring < static_cast<int>(colors.size()); ++ring) {
    DrawRing(g, x, y, w, h, ring, colors[ring]);
  }
}

void Shape::DrawBox(fw::Graphics& g, float x, float y, float w, float h,
                    std::span<const int> colors) {
  if (colors.empty()) return;
  const int rings = static_cast<int>(colors.size()) - 1;
  DrawRect(g, x, y, w, h, colors.first(rings));
  const int fill = colors.back();
  // Compared as unsigned because a colour with an alpha of 0x80 or more is negative as an int:
  // 0xFF1E1E1E is filled, 0x00FFFFFF is not.
  if (static_cast<uint32_t>(fill) < kOpaqueFloor) return;
  g.SetColor(fill);
  g.FillRect(x + rings, y + rings, w - 2 * rings, h - 2 * rings);
}

void Shape::FillGradationRectV(fw::Graphics& g, int x, int y, int w, int h, int startColor,
                               int endColor, int step) {
  if (w < 1 || h < 1) return;
  const int band = step < 1 ? 1 : step;
  const Rgb start = Split(startColor);
  const Rgb end = Split(endColor);
  int top = 0;
  // Stops while a remainder of 1 to band units is left for the end colour. With h = 50 and step =
  // 20, bands start at 0 (0 percent) and 20 (40 percent), and the last 10 units are filled below.
  for (; top < h - band; top += band) {
    const int percent = top * kPercent / h;
    g.SetColor(Between(start.r, end.r, percent), Between(start.g, end.g, percent),
               Between(start.b, end.b, percent));
    g.FillRect(x, y + top, w, band);
  }
  g.SetColor(end.r, end.g, end.b);
  g.FillRect(x, y + top, w, h - top);
}

}  // namespace ecs::graphics
