#pragma once

#include <cstdint>
#include <list>
#include <variant>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"
#include "game/core/singleton.h"

namespace fw {
class SurfaceBase;
class TouchComponent;
}  // namespace fw

namespace game {

// The flash of a pressed button: a copy of its picture that grows and fades in 400 ms.
class TouchEffect {
 public:
  enum : int {
    ID_BUTTON,
    ID_BUILDTAB,
    ID_HUMAN,
    ID_MAPCHIP,
    ID_RES_SCALE,
    ID_TAB,
    ID_GRADATION_BOX
  };
  // The way in which it grows along one axis.
  enum class EFFECT_VECTOR { LEFT_OR_UP, RIGHT_OR_DOWN, BOTH, NONE };

  struct Picture {  // for ID_BUTTON
    ImagePtr image;
    float width = 0;  // at rest
    float height = 0;
    BoxF source;
  };
  struct SebFrame {  // for ID_RES_SCALE
    SebPtr seb;
    int frame = 0;
  };
  // The box is for ID_TAB and ID_GRADATION_BOX.
  using Payload = std::variant<std::monostate, Picture, SebFrame, BoxI>;

  // Where a surface's units lie in those of the drawing context.
  struct Placement {
    float x = 0;
    float y = 0;
    float scale = 1;
  };

  TouchEffect(const SurfaceBase& surface, int id, float x, float y, const TouchComponent* component,
              Payload arg);

  // Moves it; true once it is over.
  bool Frame();
  void Draw(Graphics& g, const Placement& placement) const;

  const SurfaceBase* surface_ = nullptr;
  int id_ = ID_BUTTON;
  int64_t key_ = 0;  // of its region, if it has one
  Payload arg_;
  float x_ = 0;  // the top-left corner at rest, in surface units
  float y_ = 0;
  float vx_ = 0;  // a second
  float vy_ = 0;
  float ax_ = 0;
  float ay_ = 0;
  EFFECT_VECTOR effectVectorX_ = EFFECT_VECTOR::BOTH;
  EFFECT_VECTOR effectVectorY_ = EFFECT_VECTOR::BOTH;

 private:
  void DrawPicture(Graphics& g, const Placement& placement, int step) const;
  void DrawSebFrame(Graphics& g, const Placement& placement, int step) const;
  void DrawBox(Graphics& g, const Placement& placement, int step) const;

  int64_t time_ = 0;
  int64_t lastFrameTime_ = 0;
};

// Running flashes, oldest first.
class TouchEffectList {
 public:
  // The units of the context that Draw gets: a screen draws in its surface's.
  enum class Units { Surface, ScreenPixels };

  explicit TouchEffectList(Units units) : units_(units) {}

  // The result lasts until the effect ends.
  TouchEffect& AddEffect(const SurfaceBase& surface, int id, float x, float y,
                         const TouchComponent* component, TouchEffect::Payload arg = {});
  void Add(TouchEffect effect) { effects.push_back(std::move(effect)); }
  void Frame();
  void Draw(Graphics& g) const;

  void Clear() { effects.clear(); }
  void RemoveEffect(int index);
  void RemoveEffect(const TouchEffect& effect);
  void RemoveSurface(const SurfaceBase& surface);
  void RemoveId(int id);
  void RemoveComponentId(const SurfaceBase& surface, int componentId);
  void RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey);

  std::list<TouchEffect> effects;

 private:
  Units units_;
};

// The flashes of the game view and the pad, drawn over all surfaces.
class TouchEffectManager : public TouchEffectList, public Singleton<TouchEffectManager> {
 public:
  TouchEffectManager() : TouchEffectList(Units::ScreenPixels) {}
};

}  // namespace game
