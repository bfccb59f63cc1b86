// A surface's input, and the beginning and end of a dispatch.
#include <algorithm>
#include <ranges>

#include "framework/form/form_manager_base.h"
#include "framework/surface/surface_base.h"
#include "platform/input/input.h"

namespace fw {

using enum TouchEvent::Type;

// A running dispatch reads last_ in several phases, and a handler may cause new input. Such events
// wait in delay_ until ReleaseInput stores them in the order they came.
void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& event) {
  if (lock_) {
    delay_.push_back(event);
  } else {
    Store(event);
  }
}

// Looking at both ends finds a press followed by moves, through start_, and moves followed by a
// release, through last_.
bool SurfaceBase::IsPressWaiting() const {
  const auto isPressOrRelease = [](const MotionEventRecord& record) {
    return record.action == MotionEvent::ACTION_DOWN || record.action == MotionEvent::ACTION_UP;
  };
  return isPressOrRelease(start_) || isPressOrRelease(last_);
}

// Events between two dispatches collapse into the first and the latest, whereas the pinch tracker
// sees every one, so its change covers them all. A mouse points exactly and gets no touch offset.
void SurfaceBase::Store(const MotionEvent& event) {
  const int touchOffset = event.IsMousePointer() ? 0 : GetTouchOffset();
  last_ = MotionEventRecord::Of(event, touchOffset);
  if (start_.IsEmpty()) start_ = last_;
  if (multiTouchEnable_) pinch_.Track(event, touchOffset);
}

// Events are reused from one dispatch to the next, so a pointer from here must not be kept past
// the next DoBegin. Growing the deque leaves the earlier events where they are.
TouchEvent* SurfaceBase::CreateTouchEvent(int type, TouchComponent* component) {
  if (touchEventBufferNum_ == touchEventBuffer_.size()) touchEventBuffer_.emplace_back();
  TouchEvent& event = touchEventBuffer_[touchEventBufferNum_++];
  event = {.type = type, .component = component};
  return &event;
}

// Locks out new input, drops the events of the last dispatch and cancels vanished touches, so that
// the hit tests start from rectangles that still exist.
void SurfaceBase::DoBegin() {
  lock_ = true;
  touchEvents_.clear();
  taskBuffer_.clear();
  touchEventBufferNum_ = 0;
  CancelVanished(startTouchList_);
  CancelVanished(lastTouchList_);

  std::vector<TouchComponent*> sorted;
  for (TouchComponent* component : components_) sorted.push_back(component);
  // The sort is stable, so rectangles of equal priority keep the order in which they were
  // registered.
  std::ranges::stable_sort(sorted, {}, &TouchComponent::GetPriority);
  for (int i = 0; i < components_.Size(); ++i) components_[i] = sorted[i];

  if (last_.IsEmpty()) return;
  const Point at = ToLocal(last_);
  lastTouchX = at.X;
  lastTouchY = at.Y;
}

// A touched rectangle that the last paint did not register again is cancelled.
void SurfaceBase::CancelVanished(TouchList& list) {
  // Going backwards, an erase does not shift the entries still to be visited.
  for (size_t i = list.size(); i-- > 0;) {
    if (GetComponent(list[i].id, list[i].value)) continue;
    touchEvents_.push_back(CreateTouchEvent(TYPE_CANCEL, list[i].component));
    list.erase(list.begin() + i);
  }
}

// The order of the steps matters. Leave events need the touch lists of the previous dispatch, so
// they come before the update; positions must be set before delivery; and last_ is read until
// ReleaseInput clears it.
void SurfaceBase::DoEnd() {
  if (invalidTouchFrames_ > 0) {
    --invalidTouchFrames_;
    // With last_ empty the results of the hit tests are never merged and the touch lists stay as
    // they were.
    last_.Clear();
    touchEvents_.clear();
  }

  const size_t cancellations = touchEvents_.size();
  if (!last_.IsEmpty()) {
    AddLeaveEvents();
    UpdateTouchLists();
    pinch_.started = false;
    touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
  }
  AddHeldEvents(cancellations);
  SetEventPositions();
  DeliverEvents();
  ReleaseInput();
  ExpireTouchDownId();
}

// The touch has left each rectangle whose last event does not say that it is still on it.
void SurfaceBase::AddLeaveEvents() {
  for (const TouchPoint& point : std::views::reverse(lastTouchList_)) {
    const auto latest = std::find_if(taskBuffer_.rbegin(), taskBuffer_.rend(), [&](auto* event) {
      return event->component->GetKey() == point.key;
    });
    const bool hasEvent = latest != taskBuffer_.rend();
    if (hasEvent && (*latest)->IsPositive()) continue;
    TouchComponent* component = GetComponent(point.id, point.value);
    if (!component) continue;

    // The base of a reverse iterator is the place just after the element found. If the rectangle's
    // latest event is at index 0 of two, its leave event goes in at index 1, before the other
    // rectangle's event.
    const auto place = hasEvent ? latest.base() : taskBuffer_.end();
    const auto leave = taskBuffer_.insert(place, CreateTouchEvent(TYPE_LEAVE, component));
    if (CheckTouchKey(startTouchList_, point.key)) {
      taskBuffer_.insert(leave + 1, CreateTouchEvent(TYPE_LOST, component));
    }
  }
}

// On a release or a cancel touch_ becomes false, which empties both lists. Otherwise a start point
// lasts only while the touch is still on its rectangle.
void SurfaceBase::UpdateTouchLists() {
  touch_ = last_.action == MotionEvent::ACTION_DOWN || last_.action == MotionEvent::ACTION_MOVE;
  lastTouchList_.clear();

  const Point at = ToLocal(last_);
  for (TouchComponent* component : components_) {
    const auto saysOn = [&](auto* event) {
      return event->component == component && event->IsPositive();
    };
    if (touch_ && std::ranges::any_of(taskBuffer_, saysOn)) {
      lastTouchList_.push_back(CreateTouchPoint(component->GetKey(), at.X, at.Y, component));
    }
  }
  std::erase_if(startTouchList_,
                [&](const TouchPoint& point) { return !CheckTouchKey(lastTouchList_, point.key); });
}

// A resting finger sends no input, yet its rectangles get an event in every dispatch because
// lastTouchList_ persists. The event goes right after the first one that says the touch is on, or
// at the end if there is none; firstEvent keeps it behind the cancellations.
void SurfaceBase::AddHeldEvents(size_t firstEvent) {
  for (const TouchPoint& point : lastTouchList_) {
    auto place = std::find_if(touchEvents_.begin() + firstEvent, touchEvents_.end(),
                              [](auto* event) { return event->IsPositive(); });
    if (place != touchEvents_.end()) ++place;
    TouchComponent* current = GetComponent(point.id, point.value);
    touchEvents_.insert(place, CreateTouchEvent(TYPE_ON, current ? current : point.component));
  }
}

void SurfaceBase::SetEventPositions() {
  // Without new input the held events take the last known place.
  const MotionEventRecord& record = last_.IsEmpty() ? last2_ : last_;
  if (record.IsEmpty()) return;
  const Point at = ToLocal(record);
  for (TouchEvent* event : touchEvents_) {
    if (event->type == TYPE_CANCEL) continue;
    event->x = at.X;
    event->y = at.Y;
    // Speed is the recorded movement over its time, 30 in a time of 15 giving 2, and is not
    // converted to surface units. A time of zero gives zero.
    event->speedX = record.deltaTime > 0 ? record.deltaX / record.deltaTime : 0;
    event->speedY = record.deltaTime > 0 ? record.deltaY / record.deltaTime : 0;
  }
}

// Hooks of dead or finished forms go first, so the search meets living forms only. The method is
// returned as a copy, so a handler may unregister its own hook while it runs.
SurfaceBase::OnTouchEventDelegate SurfaceBase::FindTopFormHook() {
  std::erase_if(touchEventHooks_, [](const TouchEventHook& hook) {
    const FormPtr form = hook.form.lock();
    return !form || form->GetProcessMode() == FormBase::MODE_FINISH;
  });
  const FormManagerBase* forms = FormManagerBase::Find();
  for (const TouchEventHook& hook : std::views::reverse(touchEventHooks_)) {
    if (forms && forms->IsTopForm(hook.form.lock().get())) return hook.method;
  }
  return nullptr;
}

// The list is read afresh on each round, so a handler may add or clear events. A callback in the
// component's option takes the event alone: neither the hook nor the surface sees it.
void SurfaceBase::DeliverEvents() {
  const OnTouchEventDelegate hook = FindTopFormHook();
  while (!touchEvents_.empty()) {
    TouchEvent& event = *touchEvents_.front();
    touchEvents_.erase(touchEvents_.begin());

    const TouchOption* option = event.component->option;
    if (option && option->onTouchEvent) {
      const TouchOption::Callback callback = option->onTouchEvent;  // it may reset its option
      callback(event);
    } else if (!hook || hook(event)) {
      OnTouchEvent(event);
    }
  }
}

void SurfaceBase::ReleaseInput() {
  if (!last_.IsEmpty()) last2_ = last_;
  start_.Clear();
  last_.Clear();
  lock_ = false;
  // Comes after the clearing, so the first delayed event becomes the start_ of the next dispatch.
  // The exchange leaves delay_ empty for that one.
  for (const MotionEvent& event : std::exchange(delay_, {})) Store(event);
}

// The id outlives the touch by one dispatch, which may still have to handle the release.
void SurfaceBase::ExpireTouchDownId() {
  // If one dispatch finds nothing pressed, it sets the flag, and the next one erases the id.
  if (std::exchange(delayEraseTouchDownComponentId_, false)) {
    touchDownComponentId_ = TouchComponent::kNoId;
    return;
  }
  const platform::Input& input = platform::Input::GetInstance();
  const bool isPressed = input.TouchCount() > 0 || input.IsMouseDown(platform::MouseButton::Left);
  delayEraseTouchDownComponentId_ = touchDownComponentId_ != TouchComponent::kNoId && !isPressed;
}

}  // namespace fw
