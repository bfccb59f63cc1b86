// Drawing an animation's frames.
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"

namespace fw {
namespace {

// An override counts only when it holds an image; a missing or null entry falls back to the
// sprite's own picture in `img`.
const ImagePtr& ImageFor(int texId, const Seb::Images& img, const Seb::ImageOverrides* overrides) {
  if (overrides) {
    const auto found = overrides->find(texId);
    if (found != overrides->end() && found->second) return found->second;
  }
  return img[texId];
}

void DrawImageSprite(Graphics& g, float x, float y, const ImagePtr& image, const Sprite& sprite) {
  const int flip =
      sprite.ReverseU() * Graphics::FLIP_HORIZONTAL + sprite.ReverseV() * Graphics::FLIP_VERTICAL;
  if (flip != Graphics::FLIP_NONE) g.SetFlipMode(flip);
  g.DrawImage(image, x, y, sprite.U(), sprite.V(), sprite.W(), sprite.H());
  // The flip mode stays set on `g`, so it goes back to none before anything else is drawn.
  if (flip != Graphics::FLIP_NONE) g.SetFlipMode(Graphics::FLIP_NONE);
}

void DrawShapeSprite(Graphics& g, float x, float y, const Sprite& sprite) {
  g.SetColor(sprite.Color() | Graphics::BLACK);
  if (sprite.TexId() == Sprite::TEXID_FRECT) {
    g.FillRect(x, y, sprite.W(), sprite.H());
  } else if (sprite.TexId() == Sprite::TEXID_RECT) {
    g.DrawRect(x, y, sprite.W(), sprite.H());
  } else {
    // Any other shape is a line, so W and H give the distance to its far end.
    g.DrawLine(x, y, x + sprite.W(), y + sprite.H());
  }
}

const Seb::ImageOverrides* OverridesOf(const ResourceManager* set) {
  return set ? &set->CustomImages : nullptr;
}

}  // namespace

// The sprite's own offset and the one from SetOffset are added up and reach the drawing through
// the scope, so x and y are passed on unshifted.
void Seb::Draw(Graphics& g, float x, float y, const Images& img, const ImageOverrides* customImages,
               const Sprite& sprite) const {
  if (!sprite.IsVisible()) return;
  const OffsetScope offset(g, x, y, sprite.X() + offsetX_, sprite.Y() + offsetY_);
  const SpriteBlendScope blend(g, sprite);
  if (sprite.IsImage()) {
    DrawImageSprite(g, x, y, ImageFor(sprite.TexId(), img, customImages), sprite);
  } else {
    DrawShapeSprite(g, x, y, sprite);
  }
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, const Sprite& sprite) const {
  Draw(g, x, y, img, nullptr, sprite);
}

// Layers are drawn from 0 upward, so a higher one covers a lower one: with three layers,
// kAllLayers gives 0 to 2, while a lineNo of 1 gives just that layer. The frame is used as given,
// without wrapping.
void Seb::DrawFrame(Graphics& g, float x, float y, const Images& img,
                    const ImageOverrides* customImages, int frame, int lineNo) const {
  const int first = lineNo == kAllLayers ? 0 : lineNo;
  const int last = lineNo == kAllLayers ? GetLayersNum() - 1 : lineNo;
  for (int layer = first; layer <= last; ++layer) {
    Draw(g, x, y, img, customImages, GetSprite(frame, layer));
  }
}

void Seb::DrawFrame(Graphics& g, float x, float y, const Images& img, int frame, int lineNo) const {
  DrawFrame(g, x, y, img, nullptr, frame, lineNo);
}

void Seb::Draw(Graphics& g, float x, float y) {
  Draw(g, x, y, img(), OverridesOf(Resource), kAllLayers);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, int lineNo) {
  Draw(g, x, y, img, nullptr, lineNo);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, const ImageOverrides* customImages,
               int lineNo) {
  PushThisFrameRender();
  DrawFrame(g, x, y, img, customImages, currentFrame_, lineNo);
}

// Wraps only the index that GetFlipFrame takes out of the frame and keeps the rest of the value:
// with 10 frames, an index of 12 becomes 2, and `frame - index` is added back. Callers must rule
// out a GetMaxFrame of zero first.
int Seb::WrapFrame(int frame) const {
  const int index = GetFlipFrame(frame);
  return frame - index + Mod(index, GetMaxFrame());
}

void Seb::Draw(Graphics& g, float x, float y, int frame, int layer) const {
  if (GetMaxFrame() == 0) return;
  DrawFrame(g, x, y, img(), OverridesOf(Resource), WrapFrame(frame), layer);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int anchor) {
  PushThisFrameRender();
  DrawAnchor(g, x, y, currentFrame_, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int anchor) {
  DrawAnchor(g, x, y, frame, kAllLayers, anchor);
}

// The anchor's position becomes the offset that each sprite drawn below adds. It replaces an
// offset set earlier, and the scope exit clears it even when drawing throws. The wrapped frame is
// just for the lookup, as Draw wraps the frame itself.
void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor) {
  if (GetMaxFrame() == 0 || frame < 0) return;
  const PointF offset = GetAnchorPosition(0, 0, WrapFrame(frame), anchor);
  SetOffset(offset.X, offset.Y);
  const ScopeExit clear([this] { ClearOffset(); });
  Draw(g, x, y, frame, layer);
}

void Seb::SetOffset(float x, float y) {
  offsetX_ = x;
  offsetY_ = y;
}

}  // namespace fw
