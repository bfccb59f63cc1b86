#pragma once

// The pad's buttons in the measures that screen layouts use, for a screen that adds a key of its
// own: the pictures of a phone's key pad, and how far each key's touch reaches beyond them.

#include <array>

#include "game/screens/runtime/game_pad.h"

namespace game::FormEditorGamePad {

using ID = GamePad::ID;
// A picture: its sheet, its offset from the key's corner, and its rectangle on the sheet.
using Texture = SurfaceTexture;

enum : int {
  TEX_BG_SHOW,
  TEX_BG_HIDE1,
  TEX_BG_HIDE2_TOP,
  TEX_BG_HIDE2_BOTTOM,
  TEX_BUTTON,
  TEX_BUTTON_L,
  TEX_BUTTON_H,
  TEX_SBUTTON,
  TEX_SBUTTON_L,
  TEX_SBUTTON_H,
  TEX_UP_L,
  TEX_DOWN_L,
  TEX_LEFT_L,
  TEX_RIGHT_L,
  TEX_SELECT_L,
  TEX_PELMO1,
  TEX_PELMO2,
  TEX_COPYLIGHT,
  TEX_COPYLIGHT_EN,
  TEX_PAD_ON,
  TEX_PAD_OFF,
  TEX_SOFT1_FRAME,
  TEX_SOFT2_FRAME,
  TEX_AM,
  TEX_PM,
  TEX_0,  // to TEX_0 + 9: the clock's digits
  TEX_COLON = TEX_0 + 10,
  TEX_BATTERY0,  // to TEX_BATTERY0 + 13: the battery's levels
  TEX_BATTERY_CHARGE = TEX_BATTERY0 + 14,
  TEX_COUNT,
};
extern const std::array<Texture, TEX_COUNT> TEXTURES;

// The columns of a component's row.
enum : int { C_L, C_R, C_T, C_B, C_TEX, C_TEX_ON, C_TEX_HIDE, C_COUNT };
using ComponentRow = std::array<int, C_COUNT>;
// Throws for MAX and for the pad's own keys that a layout does not know.
const ComponentRow& COMPONENTS(ID id);

// The button as the pad draws it: its margins, and its shapes from this table. Throws for MAX.
GamePad::Button Component(ID id);

// Draws a button, unless g is null, and registers it on the pad.
void AddTouch(Graphics* g, float x, float y, ID id, int value = 0, bool enable = true);

}  // namespace game::FormEditorGamePad
