// The list's contents, measures and drawing.

#include "game/screens/runtime/scroll_list.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/key_focus.h"
#include "game/screens/runtime/my_math.h"

namespace game {
namespace {

constexpr int kSlideFrames = 8;
constexpr int kSlideStagger = 4;  // updates between two rows

// It presses no key: such regions only gather touches for the list.
constexpr int kDragValue = Key::Value(Key::SCROLL_LIST_DRAG);

// Takes an area from the corner of the view and subtracts the graphics origin, as AddTouch is
// given places relative to it. With the origin at x 10, an area at x 30 is passed as 20.
void AddRegion(Graphics& g, const Area& onView, int value, TouchOption* option = nullptr) {
  const Area area = onView.Moved(-g.GetOriginX(), -g.GetOriginY());
  GameView::AddTouch(g, Key::STATE::KEYCLICK, area.x, area.y, area.w, area.h, value, option);
}

}  // namespace

ScrollList::ScrollList(const Settings& settings, KeyFocus* keyFocus)
    : settings_(settings), keyFocus_(keyFocus) {
  // The measures divide by these four, so zero or less becomes 1.
  for (int* divisor : {&settings_.dispXNum, &settings_.dispYNum, &settings_.elementWidth,
                       &settings_.elementHeight}) {
    *divisor = std::max(*divisor, 1);
  }
}

void ScrollList::SetNum(int count) {
  if (count == allNum_) return;
  allNum_ = std::max(count, 0);
  // Must follow the new count, from which the scroll range is worked out.
  touchScroll_ = ClampScroll(touchScroll_);
  if (selectedId_ >= allNum_) selectedId_ = kNone;
  // Shrinking from 10 to 4 clears a selection at 7 but moves a focus at 7 to 3. With no elements
  // the focus becomes -1, which is kNone.
  keyFocusId_ = std::min(keyFocusId_, allNum_ - 1);
  if (allNum_ == 0) isKeyFocus_ = false;
}

void ScrollList::Reset() {
  // Whatever is not copied over here returns to its default, the touch area included, so the next
  // SetTouchRect counts as the first again.
  ScrollList fresh(settings_, keyFocus_);
  fresh.allNum_ = allNum_;
  fresh.isShowSelectEffect = isShowSelectEffect;
  fresh.isOneTouchSelect = isOneTouchSelect;
  *this = fresh;
}

int ScrollList::GetSelectId() const {
  return selectedId_ == kNone ? kNone : settings_.startTouchId + selectedId_;
}

int ScrollList::LineHeight() const {
  return AlongAxis(settings_.elementWidth, settings_.elementHeight);
}

int ScrollList::GetMaxScroll() const {
  // Ten lines of 30 in an area of 100 can scroll 200; a list that fits gives 0.
  return std::max(Lines() * LineHeight() - settings_.areaLength, 0);
}

int ScrollList::LastTopLine() const {
  const int line = LineHeight();
  // Rounds up, so a range of 200 with lines of 30 gives 7, and ClampScroll cuts the 210 back to
  // 200.
  return (GetMaxScroll() + line - 1) / line;
}

int ScrollList::ClampScroll(int scroll) const { return std::clamp(scroll, -GetMaxScroll(), 0); }

int ScrollList::SetScroll(int line) {
  if (!isDrawsScrollBar_) return 0;
  const int before = touchScroll_;
  touchScroll_ = ClampScroll(-line * LineHeight());
  return before - touchScroll_;
}

int ScrollList::GetColumnsNum() const { return Div(settings_.dispYNum, GetHeight()); }

int ScrollList::GetLinesNum() const {
  const int width = GetWidth();
  if (width == 0) return 0;
  const bool isLastLinePartial = settings_.dispYNum % width != 0;
  return settings_.dispYNum / width + (isLastLinePartial ? 1 : 0);
}

int ScrollList::LastLineElementsNum() const {
  const int width = GetWidth();
  if (width == 0) return 0;
  const int remainder = settings_.dispYNum % width;
  return remainder != 0 ? remainder : width;
}

int ScrollList::GetLineElementsNum(int lineNo) const {
  const bool isLastLine = lineNo >= GetLinesNum() - 1;
  return isLastLine ? LastLineElementsNum() : GetWidth();
}

int ScrollList::GetCurrentColumnElementsNum() const {
  const bool isPastTheLastLine = cursorX_ >= LastLineElementsNum();
  return GetLinesNum() - (isPastTheLastLine ? 1 : 0);
}

void ScrollList::SetCursorIndex(int index) {
  const int width = GetWidth();
  cursorX_ = Mod(index, width);
  cursorY_ = Div(index, width);
}

void ScrollList::SetDrawsScrollBar(bool draws) {
  isDrawsScrollBar_ = draws;
  if (draws) return;
  // Without a bar the list stays at its start, and the bar's old place must no longer catch
  // presses.
  touchScroll_ = 0;
  touchRectBar_ = {};
}

void ScrollList::SetTouchRect(const Area& area) {
  const bool isFirst = !touchRect_;
  touchRect_ = area;
  // A focus set before the area was known could not be placed, so it is placed now. Later areas
  // leave it until its next move.
  if (isFirst) UpdateKeyFocus();
}

Area ScrollList::CellOfSize(int index, int w, int h) const {
  // Elements fill one line before the next. In a horizontal list with 3 rows, index 7 is in column
  // 2, row 1. The scroll is negative or zero at rest, which moves cells back towards the start.
  const int line = index / PerLine();
  const int place = index % PerLine();
  if (IsHorizontal()) return {touchScroll_ + line * w, place * h, w, h};
  return {place * w, touchScroll_ + line * h, w, h};
}

Area ScrollList::Cell(int index) const {
  return CellOfSize(index, settings_.elementWidth, settings_.elementHeight);
}

// Touches divide the whole area evenly, whatever the size of an element.
Area ScrollList::TouchCell(int index) const {
  // Needs the touch area to be set: value() throws otherwise, so callers check first.
  const Area& area = touchRect_.value();
  return CellOfSize(index, area.w / settings_.dispXNum, area.h / settings_.dispYNum)
      .Moved(area.x, area.y);
}

int ScrollList::SlideOffset(int index) const {
  // Elements past the first page do not slide.
  if (index >= settings_.dispXNum * settings_.dispYNum) return 0;
  const int row = IsHorizontal() ? index % PerLine() : index / PerLine();
  // Rows 0, 1 and 2 wait 0, 3 and 7 updates, then each slides in from half an element's width.
  const int delay = std::max(row * kSlideStagger - 1, 0);
  return MyMath::GetPosByCos(kSlideFrames, std::max(slideFrame_ - delay, 0),
                             settings_.elementWidth / 2, 0);
}

// Late enough for the last row to have arrived: with 5 rows it waits 15 and takes 8, ending at 23,
// before the 28 given here. A press jumps straight to this frame to end the slide.
int ScrollList::SlideEnd() const { return kSlideFrames + settings_.dispYNum * kSlideStagger; }

int ScrollList::KnobLength() const {
  // An area of 100 with 10 lines gives 10 for each, so 4 visible lines make a knob of 40. The
  // minimum of 1 avoids dividing by zero in an empty list.
  const float lineLength = static_cast<float>(settings_.areaLength) / std::max(Lines(), 1);
  return std::max(ToInt(VisibleLines() * lineLength), 1);
}

void ScrollList::DrawScrollBar(Graphics& g, int x, int y, int colorBar, int colorBorder,
                               int colorBg) {
  constexpr Margin kReach = {4, 4, 4, 4};
  if (!isDrawsScrollBar_) return;
  const int length = settings_.areaLength;
  // Describes a piece of the bar by its inset, its start and its extent along the axis, so that
  // both directions share the drawing below.
  const auto part = [&](int inset, int start, int extent) {
    const int thickness = ScrollBarSize - 2 * inset;
    if (IsHorizontal()) return Area{x + inset + start, y + inset, extent, thickness};
    return Area{x + inset, y + inset + start, thickness, extent};
  };
  const auto fill = [&](const Area& area, int color) {
    g.FillRect(area.x, area.y, area.w, area.h, color);
  };

  fill(part(1, 0, length - 2), colorBg);
  if (!LinesFit()) {
    // A finger can pull the list beyond its ends, so the knob's position is clamped to stay within
    // the bar.
    const int travel = length - KnobLength() - (IsHorizontal() ? 1 : 2);
    // For length 100 and 10 lines of 30, a scroll of -150 puts the knob at 150 * 98 / 300 = 49.
    const int position = -touchScroll_ * (length - 2) / (Lines() * LineHeight());
    fill(part(1, std::clamp(position, 0, std::max(travel, 0)), KnobLength()), colorBar);
  }
  const Area bar = part(0, 0, length);
  g.DrawRect2(bar.x, bar.y, bar.w, bar.h, colorBorder);
  // Kept from the corner of the view, as touches are, and 4 wider on each side than the thin bar.
  // It is set by drawing, so the bar can be grabbed only once it has been drawn.
  touchRectBar_ = kReach.Around(bar).Moved(g.GetOriginX(), g.GetOriginY());
}

void ScrollList::AddTouch(Graphics& g) {
  effectSelect_.isVisible = false;
  AddAreaTouches(g);
  if (!isShowSelectEffect || !touchRect_) return;
  // With one-touch selection every cell in view can be pressed. Otherwise only the selected one
  // can, so a first tap selects and a second presses, and the frame shows only while that cell is
  // in view.
  if (isOneTouchSelect) {
    for (int index = 0; index < allNum_; ++index) AddCellTouch(g, index);
  } else if (selectedId_ != kNone && AddCellTouch(g, selectedId_)) {
    effectSelect_.isVisible = true;
    effectSelect_.area = TouchCell(selectedId_).Moved(-g.GetOriginX(), -g.GetOriginY());
  }
}

// During a drag the whole view goes on reporting the finger.
void ScrollList::AddAreaTouches(Graphics& g) {
  if (state_ == STATE::DRAG || state_ == STATE::DRAG_BAR) {
    const GameView& view = GameView::GetInstance();
    // The knob must not be lost to a button that the finger passes over.
    const int priority = state_ == STATE::DRAG_BAR ? TouchOption::FLAG_MAX_PRIORITY : 0;
    AddRegion(g, {0, 0, view.GetGameWidth(), view.GetGameHeight()}, kDragValue,
              TouchOption::Create(priority));
    return;
  }
  if (touchRect_) AddRegion(g, *touchRect_, kDragValue, TouchOption::Drag(1, 1));
  if (isDrawsScrollBar_) AddRegion(g, touchRectBar_, kDragValue);
}

bool ScrollList::AddCellTouch(Graphics& g, int index) {
  const Area cell = TouchCell(index);
  // Cells scrolled wholly out of the area take no touches.
  if (!cell.Overlaps(*touchRect_)) return false;
  // The id is the one that GetSelectId returns, so lists with different first ids can be told
  // apart.
  AddRegion(g, cell, Key::VALUE_KEY_SCROLL_LIST | (settings_.startTouchId + index));
  return true;
}

}  // namespace game
