#pragma once

#include "game/screens/runtime/area.h"
#include "game/screens/runtime/touch_effect_manager.h"

namespace game {

// The picture that flashes over a button when it is pressed.
struct PressEffect {
  ImagePtr image;
  Area source;
  Area area;
  bool isNineSlice = false;
};

// The flashes of the screens' buttons, which the screens draw over themselves.
class ButtonEffectManager : public TouchEffectList, public Singleton<ButtonEffectManager> {
 public:
  ButtonEffectManager() : TouchEffectList(Units::Surface) {}

  // Its area counts from the corner of the view.
  void AddButtonEffect(const PressEffect& press);

 private:
  TouchEffect& AddPicture(const ImagePtr& image, const BoxF& area, const BoxF& source);
  void AddNineSlice(const PressEffect& press);
};

}  // namespace game
