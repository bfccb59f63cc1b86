#include "game/screens/runtime/form_editor_game_pad.h"

namespace game::FormEditorGamePad {
namespace {

constexpr SurfaceTexture kButton = {.w_ = 73, .h_ = 37};
constexpr SurfaceTexture kPressedButton = {.x_ = -5, .y_ = -7, .w_ = 81, .h_ = 47};
constexpr SurfaceTexture kSmallButton = {.w_ = 38, .h_ = 20};
constexpr SurfaceTexture kPressedSmallButton = {.x_ = -5, .y_ = -2, .w_ = 41, .h_ = 22};

// The pad has no pictures for these keys.
GamePad::Button Unseen(GamePad::Margins margins, int width, int height) {
  const SurfaceTexture shape = {.w_ = width, .h_ = height};
  return {margins, shape, shape};
}

}  // namespace

GamePad::Button Component(ID id) {
  switch (id) {
    case ID::UP:
      return Unseen({25, 29, 0, -9}, 109, 57);
    case ID::DOWN:
      return Unseen({27, 27, -5, 20}, 109, 57);
    case ID::LEFT:
      return Unseen({30, -8, 27, 27}, 56, 109);
    case ID::RIGHT:
      return Unseen({-7, 30, 25, 26}, 56, 109);
    case ID::SELECT:
      return Unseen({-16, -15, -16, -15}, 78, 78);
    default:
      break;
  }
  GamePad::Button button = GamePad::Component(id).value();
  const bool small = button.texture == GamePad::TEX_SBUTTON;
  button.shape = small ? kSmallButton : kButton;
  button.pressedShape = small ? kPressedSmallButton : kPressedButton;
  return button;
}

void AddTouch(Graphics* g, float x, float y, ID id, int value, bool enable) {
  if (enable) GamePad::GetInstance().AddButton(g, x, y, id, value, Component(id));
}

}  // namespace game::FormEditorGamePad
