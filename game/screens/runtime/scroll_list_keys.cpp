// The key focus inside the list.

#include <algorithm>

#include "game/screens/runtime/key_focus.h"
#include "game/screens/runtime/scroll_list.h"

namespace game {
namespace {

// A direction key, as a step from line to line or as one within a line.
struct Step {
  int across = 0;
  int within = 0;
};

// Each difference is -1, 0 or 1, and keys that are no direction give no step. DOWN goes to the
// next line in a vertical list but moves within the line in a horizontal one.
Step StepOf(Key::ID key, bool horizontal) {
  const int dx = (key == Key::RIGHT) - (key == Key::LEFT);
  const int dy = (key == Key::DOWN) - (key == Key::UP);
  return horizontal ? Step{dx, dy} : Step{dy, dx};
}

}  // namespace

bool ScrollList::TakeKeyFocus(Key::ID key) {
  if (!isShowSelectEffect || allNum_ == 0) return false;
  isKeyFocus_ = true;
  // Without a key no element is picked here; if there is none yet, OnClick picks one at the next
  // focus key.
  if (key == Key::MAX) return false;
  PlaceEnteringFocus(key);
  const bool isChoice = AutoSelect();
  UpdateKeyFocus();
  return isChoice;
}

void ScrollList::PlaceEnteringFocus(Key::ID key) {
  const Step step = StepOf(key, IsHorizontal());
  const bool staysPut = settings_.loopKind == NOT_SCROLL && keyFocusId_ != kNone;
  if (step.across != 0 && !staysPut) {
    const bool fromStart = step.across > 0;
    // Scrolls first, as the top element below is read from the new position. Lines() is past the
    // end and is clamped to it.
    if (settings_.loopKind == SCROLL_ALL_NUM) SetScroll(fromStart ? 0 : Lines());
    const int lastVisible = GetTopContentsNum() + VisibleLines() * PerLine() - 1;
    const int last = settings_.loopKind == SCROLL_ALL_NUM ? allNum_ - 1 : lastVisible;
    keyFocusId_ = fromStart ? GetTopContentsNum() : last;
  }
  // Entering sideways goes to the near side of the line: with 4 to a line, RIGHT takes 7 to 4 and
  // LEFT takes 4 to 7. The clamp also covers kNone and a last line that is not full; it needs at
  // least one element, which TakeKeyFocus has checked.
  keyFocusId_ = std::clamp(keyFocusId_ - step.within * (PerLine() - 1), 0, allNum_ - 1);
}

void ScrollList::SetKeyFocus(int index) {
  // In an empty list this gives -1, which is kNone; std::clamp would not allow such a range.
  keyFocusId_ = std::min(std::max(index, 0), allNum_ - 1);
  UpdateKeyFocus();
}

bool ScrollList::OnClick(Key::ID key) {
  if (!isKeyFocus_) return false;
  // Relies on the direction keys and SELECT standing together in the enum, from LEFT to SELECT.
  const bool isFocusKey = key >= Key::LEFT && key <= Key::SELECT;
  if (isFocusKey && keyFocusId_ == kNone) {
    SetKeyFocus(selectedId_ == kNone ? GetTopContentsNum() : selectedId_);
  }
  if (key == Key::SELECT) {
    // The first SELECT on an element selects it and the second chooses it, unless one touch is
    // enough.
    const bool isChoice = isOneTouchSelect || selectedId_ == keyFocusId_;
    selectedId_ = keyFocusId_;
    if (isChoice) return true;
  } else if (isFocusKey && !MoveFocus(key)) {
    // Running over an edge gives up the list's focus.
    isKeyFocus_ = false;
    return false;
  }
  return AutoSelect();
}

bool ScrollList::AutoSelect() {
  if (!settings_.isAutoSelectKeyFocus) return false;
  // The selection follows the focus, and isAutoSelected decides whether that already counts as a
  // choice.
  selectedId_ = keyFocusId_;
  return settings_.isAutoSelected;
}

// False when the key runs over an edge.
bool ScrollList::MoveFocus(Key::ID key) {
  const Step step = StepOf(key, IsHorizontal());
  const bool moved = step.across != 0 ? MoveAcrossLines(step.across) : MoveInLine(step.within);
  if (moved) UpdateKeyFocus();
  return moved;
}

bool ScrollList::MoveAcrossLines(int step) {
  const int next = keyFocusId_ + step * PerLine();
  // The element straight across must exist: with 3 to a line and 9 elements, DOWN from 7 fails.
  if (next < 0 || next >= allNum_) return false;
  keyFocusId_ = next;
  const int line = next / PerLine();
  // Including the top line itself brings it fully into view when it was partly scrolled off.
  if (line <= TopLine()) {
    SetScroll(line);
  } else if (line >= TopLine() + VisibleLines()) {
    SetScroll(line - VisibleLines() + 1);
  }
  return true;
}

bool ScrollList::MoveInLine(int step) {
  const int place = keyFocusId_ % PerLine() + step;
  if (place < 0 || place >= PerLine()) return false;
  keyFocusId_ += step;
  // Past the end of a last line that is not full, the focus goes to the top visible element, or to
  // the first of all with SCROLL_ALL_NUM.
  if (keyFocusId_ < allNum_) return true;
  if (settings_.loopKind == SCROLL_ALL_NUM) SetScroll(0);
  keyFocusId_ = GetTopContentsNum();
  return true;
}

void ScrollList::UpdateKeyFocus() {
  if (keyFocusId_ == kNone || !touchRect_ || !keyFocus_) return;
  // The cell depends on the scroll position, so any scrolling must come before this.
  const Area cell = TouchCell(keyFocusId_);
  keyFocusX_ = cell.x - touchRect_->x;
  keyFocusY_ = cell.y - touchRect_->y;
  keyFocus_->SetFocus(KeyFocusRect{.area = cell, .uId = settings_.uid, .scrollList = this});
  keyFocus_->IsVisible = true;
}

int ScrollList::SetScrollForKeyFocus(int index) {
  const int line = index / PerLine();
  const int top = TopLine();
  if (line == top + VisibleLines() - 1) return SetScroll(line + 2 - VisibleLines());
  if (line >= 1 && line == top) return SetScroll(line - 1);
  return 0;
}

}  // namespace game
