// Tiled images, stretched bars and the widths of picture digits.

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/lib_drawing.h"

namespace game::Lib {
namespace {

// Goes by the texture of frame 0, layer 0, and gives the entire image, not the sprite's section of
// it.
const ImagePtr& FirstImageOf(const Seb& seb) { return seb.img()[seb.GetSprite(0, 0).TexId()]; }

int GlyphWidth(int sebId, int frame) {
  return Deref(App().resCom().seb[sebId]).GetSprite(frame, 0).W();
}

// Digits are their own frame numbers, as u'7' - u'0' is 7, and the other glyphs have fixed frames.
// A glyph added to the pictures needs a case here, or its width is read from an unrelated frame
// number.
int FrameOfGlyph(char16_t character) {
  switch (character) {
    case u'万':
      return 12;
    case u'+':
      return 14;
    case u'円':
      return 17;
    case u'人':
      return 20;
    case u'%':
      return 23;
    default:
      return character - u'0';
  }
}

}  // namespace

void DrawSebLine(Graphics& g, const ResourceManager& res, int x, int y, int seb, int lineNo) {
  Deref(res.seb[seb]).Draw(g, x, y, res.img, lineNo);
}

void DrawSebLine(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame,
                 int lineNo) {
  Deref(res.seb[seb]).DrawFrame(g, x, y, res.img, frame, lineNo);
}

void DrawRepeatImageW(Graphics& g, const ImagePtr& img, int x, int y, int width, int sy,
                      std::optional<int> maxHeight) {
  const int tileWidth = Deref(img).GetWidth();
  // The loop advances by this width, so 0 would never let it end.
  if (tileWidth < 1) return;
  const int height = maxHeight.value_or(img->GetHeight());
  for (int done = 0; done < width; done += tileWidth) {
    // The last tile is cut to fit: tiles of 40 in a width of 100 start at 0, 40 and 80, the last
    // one 20 wide.
    g.DrawImage(img, x + done, y, 0, sy, std::min(tileWidth, width - done), height);
  }
}

void DrawRepeatImage(Graphics& g, const ImagePtr& img, int x, int y, int width, int height) {
  const int tileHeight = Deref(img).GetHeight();
  if (tileHeight < 1) return;
  for (int done = 0; done < height; done += tileHeight) {
    // The remaining height goes in as maxHeight, which cuts the bottom row just as the last column
    // is cut.
    DrawRepeatImageW(g, img, x, y + done, width, 0, std::min(tileHeight, height - done));
  }
}

void DrawRepeatSebW(Graphics& g, const Seb& seb, int x, int y, int width, int sy) {
  DrawRepeatImageW(g, FirstImageOf(seb), x, y, width, sy);
}

void DrawRepeatSeb(Graphics& g, const Seb& seb, int x, int y, int width, int height) {
  DrawRepeatImage(g, FirstImageOf(seb), x, y, width, height);
}

void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
              int anchor) {
  const Seb& pieces = Deref(res.seb[seb]);
  const Sprite leftCap = pieces.GetSprite(0, 0);
  const Sprite middle = pieces.GetSprite(1, 0);
  const Sprite rightCap = pieces.GetSprite(2, 0);
  // Caps are never shortened. With two caps of 8, a width of 10 leaves no middle and the bar
  // becomes 16 wide.
  const int inner = std::max(width - leftCap.W() - rightCap.W(), 0);

  // Anchors the width really drawn, which can exceed the one asked for. Only x is taken, so the
  // anchor does not move the bar vertically.
  int pen = Graphics::GetAnchorPosition(x, y, leftCap.W() + inner + rightCap.W(), 0, anchor).x;
  // Moves pen on by each piece's length, so the calls have to run from left to right.
  const auto draw = [&](const Sprite& piece, int length) {
    AppData::DrawSebRepeat(g, res, pen, y, piece, length, piece.H());
    pen += length;
  };
  draw(leftCap, leftCap.W());
  draw(middle, inner);
  draw(rightCap, rightCap.W());
}

int GetNumImageWidth(const String& value, int seb, int padding) {
  int width = padding;
  for (const char16_t character : value) {
    // Frame 0 stands in for every glyph, a point counts as 1, and a comma adds nothing, not even
    // padding. With glyphs of 6 and a padding of 1, 12.5 measures 1 + 7 + 7 + 2 + 7 = 24.
    if (character != u',') width += padding + (character == u'.' ? 1 : GlyphWidth(seb, 0));
  }
  return width;
}

int GetNumImageWidth(char16_t c, int sebId) {
  // The comma is caught first because FrameOfGlyph would make it frame -4.
  return c == u',' ? 0 : GlyphWidth(sebId, FrameOfGlyph(c));
}

int MeasureNumImageWidth(const String& value, int sebId) {
  int width = 0;
  // Adds up each glyph's own width without padding, so the result can differ from GetNumImageWidth
  // for the same text.
  for (const char16_t character : value) width += GetNumImageWidth(character, sebId);
  return width;
}

int MeasureNumImageWidth(int64_t value, int sebId) {
  return MeasureNumImageWidth(String::ValueOf(value), sebId);
}

}  // namespace game::Lib
