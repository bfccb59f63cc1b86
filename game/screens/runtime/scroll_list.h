#pragma once

#include <algorithm>
#include <optional>

#include "framework/media/media_fwd.h"
#include "game/screens/runtime/area.h"
#include "game/screens/runtime/effect_select.h"
#include "game/screens/runtime/key.h"

namespace fw {
struct TouchEvent;
}  // namespace fw

namespace game {

class KeyFocus;

// The behaviour of a grid that scrolls along one axis: dragging with inertia, the scroll bar,
// selection and the key focus inside it. It draws no cells. A line is what one scroll step moves:
// a row, or in a horizontal list a column.
class ScrollList {
 public:
  static constexpr int kNone = -1;
  static constexpr int ScrollBarSize = 6;

  enum class STATE { START, STAY, PUSH, DRAG, DRAG_BAR, AUTO_SCROLL };
  // Where the key focus enters: at the visible end, at the very end, or where it last was.
  enum LoopKindByButtonId { SCROLL_DISP_NUM, SCROLL_ALL_NUM, NOT_SCROLL };

  struct Settings {
    int dispXNum = 1;
    int dispYNum = 1;
    int elementWidth = 1;
    int elementHeight = 1;
    int areaLength = 0;  // of the part that shows, along the axis
    bool horizontal = false;
    int uid = 0;
    int startTouchId = 0;
    bool isAutoSelectKeyFocus = false;
    bool isAutoSelected = false;
    LoopKindByButtonId loopKind = SCROLL_DISP_NUM;
  };

  // `keyFocus` is the screen's, and may be null.
  ScrollList(const Settings& settings, KeyFocus* keyFocus);

  // --- Contents ---

  // Keeps what it can of the scroll position, the selection and the focus.
  void SetNum(int count);
  int GetNum() const { return allNum_; }
  // As if new: at the start, with nothing selected or focused, and the rows about to slide in.
  void Reset();

  // The selected element plus the first id, or kNone.
  int GetSelectId() const;
  void SetSelectId(int index) { selectedId_ = index; }

  // --- Scrolling ---

  // 0 at the start, and negative further on.
  int GetScroll() const { return touchScroll_; }
  int GetMaxScroll() const;
  // Returns how far the list moved.
  int SetScroll(int line);
  void RequestAutoScroll(int line);
  void GotoScrollStart() { touchScroll_ = 0; }
  void GotoScrollEnd() { touchScroll_ = -GetMaxScroll(); }
  bool IsScrollStart() const { return touchScroll_ >= 0; }
  bool IsScrollEnd() const { return touchScroll_ <= -GetMaxScroll(); }
  int GetTopContentsNum() const { return TopLine() * PerLine(); }
  int TopLine() const { return -(touchScroll_ / LineHeight()); }
  int Lines() const { return (allNum_ + PerLine() - 1) / PerLine(); }
  int VisibleLines() const { return IsHorizontal() ? settings_.dispXNum : settings_.dispYNum; }
  bool LinesFit() const { return Lines() <= VisibleLines(); }

  // --- Each frame ---

  void OnTouchEvent(const TouchEvent& event);
  // True when the list is at rest.
  bool Update(bool isTouchEnable, bool isTopForm);
  STATE GetState() const { return state_; }

  // The list's area, from the corner of the view.
  void SetTouchRect(const Area& area);
  // A list without a scroll bar does not scroll.
  void SetDrawsScrollBar(bool draws);
  void DrawScrollBar(Graphics& g, int x, int y, int colorBar, int colorBorder, int colorBg);
  void AddTouch(Graphics& g);
  // The selection frame.
  void Draw(Graphics& g) const { effectSelect_.Draw(g); }
  // Where an element's cell is now, from the corner of the list.
  Area Cell(int index) const;
  // How far to the right an element still is while the rows slide in.
  int SlideOffset(int index) const;

  // --- The key focus ---

  // A direction or the select key. True when it chooses the selected element.
  bool OnClick(Key::ID key);
  bool IsKeyFocus() const { return isKeyFocus_; }
  // The screen's focus comes in by `key`, or by none (MAX). True when that makes a choice.
  bool TakeKeyFocus(Key::ID key);
  void SetKeyFocus(int index);
  int KeyFocusId() const { return keyFocusId_; }
  int KeyFocusX() const { return keyFocusX_; }
  int KeyFocusY() const { return keyFocusY_; }
  // Keeps a focused row button away from the edges. Returns how far the list moved.
  int SetScrollForKeyFocus(int index);

  // --- Counting by a cursor ---
  // These take the visible rows (dispYNum) as a count of elements, laid out in lines of the grid's
  // width. Nothing in the game uses them.

  // Of the whole grid: columns and rows.
  int GetWidth() const { return IsHorizontal() ? Lines() : settings_.dispXNum; }
  int GetHeight() const { return IsHorizontal() ? settings_.dispYNum : Lines(); }
  int GetMaxNum() const { return GetWidth() * GetHeight(); }
  int GetColumnsNum() const;
  int GetLinesNum() const;
  int GetLineElementsNum(int lineNo) const;
  int GetCurrentLineElementsNum() const { return GetLineElementsNum(cursorY_); }
  // The lines that still reach the cursor's column.
  int GetCurrentColumnElementsNum() const;
  void SetElementsNum(int num) { settings_.dispXNum = std::max(num, 1); }
  void SetElementsMaxNum(int num) { settings_.dispYNum = std::max(num, 1); }
  int GetCursorIndex() const { return cursorX_ + GetWidth() * cursorY_; }
  void SetCursorIndex(int index);

  const Settings& GetSettings() const { return settings_; }
  bool IsHorizontal() const { return settings_.horizontal; }

  bool isShowSelectEffect = true;  // also needed to choose or focus a cell
  bool isOneTouchSelect = false;

 private:
  int LastLineElementsNum() const;
  int PerLine() const { return IsHorizontal() ? settings_.dispYNum : settings_.dispXNum; }
  int LineHeight() const;
  // The top line when the list has scrolled as far as it goes.
  int LastTopLine() const;
  int AlongAxis(int x, int y) const { return IsHorizontal() ? x : y; }
  int ClampScroll(int scroll) const;
  int KnobLength() const;
  int SlideEnd() const;
  Area CellOfSize(int index, int w, int h) const;
  Area TouchCell(int index) const;
  void SetState(STATE state);

  void OnDown(const TouchEvent& event);
  void OnUp(const TouchEvent& event);
  void OnLost(const TouchEvent& event);
  void OnDrag(const TouchEvent& event);
  void OnWheel(const TouchEvent& event);
  int WheelLine(bool towardsTheStart) const;
  void SelectAt(int x, int y);
  void FollowFinger(int position);
  void FollowFromThePress(int position);
  void FollowKnob(int position);
  void StepDrag();
  void StepAutoScroll();
  int AutoScrollTarget() const;
  void AddAreaTouches(Graphics& g);
  bool AddCellTouch(Graphics& g, int index);

  void PlaceEnteringFocus(Key::ID key);
  bool MoveFocus(Key::ID key);
  bool MoveAcrossLines(int step);
  bool MoveInLine(int step);
  bool AutoSelect();
  void UpdateKeyFocus();

  Settings settings_;
  KeyFocus* keyFocus_ = nullptr;
  int allNum_ = 0;
  std::optional<Area> touchRect_;
  Area touchRectBar_;
  bool isDrawsScrollBar_ = true;
  bool isTouchEnable_ = true;

  STATE state_ = STATE::START;
  int stateCounter_ = 0;
  int touchScroll_ = 0;
  int dragValue_ = 0;  // movement since the finger went down; tells a drag from a tap
  int dragSpeed_ = 0;
  int oldPos_ = 0;
  int pressPos_ = 0;  // where the finger went down, along the axis
  int startAutoScroll_ = 0;
  int endAutoScroll_ = 0;
  int requestScroll_ = kNone;
  int slideFrame_ = 0;

  int selectedId_ = kNone;
  EffectSelect effectSelect_;
  bool isKeyFocus_ = false;
  int keyFocusId_ = kNone;
  int keyFocusX_ = 0;
  int keyFocusY_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
};

}  // namespace game
