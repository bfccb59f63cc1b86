#include "game/screens/runtime/key.h"

namespace game::Key {
namespace {

// A kind that is not listed has no margins, collides, and is cut to the view.
Array<TouchParams> MakeTouchParams() {
  Array<TouchParams> params(STATE::MAX);
  params[STATE::TITLEMENU] = {10, 10, 10, 10};
  params[STATE::DLGPAGE] = {120, 120, 120, 20};
  params[STATE::DLGCMD] = {31, 31, 18, 18};
  params[STATE::DLGSEL] = params[STATE::TAB] = {16, 16, 8, 8};
  params[STATE::MAINMENU] = params[STATE::SUBMENU] = {40, 40, 10, 10};
  params[STATE::LIST] = {240, 240, 10, 10};
  params[STATE::SLIST] = {.left = 80, .right = -10, .top = 3, .bottom = 3, .collision = false};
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

const TouchParams& TOUCHPARAMS(int kind) {
  static const Array<TouchParams> params = MakeTouchParams();
  return params[kind];
}

}  // namespace game::Key
