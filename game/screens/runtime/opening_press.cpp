/*
 * Remembers the press that opened a window and compares the view's latest press with it. Latest()
 * leaves the result empty when that press is too old, and both queries then answer false.
 */
#include "game/screens/runtime/opening_press.h"

#include "framework/base/jsystem.h"

namespace game {

OpeningPress OpeningPress::Latest() {
  OpeningPress press;
  const std::optional<GameView::Press>& latest = GameView::LatestPress();
  const int64_t now = JSystem::CurrentTimeMillis();
  if (latest && now - latest->millis < GameView::kDoubleTapMillis) press.opening_ = latest;
  return press;
}

bool OpeningPress::LatestCameTooSoon() const {
  const std::optional<GameView::Press>& latest = GameView::LatestPress();
  // Until another press comes, the latest one is still the opening press.
  if (!opening_ || !latest || *latest == *opening_) return false;
  const bool soon = latest->millis - opening_->millis < GameView::kDoubleTapMillis;
  return soon && opening_->IsNear(latest->x, latest->y);
}

bool OpeningPress::IsRecent() const {
  return opening_ && JSystem::CurrentTimeMillis() - opening_->millis < GameView::kDoubleTapMillis;
}

}  // namespace game
