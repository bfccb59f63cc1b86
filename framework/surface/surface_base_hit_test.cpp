// The middle of a dispatch: which events the latest pointer event means for one rectangle.
#include <algorithm>

#include "framework/surface/surface_base.h"

namespace fw {
namespace {

constexpr float kClickRadius = 15;  // surface units

using enum TouchEvent::Type;

// Compared as squares and strictly inside: 9 by 11 units off gives 202, under 225, and is a click,
// while 9 by 12 gives exactly 225 and is a drag.
bool IsClick(const SurfaceBase::TouchPoint& start, Point at) {
  const float dx = start.x - at.X;
  const float dy = start.y - at.Y;
  return dx * dx + dy * dy < kClickRadius * kClickRadius;
}

int GridSteps(float distance, float step) { return step > 0 ? ToInt(distance / step) : 0; }

// The cell at `offset` along one axis of a cell grid.
int CellAt(const Array<int>& grid, int offset, int length, int cells) {
  // With 5 cells over a length of 100, offset 70 falls in cell 3. Fewer than two cells skip the
  // division, so a count of 0 never divides.
  int cell = cells >= 2 ? ToInt(offset / (static_cast<float>(length) / cells)) : 0;
  if (grid.HasIndex(TouchOption::CELL_MERGED_COUNT)) {
    const int first = grid[TouchOption::CELL_MERGED_FIRST];
    const int count = grid[TouchOption::CELL_MERGED_COUNT];
    // Merged cells count as one. With first 1 and count 2, cell 2 becomes 1 and cell 3 becomes 2,
    // so the numbering has no gap after them.
    if (cell >= first + count) {
      cell -= count - 1;
    } else if (cell > first) {
      cell = first;
    }
  }
  // The lower bound is applied last, so 0 cells, whose upper bound is -1, still gives 0.
  return std::max(std::min(cell, cells - 1), 0);
}

}  // namespace

TouchEvent& SurfaceBase::AddEvent(int type, TouchComponent& component) {
  return *taskBuffer_.emplace_back(CreateTouchEvent(type, &component));
}

void SurfaceBase::AddEvents(std::initializer_list<int> types, TouchComponent& component) {
  for (const int type : types) AddEvent(type, component);
}

void SurfaceBase::ProcessTouchDown() {
  // Taking the component out makes its down happen once. HitTest calls this before any DoEvent, so
  // HitByDown finds the start recorded here and queues no second TYPE_DOWN for that key.
  TouchComponent* component = std::exchange(touchDownComponent_, nullptr);
  if (!component) return;
  AddEvent(TYPE_ENTER, *component);
  BeginTouchOn(*component, last_.IsEmpty() ? Point() : ToLocal(last_));
}

void SurfaceBase::BeginTouchOn(TouchComponent& component, Point at) {
  touchDownComponentId_ = component.id;
  AddEvent(TYPE_DOWN, component).byWheel = IsTheWheelsPinch();
  startTouchList_.push_back(CreateTouchPoint(component.GetKey(), at.X, at.Y, &component));
}

// The wheel's first finger goes down together with its second, in the same frame, so the pinch is
// already known when its down is dispatched.
bool SurfaceBase::IsTheWheelsPinch() const { return pinch_.byMouse && pinch_.distance.has_value(); }

// Whether the touch went down on the rectangle since the last dispatch.
bool SurfaceBase::WentDownOn(const TouchComponent& component) const {
  const Point start = ToLocal(start_);
  return start_.action == MotionEvent::ACTION_DOWN && component.Contains(start.X, start.Y);
}

bool SurfaceBase::IsForOtherId(const TouchComponent& component) const {
  // After a down on id 3, a FLAG_SAME_ID rectangle of id 4 ignores the moves and the release,
  // while another value of id 3 still reacts. The down itself is exempt, as it sets the id.
  return component.Check(TouchOption::FLAG_SAME_ID) && last_.action != MotionEvent::ACTION_DOWN &&
         touchDownComponentId_ != TouchComponent::kNoId && touchDownComponentId_ != component.id;
}

// True ends the search in HitTest. A miss or a FLAG_THROUGH rectangle returns false, so that the
// next one is tried.
bool SurfaceBase::DoEvent(TouchComponent& component) {
  if (last_.IsEmpty()) return false;
  const Point at = ToLocal(last_);
  if (!component.Contains(at.X, at.Y) || IsForOtherId(component)) return false;

  const size_t firstEvent = taskBuffer_.size();
  if (last_.action == MotionEvent::ACTION_DOWN) HitByDown(component, at);
  if (last_.action == MotionEvent::ACTION_UP) HitByUp(component, at);
  if (last_.action == MotionEvent::ACTION_MOVE) HitByMove(component, at);
  AddPinch(component, firstEvent);
  return !component.Check(TouchOption::FLAG_THROUGH);
}

void SurfaceBase::HitByDown(TouchComponent& component, Point at) {
  if (CheckTouchKey(lastTouchList_, component.GetKey())) return;
  AddEvent(TYPE_ENTER, component);
  if (!CheckTouchKey(startTouchList_, component.GetKey())) BeginTouchOn(component, at);
}

void SurfaceBase::HitByUp(TouchComponent& component, Point at) {
  if (CheckTouchKey(lastTouchList_, component.GetKey())) {
    if (const int index = SearchTouchKey(startTouchList_, component.GetKey()); index >= 0) {
      TouchPoint& start = startTouchList_[index];
      if (IsClick(start, at)) {
        AddEvent(TYPE_CLICK, component);
      } else {
        AddDrag(component, start, at);
      }
    }
    AddEvent(TYPE_UP, component);
  } else if (WentDownOn(component)) {
    touchDownComponentId_ = component.id;
    // Press and release both came since the last dispatch, so the whole course of the touch is
    // queued at once. The distance is not checked for this click.
    AddEvents({TYPE_DOWN, TYPE_CLICK, TYPE_UP, TYPE_LEAVE, TYPE_LOST}, component);
  } else {
    AddEvents({TYPE_ENTER, TYPE_UP, TYPE_LEAVE}, component);
  }
}

void SurfaceBase::HitByMove(TouchComponent& component, Point at) {
  const int startIndex = SearchTouchKey(startTouchList_, component.GetKey());
  if (CheckTouchKey(lastTouchList_, component.GetKey())) {
    if (startIndex >= 0) {
      AddDrag(component, startTouchList_[startIndex], at);
    } else {
      AddEvent(TYPE_MOVE, component);
    }
    return;
  }

  AddEvent(TYPE_ENTER, component);
  if (!WentDownOn(component)) return;
  // Starts are looked up by key, so an old entry for this key has to go before BeginTouchOn
  // appends the new one.
  if (startIndex >= 0) startTouchList_.erase(startTouchList_.begin() + startIndex);
  BeginTouchOn(component, at);
  // The down came since the last dispatch too, so this drag counts from start_: down at 40 and now
  // at 52 gives dx 12.
  const Point start = ToLocal(start_);
  TouchEvent& drag = AddEvent(TYPE_DRAG, component);
  drag.dx = at.X - start.X;
  drag.dy = at.Y - start.Y;
}

void SurfaceBase::AddDrag(TouchComponent& component, TouchPoint& start, Point at) {
  // Grid steps come first. A move that completes no step falls through to a cell drag or a plain
  // one, so it is still reported.
  if (component.option && AddGridDrag(component, start, at)) return;

  if (component.option && !component.option->dragCell.IsEmpty()) {
    const Array<int>& grid = component.option->dragCell;
    TouchEvent& drag = AddEvent(TYPE_CELL_DRAG, component);
    drag.dx = CellAt(grid, at.X - grid[TouchOption::CELL_X], grid[TouchOption::CELL_WIDTH],
                     grid[TouchOption::CELL_COLUMNS]);
    drag.dy = CellAt(grid, at.Y - grid[TouchOption::CELL_Y], grid[TouchOption::CELL_HEIGHT],
                     grid[TouchOption::CELL_ROWS]);
    return;
  }

  TouchEvent& drag = AddEvent(TYPE_DRAG, component);
  drag.dx = ToInt(at.X - start.x);
  drag.dy = ToInt(at.Y - start.y);
}

bool SurfaceBase::AddGridDrag(TouchComponent& component, TouchPoint& start, Point at) {
  const TouchOption& option = *component.option;
  const int stepsX = GridSteps(at.X - start.dragBaseX, option.dragGridW);
  const int stepsY = GridSteps(at.Y - start.dragBaseY, option.dragGridH);
  if (stepsX == 0 && stepsY == 0) return false;

  TouchEvent& drag = AddEvent(TYPE_GRID_DRAG, component);
  drag.dx = stepsX;
  drag.dy = stepsY;
  // The base advances by whole steps, not to the finger, so the rest counts towards the next step:
  // base 100, step 20 and finger 145 give 2 steps and base 140, with 5 left over.
  start.dragBaseX += stepsX * option.dragGridW;
  start.dragBaseY += stepsY * option.dragGridH;
  return true;
}

void SurfaceBase::AddPinch(TouchComponent& component, size_t firstEvent) {
  const auto beganInside = [&](int finger) {
    const Point point = ToLocal(pinch_.startPoints[finger][0], pinch_.startPoints[finger][1]);
    return component.Contains(point.X, point.Y);
  };
  // The wheel's second finger often lies outside the window.
  if (pinch_.change == 0 || !beganInside(0) || !(pinch_.byMouse || beganInside(1))) return;

  // The pinch goes ahead of this rectangle's first event that is not positive: ENTER, UP, LEAVE
  // becomes ENTER, PINCH, UP, LEAVE. Starting at firstEvent leaves the events of other rectangles
  // alone.
  auto place = std::find_if(taskBuffer_.begin() + firstEvent, taskBuffer_.end(),
                            [](const TouchEvent* event) { return !event->IsPositive(); });
  const auto insert = [&](int type, int change) {
    TouchEvent* event = CreateTouchEvent(type, &component);
    event->pinch = ToInt(change * 100 / scaleRatio_);
    event->pinchPointBegin_ = pinch_.startPoints;
    event->pinchPointNow_ = pinch_.points;
    event->byWheel = pinch_.byMouse;
    place = taskBuffer_.insert(place, event) + 1;
  };
  if (pinch_.started) insert(TYPE_PINCH_START, 0);
  // Clearing the change gives the pinch to the first rectangle that qualifies; those reached after
  // it through FLAG_THROUGH return early. A change of 30 pixels at ratio 200 arrives as 15.
  insert(TYPE_PINCH, std::exchange(pinch_.change, 0));
}

}  // namespace fw
