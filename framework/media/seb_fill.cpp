// Filling an area with one sprite.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/measures.h"
#include "framework/media/seb.h"

namespace fw {
namespace {

using WrapModes = Seb::WrapModes;

// A stretch of one axis of the area, and the part of the sprite that covers it.
struct Span {
  float start = 0;
  float length = 0;
  int sourceStart = 0;
  int sourceLength = 0;
};

// Calls `visit` for each stretch in order from 0, and not at all for a length of zero or less.
// `natural` must be above zero, or Repeat would not advance; CanFill sees to that.
template <typename Visit>
void ForEachSpan(WrapModes mode, float length, int natural, Visit visit) {
  if (length <= 0) return;
  const float shown = std::min<float>(length, natural);
  switch (mode) {
    // A length of 25 over a sprite of 10 gives stretches at 0, 10 and 20; the last is 5 long and
    // shows part of the sprite, not a squeezed one.
    case WrapModes::Repeat:
      for (float start = 0; start < length; start += natural) {
        const float tile = std::min<float>(length - start, natural);
        visit(Span{start, tile, 0, WholePixels(tile)});
      }
      break;
    // Stretches a sprite that is too short but cuts one that is too long: 10 pixels grow to fill
    // 25, while a length of 6 shows the first 6 at their own size. Ratio differs only in
    // AreaLength.
    case WrapModes::Magnify:
    case WrapModes::Ratio:
      visit(Span{0, length, 0, WholePixels(shown)});
      break;
    // Shows the whole sprite at any length, so 10 pixels are squeezed into a length of 6.
    case WrapModes::Scale:
      visit(Span{0, length, 0, natural});
      break;
    case WrapModes::Clamp:
      // Past the sprite's end, its last pixel is drawn out over the rest: for 10 over 25, pixel 9
      // covers 10 to 25.
      visit(Span{0, shown, 0, WholePixels(shown)});
      if (shown < length) visit(Span{shown, length - shown, natural - 1, 1});
      break;
  }
}

bool CanFill(const Sprite& sprite) {
  return (sprite.IsImage() || sprite.TexId() == Sprite::TEXID_FRECT) && sprite.W() > 0 &&
         sprite.H() > 0;
}

// The area already includes the sprite's offset.
void Fill(Graphics& g, const Seb& seb, const Sprite& sprite, const RectF& area,
          WrapModes horizontal, WrapModes vertical) {
  if (!CanFill(sprite)) return;
  if (!sprite.IsImage()) g.SetColor(sprite.Color() | Graphics::BLACK);
  std::vector<Graphics::ImageTile> tiles;
  // Pairs each stretch down with each stretch across, so Clamp both ways gives up to four tiles.
  ForEachSpan(vertical, area.Height, sprite.H(), [&](const Span& row) {
    ForEachSpan(horizontal, area.Width, sprite.W(), [&](const Span& column) {
      const BoxF destination = {area.X + column.start, area.Y + row.start, column.length,
                                row.length};
      if (!sprite.IsImage()) {
        g.FillRect(destination.x, destination.y, destination.width, destination.height);
        return;
      }
      const BoxF source = {float(sprite.U() + column.sourceStart),
                           float(sprite.V() + row.sourceStart), float(column.sourceLength),
                           float(row.sourceLength)};
      tiles.push_back({destination, source});
    });
  });
  // The tiles of a picture go out together, as few draws as its settings allow.
  if (sprite.IsImage()) g.DrawImageTiles(seb.GetImage(sprite.TexId()), tiles);
}

// kOwnSize is tested first, so under Ratio too it means the natural size and not a percentage.
// Otherwise Ratio turns 150 on a sprite of 10 into 15.
float AreaLength(float asked, int natural, WrapModes mode) {
  if (asked == Seb::kOwnSize) return natural;
  return mode == WrapModes::Ratio ? natural * asked / 100 : asked;
}

}  // namespace

void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame,
                        int layer, WrapModes horizontal, WrapModes vertical) const {
  const Sprite sprite = GetSprite(frame, layer);
  const LocalCoordinateScope local(g, x, y);
  const RectF area(x + sprite.X(), y + sprite.Y(), AreaLength(width, sprite.W(), horizontal),
                   AreaLength(height, sprite.H(), vertical));
  Fill(g, *this, sprite, area, horizontal, vertical);
}

void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int frame,
                   WrapModes horizontal, WrapModes vertical) const {
  DrawRectLayer(g, x, y, width, height, frame, 0, horizontal, vertical);
}

void Seb::DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame,
                          int layer) const {
  DrawRectLayer(g, x, y, width, height, frame, layer, WrapModes::Repeat, WrapModes::Repeat);
}

void Seb::DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame) const {
  DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

// The ratio sets the size of the area, not of the picture: 150 percent on a sprite 20 wide gives
// 30, filled by one full tile and half of another. The sprite's offset goes to the scope, so the
// area starts at x and y themselves.
void Seb::DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio,
                         int frame, int layer) const {
  if (widthRatio <= 0 || heightRatio <= 0) return;
  const Sprite sprite = GetSprite(frame, layer);
  const OffsetScope offset(g, x, y, sprite.X(), sprite.Y());
  const RectF area(x, y, ToInt(sprite.W() * widthRatio / 100),
                   ToInt(sprite.H() * heightRatio / 100));
  Fill(g, *this, sprite, area, WrapModes::Repeat, WrapModes::Repeat);
}

// Each layer takes the percentage of its own sprite's size, so layers of different sizes fill
// different areas.
void Seb::DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio,
                    int frame) const {
  for (int layer = 0; layer < GetLayersNum(); ++layer) {
    DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
  }
}

}  // namespace fw
