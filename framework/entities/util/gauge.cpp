/*
 * Draws a gauge by turning a percentage into a width, either for a box laid over a background box
 * or for a strip cut from a sprite's image.
 */
#include "framework/entities/util/gauge.h"

#include <algorithm>

#include "framework/base/errors.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/entities/util/shape.h"
#include "framework/media/resource_manager.h"

namespace ecs::graph {
namespace {

constexpr int kPercent = 100;
constexpr int kLongestFill = 100;

}  // namespace

void Gauge::Draw(fw::Graphics& g, int x, int y, int w, int h, int color, int bgColor, int rate) {
  const int back[] = {bgColor};
  graphics::Shape::DrawBox(g, x, y, w, h, back);
  // At w 200, rate 30 fills 60 units, rate 80 stops at 100 instead of 160, and a negative rate
  // fills nothing.
  const int fill = std::clamp(w * rate / kPercent, 0, kLongestFill);
  const int front[] = {color};
  graphics::Shape::DrawBox(g, x, y, fill, h, front);
}

void Gauge::Draw(fw::Graphics& g, int x, int y, int resId, int sebId, int rate, int scale) {
  const fw::ResourceManager& set = ResourceSet(resId);
  const fw::Sprite sprite = fw::Deref(set.seb[sebId]).GetSprite(0, 0);
  int shown = sprite.W() * rate / kPercent;
  int drawnWidth = scale * shown / kPercent;
  const int drawnHeight = scale * sprite.H() / kPercent;
  // Integer division can round a small rate away: a 50-unit image at rate 1 gives 0. Both widths
  // are then set to 1, so source and target stay non-empty together.
  if (rate >= 1 && (shown == 0 || drawnWidth == 0)) {
    shown = 1;
    drawnWidth = 1;
  }
  g.DrawScaledImage(set.img[sprite.TexId()], x, y, drawnWidth, drawnHeight, 0, 0, shown,
                    sprite.H());
}

}  // namespace ecs::graph
