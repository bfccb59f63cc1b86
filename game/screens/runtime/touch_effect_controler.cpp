/*
 * Starts a ripple where the pointer goes down, then draws it growing and fading around that point.
 * Update only adds to the list; Draw ages the ripples, drops the old ones and paints the rest, so
 * their life is counted in draws and not in time.
 */
#include "game/screens/runtime/touch_effect_controler.h"

#include "framework/app/canvas.h"
#include "framework/media/image.h"
#include "game/core/res.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/translucent.h"
#include "platform/input/input.h"
#include "res/form_editor.h"

namespace game {
namespace {

constexpr int MAX_FRAME = 15;
constexpr float kLargest = 1.5f;

platform::Position PointerPosition() {
  const platform::Input& input = platform::Input::GetInstance();
  return input.TouchCount() > 0 ? input.Touches().front().position : input.MousePosition();
}

}  // namespace

void TouchEffectControler::Update() {
  const Canvas& canvas = Canvas::GetInstance();
  if (!canvas.WasPrimaryButtonPressed()) return;
  const GameView& view = GameView::GetInstance();
  // The scale ratio is a percentage: at 200, 50 pixels are 25 units.
  const auto toUnits = [&](float pixels) { return ToInt(pixels * 100 / view.GetScaleRatio()); };
  const platform::Position pointer = PointerPosition();
  // The pointer's height counts from the bottom and is turned round here: 700 on a canvas 800 high
  // is 100 from the top.
  ripples_.push_back(
      {toUnits(pointer.x - view.GetX()), toUnits(canvas.GetHeight() - pointer.y - view.GetY())});
}

void TouchEffectControler::Draw(Graphics& g) {
  // Ageing comes before the test for the image, so ripples run out even while it is missing. A
  // ripple is first drawn at frame 1 and last at 14.
  for (Ripple& ripple : ripples_) ++ripple.frame;
  std::erase_if(ripples_, [](const Ripple& ripple) { return ripple.frame >= MAX_FRAME; });
  if (ripples_.empty()) return;
  const ImagePtr image = Res::GetImage(RESFORMEDITOR_IMG::TOUCH_EFFECT);
  if (!image) return;

  g.PushOrigin(0, 0);
  for (const Ripple& ripple : ripples_) {
    const float size = MyMath::GetPosByCos(MAX_FRAME, ripple.frame, 1.0f, kLargest);
    const int w = ToInt(size * image->GetWidth());
    const int h = ToInt(size * image->GetHeight());
    const Translucent faded(g, MyMath::GetPosByCos(MAX_FRAME, ripple.frame, RenderMode::FULL, 0));
    g.DrawScaledImage(image, ripple.x - w / 2, ripple.y - h / 2, w, h, 0, 0, image->GetWidth(),
                      image->GetHeight());
  }
  g.PopOrigin();
}

}  // namespace game
