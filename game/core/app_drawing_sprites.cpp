// Frames of animations: cropped, stretched, scaled, mirrored and tiled.

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_drawing.h"
#include "game/core/sprite_layers.h"

namespace game {
namespace {

constexpr int kWhole = 1000;
constexpr int kFullRatio = 255;

// Lets a caller pass kOwnSize for any measure that should come from the sprite itself.
template <typename T>
T OrOwn(T requested, int own) {
  return requested == AppDrawing::kOwnSize ? own : requested;
}

BoxI SourceOf(const Sprite& sprite) { return {sprite.U(), sprite.V(), sprite.W(), sprite.H()}; }

// Draws the region from of the image into the box to, with the sprite's flips in force for this
// one call.
void DrawStretched(Graphics& g, const ImagePtr& image, const Sprite& sprite, const BoxF& to,
                   const BoxI& from) {
  WithFlipsOf(g, sprite, [&] {
    g.DrawScaledImage(image, to.x, to.y, to.width, to.height, from.x, from.y, from.width,
                      from.height);
  });
}

void DrawScaledLayer(Graphics& g, float x, float y, const ImagePtr& image, const Sprite& sprite,
                     int scale) {
  // The division is done in whole numbers before the result becomes a float, so a length of 5 at
  // scale 50 gives 2 and not 2.5.
  const auto scaled = [scale](int length) -> float { return scale * length / 100; };
  const BoxF to{x + scaled(sprite.X()), y + scaled(sprite.Y()), scaled(sprite.W()),
                scaled(sprite.H())};
  DrawStretched(g, image, sprite, to, SourceOf(sprite));
}

// A sprite that is smaller than the box is stretched; otherwise it is cropped.
void DrawCropped(Graphics& g, const ImagePtr& image, const Sprite& sprite, const BoxI& box) {
  // Both sides must be large enough for a plain crop. A sprite of 10 by 40 in a box of 20 by 30
  // goes the other way: its full width is stretched to 20, while its height is cut to 30.
  if (sprite.W() >= box.width && sprite.H() >= box.height) {
    g.DrawImage(image, box.x, box.y, sprite.U(), sprite.V(), box.width, box.height);
    return;
  }
  g.DrawScaledImage(image, box.x, box.y, box.width, box.height, sprite.U(), sprite.V(),
                    std::min(sprite.W(), box.width), std::min(sprite.H(), box.height));
}

// Pushes a render mode that the caller has to pop after drawing.
void PushBlendOf(Graphics& g, const Sprite& sprite) {
  int ratio = Graphics::GetColorElements(sprite.Color()).A;
  // A replacing mode already in force acts as an outer opacity and is multiplied in: a sprite
  // alpha of 128 under a ratio of 128 becomes 128 * 128 / 255 = 64.
  if (g.GetRenderModeOperator() == Graphics::OP_REPL) {
    ratio = std::min(ratio * g.GetRenderModeSrcRatio() / kFullRatio, kFullRatio);
  }
  const int op = sprite.Blend() == Sprite::BLEND_SUBTRACT ? Graphics::OP_SUB : Graphics::OP_ADD;
  // For alpha blending the background keeps the rest of the ratio, so both parts add up to 255.
  // The other blends leave the background at full strength.
  g.PushRenderMode(op, ratio,
                   sprite.Blend() == Sprite::BLEND_ALPHA ? kFullRatio - ratio : kFullRatio);
}

// Calls drawTile(x, y) for each tile that starts inside the area.
template <typename DrawTile>
void ForEachTile(Vec2i area, Vec2i tile, DrawTile drawTile) {
  // A tile without width or height would never move the loops forward.
  if (tile.x < 1 || tile.y < 1) return;
  // The last tile may reach past the area: with an area of 25 and tiles of 10 they start at 0, 10
  // and 20. Cutting off the excess is left to the caller.
  for (int y = 0; y < area.y; y += tile.y) {
    for (int x = 0; x < area.x; x += tile.x) drawTile(x, y);
  }
}

}  // namespace

// Takes the one given image for each layer, whatever texture the sprite names.
void AppDrawing::DrawSeb(Graphics& g, float x, float y, const Seb& seb, const ImagePtr& img,
                         int frame) {
  for (const Sprite& sprite : seb.GetSprites(frame)) {
    if (sprite.IsImage()) DrawPartOf(g, img, sprite, x + sprite.X(), y + sprite.Y());
  }
}

// Reveals a part of the frame, given in thousandths of its width and height, and returns the box
// that the layers cover. With a null g it measures without drawing.
BoxI AppDrawing::DrawSeb(Graphics* g, int x, int y, const Seb& seb, const Array<ImagePtr>& imgs,
                         int frame, int w1000, int h1000, int maxWidth, int maxHeight) {
  const BoxI nothing{x, y, 0, 0};
  if (w1000 <= 0 || h1000 <= 0) return nothing;
  const auto share = [](int full, int thousandths) {
    // Leaves at least one pixel for any share above zero and gives the full length at 1000. A
    // length of 11 at 500 gives 10 * 500 / 1000 + 1 = 6.
    return (full - 1) * std::min(thousandths, kWhole) / kWhole + 1;
  };

  // Stays empty until the first image layer, so a frame without images returns the empty box at x,
  // y.
  std::optional<BoxI> covered;
  for (const Sprite& sprite : seb.GetSprites(frame)) {
    if (!sprite.IsImage()) continue;
    const BoxI box{x + sprite.X(), y + sprite.Y(), share(OrOwn(maxWidth, sprite.W()), w1000),
                   share(OrOwn(maxHeight, sprite.H()), h1000)};
    if (g) DrawCropped(*g, imgs[sprite.TexId()], sprite, box);
    covered = CompositeRect(covered, box);
  }
  return covered.value_or(nothing);
}

void AppDrawing::DrawSebScale(Graphics& g, int x, int y, const Seb& seb, int frame, int width,
                              int height) {
  DrawSebScale(g, x, y, width, height, seb, frame, kOwnSize, kOwnSize, kOwnSize, kOwnSize);
}

void AppDrawing::DrawSebScale(Graphics& g, int x, int y, const Seb& seb, int frame, int lay,
                              int width, int height) {
  DrawSebScale(g, x, y, width, height, seb, frame, lay, kOwnSize, kOwnSize, kOwnSize, kOwnSize);
}

// Each layer is stretched to the same width and height, so a frame with layers of different sizes
// needs kOwnSize or one call for each layer.
void AppDrawing::DrawSebScale(Graphics& g, float x, float y, float width, float height,
                              const Seb& seb, int frame, int sx, int sy, int swidth, int sheight) {
  for (int layer = 0; layer < seb.GetLayersNum(); ++layer) {
    DrawSebScale(g, x, y, width, height, seb, frame, layer, sx, sy, swidth, sheight);
  }
}

void AppDrawing::DrawSebScale(Graphics& g, float x, float y, float width, float height,
                              const Seb& seb, int frame, int line, int sx, int sy, int swidth,
                              int sheight) {
  const Sprite sprite = seb.GetSprite(frame, line);
  if (!sprite.IsImage()) return;
  // The size is given in pixels and the layer's offset is not scaled with it, unlike in the
  // overloads that take a percentage.
  const BoxF to{x + sprite.X(), y + sprite.Y(), OrOwn(width, sprite.W()),
                OrOwn(height, sprite.H())};
  const BoxI from{OrOwn(sx, sprite.U()), OrOwn(sy, sprite.V()), OrOwn(swidth, sprite.W()),
                  OrOwn(sheight, sprite.H())};
  DrawStretched(g, seb.img()[sprite.TexId()], sprite, to, from);
}

void AppDrawing::DrawSebScale(Graphics& g, float x, float y, const Seb& seb, int frame, int scale) {
  for (const Sprite& sprite : seb.GetSprites(frame)) {
    if (sprite.IsImage()) DrawScaledLayer(g, x, y, seb.img()[sprite.TexId()], sprite, scale);
  }
}

// Scales as the overload above does, but replaces the images of the animation with one given
// image.
void AppDrawing::DrawSebScale(Graphics& g, float x, float y, const Seb& seb, const ImagePtr& img,
                              int frame, int scale) {
  for (const Sprite& sprite : seb.GetSprites(frame)) {
    if (sprite.IsImage()) DrawScaledLayer(g, x, y, img, sprite, scale);
  }
}

void AppDrawing::DrawScaledSprites(Graphics& g, float x, float y, const Seb& seb,
                                   const Array<ImagePtr>& imgs, int frame, int scale,
                                   int beginLayer, int endLayer) {
  g.PushMatrix(Matrix::Scale(scale / 100.0f, scale / 100.0f));
  // With the local origin at x, y the layers are drawn at 0, 0, so the scale acts on their offsets
  // and not on the place of the whole picture.
  g.BeginLocalCoordination(x, y);
  const ScopeExit restore([&] {
    // Undone in the reverse order of the two calls above, and also when drawing throws.
    g.EndLocalCoordination();
    g.PopMatrix();
  });
  // endLayer is exclusive. Both ends are clamped, so a range beyond the animation's layers draws
  // just those that exist.
  for (int layer = std::max(beginLayer, 0); layer < std::min(endLayer, seb.GetLayersNum());
       ++layer) {
    seb.DrawFrame(g, 0, 0, imgs, frame, layer);
  }
}

void AppDrawing::DrawSebReverse(Graphics& g, int x, int y, const Seb& seb, int frame,
                                const Array<ImagePtr>& imgs) {
  for (const Sprite& sprite : seb.GetSprites(frame)) {
    if (!sprite.IsImage()) continue;
    // Mirrors the place of the layer about x: one with offset 4 and width 10 covers x - 14 to x -
    // 4 instead of x + 4 to x + 14.
    DrawPartOf(g, imgs[sprite.TexId()], sprite, x - sprite.X() - sprite.W(), y + sprite.Y());
  }
}

// Tiles the first layer of the frame alone; the overload that takes a Seb repeats the frame with
// its layers.
void AppDrawing::DrawSebRepeat(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                               int frame, int width, int height) {
  DrawSebRepeat(g, res, x, y, Deref(res.seb[seb]).GetSprite(frame, 0), width, height);
}

void AppDrawing::DrawSebRepeat(Graphics& g, const ResourceManager& res, int x, int y,
                               const Sprite& sp, int width, int height) {
  const Vec2i area{OrOwn(width, sp.W()), OrOwn(height, sp.H())};
  ForEachTile(area, {sp.W(), sp.H()}, [&](int left, int top) {
    // Tiles at the right and lower edges are cut to what is left. An area 25 wide with tiles of 10
    // gets widths of 10, 10 and 5.
    g.DrawImage(res.img[sp.TexId()], x + left + sp.X(), y + top + sp.Y(), sp.U(), sp.V(),
                std::min(sp.W(), area.x - left), std::min(sp.H(), area.y - top));
  });
}

void AppDrawing::DrawSebRepeat(Graphics& g, int x, int y, const Seb& seb, int frame, int width,
                               int height) {
  const Rect bounds = seb.GetBoundingRect(frame);
  const Vec2i area{OrOwn(width, bounds.Width), OrOwn(height, bounds.Height)};
  // A whole frame cannot be cut by shortening one sprite, so the clip holds back what the last
  // tiles draw beyond the area.
  g.ClipRect(x, y, area.x, area.y, /*push=*/true);
  const ScopeExit restore([&] { g.PopClip(); });
  ForEachTile(area, {bounds.Width, bounds.Height},
              [&](int left, int top) { seb.DrawFrame(g, x + left, y + top, seb.img(), frame); });
}

BoxI AppDrawing::GetBRectSeb(const Seb& seb, int x, int y, int frame) {
  const Rect bounds = seb.GetBoundingRect(frame);
  return {x + bounds.X, y + bounds.Y, bounds.Width, bounds.Height};
}

void AppDrawing::DrawSpriteImage(Graphics& g, float x, float y, int u, int v, int w, int h,
                                 const Sprite& sp, const ImagePtr& img) {
  DrawScaledSpriteImage(g, x, y, u, v, w, h, sp, img, 100);
}

void AppDrawing::DrawScaledSpriteImage(Graphics& g, float x, float y, int u, int v, int w, int h,
                                       const Sprite& sp, const ImagePtr& img, int scale) {
  // Relies on the blend constants lying in one run from BLEND_ALPHA to BLEND_SUBTRACT. A new blend
  // placed outside that run would be drawn without its render mode.
  const bool isBlended = sp.Blend() >= Sprite::BLEND_ALPHA && sp.Blend() <= Sprite::BLEND_SUBTRACT;
  if (isBlended) PushBlendOf(g, sp);
  // Whole-number arithmetic again: 15 at scale 50 gives 7. Only the target shrinks or grows; the
  // source region keeps its w and h.
  const float width = w * scale / 100;
  const float height = h * scale / 100;
  DrawStretched(g, img, sp, {x, y, width, height}, {u, v, w, h});
  if (isBlended) g.PopRenderMode();
}

}  // namespace game
