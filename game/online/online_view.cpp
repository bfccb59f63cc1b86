#include "game/online/online_view.h"

#include "framework/base/numbers.h"
#include "game/screens/runtime/game_view.h"

namespace game::online_view {
namespace {

constexpr float kFullScale = 100;
constexpr float kRoundingSlack = 0.01f;

int Units(int pixels, float scaleRatio) {
  return ToInt(pixels * kFullScale / scaleRatio + kRoundingSlack);
}

}  // namespace

Size Logical() {
  const GameView& view = GameView::GetInstance();
  return {Units(view.GetWidth(), view.GetScaleRatio()),
          Units(view.GetHeight(), view.GetScaleRatio())};
}

Origin CentredBox(Size logical) {
  if (logical.width <= kBoxSide && logical.height <= kBoxSide) return {};
  return {(logical.width - kBoxSide) / 2, (logical.height - kBoxSide) / 2};
}

}  // namespace game::online_view
