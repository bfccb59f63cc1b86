#include "game/screens/main/press_settle.h"

#include "framework/base/jsystem.h"

namespace game {

// A press that went down a double tap's time or more before the window closed did not close it.
// The time of a repeat counts from the window's closing, which may come some frames after the
// press.
void PressSettle::Restart(const std::optional<GameView::Press>& latestPress, Closing closing) {
  HoldAgain();
  const int64_t now = JSystem::CurrentTimeMillis();
  repeated_.reset();
  closing_.reset();
  gone_.reset();
  const bool choseAModel = closing == Closing::ByChoosingAModel;
  repeatMillis_ = choseAModel ? kSecondTapOfAChoiceMillis : kDoubleTapMillis;
  if (latestPress && now - latestPress->millis < kDoubleTapMillis) {
    repeated_ = GameView::Press{.x = latestPress->x, .y = latestPress->y, .millis = now};
    closing_ = latestPress;
  }
}

// A press elsewhere, such as on the menu beside the window, was aimed at what it came down on.
void PressSettle::RestUnder(const BoxI& window) {
  Restart(std::nullopt);
  gone_ = window;
}

void PressSettle::CountFrame() {
  if (updatesLeft_ > 0) --updatesLeft_;
}

bool PressSettle::Drops(Taken taken) {
  resting_ = resting_ && IsResting();
  if (!resting_) return false;
  const bool throughTheWindow =
      taken == Taken::ByAKey || CameWhereTheWindowClosed(GameView::LatestPress());
  if (!throughTheWindow) return false;
  HoldAgain();
  return true;
}

// A window that closes while the store goes on updating under it leaves no closing press: a tap
// may then have gone through it anywhere.
bool PressSettle::CameWhereTheWindowClosed(const std::optional<GameView::Press>& tap) const {
  if (closing_) return tap && closing_->IsNear(tap->x, tap->y);
  if (gone_) return tap && IsWithin(*gone_, tap->x, tap->y);
  return true;
}

bool PressSettle::IsWithin(const BoxI& box, int x, int y) {
  const bool across = x >= box.x && x < box.x + box.width;
  const bool down = y >= box.y && y < box.y + box.height;
  return across && down;
}

bool PressSettle::Repeats(int x, int y) {
  if (!repeated_) return false;
  const int64_t now = JSystem::CurrentTimeMillis();
  const bool soon = now - repeated_->millis < repeatMillis_;
  if (!soon || !repeated_->IsNear(x, y)) {
    repeated_.reset();
    return false;
  }
  // The chosen row has had its second tap: presses there after it are double taps at most.
  repeated_->millis = now;
  repeatMillis_ = kDoubleTapMillis;
  HoldAgain();
  return true;
}

void PressSettle::HoldAgain() {
  resting_ = true;
  restStartMillis_ = JSystem::CurrentTimeMillis();
  updatesLeft_ = kLeastRestUpdates;
}

bool PressSettle::IsResting() const {
  const bool restedLongEnough = JSystem::CurrentTimeMillis() - restStartMillis_ >= kRestMillis;
  return updatesLeft_ > 0 || !restedLongEnough;
}

}  // namespace game
