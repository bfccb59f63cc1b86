/*
 * Draws animation frames with a chosen image, layer, scale, anchor and mirroring, and computes the
 * pop and swing movements of images. DrawSebEx and the shorter DrawSebImg forms end in the longest
 * DrawSebImg, which wraps the frame and hands each layer to DrawLayer for the unscaled or scaled
 * path. DrawScaledSeb calls Graphics directly instead and knows neither anchor nor mirroring.
 * Movement kinds are parsed from a set's image list, and UpdateImageAnimation looks them up in the
 * App's map under the address of the set.
 */
#include "game/core/resource_manager_extension.h"

#include "framework/base/boxed_values.h"
#include "framework/base/graph.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/easing.h"

namespace game::ResourceManagerExtension {
namespace {

// Asked for, it moves a scaled picture as both mirrors would, but mirrors nothing.
constexpr int kFlipBoth = FLIP_MODE::HORIZONTAL | FLIP_MODE::VERTICAL;

// The base point and options shared by all layers of one draw. The scale is in percent, and the
// anchor is read by DrawUnscaled only.
struct Placement {
  int x = 0;
  int y = 0;
  int scale = 100;
  int anchor = Graphics::ANCHOR_DEFAULT;
  int flipMode = FLIP_MODE::NONE;
};

void DrawUnscaled(Graphics& g, const ImagePtr& image, const Sprite& sprite, const Placement& at) {
  int left = at.x;
  // The centre bit is tested first, so it wins over the right one.
  if (at.anchor & Graphics::ANCHOR_CENTER) {
    left -= sprite.W() / 2;
  } else if (at.anchor & Graphics::ANCHOR_RIGHT) {
    left -= sprite.W();
  }
  int top = at.y;
  if (at.anchor & Graphics::ANCHOR_MIDDLE) {
    // Unlike the width, the height is first reduced by the sprite's Y offset: a height of 40 with
    // an offset of 10 moves the top up by 15.
    top -= (sprite.H() - sprite.Y()) / 2;
  } else if (at.anchor & Graphics::ANCHOR_BOTTOM) {
    top -= sprite.H() - sprite.Y();
  }
  g.DrawImage(image, left + sprite.X(), top + sprite.Y(), sprite.U(), sprite.V(), sprite.W(),
              sprite.H());
}

void DrawScaled(Graphics& g, const ImagePtr& image, const Sprite& sprite, const Placement& at,
                int flip) {
  const float factor = at.scale / 100.0f;
  const int width = ToInt(factor * sprite.W());
  const int height = ToInt(factor * sprite.H());
  int left = at.x + ToInt(factor * sprite.X());
  int top = at.y + ToInt(factor * sprite.Y());
  // Graphics mirrors within the unscaled size, which would move a scaled picture.
  const bool mirrorsBoth = flip == FLIP_MODE::NONE && at.flipMode == kFlipBoth;
  // At 50 percent a sprite 40 wide becomes 20 wide, and left moves by 20 - 40 = -20 to make up for
  // the mirroring within 40.
  if (flip == FLIP_MODE::HORIZONTAL || mirrorsBoth) left += width - sprite.W();
  if (flip == FLIP_MODE::VERTICAL || mirrorsBoth) top += height - sprite.H();
  g.DrawScaledImage(image, left, top, width, height, sprite.U(), sprite.V(), sprite.W(),
                    sprite.H());
}

// A layer that is stored mirrored turns back when the whole is mirrored.
int FlipOf(const Sprite& sprite, int flipMode) {
  // The inequality acts as an exclusive or: a requested and a stored mirroring cancel out, while
  // either one alone mirrors.
  const bool horizontal = (flipMode == FLIP_MODE::HORIZONTAL) != (sprite.ReverseU() != 0);
  const bool vertical = flipMode == FLIP_MODE::VERTICAL || sprite.ReverseV() != 0;
  // Only one direction can be returned, so horizontal wins when both apply.
  if (horizontal) return FLIP_MODE::HORIZONTAL;
  return vertical ? FLIP_MODE::VERTICAL : FLIP_MODE::NONE;
}

bool IsChangingSize(const ResourceManager& source, int imgId) {
  const std::optional<AnimationTransform> transform = UpdateImageAnimation(source, imgId);
  // A movement that leaves both scales at 100 does not count as a change of size.
  return transform && (transform->scaleX != 100 || transform->scaleY != 100);
}

void DrawLayer(const ResourceManager& source, Graphics& g, const Sprite& sprite, int imgId,
               const Placement& at) {
  // A sprite without an image of its own is skipped only when its own image is wanted; with a
  // given imgId it still supplies the position and size.
  if (!sprite || (imgId == kOwnImage && !sprite.IsImage())) return;
  const int id = imgId == kOwnImage ? sprite.TexId() : imgId;
  const ImagePtr& image = source.img[id];
  // Only this layer is dropped; the caller's loop carries on with the others.
  if (!image) {
    Log::Info("error");
    return;
  }
  const int flip = FlipOf(sprite, at.flipMode);
  // Stays set on g after the layer is drawn; DrawSebImg resets it once its loop is done.
  g.SetFlipMode(flip);
  // An image whose size is being animated takes the scaled path even at 100 percent, and the
  // anchor has no effect on it meanwhile.
  if (at.scale == 100 && !IsChangingSize(source, id)) {
    DrawUnscaled(g, image, sprite, at);
  } else {
    DrawScaled(g, image, sprite, at, flip);
  }
}

int AnimationKind(const String& listLine) {
  const Array<String> fields = listLine.Split(u',');
  // Field 0 is not examined. The first later field starting with the letter a in either case
  // decides, so a2 gives kind 2, and the rest of that field has to be a number.
  for (int i = 1; i < fields.Length(); ++i) {
    if (fields[i].ToLower().StartsWith("a")) return JInteger::ParseInt(fields[i].Substring(1));
  }
  return ImageAnimation::NONE;
}

}  // namespace

int DrawSebImg(const ResourceManager& source, Graphics& g, int baseX, int baseY, int sebId,
               int frame, int imgId, int layer, int scale, int anchor, int flipMode) {
  const Seb& seb = Deref(source.seb[sebId]);
  // A frame past the end starts over, so 13 in an animation of 10 frames is 3. Frame and layer are
  // both checked before anything is drawn.
  const int wrapped = Mod(frame, seb.GetMaxFrame());
  CheckIndex(wrapped, seb.GetMaxFrame());
  const bool allLayers = layer == kAllLayers;
  if (!allLayers) CheckIndex(layer, seb.GetLayersNum());

  const Placement at{baseX, baseY, scale, anchor, flipMode};
  const int end = allLayers ? seb.GetLayersNum() : layer + 1;
  // A single layer is a loop of one pass, from layer to layer + 1.
  for (int i = allLayers ? 0 : layer; i < end; ++i) {
    DrawLayer(source, g, seb.GetSprite(wrapped, i), imgId, at);
  }
  g.SetFlipMode(FLIP_MODE::NONE);
  return scale;
}

int DrawSebImg(const ResourceManager& source, Graphics& g, int baseX, int baseY, int sebId,
               int frame, int imageId, int flipMode) {
  return DrawSebImg(source, g, baseX, baseY, sebId, frame, imageId, kAllLayers, 100,
                    Graphics::ANCHOR_DEFAULT, flipMode);
}

void DrawSebImg(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                const Array<int>& imgIds, int scale) {
  for (int layer = 0; layer < imgIds.Length(); ++layer) {
    // The position in the list is the layer number, and a negative id leaves that layer out.
    // Layers beyond the end of the list are not drawn, and a list longer than the layer count runs
    // into the check in DrawSebImg.
    if (imgIds[layer] < 0) continue;
    DrawSebImg(source, g, x, y, sebId, frame, imgIds[layer], layer, scale, Graphics::ANCHOR_DEFAULT,
               FLIP_MODE::NONE);
  }
}

void DrawSebEx(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
               int scale, int anchor) {
  // -1 asks for the animation's current frame, so it has to be replaced before the frame is
  // wrapped.
  if (frame == -1) frame = Deref(source.seb[sebId]).GetCurFrame();
  DrawSebImg(source, g, x, y, sebId, frame, kOwnImage, kAllLayers, scale, anchor, FLIP_MODE::NONE);
}

void DrawScaledSeb(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                   int layer, int scale) {
  const Seb& seb = Deref(source.seb[sebId]);
  const int wrapped = std::abs(Mod(frame, seb.GetMaxFrame()));
  for (int i = 0; i < seb.GetLayersNum(); ++i) {
    if (layer != kAllLayers && i != layer) continue;
    const Sprite sprite = seb.GetSprite(wrapped, i);
    // The sizes are divisors below, so an empty sprite has to be skipped here.
    if (!sprite.IsImage() || sprite.W() < 1 || sprite.H() < 1) continue;

    const int width = sprite.W() * scale / 100;
    const int height = sprite.H() * scale / 100;
    // Recomputed from the rounded size so that the offset matches what is drawn. A width of 7 at
    // 50 percent becomes 3, which is 42 percent, and an X offset of 10 then moves by 4.
    const int percentX = width * 100 / sprite.W();
    const int percentY = height * 100 / sprite.H();
    g.DrawScaledImage(source.img[sprite.TexId()], x + percentX * sprite.X() / 100,
                      y + percentY * sprite.Y() / 100, width, height, sprite.U(), sprite.V(),
                      sprite.W(), sprite.H());
  }
}

void DrawScaledSeb(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int frame,
                   int scale) {
  DrawScaledSeb(source, g, x, y, sebId, frame, kAllLayers, scale);
}

void DrawScaledSeb(const ResourceManager& source, Graphics& g, int x, int y, int sebId, int scale) {
  DrawScaledSeb(source, g, x, y, sebId, 0, scale);
}

Array<ImageAnimation> LoadImageAnimationInfos(const ResourceManager& source) {
  const Array<String>& lines = source.list_[ResourceManager::RES_IMAGE];
  // Has one entry for each image, so an image id is also its index here. Images without a line in
  // the list keep the default kind.
  Array<ImageAnimation> animations(source.img.Length());
  for (int i = 0; i < std::min(animations.Length(), lines.Length()); ++i) {
    animations[i].kind = AnimationKind(lines[i]);
  }
  return animations;
}

std::optional<AnimationTransform> UpdateImageAnimation(const ResourceManager& source, int imgId) {
  const auto& sets = App().imageAnimationInfos_;
  const auto found = sets.find(&source);
  // A set is found by its address, so one that was never entered in the map simply has no
  // movement.
  if (found == sets.end()) return std::nullopt;
  const ImageAnimation& animation = found->second[imgId];
  if (animation.kind == ImageAnimation::POP_OUT) return PopOut(animation.frame);
  if (animation.kind == ImageAnimation::SWING_UP_DOWN) return SwingUpDown(animation.frame);
  return std::nullopt;
}

AnimationTransform PopOut(int frame) {
  struct Phase {
    int start, length, from, to, edging;
  };
  // Each phase begins at the frame and size where the one before ends: 2 + 5 is 7, and 110 is both
  // the end of the first and the start of the second. Changing one entry means adjusting its
  // neighbour, or the size jumps.
  constexpr Phase kPhases[] = {
      {2, 5, 60, 110, 80}, {7, 2, 110, 95, 80}, {9, 2, 95, 106, 80}, {11, 7, 106, 100, 0}};
  Phase current = kPhases[0];
  for (const Phase& phase : kPhases) {
    // The phases are in order of start, so the last match is the current one: frame 8 passes the
    // starts 2 and 7 and is one frame into the second. Frames before 2 stay with the first phase
    // and give a negative elapsed time.
    if (frame >= phase.start) current = phase;
  }
  const int scale = Graph::Easing(current.from, current.to, current.length, frame - current.start,
                                  current.edging);
  return {.scaleX = scale, .scaleY = scale};
}

AnimationTransform SwingUpDown(int frame) {
  constexpr int kDelay = 5;
  constexpr int kCycle = 9;
  constexpr int kFramesDown = 5;
  constexpr int kDistance = 3;
  const int inCycle = (frame - kDelay) % kCycle;
  // Counts up to 5 and then back: positions 4 to 8 in the cycle give 4, 5, 5, 4 and 3, after which
  // the next cycle starts again at 0. The lowest point is thus held for two frames.
  const int step = inCycle <= kFramesDown ? inCycle : 2 * kFramesDown + 1 - inCycle;
  return {.y = Easing::CubicInOut(0, kDistance, kFramesDown, step)};
}

}  // namespace game::ResourceManagerExtension
