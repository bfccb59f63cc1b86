/*
 * Carries a notice through sliding in, waiting and sliding out, one step an update, until Update
 * returns true.
 */
#include "game/screens/main/slide_bar.h"

#include "framework/base/graph.h"

namespace game {
namespace {

constexpr int kEdging = 80;

}  // namespace

bool SlideBar::Update() {
  ++frame;
  ++stateFrame;
  if (state == STATE_SLIDE_IN) {
    SlideIn();
    if (frame > SLIDE_IN_LENGTH) ChangeState(STATE_WAIT);
  } else if (state == STATE_WAIT) {
    Wait();
    // With a duration of 100 the wait ends at frame 109, the first beyond 8 + 100. The infinite
    // duration is tested apart, as its -1 would give 7 and end the wait at once.
    if (Duration() != DURATION_INFINITE && frame > StartPopDownFrame())
      ChangeState(STATE_SLIDE_OUT);
  } else {
    if (stateFrame >= SLIDE_OUT_LENGTH) return true;
    SlideOut();
  }
  return false;
}

void SlideBar::SlideIn() { x = Graph::Easing(-Width(), 0, SLIDE_IN_LENGTH, stateFrame, kEdging); }

void SlideBar::SlideOut() { x = Graph::Easing(0, -Width(), SLIDE_OUT_LENGTH, stateFrame, kEdging); }

void SlideBar::ChangeState(int newState) {
  state = newState;
  stateFrame = 0;
}

bool AttackNoticeBar::Equals(const SlideBar& other) const {
  const auto* notice = dynamic_cast<const AttackNoticeBar*>(&other);
  return notice && notice->town == town;
}

}  // namespace game
