#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The idle animation of one image of a resource set.
struct ImageAnimation {
  enum : int { NONE, POP_OUT, SWING_UP_DOWN };

  int kind = NONE;
  int frame = 0;  // updates since the last reset
};

struct AnimationTransform {
  int x = 0;
  int y = 0;
  int scaleX = 100;
  int scaleY = 100;
  int angle = 0;
};

// The common way to draw shops, people, vehicles and effects: a frame of one of a set's animations,
// with another image in place of the layers' own. Frames wrap round the animation.
namespace ResourceManagerExtension {

struct FLIP_MODE {
  enum : int { NONE, HORIZONTAL, VERTICAL };
};
inline constexpr int kAllLayers = -1;
inline constexpr int kOwnImage = -1;

// The anchor counts only at scale 100. Gives the scale back. A negative frame throws.
int DrawSebImg(const ResourceManager& source, Graphics& g, int baseX, int baseY, int sebId,
               int frame, int imgId, int layer, int scale, int anchor, int flipMode);
// All layers, unscaled, from the top-left corner.
int DrawSebImg(const ResourceManager& source, Graphics& g, int baseX, int baseY, int sebId,
               int frame, int imageId, int flipMode = FLIP_MODE::NONE);
// An image for each layer; a negative one leaves its layer out.
void DrawSebImg(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                const Array<int>& imgIds, int scale);
// With the layers' own images. Frame -1 is the animation's current frame.
void DrawSebEx(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
               int scale, int anchor);

// Keeps the layers on whole units while scaling.
void DrawScaledSeb(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                   int layer, int scale);
void DrawScaledSeb(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                   int scale);
void DrawScaledSeb(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int scale);

// An entry for each image, with the kind that the "a" option of its list line names.
Array<ImageAnimation> LoadImageAnimationInfos(const ResourceManager& source);
// The image's transform at this moment; nothing when it is not animated.
std::optional<AnimationTransform> UpdateImageAnimation(const ResourceManager& source, int imgId);
AnimationTransform PopOut(int frame);
AnimationTransform SwingUpDown(int frame);

}  // namespace ResourceManagerExtension
}  // namespace game
