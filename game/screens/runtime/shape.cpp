/*
 * Draws outlines, filled boxes, gradients and stretched frames from plain rectangles and scaled
 * image parts. The two frame functions cut each axis into three slices and pass the nine row and
 * column pairs to DrawSlice; they differ in how deep the outer slices are. Boxes and outlines
 * share one ring loop. Both gradients share one band loop, to which each hands a lambda that turns
 * an offset and a thickness into a rectangle.
 */
#include "game/screens/runtime/shape.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"

namespace game::Shape {
namespace {

// Each ring moves in by one unit and so loses two from its width and height: in a 10 by 8 box,
// ring 2 starts at +2 and measures 6 by 4. `count` must not exceed the number of colours.
void DrawRings(Graphics& g, float x, float y, float w, float h, const Array<int>& colors,
               int count) {
  for (int i = 0; i < count; ++i) {
    g.SetColor(colors[i]);
    g.DrawRect2(x + i, y + i, w - 2 * i, h - 2 * i);
  }
}

// Integer arithmetic drops the fraction, so 0 to 255 at 50 percent gives 127. The alpha of both
// colours is ignored.
int Mix(int startColor, int endColor, int percent) {
  const Graphics::ARGB start = Graphics::GetColorElements(startColor);
  const Graphics::ARGB end = Graphics::GetColorElements(endColor);
  const auto mix = [percent](int from, int to) { return from + (to - from) * percent / 100; };
  return Graphics::GetColorOfRGB(mix(start.R, end.R), mix(start.G, end.G), mix(start.B, end.B));
}

// `length` must be at least 1, as it is a divisor below; both callers return early otherwise.
template <typename FillBand>
void FillBands(Graphics& g, int length, int startColor, int endColor, int step, FillBand fill) {
  // With a step of 0 the loop below would never advance.
  const int band = std::max(step, 1);
  int offset = 0;
  // Stops while there is still a band to draw, so that the last one gets the exact end colour and
  // any shorter remainder. Length 10 and step 4 give bands at 0 and 4, mixed at 0 and 40 percent,
  // then the last 2 units at 8.
  for (; offset < length - band; offset += band) {
    g.SetColor(Mix(startColor, endColor, offset * 100 / length));
    fill(offset, band);
  }
  g.SetColor(Mix(startColor, endColor, 100));
  fill(offset, length - offset);
}

// Two ends of `edge` units, drawn at their own size, and `middle` units of the source between them
// stretched over the rest.
std::array<Slice, 3> Slices(float start, float length, int sourceStart, int edge, int middle) {
  const float end = edge;
  return {{
      {start, end, sourceStart, edge},
      {start + end, length - 2 * end, sourceStart + edge, middle},
      {start + length - end, end, sourceStart + edge + middle, edge},
  }};
}

}  // namespace

std::array<Slice, 3> SliceAxis(float start, float length, int sourceStart, int sourceLength) {
  // The remainder of the division is left out: a source of 32 gives cells of 10, and its last 2
  // units are not drawn.
  const int cell = sourceLength / 3;
  return Slices(start, length, sourceStart, cell, cell);
}

void DrawSlice(Graphics& g, const ImagePtr& image, const Slice& column, const Slice& row) {
  // A target shorter than its two ends gets a middle of negative length, which is dropped here;
  // the ends keep their size and overlap.
  if (column.length <= 0 || row.length <= 0) return;
  g.DrawScaledImage(image, column.start, row.start, column.length, row.length, column.sourceStart,
                    row.sourceStart, column.sourceLength, row.sourceLength);
}

void DrawNineSlice(Graphics& g, const ImagePtr& image, float x, float y, float width, float height,
                   int u, int v, int swidth, int sheight) {
  if (!image) return;
  // Only `swidth` is tested, so -1 replaces the height passed with it too.
  if (swidth == -1) {
    swidth = image->GetWidth();
    sheight = image->GetHeight();
  }
  for (const Slice& row : SliceAxis(y, height, v, sheight)) {
    for (const Slice& column : SliceAxis(x, width, u, swidth)) {
      DrawSlice(g, image, column, row);
    }
  }
}

void DrawFramed(Graphics& g, const ImagePtr& image, float x, float y, float width, float height,
                int edge) {
  if (!image) return;
  const int across = image->GetWidth() - 2 * edge;
  const int down = image->GetHeight() - 2 * edge;
  for (const Slice& row : Slices(y, height, 0, edge, down)) {
    for (const Slice& column : Slices(x, width, 0, edge, across)) {
      DrawSlice(g, image, column, row);
    }
  }
}

void DrawBox(Graphics& g, float x, float y, float w, float h, const Array<int>& colors) {
  if (colors.IsEmpty()) return;
  // A single colour gives no rings, just the fill.
  const int rings = colors.Length() - 1;
  DrawRings(g, x, y, w, h, colors, rings);
  if (Graphics::GetColorElements(colors[rings]).A == 0) return;
  g.SetColor(colors[rings]);
  g.FillRect(x + rings, y + rings, w - 2 * rings, h - 2 * rings);
}

void DrawRect(Graphics& g, float x, float y, float w, float h, const Array<int>& colors) {
  DrawRings(g, x, y, w, h, colors, colors.Length());
}

void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                        int step) {
  if (w < 1 || h < 1) return;
  FillBands(g, h, startColor, endColor, step,
            [&](int offset, int band) { g.FillRect(x, y + offset, w, band); });
}

void FillGradationRectH(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                        int step) {
  if (w < 1 || h < 1) return;
  FillBands(g, w, startColor, endColor, step,
            [&](int offset, int band) { g.FillRect(x + offset, y, band, h); });
}

}  // namespace game::Shape
