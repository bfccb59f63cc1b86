#pragma once

// The logical keys of a screen, the kinds of touch region, and the value that a region carries.

#include "game/core/prelude.h"

namespace game::Key {

// Up to BACK, the id is also the number of the key's bit in the canvas's key state.
enum class ID : int {
  _0,
  _1,
  _2,
  _3,
  _4,
  _5,
  _6,
  _7,
  _8,
  _9,
  ASTERISK,
  POUND,
  LEFT = 16,
  UP,
  RIGHT,
  DOWN,
  SELECT,
  SOFT1,
  SOFT2,
  SOFT3,
  SOFT4,
  USER1,
  USER2,
  USER3,
  BACK,
  CUSTOM,
  SCROLL_LIST_DRAG,
  SCROLL_LIST,
  MAX,  // no key
};
using enum ID;

// The kinds convert to int, which is how the surfaces store them.
namespace region_kinds {
enum STATE : int {
  TITLEMENU,
  DLGPAGE,
  DLGCMD,
  DLGSEL,
  KEYCLICK,
  KEYPRESS,
  KEYDOWN,
  KEYUP,
  MAINMENU,
  SUBMENU,
  LIST,
  SLIST,
  VSCROLLBAR,
  VSCROLLBTN,
  VSCROLLBAR2,
  VSCROLLBAR3,
  UNMARKER,
  CAMERA,
  ARROW,
  TRACKBAR,
  PLUS,
  MINUS,
  OVER,
  ARROWPRESS,
  NOTES,
  KEYENTER,
  START,
  TAB,
  AREASELECT,
  SHINY,
  SELECT_MENU,
  ARROWPRESS_L,
  ARROWPRESS_R,
  GRADATION_BOX,
  BUTTON,
  MENU,
  MAKE_MOVIE,
  INFO_BAR,
  RANKING,
  BUILD,
  SALE_GAUGE,
  RIVAL,
  VIP,
  MAX,  // no region
};
}  // namespace region_kinds
using region_kinds::STATE;

// The high half of a touch value says what a tap means; the low half is its item.
constexpr int VALUE_KEY = 0x10000;
constexpr int VALUE_KEY_SCROLL_LIST = 0x20000;
constexpr int VALUE_KEY_CUSTOM = 0x30000;
constexpr int kItemMask = 0xFFFF;

constexpr int TypeOf(int touchValue) { return touchValue & ~kItemMask; }
constexpr int ItemOf(int touchValue) { return static_cast<int16_t>(touchValue); }
// The touch value that presses a key.
// The digit keys serve as the ids of a screen's buttons. No other key's number is below 10.
constexpr ID Digit(int number) { return static_cast<ID>(static_cast<int>(_0) + number); }
constexpr int DigitOf(ID id) { return static_cast<int>(id) - static_cast<int>(_0); }

constexpr int Value(ID id) { return VALUE_KEY | static_cast<int>(id); }

// How the key state carries a pressed list row or custom key, beside its number.
constexpr int kListRowBit = static_cast<int>(0x80000000u);
constexpr int kCustomKeyBit = 0x20000000;

// The key's bit in the canvas's key state; 0 for the ids that have none.
constexpr int CanvasKeyId(ID id) { return id <= BACK ? 1 << static_cast<int>(id) : 0; }

// The member's name, for logs: "_0", "SELECT". An id that is no member gives its number.
String NameOf(ID id);

// What registration does to a rectangle of one kind.
struct TouchParams {
  int left = 0;  // margins; a negative one narrows
  int right = 0;
  int top = 0;
  int bottom = 0;
  bool collision = true;  // shares an overlap with neighbours of its kind
  bool screen = true;     // is cut to the view
};
// Throws for anything but a kind below MAX.
const TouchParams& TOUCHPARAMS(int kind);

}  // namespace game::Key
