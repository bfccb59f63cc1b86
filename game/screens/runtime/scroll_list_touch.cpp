// How the list follows a finger, and comes to rest.

#include <algorithm>
#include <cstdlib>

#include "framework/surface/touch_event.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/key_focus.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/scroll_list.h"

namespace game {
namespace {

constexpr int kDragThreshold = 6;
constexpr int kAutoScrollFrames = 16;
constexpr int kInertia = 5;           // times the last movement
constexpr float kFarthestPull = 100;  // beyond an end

}  // namespace

void ScrollList::SetState(STATE state) {
  state_ = state;
  stateCounter_ = 0;
}

void ScrollList::RequestAutoScroll(int line) {
  requestScroll_ = line;
  SetState(STATE::AUTO_SCROLL);
}

void ScrollList::OnTouchEvent(const TouchEvent& event) {
  if (!isTouchEnable_) return;
  switch (event.type) {
    case TouchEvent::TYPE_DOWN:
      if (event.byWheel) return;  // no finger went down
      return OnDown(event);
    case TouchEvent::TYPE_PINCH:
      if (event.byWheel) OnWheel(event);
      return;
    case TouchEvent::TYPE_UP:
      return OnUp(event);
    case TouchEvent::TYPE_LOST:
      return OnLost(event);
    case TouchEvent::TYPE_DRAG:
    case TouchEvent::TYPE_GRID_DRAG:
    case TouchEvent::TYPE_ON:
      return OnDrag(event);
  }
}

void ScrollList::OnDown(const TouchEvent& event) {
  slideFrame_ = SlideEnd();
  isKeyFocus_ = false;
  keyFocusId_ = kNone;
  if (touchRectBar_.Surrounds(event.x, event.y)) {
    selectedId_ = kNone;
    SetState(STATE::DRAG_BAR);
  } else if (!touchRect_ || touchRect_->Surrounds(event.x, event.y)) {
    dragValue_ = 0;
    pressPos_ = AlongAxis(event.x, event.y);
    SetState(STATE::PUSH);
  }
}

// A press released as far from where it went down as a drag goes was one, whose moves came too
// quickly for the list to see them, or went to a row that lay under them.
void ScrollList::OnUp(const TouchEvent& event) {
  const int position = AlongAxis(event.x, event.y);
  const bool dragged = std::abs(position - pressPos_) >= kDragThreshold && !LinesFit();
  if (state_ == STATE::PUSH && dragged) {
    FollowFromThePress(position);
    SetState(STATE::AUTO_SCROLL);
  } else if (state_ == STATE::PUSH) {
    SelectAt(event.x, event.y);
  } else if (state_ == STATE::DRAG || state_ == STATE::DRAG_BAR) {
    if (state_ == STATE::DRAG_BAR) dragSpeed_ = 0;
    SetState(STATE::AUTO_SCROLL);
  }
}

void ScrollList::OnLost(const TouchEvent& event) {
  if (state_ == STATE::DRAG_BAR) {
    SetState(STATE::STAY);
  } else if (state_ == STATE::DRAG) {
    SetState(STATE::AUTO_SCROLL);
  } else if (state_ == STATE::PUSH) {
    selectedId_ = kNone;
    oldPos_ = AlongAxis(event.x, event.y);
    SetState(STATE::DRAG);
  }
}

void ScrollList::OnDrag(const TouchEvent& event) {
  const bool isPlainDrag = event.type == TouchEvent::TYPE_DRAG;
  if (!isPlainDrag && LinesFit()) return;
  const int position = AlongAxis(event.x, event.y);
  if (state_ == STATE::PUSH) {
    dragValue_ += AlongAxis(event.dx, event.dy);
    if (std::abs(dragValue_) < kDragThreshold) return;
    SetState(STATE::DRAG);
    FollowFromThePress(position);
  } else if (isDrawsScrollBar_ && state_ == STATE::DRAG_BAR) {
    FollowKnob(position);
  } else if (isDrawsScrollBar_ && state_ == STATE::DRAG && !isPlainDrag) {
    FollowFinger(position);
  }
}

// A turn of the wheel over the list moves it a line, as the keys do, and leaves the selection
// alone. Turned away from the player, the wheel goes back towards the start.
void ScrollList::OnWheel(const TouchEvent& event) {
  const bool isOver = touchRect_ && (touchRect_->Surrounds(event.x, event.y) ||
                                     touchRectBar_.Surrounds(event.x, event.y));
  if (!isOver || !isDrawsScrollBar_ || LinesFit() || event.pinch == 0) return;
  const int line = std::clamp(WheelLine(event.pinch > 0), 0, LastTopLine());
  if (ClampScroll(-line * LineHeight()) != touchScroll_) RequestAutoScroll(line);
}

// The next line along from the one that the list is on or on its way to. From between two lines,
// which a tap during a scroll leaves it at, the way back is to the line partly shown at the top.
int ScrollList::WheelLine(bool towardsTheStart) const {
  const int step = towardsTheStart ? -1 : 1;
  if (state_ == STATE::AUTO_SCROLL && requestScroll_ != kNone) return requestScroll_ + step;
  const bool isBetweenLines = touchScroll_ % LineHeight() != 0;
  if (towardsTheStart && isBetweenLines) return TopLine();
  return TopLine() + step;
}

void ScrollList::SelectAt(int x, int y) {
  if (!touchRect_) return;
  for (int index = 0; index < allNum_; ++index) {
    if (!TouchCell(index).Surrounds(x, y)) continue;
    selectedId_ = index;
    SetState(STATE::STAY);
    return;
  }
}

// Beyond either end the list resists more and more.
void ScrollList::FollowFinger(int position) {
  const int end = -(Lines() - VisibleLines()) * LineHeight();
  const int pull = std::max({touchScroll_, end - touchScroll_, 0});
  const float movement = position - oldPos_;
  oldPos_ = position;
  dragSpeed_ = ToInt(movement - movement * (pull / kFarthestPull));
  touchScroll_ += dragSpeed_;
}

// The list catches up with the finger from where it went down, which may be all of a quick
// swipe. That movement came before the drag began, and carries the list no further.
void ScrollList::FollowFromThePress(int position) {
  oldPos_ = pressPos_;
  if (isDrawsScrollBar_) FollowFinger(position);
  dragSpeed_ = 0;
}

void ScrollList::FollowKnob(int position) {
  const int knobMiddle = AlongAxis(touchRectBar_.x, touchRectBar_.y) + KnobLength() / 2;
  const float travel = std::max(settings_.areaLength - KnobLength(), 1);
  touchScroll_ = ClampScroll(ToInt(GetMaxScroll() * ((knobMiddle - position) / travel)));
}

bool ScrollList::Update(bool isTouchEnable, bool isTopForm) {
  slideFrame_ = std::min(slideFrame_ + 1, SlideEnd());
  if (keyFocus_) keyFocus_->UpdateFinger();
  effectSelect_.Update(isTopForm);
  isTouchEnable_ = isTouchEnable;

  if (state_ == STATE::STAY) return true;
  if (state_ == STATE::DRAG) {
    StepDrag();
  } else if (state_ == STATE::AUTO_SCROLL) {
    StepAutoScroll();
  }
  return false;
}

void ScrollList::StepDrag() {
  if (stateCounter_ == 0) {
    dragSpeed_ = 0;
    selectedId_ = kNone;
  }
  ++stateCounter_;
  if (!GameView::GetInstance().IsTouch()) SetState(STATE::AUTO_SCROLL);
}

void ScrollList::StepAutoScroll() {
  if (stateCounter_ == 0) {
    if (LinesFit()) return SetState(STATE::STAY);
    startAutoScroll_ = touchScroll_;
    endAutoScroll_ = ClampScroll(AutoScrollTarget());
  }
  touchScroll_ = MyMath::GetPosByCosMaxToMinSpeed(kAutoScrollFrames, stateCounter_,
                                                  startAutoScroll_, endAutoScroll_);
  if (++stateCounter_ < kAutoScrollFrames) return;
  requestScroll_ = kNone;
  SetState(STATE::STAY);
}

// The nearest line, and as many whole lines further as the last movement carries.
int ScrollList::AutoScrollTarget() const {
  const int line = LineHeight();
  if (requestScroll_ != kNone) return -requestScroll_ * line;
  int nearest = touchScroll_ - touchScroll_ % line;
  if (-touchScroll_ % line > line / 2) nearest -= line;
  const int carry = kInertia * dragSpeed_;
  return nearest + carry - carry % line;
}

}  // namespace game
