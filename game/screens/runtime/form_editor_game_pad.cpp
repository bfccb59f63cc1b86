/*
 * Describes the pad's keys as data and turns them into buttons for GamePad. MakeTextures fills the
 * table of pictures, and a component row joins four touch margins with indices into that table.
 * COMPONENTS picks the row for an id, Component resolves its indices into shapes, and AddTouch
 * passes the result to the pad. A change to a picture's rectangle therefore reaches each key whose
 * row names it.
 */
#include "game/screens/runtime/form_editor_game_pad.h"

namespace game::FormEditorGamePad {
namespace {

constexpr int kNone = -1;
constexpr int kDigits = 10;
// The charging picture directly follows the numbered levels, so it counts as one more: 14 + 1 = 15
// cells.
constexpr int kBatteryLevels = TEX_BATTERY_CHARGE - TEX_BATTERY0 + 1;

// Sheet 0 holds the keys, sheet 1 the frames and sheet 2 the clock and the battery, whose cells
// lie in rows.
constexpr std::array<Texture, TEX_COUNT> MakeTextures() {
  constexpr int kClockSheet = 2;
  constexpr int kBatteriesInARow = 5;
  // The table starts zeroed, so an index without an assignment below would be an empty rectangle
  // on sheet 0.
  std::array<Texture, TEX_COUNT> textures{};
  textures[TEX_BG_SHOW] = {0, 0, 0, 0, 0, 320, 160};
  textures[TEX_BG_HIDE1] = {1, 0, 0, 0, 0, 320, 65};
  textures[TEX_BG_HIDE2_TOP] = {1, 0, 0, 0, 67, 320, 50};
  textures[TEX_BG_HIDE2_BOTTOM] = {1, 0, 0, 0, 118, 320, 90};
  textures[TEX_BUTTON] = {0, 0, 0, 1, 161, 73, 37};
  // After the sheet come the offset, the corner on the sheet and the size: this one is drawn 5 to
  // the left of the key's corner and 7 above it, from an 81 by 47 cell at (75, 161).
  textures[TEX_BUTTON_L] = {0, -5, -7, 75, 161, 81, 47};
  textures[TEX_BUTTON_H] = {0, -1, 1, 237, 161, 73, 34};
  textures[TEX_SBUTTON] = {0, 0, 0, 0, 198, 38, 20};
  textures[TEX_SBUTTON_L] = {0, -5, -2, 320, 230, 41, 22};
  textures[TEX_SBUTTON_H] = {0, -1, 0, 237, 196, 37, 17};
  textures[TEX_UP_L] = {0, 0, 0, 322, 1, 109, 57};
  textures[TEX_DOWN_L] = {0, 0, 0, 322, 59, 109, 57};
  textures[TEX_LEFT_L] = {0, 0, 0, 322, 117, 56, 109};
  textures[TEX_RIGHT_L] = {0, 0, 0, 379, 117, 56, 109};
  textures[TEX_SELECT_L] = {0, 0, 0, 157, 161, 78, 78};
  textures[TEX_PELMO1] = {0, 0, 0, 432, 13, 21, 19};
  textures[TEX_PELMO2] = {0, 0, 0, 454, 13, 20, 19};
  textures[TEX_COPYLIGHT] = {0, 0, 0, 432, 0, 52, 12};
  textures[TEX_COPYLIGHT_EN] = {0, 0, 0, 432, 53, 52, 12};
  textures[TEX_PAD_ON] = {0, 0, 0, 432, 65, 22, 12};
  textures[TEX_PAD_OFF] = {0, 0, 0, 453, 65, 22, 12};
  textures[TEX_SOFT1_FRAME] = {1, -1, 0, 320, 0, 85, 46};
  textures[TEX_SOFT2_FRAME] = {1, 1, 0, 320, 46, 85, 46};
  textures[TEX_AM] = {2, 0, 0, 106, 1, 10, 5};
  textures[TEX_PM] = {2, 0, 0, 106, 7, 10, 5};
  for (int digit = 0; digit < kDigits; ++digit) {
    // Digits are 8 wide and 10 apart, so digit 7 starts at 2 + 70 = 72.
    textures[TEX_0 + digit] = {kClockSheet, 0, 0, 2 + 10 * digit, 1, 8, 10};
  }
  textures[TEX_COLON] = {kClockSheet, 0, 0, 102, 1, 3, 10};
  for (int level = 0; level < kBatteryLevels; ++level) {
    // Level 7 is in column 2 of row 1, at u = 42 and v = 27; the charging cell, level 14, ends the
    // third row at u = 84 and v = 39.
    const int u = 21 * (level % kBatteriesInARow);
    const int v = 15 + 12 * (level / kBatteriesInARow);
    textures[TEX_BATTERY0 + level] = {kClockSheet, 0, 0, u, v, 21, 11};
  }
  return textures;
}

// The margins run left, right, top, bottom. One below zero pulls the touch inside the picture:
// here the right edge lies 7 inside it, while the other three reach 10 beyond.
constexpr ComponentRow kLeftSoftKey = {10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr ComponentRow kRightSoftKey = {-6, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr ComponentRow kMiddleSoftKey = {10, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr ComponentRow kToolButton = {1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};

// The direction keys and select show their picture only while pressed.
constexpr bool ShowsOnlyPressed(ID id) { return id >= ID::UP && id <= ID::SELECT; }

}  // namespace

const std::array<Texture, TEX_COUNT> TEXTURES = MakeTextures();

// The rows have static storage, so the returned reference stays valid after the call. Ids without
// a case of their own share the tool button's row.
const ComponentRow& COMPONENTS(ID id) {
  static const ComponentRow kUp = {25, 29, 0, -9, TEX_UP_L, TEX_UP_L, kNone};
  static const ComponentRow kDown = {27, 27, -5, 20, TEX_DOWN_L, TEX_DOWN_L, kNone};
  static const ComponentRow kLeft = {30, -8, 27, 27, TEX_LEFT_L, TEX_LEFT_L, kNone};
  static const ComponentRow kRight = {-7, 30, 25, 26, TEX_RIGHT_L, TEX_RIGHT_L, kNone};
  // All four margins are negative, so of the 78 by 78 picture only the inner 47 by 47 takes
  // touches: 78 - 16 - 15 = 47.
  static const ComponentRow kSelect = {-16, -15, -16, -15, TEX_SELECT_L, TEX_SELECT_L, kNone};
  switch (id) {
    case ID::SOFT1:
    case ID::SOFT3:
    case ID::WEB:
      return kLeftSoftKey;
    case ID::SOFT2:
    case ID::SOFT4:
      return kRightSoftKey;
    case ID::SOFTM:
      return kMiddleSoftKey;
    case ID::UP:
      return kUp;
    case ID::DOWN:
      return kDown;
    case ID::LEFT:
      return kLeft;
    case ID::RIGHT:
      return kRight;
    case ID::SELECT:
      return kSelect;
    case ID::MAX:
      throw IndexOutOfRangeException("The pad has no component MAX.");
    default:
      return kToolButton;
  }
}

// The pad draws its own pictures by name; the direction keys and select have none there.
GamePad::Button Component(ID id) {
  const ComponentRow& row = COMPONENTS(id);
  const GamePad::Margins margins = {row[C_L], row[C_R], row[C_T], row[C_B]};
  const Texture& shape = TEXTURES[row[C_TEX]];
  // For the direction keys and select, both columns name the same picture, so the two shapes are
  // equal.
  const Texture& pressedShape = TEXTURES[row[C_TEX_ON]];
  // Leaves before the pad's picture names are chosen, so these keys carry only margins and shapes.
  if (ShowsOnlyPressed(id)) return {margins, shape, pressedShape};
  // The row's picture index decides the size. The unqualified constants index this table, while
  // those with GamePad:: are the pad's own names, and the two sets must not be mixed.
  const bool small = row[C_TEX] == TEX_SBUTTON;
  return {margins, shape, pressedShape, small ? GamePad::TEX_SBUTTON : GamePad::TEX_BUTTON,
          small ? GamePad::TEX_SBUTTON_L : GamePad::TEX_BUTTON_L};
}

void AddTouch(Graphics* g, float x, float y, ID id, int value, bool enable) {
  // A disabled button is neither drawn nor registered, and its id is not looked up, so even MAX
  // does not throw then.
  if (enable) GamePad::GetInstance().AddButton(g, x, y, id, value, Component(id));
}

}  // namespace game::FormEditorGamePad
