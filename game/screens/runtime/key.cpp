/*
 * Answers two lookups on the numbers in the header: how registration treats a kind of touch
 * region, and what a key is called in logs. Both read a table that is built at the first call and
 * then shared by later ones. The tables are indexed by the enum values, so a change to either enum
 * has to be matched here.
 */
#include "game/screens/runtime/key.h"

namespace game::Key {
namespace {

// A kind that is not listed has no margins, collides, and is cut to the view.
Array<TouchParams> MakeTouchParams() {
  Array<TouchParams> params(STATE::MAX);
  // The unnamed numbers follow the order of the fields: left, right, top, bottom.
  params[STATE::TITLEMENU] = {10, 10, 10, 10};
  params[STATE::DLGPAGE] = {120, 120, 120, 20};
  params[STATE::DLGCMD] = {31, 31, 18, 18};
  params[STATE::DLGSEL] = params[STATE::TAB] = {16, 16, 8, 8};
  params[STATE::MAINMENU] = params[STATE::SUBMENU] = {40, 40, 10, 10};
  params[STATE::LIST] = {240, 240, 10, 10};
  // Reaches out on the left and gives way on the right: a row 200 wide at x 100 becomes 270 wide
  // at x 20.
  params[STATE::SLIST] = {.left = 80, .right = -10, .top = 3, .bottom = 3, .collision = false};
  // Widens the thin thumb that a resting scroll bar registers: 5 across becomes 65.
  for (const int kind : {STATE::VSCROLLBAR, STATE::VSCROLLBAR2, STATE::VSCROLLBAR3}) {
    params[kind] = {.left = 20, .right = 40, .collision = false};
  }
  for (const int kind : {STATE::KEYCLICK, STATE::UNMARKER, STATE::CAMERA}) {
    params[kind] = {.collision = false};
  }
  for (const int kind : {STATE::VSCROLLBTN, STATE::TRACKBAR, STATE::GRADATION_BOX}) {
    params[kind] = {.collision = false, .screen = false};
  }
  return params;
}

}  // namespace

String NameOf(ID id) {
  // A name's place is its id's number. The four nulls hold places 12 to 15, which no member uses,
  // so that "LEFT" lands on 16.
  static const Array<const char*> kNames = {"_0",
                                            "_1",
                                            "_2",
                                            "_3",
                                            "_4",
                                            "_5",
                                            "_6",
                                            "_7",
                                            "_8",
                                            "_9",
                                            "ASTERISK",
                                            "POUND",
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            "LEFT",
                                            "UP",
                                            "RIGHT",
                                            "DOWN",
                                            "SELECT",
                                            "SOFT1",
                                            "SOFT2",
                                            "SOFT3",
                                            "SOFT4",
                                            "USER1",
                                            "USER2",
                                            "USER3",
                                            "BACK",
                                            "CUSTOM",
                                            "SCROLL_LIST_DRAG",
                                            "SCROLL_LIST",
                                            "MAX"};
  const int number = static_cast<int>(id);
  // The gap and numbers outside the table fall through to digits: 12 gives "12", while 16 gives
  // "LEFT".
  const bool named = number >= 0 && number < kNames.Length() && kNames[number] != nullptr;
  return named ? String(kNames[number]) : String::ValueOf(number);
}

const TouchParams& TOUCHPARAMS(int kind) {
  static const Array<TouchParams> params = MakeTouchParams();
  return params[kind];
}

}  // namespace game::Key
