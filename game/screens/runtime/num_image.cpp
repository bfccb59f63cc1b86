/*
 * Draws numbers and short texts from pictures of characters, which are frames of an animation or
 * equal columns of one image. A Cell holds the size and advance of a character; x is shifted for
 * the anchor, and the characters then follow from left to right. The two text forms share DrawText
 * and pass it a function that draws one glyph. The int64_t form has its own loop, with a header
 * and a footer, and returns the number of characters, while the text forms return a width.
 */
#include "game/screens/runtime/num_image.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"

namespace game::NumImage {
namespace {

// In a Style's w, h or imageId this keeps what the artwork itself has.
constexpr int kOwn = -1;

// The measures of one character.
struct Cell {
  // The step is the scaled width plus an unscaled padding: w 12, scale 150 and padding 2 give 2 +
  // 18 = 20.
  Cell(const Style& style, int ownWidth, int ownHeight)
      : w(style.w == kOwn ? ownWidth : style.w),
        h(style.h == kOwn ? ownHeight : style.h),
        step(style.padding + style.scale * w / 100) {}

  // Members are initialised in the order they are declared, and step reads w, so w must stay
  // before it.
  int w;
  int h;
  int step;
};

// The first frame's size stands for all the characters, so they advance evenly.
Cell CellOf(const Seb& digits, const Style& style) {
  const Sprite first = digits.GetSprite(0, 0);
  return Cell(style, first.W(), first.H());
}

Matrix ScaleOf(const Style& style) {
  return Matrix::Scale(style.scale / 100.0f, style.scale / 100.0f);
}

int TopOf(int y, const Cell& cell, const Style& style) {
  // Dividing by 200 takes the percentage and the half at once: a cell 20 high at scale 100 moves
  // up by 10. The middle wins if both bits are set.
  if (style.anchor & Graphics::ANCHOR_MIDDLE) return y - style.scale * cell.h / 200;
  if (style.anchor & Graphics::ANCHOR_BOTTOM) return y - style.scale * cell.h / 100;
  return y;
}

void DrawFrame(Graphics& g, const ResourceManager& rm, const Seb& digits, int frame, int x, int y,
               const Style& style) {
  Seb::ImageOverrides replaced;
  // The replacement is keyed by the texture that this frame's layer uses, so it must be looked up
  // anew for each frame.
  if (style.imageId != kOwn)
    replaced[digits.GetSprite(frame, style.lineNo).TexId()] = rm.img[style.imageId];
  digits.DrawFrame(g, x, y, rm.img, &replaced, frame, style.lineNo);
}

void DrawMinus(Graphics& g, const ResourceManager& rm, const Seb& digits, int x, int y,
               const Style& style) {
  constexpr int kMinusFrame = 45;
  // Artwork with too few frames has no minus, and a black "-" over a white one is drawn as text.
  // That path leaves the colour black.
  if (digits.GetMaxFrame() > kMinusFrame) {
    digits.DrawFrame(g, x, y, rm.img, kMinusFrame, style.lineNo);
    return;
  }
  g.SetColor(Graphics::WHITE);
  g.DrawString("-", x + 1, y + 1);
  g.SetColor(Graphics::BLACK);
  g.DrawString("-", x, y);
}

struct Glyph {
  int frame = 0;
  int dx = 0;
  int dy = 0;
};

// Maps a character to its frame and a shift. A comma moves back over the cell before it: at scale
// 100, with w and step 12 and h 16, it goes (3 + 12) / 2 = 7 left and 4 down. Digits count from
// '0' and characters from 'a' on count from 'a', so '2' and 'c' share frame 2.
Glyph GlyphOf(char16_t character, const Cell& cell, int scale) {
  constexpr int kSlashFrame = 10;
  constexpr int kDashFrame = 11;
  constexpr int kCommaFrame = 14;
  if (character == u',')
    return {kCommaFrame, -((scale * cell.w / 400 + cell.step) / 2), scale * cell.h / 400};
  if (character == u'-') return {kDashFrame};
  if (character == u'/') return {kSlashFrame, 1};
  return {character - (character < u'a' ? u'0' : u'a')};
}

// A comma hangs between two cells, and takes none.
template <typename DrawGlyph>
int DrawText(Graphics& g, const String& text, int x, int y, const Cell& cell, const Style& style,
             DrawGlyph drawGlyph) {
  // "1,234" takes four cells, which matches the loop below, where a comma does not advance x.
  const int cells = text.Length() - static_cast<int>(std::ranges::count(text, u','));
  const int width = cells * cell.step - style.padding / 2;
  if (style.anchor & Graphics::ANCHOR_CENTER) {
    x -= width / 2;
  } else if (style.anchor & Graphics::ANCHOR_RIGHT) {
    x -= width;
  }
  const LocalMatrixScope scaled(g, ScaleOf(style));
  for (const char16_t character : text) {
    // A space draws nothing but still takes its cell.
    if (character != u' ')
      drawGlyph(GlyphOf(character, cell, style.scale), x, TopOf(y, cell, style));
    if (character != u',') x += cell.step;
  }
  return width;
}

}  // namespace

int Draw(Graphics& g, const ResourceManager& rm, int seb, int64_t value, int x, int y,
         const Style& style, const String& header, const String& footer) {
  const Seb& digits = Deref(rm.seb[seb]);
  const Cell cell = CellOf(digits, style);
  const String number = String::ValueOf(value);
  // The three parts are anchored as one run, so a header or footer shifts the number too.
  const int count = header.Length() + number.Length() + footer.Length();
  const float width = count * cell.step;
  if (style.anchor & Graphics::ANCHOR_CENTER) {
    x -= ToInt(width * 0.5f - style.padding);
  } else if (style.anchor & Graphics::ANCHOR_RIGHT) {
    x += style.padding - ToInt(width);
  }
  const int top = TopOf(y, cell, style);

  const LocalMatrixScope scaled(g, ScaleOf(style));
  // x is captured by reference, so header, number and footer follow on from one another. Affix
  // characters map straight from '0', without the special frames of GlyphOf, and keep the
  // animation's own images even when the style replaces those of the digits.
  const auto drawAffix = [&](const String& affix) {
    for (const char16_t character : affix) {
      if (character != u' ') digits.DrawFrame(g, x, top, rm.img, character - u'0', style.lineNo);
      x += cell.step;
    }
  };
  drawAffix(header);
  for (const char16_t character : number) {
    if (character == u'-') {
      DrawMinus(g, rm, digits, x, top, style);
    } else {
      DrawFrame(g, rm, digits, character - u'0', x, top, style);
    }
    x += cell.step;
  }
  drawAffix(footer);
  return count;
}

int Draw(Graphics& g, const ResourceManager& rm, int seb, const String& value, int x, int y,
         const Style& style) {
  const Seb& digits = Deref(rm.seb[seb]);
  return DrawText(g, value, x, y, CellOf(digits, style), style,
                  [&](Glyph glyph, int left, int top) {
                    // With a replacement image the frame is kept and the shifts for commas and
                    // slashes are dropped.
                    if (style.imageId != kOwn) glyph = {glyph.frame};
                    DrawFrame(g, rm, digits, glyph.frame, left + glyph.dx, top + glyph.dy, style);
                  });
}

int DrawImage(Graphics& g, const ResourceManager& rm, int imageId, int splitNum,
              const String& value, int x, int y, const Style& style) {
  const ImagePtr& strip = rm.img[imageId];
  // A strip 140 wide with a splitNum of 14 has columns of 10, and frame 3 is read from x = 30. A
  // width in the style replaces the column width as well, since the source is cut by cell.w.
  const Cell cell(style, Div(Deref(strip).GetWidth(), splitNum), strip->GetHeight());
  return DrawText(g, value, x, y, cell, style, [&](const Glyph& glyph, int left, int top) {
    g.DrawImage(strip, left + glyph.dx, top + glyph.dy, glyph.frame * cell.w, 0, cell.w, cell.h);
  });
}

}  // namespace game::NumImage
