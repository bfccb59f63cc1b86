#include "game/screens/runtime/press_run.h"

#include "framework/base/jsystem.h"

namespace game {
namespace {

// However steadily a hand clicks on, it has seen the window by this long after it came: a player
// who clicks again and again at a window that does not seem to answer is heard then.
constexpr int64_t kLongestRunMillis = 2000;

}  // namespace

void PressRun::Begin(const std::optional<GameView::Press>& latest) {
  swallowing_ = false;
  tracking_ = false;
  closing_.reset();
  const int64_t now = JSystem::CurrentTimeMillis();
  if (!latest || now - latest->millis >= GameView::kDoubleTapMillis) return;
  cameMillis_ = now;
  closing_ = latest;
  lastMillis_ = latest->millis;
}

// A press that came down where nothing of the window lay yet, as it grew in, reaches it first as
// the finger enters what was drawn under it.
bool PressRun::Swallows(const fw::TouchEvent& event) {
  using Type = fw::TouchEvent::Type;
  const bool comesDown = event.type == Type::TYPE_DOWN && !event.byWheel;
  const bool comesIn = event.type == Type::TYPE_ENTER && !tracking_;
  if (comesDown || comesIn) Judge(event.x, event.y);
  const bool swallows = tracking_ && swallowing_;
  if (event.type == Type::TYPE_UP || event.type == Type::TYPE_CANCEL) tracking_ = false;
  return swallows;
}

void PressRun::Judge(int x, int y) {
  tracking_ = true;
  swallowing_ = GoesOn(x, y);
  if (swallowing_) {
    lastMillis_ = JSystem::CurrentTimeMillis();
  } else {
    closing_.reset();
  }
}

bool PressRun::IsGoingOn() const { return closing_ && GoesOn(closing_->x, closing_->y); }

bool PressRun::GoesOn(int x, int y) const {
  if (!closing_) return false;
  const int64_t now = JSystem::CurrentTimeMillis();
  const bool rested = now - lastMillis_ >= GameView::kClickingOnMillis;
  const bool seen = now - cameMillis_ >= kLongestRunMillis;
  return !rested && !seen && closing_->IsNear(x, y);
}

}  // namespace game
