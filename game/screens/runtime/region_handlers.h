#pragma once

#include "framework/surface/touch_event.h"
#include "game/screens/runtime/key.h"

namespace fw {
class Canvas;
}

namespace game {

class GameView;

// What the option of a scroll bar, or of its buttons, says about the list.
struct ScrollArgs {
  static constexpr int kNoCursor = -1;
  static constexpr int kDownButton = 1;  // the item of its value; the up button's is 0

  explicit ScrollArgs(const TouchOption* option);

  int rows = 0;
  int shown = 0;
  int cursorType = kNoCursor;  // the touch value of a row that follows the scrolling
};

constexpr bool IsScrollBar(int kind) {
  using enum Key::STATE;
  return kind == VSCROLLBAR || kind == VSCROLLBAR2 || kind == VSCROLLBAR3;
}

// Of the page arrow's animation.
constexpr bool IsLeftArrowFrame(int frame) { return frame == 0 || frame == 3; }

// What the game view does with one touch event that the top form has let through: by the kind of
// its region it presses keys, writes touch values, scrolls or marks.
class RegionHandlers {
 public:
  RegionHandlers(GameView& view, const TouchEvent& event);

  void Run();

 private:
  void OnTouchTitleMenu();
  void OnTouchDlgPage();
  void OnTouchCommand();
  void OnTouchKeyClick();
  void OnTouchKeyPress();
  void OnTouchArrowPress();
  void OnTouchMainMenu();
  void OnTouchList();
  void OnTouchVScrollBar();
  void OnTouchVScrollButton();
  void OnTouchUnMarker();
  void OnTouchTab();
  void OnTouchStageSelect();
  void OnTouchGradationBox();
  void OnTouchButton();
  // For a list that steps on as the finger enters each entry. No kind of region uses it yet.
  void OnTouchMagicSelect();

  bool Is(int type) const { return event_.type == type; }
  bool IsChoosing() const { return Is(TouchEvent::TYPE_UP) || Is(TouchEvent::TYPE_ENTER); }
  bool IsReleasing() const { return Is(TouchEvent::TYPE_LOST) || Is(TouchEvent::TYPE_CANCEL); }
  bool IsTyped() const { return Key::TypeOf(value_) != 0; }
  int PlainKey() const;
  void SetValue();
  void ClickSelect();
  void PressKey();
  bool MarkFirstTap();
  void FlashArrow(bool looksLeft, bool movesLeft);

  GameView& view_;
  Canvas& canvas_;
  const TouchEvent& event_;
  const TouchComponent& region_;
  const int value_;
};

}  // namespace game
