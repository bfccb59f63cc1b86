// Framed boxes, gradations and gauges.

#include "framework/graphics/graphics.h"
#include "game/core/lib_drawing.h"
#include "game/core/screen_bridge.h"

namespace game::Lib {
namespace {

// Text needs a bit for each axis here, unlike GetAnchorPos, where ANCHOR_CENTER alone centres on
// both.
constexpr int kCentred = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int kUsualBandHeight = 2;

// Draws one outline inside the other, and gives what is left inside them.
BoxI DrawOutlines(Graphics& g, BoxI box, const Array<int>& colors) {
  for (const int color : colors) {
    g.SetColor(color);
    g.DrawRect2(box.x, box.y, box.width, box.height);
    // Each line takes one unit off every side, so two colours turn a 10 by 8 box into 6 by 4 at an
    // offset of 2. The size is not clamped: a box too small for its lines gives a width or height
    // of 0 or less.
    box = {box.x + 1, box.y + 1, box.width - 2, box.height - 2};
  }
  return box;
}

// Leaves the colour of g changed, so whatever is drawn next has to set its own.
void Fill(Graphics& g, const BoxI& box, int color) {
  g.SetColor(color);
  g.FillRect(box.x, box.y, box.width, box.height);
}

// Blends each channel in whole numbers: 25 percent of the way from 100 to 200 is 125. The alpha of
// both ends is dropped, and the result gets GetColorOfRGB's default of 255.
int Mix(int startColor, int endColor, int percent) {
  const Graphics::ARGB start = Graphics::GetColorElements(startColor);
  const Graphics::ARGB end = Graphics::GetColorElements(endColor);
  const auto mix = [percent](int from, int to) { return from + percent * (to - from) / 100; };
  return GetColorOfRGB(mix(start.R, end.R), mix(start.G, end.G), mix(start.B, end.B));
}

// Any ratio above 0 shows at least one unit.
int BarLength(int width, int ratio) {
  // With a width of 50 and a ratio of 1, 50 * 1 / 100 is 0 and the inner max lifts it to 1. A
  // ratio over 100 is cut to the width, and a negative one ends as 0.
  return std::min(width, std::max(width * ratio / 100, ratio >= 1 ? 1 : 0));
}

}  // namespace

void FillBox(Graphics& g, int x, int y, int w, int h, int bgColor) {
  Fill(g, {x, y, w, h}, bgColor);
}

void FillBox2(Graphics& g, int x, int y, int w, int h, int borderColor, int bgColor) {
  // The argument is evaluated before Fill runs, so the outline is drawn first and the fill gets
  // only what is left inside it.
  Fill(g, DrawOutlines(g, {x, y, w, h}, {borderColor}), bgColor);
}

void FillBox3(Graphics& g, int x, int y, int w, int h, int borderColor1, int borderColor2,
              int bgColor) {
  Fill(g, DrawOutlines(g, {x, y, w, h}, {borderColor1, borderColor2}), bgColor);
}

void FillBox(Graphics& g, int x, int y, int w, int h, const Array<int>& colors) {
  // Without a last colour, both the end() - 1 and the index below would be out of range.
  if (colors.IsEmpty()) return;
  // Of three colours the first two become lines and the third the fill; a single colour gives no
  // line and fills the whole box.
  const BoxI inside = DrawOutlines(g, {x, y, w, h}, Array<int>(colors.begin(), colors.end() - 1));
  const int background = colors[colors.Length() - 1];
  // A colour written without its alpha bits counts as clear, so its box keeps only the outlines.
  if (Graphics::GetColorElements(background).A != 0) Fill(g, inside, background);
}

void RectBox(Graphics& g, int x, int y, int w, int h, const Array<int>& colors) {
  // Here the last colour is a line too, and the space inside stays as it was.
  DrawOutlines(g, {x, y, w, h}, colors);
}

void DrawShadowRect2(Graphics& g, int x, int y, int w, int h, int borderColor, int shadowColor) {
  // The shadow goes first at full size. The border, one unit smaller, then covers its top and
  // left, so the shadow shows along the right and bottom only.
  DrawOutlines(g, {x, y, w, h}, {shadowColor});
  DrawOutlines(g, {x, y, w - 1, h - 1}, {borderColor});
}

void DrawTextBox(Graphics& g, const String& text, int color, int x, int y, int w, int h,
                 const Array<int>& colors) {
  FillBox(g, x, y, w, h, colors);
  // Has to come after FillBox, which leaves its own colour in g.
  g.SetColor(color);
  g.DrawString(text, x + w / 2, y + h / 2, kCentred);
}

void DrawTextBox2(Graphics& g, const String& text, int color, int x, int y, int w, int h,
                  const Array<int>& colors) {
  FillBox(g, x, y, w, h, colors);
  g.SetColor(color);
  g.DrawString2(text, x + w / 2, y + h / 2, kCentred);
}

void DrawButtonBox(Graphics& g, const String& str, int x, int y, int w, int h, int fontColor,
                   int buttonId, const Array<int>& colors) {
  DrawTextBox(g, str, fontColor, x, y, w, h, colors);
  ScreenRuntime::AddButtonTouch(x, y, w, h, buttonId);
}

void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                        int step) {
  // Outlines can use up a small box, so an empty or negative inside is expected here.
  if (w < 1 || h < 1) return;
  // A step of 0 would keep the loop below from ever advancing.
  const int band = std::max(step, 1);
  // Stays in use when a single band covers the whole height, because the loop then does not run.
  int color = startColor | BLACK;
  int filled = 0;
  // Stops early so that the last fill takes the remaining 1 to band rows. With a height of 10 and
  // bands of 3, the loop draws rows 0, 3 and 6 at 0, 30 and 60 percent, and the row at 9 repeats
  // the last colour. endColor itself is therefore approached but not reached.
  for (; filled < h - band; filled += band) {
    color = Mix(startColor, endColor, filled * 100 / h);
    Fill(g, {x, y + filled, w, band}, color);
  }
  Fill(g, {x, y + filled, w, h - filled}, color);
}

void FillGradationRect2(Graphics& g, int x, int y, int w, int h, int color1, int startColor,
                        int endColor) {
  const BoxI inside = DrawOutlines(g, {x, y, w, h}, {color1});
  FillGradationRectV(g, inside.x, inside.y, inside.width, inside.height, startColor, endColor,
                     kUsualBandHeight);
}

void FillGradationRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                        int startColor, int endColor) {
  DrawGradationBox(g, x, y, w, h, color1, color2, startColor, endColor, kUsualBandHeight);
}

void DrawGradationBox(Graphics& g, int x, int y, int w, int h, int borderColor1, int borderColor2,
                      int startColor, int endColor, int step) {
  const BoxI inside = DrawOutlines(g, {x, y, w, h}, {borderColor1, borderColor2});
  FillGradationRectV(g, inside.x, inside.y, inside.width, inside.height, startColor, endColor,
                     step);
}

void DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int barColor1,
               int barColor2, int flag) {
  constexpr int kBorder = 0xFF3C3C3C;
  constexpr int kTrack = 0xFF2B0F09;
  BoxI track{x, y, width, height};
  // The border narrows the track, and the bars below are measured against that narrower width.
  if (flag & GAUGE_FLAG_BORDER) track = DrawOutlines(g, track, {kBorder});
  Fill(g, track, kTrack);
  // The two rows sit at the top of the track whatever its height; further rows keep the track's
  // colour.
  DrawGauge(g, track.x, track.y, track.width, 1, ratio, barColor1);
  DrawGauge(g, track.x, track.y + 1, track.width, 1, ratio, barColor2);
}

void DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int color) {
  // Paints no background, so whatever lies beyond the bar's end remains visible.
  Fill(g, {x, y, BarLength(width, ratio), height}, color);
}

}  // namespace game::Lib
