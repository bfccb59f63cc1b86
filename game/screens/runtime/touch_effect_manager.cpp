/*
 * Keeps the short-lived flashes that answer a touch, moves them and draws them larger and fainter
 * until they run out. Frame moves each effect by the time gone by and removes it after its life,
 * while Draw works out growth and opacity from the effect's age. The list turns a surface's
 * position and scale into a Placement for each effect, so an effect's surface must exist as long
 * as the effect does.
 */
#include "game/screens/runtime/touch_effect_manager.h"

#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "framework/surface/surface_base.h"
#include "game/core/app_drawing.h"
#include "game/core/lib_drawing.h"
#include "game/screens/runtime/surface_texture.h"

namespace game {
namespace {

using EFFECT_VECTOR = TouchEffect::EFFECT_VECTOR;

// Together with the step length this gives steps 0 to 7 within a life.
constexpr int kLifeMillis = 400;
constexpr int kStepMillis = 50;
constexpr float kGrowthPerStep = 2.5f;

struct Fade {
  int start = 0;
  int perStep = 0;
};
constexpr Fade kButtonFade = {160, 18};
// Reaches 0 at step 8, just as the life ends. The button's fade still has 34 left at step 7.
constexpr Fade kSebFade = {200, 25};

// Runs `draw` at the opacity of this step, unless it has faded away.
void DrawFaded(Graphics& g, Fade fade, int step, const std::function<void()>& draw) {
  const int alpha = fade.start - fade.perStep * step;
  if (alpha < 1) return;
  g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  // Puts the render mode back even when `draw` throws.
  const ScopeExit restore([&] { g.SetRenderMode(); });
  draw();
}

// BOTH keeps the middle in place, and the one-sided ways keep one edge. With a start of 100, a
// length of 40 and a growth of 10, BOTH gives 95 and 50, RIGHT_OR_DOWN 100 and 45, and the
// remaining way 95 and 45, which leaves the far edge at 140.
void Grow(float& start, float& length, float growth, EFFECT_VECTOR way) {
  if (way == EFFECT_VECTOR::NONE) return;
  if (way != EFFECT_VECTOR::RIGHT_OR_DOWN) start -= growth / 2;
  length += way == EFFECT_VECTOR::BOTH ? growth : growth / 2;
}

// What is slowing down stops, and does not turn back.
void Advance(float& position, float& speed, float acceleration, float seconds) {
  position += seconds * speed;
  const float next = speed + seconds * acceleration;
  // A change of sign means that the speed has passed zero. A speed of 10 under an acceleration of
  // -30 would be -5 after half a second, and becomes 0.
  speed = (next < 0) == (speed < 0) ? next : 0;
}

}  // namespace

// The surface is kept as a pointer and not owned. An effect without a component gets key 0.
// `lastFrameTime_` copies `time_`, so `time_` must stay declared before it.
TouchEffect::TouchEffect(const SurfaceBase& surface, int id, float x, float y,
                         const TouchComponent* component, Payload arg)
    : surface_(&surface),
      id_(id),
      key_(component ? component->GetKey() : 0),
      arg_(std::move(arg)),
      x_(x),
      y_(y),
      time_(JSystem::CurrentTimeMillis()),
      lastFrameTime_(time_) {}

// True tells TouchEffectList::Frame to remove the effect. Movement uses the real time since the
// last call, so it does not depend on the frame rate.
bool TouchEffect::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now - time_ >= kLifeMillis) return true;
  const float seconds = (now - std::exchange(lastFrameTime_, now)) / 1000.0f;
  Advance(x_, vx_, ax_, seconds);
  Advance(y_, vy_, ay_, seconds);
  return false;
}

// The id decides which payload is read, and `std::get` throws when `arg_` holds another type. An
// id other than these three draws nothing.
void TouchEffect::Draw(Graphics& g, const Placement& placement) const {
  const int step = static_cast<int>((JSystem::CurrentTimeMillis() - time_) / kStepMillis);
  if (id_ == ID_BUTTON) DrawFaded(g, kButtonFade, step, [&] { DrawPicture(g, placement, step); });
  if (id_ == ID_RES_SCALE) DrawFaded(g, kSebFade, step, [&] { DrawSebFrame(g, placement, step); });
  if (id_ == ID_GRADATION_BOX)
    DrawFaded(g, kButtonFade, step, [&] { DrawBox(g, placement, step); });
}

void TouchEffect::DrawPicture(Graphics& g, const Placement& placement, int step) const {
  const Picture& picture = std::get<Picture>(arg_);
  const float scale = placement.scale;
  // At a scale of 1, step 4 adds 10 pixels.
  const float growth = scale * kGrowthPerStep * step;
  BoxF box = {placement.x + scale * x_, placement.y + scale * y_, scale * picture.width,
              scale * picture.height};
  Grow(box.x, box.width, growth, effectVectorX_);
  Grow(box.y, box.height, growth, effectVectorY_);
  DrawImagePart(g, picture.image, box, picture.source);
}

void TouchEffect::DrawSebFrame(Graphics& g, const Placement& placement, int step) const {
  constexpr Vec2 kOffset = {3, 5};
  const auto& [seb, frame] = std::get<SebFrame>(arg_);
  const fw::Rect bounds = Deref(seb).GetBoundingRect(frame);
  const float scale = placement.scale;
  const float growth = scale * kGrowthPerStep * step;
  // Moving back by half the growth keeps the picture's middle in place. The offset is in target
  // pixels and does not follow the scale.
  AppDrawing::DrawSebScale(g, ToInt(placement.x + scale * x_ + kOffset.x - growth / 2),
                           ToInt(placement.y + scale * y_ + kOffset.y - growth / 2), *seb, frame,
                           ToInt(scale * bounds.Width + growth),
                           ToInt(scale * bounds.Height + growth));
}

void TouchEffect::DrawBox(Graphics& g, const Placement& placement, int step) const {
  constexpr float kZoomPerStep = 0.025f;
  constexpr int kFrameColor = Rgb(188, 146, 119);
  constexpr int kFillColor = Rgb(220, 255, 91);
  // The place comes from the payload's box; `x_`, `y_` and the growth directions play no part
  // here.
  const BoxI& box = std::get<BoxI>(arg_);
  const float scale = placement.scale;
  // Step 4 draws the box at 1.1 times its size.
  const float zoom = 1 + kZoomPerStep * step;
  const int width = ToInt(scale * box.width);
  const int height = ToInt(scale * box.height);

  g.PushMatrix(Matrix::Scale(zoom, zoom, width / 2.0f, height / 2.0f));
  g.BeginLocalCoordination(placement.x + scale * box.x, placement.y + scale * box.y);
  Lib::FillBox3(g, 0, 0, width, height, kFrameColor, Graphics::WHITE, kFillColor);
  g.EndLocalCoordination();
  g.PopMatrix();
}

TouchEffect& TouchEffectList::AddEffect(const SurfaceBase& surface, int id, float x, float y,
                                        const TouchComponent* component, TouchEffect::Payload arg) {
  // The reference holds until the effect is removed, by Frame at the end of its life or by one of
  // the Remove methods.
  return effects.emplace_back(surface, id, x, y, component, std::move(arg));
}

void TouchEffectList::Frame() {
  effects.remove_if([](TouchEffect& effect) { return effect.Frame(); });
}

void TouchEffectList::Draw(Graphics& g) const {
  for (const TouchEffect& effect : effects) {
    TouchEffect::Placement placement;
    // In other units the default placement stands, and the surface is not consulted. The scale
    // ratio is a percentage, hence the division.
    if (units_ == Units::ScreenPixels) {
      const SurfaceBase& surface = *effect.surface_;
      placement = {static_cast<float>(surface.GetX()), static_cast<float>(surface.GetY()),
                   surface.GetScaleRatio() / 100};
    }
    Guarded("TouchEffectList::Draw", [&] { effect.Draw(g, placement); });
  }
}

void TouchEffectList::RemoveEffect(int index) {
  // Must come before the erase, since `std::next` does not check for the end of the list.
  JSystem::CheckRange(index, 1, effects.size());
  effects.erase(std::next(effects.begin(), index));
}

void TouchEffectList::RemoveEffect(const TouchEffect& effect) {
  // Compares addresses, so a copy with equal fields removes nothing. The caller's reference is
  // dead after a match.
  effects.remove_if([&](const TouchEffect& other) { return &other == &effect; });
}

void TouchEffectList::RemoveSurface(const SurfaceBase& surface) {
  // Has to happen before a surface goes away, because Draw follows the stored pointer.
  effects.remove_if([&](const TouchEffect& effect) { return effect.surface_ == &surface; });
}

void TouchEffectList::RemoveId(int id) {
  effects.remove_if([&](const TouchEffect& effect) { return effect.id_ == id; });
}

void TouchEffectList::RemoveComponentId(const SurfaceBase& surface, int componentId) {
  effects.remove_if([&](const TouchEffect& effect) {
    // The surface is compared as well, so an equal id on another surface keeps its effects. The id
    // is taken out of the key, whereas RemoveComponentKey wants the whole key to match.
    return effect.surface_ == &surface && TouchComponent::GetId(effect.key_) == componentId;
  });
}

void TouchEffectList::RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey) {
  effects.remove_if([&](const TouchEffect& effect) {
    return effect.surface_ == &surface && effect.key_ == componentKey;
  });
}

}  // namespace game
