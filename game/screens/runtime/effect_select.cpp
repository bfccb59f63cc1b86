/*
 * Draws selection frames whose growth and alpha are derived from a counter. EffectSelect and
 * EffectSelectKeyFocus advance in Update and only read their state in Draw, while PulsingFrame
 * advances in Draw itself, so its speed follows the number of draws. All three end in
 * DrawSelectionFrame, which cuts both axes of the grown area with FrameSlices.
 */
#include "game/screens/runtime/effect_select.h"

#include <array>
#include <cmath>
#include <numbers>

#include "game/core/res.h"
#include "game/screens/runtime/shape.h"
#include "game/screens/runtime/translucent.h"
#include "res/com.h"
#include "res/form_editor.h"

namespace game {
namespace {

constexpr int kOpaque = 255;

// The corners are centred on the two ends, with a one-pixel strip stretched between them.
std::array<Shape::Slice, 3> FrameSlices(float start, float length) {
  constexpr int kCorner = 8;
  constexpr int kStrip = 9;
  constexpr int kFarCorner = 11;
  // For a start of 10 and a length of 40, the near corner covers 6 to 14, the strip 14 to 46 and
  // the far corner 46 to 54.
  return {{
      {start - kCorner / 2, kCorner, 0, kCorner},
      {start + kCorner / 2, length - kCorner, kStrip, 1},
      {start + length - kCorner / 2, kCorner, kFarCorner, kCorner},
  }};
}

}  // namespace

void DrawSelectionFrame(Graphics& g, const ImagePtr& image, const Area& area, int growth,
                        int alpha) {
  const Area grown = Margin{growth, growth, growth, growth}.Around(area);
  const auto columns = FrameSlices(grown.x, grown.w);
  const auto rows = FrameSlices(grown.y, grown.h);
  const RenderQueueScope onTop(g, 1);
  const Translucent faded(g, alpha);
  for (const Shape::Slice& row : rows) {
    for (const Shape::Slice& column : columns) {
      // The centre piece is left out, so the frame does not cover what it surrounds.
      const bool isMiddle = &row == &rows[1] && &column == &columns[1];
      if (!isMiddle) Shape::DrawSlice(g, image, column, row);
    }
  }
}

void EffectSelect::Update(bool isTopForm) {
  constexpr int kLastFrame = 15;
  // Both values come from the counter before it moves on: at 5 the frame has grown by 2 and its
  // alpha is 255 - 85 = 170; at 15 it has grown by 6 and its alpha is 0.
  plusSize_ = counter_ * DEFAULT_MAX_SIZE / kLastFrame;
  transparency_ = counter_ * kOpaque / kLastFrame;
  if (counter_ < kLastFrame) {
    // A cycle under way runs to its end even on a covered screen. Only the restart needs the top
    // form, so the counter waits at 15, where the alpha is 0.
    ++counter_;
  } else if (isTopForm) {
    counter_ = 0;
  }
}

void EffectSelect::Draw(Graphics& g) const {
  if (!isVisible) return;
  DrawSelectionFrame(g, Res::GetImage(RESFORMEDITOR_IMG::EFFECT_SELECT), area, plusSize_,
                     kOpaque - transparency_);
}

void EffectSelectKeyFocus::Update() {
  constexpr int kCycle = 31;
  constexpr int kDepth = 2;
  counter_ = (counter_ + 1) % kCycle;
  // The integer division gives 15, so the size goes from 2 at counter 0 to -2 at 15 and back to 2
  // at 30, and the wrap to 0 shows no jump.
  plusSize_ = ToInt(kDepth * std::cos(counter_ * std::numbers::pi / (kCycle / 2)));
}

void EffectSelectKeyFocus::Draw(Graphics& g, const Area& area) const {
  DrawSelectionFrame(g, Res::GetImage(RESFORMEDITOR_IMG::EFFECT_KEY_SELECT), area, plusSize_,
                     kOpaque);
}

void PulsingFrame::Draw(Graphics& g, const Area& area) {
  constexpr int kCycle = 19;
  constexpr int kDrawsPerStep = 3;
  constexpr int kInset = 3;
  constexpr int kFadePerStep = 42;
  counter_ = (counter_ + 1) % kCycle;
  // Steps run from 0 to 6: the growth goes from -3 to 3 while the alpha falls from 255 to 3.
  const int step = counter_ / kDrawsPerStep;
  DrawSelectionFrame(g, Res::GetImage(RESCOM_IMG::EFFECT_SELECT), area, step - kInset,
                     kOpaque - step * kFadePerStep);
}

}  // namespace game
