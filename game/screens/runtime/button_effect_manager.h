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

// Flashes for the regions of the view, made from what a region was drawn with. Each returns the
// flash, or null when none was added.
namespace MyEffect {

using EFFECT_VECTOR = TouchEffect::EFFECT_VECTOR;
inline constexpr int kNoImage = -1;

// Only without an image id: with one it adds nothing.
TouchEffect* AddEffect(int id, int x, int y, int imgId, const TouchComponent* c,
                       EFFECT_VECTOR effectVectorX = EFFECT_VECTOR::BOTH,
                       EFFECT_VECTOR effectVectorY = EFFECT_VECTOR::BOTH);
// A picture drawn at the region's paint position plus (addX, addY). A size of -1 is the image's
// own; a source size of -1 is the drawn one.
TouchEffect* AddButtonEffect(const TouchComponent& c, const ImagePtr& img, int u, int v, int width,
                             int height, int scale, int addX = 0, int addY = 0, int swidth = -1,
                             int sheight = -1, EFFECT_VECTOR effectVectorX = EFFECT_VECTOR::BOTH,
                             EFFECT_VECTOR effectVectorY = EFFECT_VECTOR::BOTH);
// One layer of a frame, without the layer's offset. None for a layer without an image.
TouchEffect* AddButtonEffect(const TouchComponent& c, const Seb& seb, int frame, int layer,
                             int scale);
// A patch of the region's size; the channels run from 0 to 1.
TouchEffect* AddButtonEffect(const TouchComponent& c, float red, float green, float blue);

}  // namespace MyEffect
}  // namespace game
