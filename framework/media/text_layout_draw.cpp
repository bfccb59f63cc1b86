// Drawing a text box.
#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/measures.h"
#include "framework/media/pictograph.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "framework/media/text_markup.h"

namespace fw {
namespace {

constexpr int kDescenderRoom = 2;

// The rows of the box, outside which nothing needs drawing.
struct VisibleRows {
  // A row span is tested in the same coordinates as the text, and a negative height means there is
  // no limit.
  float top = 0;
  float height = TextLayout::kUnbounded;

  bool Touch(float y, float length) const {
    return height < 0 || (y + length >= top && y <= top + height);
  }
};

// Text that a local matrix squeezes vertically is squeezed as much across, to keep its proportions.
bool PushProportionalScale(Graphics& g, const Font& font) {
  // The result tells the caller whether a matrix was pushed, and so whether one must be popped.
  if (!g.CheckLocalMatrix()) return false;
  const RectangleF cell = g.GetTransRectGUI(0, 0, font.GetWidth(), font.GetHeight());
  // A cell of 10 by 20 that lands as 10 by 10 gives (10 / 20) / (10 / 10) = 0.5, so the text is
  // drawn at half its width.
  const float ratio = (cell.Height() / font.GetHeight()) / (cell.Width() / font.GetWidth());
  // The negated comparison also turns away NaN, which a plain ratio >= 1 would let through.
  if (!(ratio < 1) || !std::isfinite(ratio)) return false;
  g.PushMatrix(Matrix::Scale(ratio, 1));
  return true;
}

void DrawText(Graphics& g, const TextBlock& block, float x, float y, int characters) {
  // With blink_ at 10 the block shows while blinkCnt_ is below 10; a blink_ of 0 or less never
  // hides it.
  if (block.text_.IsEmpty() || (block.blink_ > 0 && block.blinkCnt_ >= block.blink_)) return;
  // The typewriter may stop inside this block, so only the characters it has reached are drawn.
  const String text = block.text_.Substring(0, std::min(characters, block.text_.Length()));
  const OffsetScope offset(g, x, y, block.x_, block.y_);
  g.SetColor(block.color_);
  if (block.borderColor_) {
    // DrawStringBold takes no font, so the block's font is pushed for it.
    g.PushFont(block.font_);
    const ScopeExit popFont([&] { g.PopFont(); });
    g.DrawStringBold(text, x, y, *block.borderColor_);
  } else {
    block.font_.Draw(g, text, x, y);
  }
}

void DrawPictographSprites(Graphics& g, const Pictograph& pictograph, int frame, float x, float y,
                           float scale) {
  const bool transformed = !pictograph.Transform.IsIdentity();
  if (transformed) g.PushMatrix(pictograph.Transform);
  const ScopeExit popMatrix([&] {
    if (transformed) g.PopMatrix();
  });
  for (const Sprite& sprite : pictograph.Seb->GetSprites(frame)) {
    if (!sprite.IsImage()) continue;
    const SpriteBlendScope blend(g, sprite);
    // Only the place and size on screen are scaled; the source rectangle stays in the image's own
    // pixels.
    g.DrawScaledImage(pictograph.Seb->GetImage(sprite.TexId()), x + scale * sprite.X(),
                      y + scale * sprite.Y(), WholeUnits(scale * sprite.W()),
                      WholeUnits(scale * sprite.H()), sprite.U(), sprite.V(), sprite.W(),
                      sprite.H());
  }
}

void DrawPictograph(Graphics& g, const TextBlock& block, float x, float y, const VisibleRows& rows,
                    int drawCount) {
  // The first field is the key, so the list must not be empty.
  const Pictograph* pictograph = TextLayout::GetPictograph(block.pictographParam_.front());
  if (!pictograph || !TextLayout::IsPictographVisible()) return;
  const int frameCount = Deref(pictograph->Seb).GetMaxFrame();
  // Without frames the modulo below would divide by zero.
  if (frameCount == 0) return;

  const PictographUse use(*pictograph, block.pictographParam_);
  // With wait 3 and 4 frames, draw 7 shows frame 7 / 3 % 4 = 2 and draw 13 is back at frame 0.
  // PictographUse keeps wait at 1 or more. A fixed frame past the end becomes the last one.
  const int frame = use.frame == Pictograph::kAnimated ? drawCount / use.wait % frameCount
                                                       : std::min(use.frame, frameCount - 1);
  const float scale = block.font_.GetHeight() / kPictographFontHeight;
  const Rect bounds = pictograph->Seb->GetBRect(frame);
  // The sprite bounds grow with the font, but the offset use.y does not.
  if (!rows.Touch(y + use.y + block.y_ + scale * bounds.Y, scale * bounds.Height)) return;

  const OffsetScope offset(g, x, y, block.x_, block.y_);
  DrawPictographSprites(g, *pictograph, frame, x + use.x, y + use.y, scale);
}

}  // namespace

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
  // This comes before anything is pushed or drawn, so that the blocks drawn below already fit the
  // current scale.
  if (g.GetScale() != scaleRatio_) Rescale(g.GetScale());

  const bool squeezed = PushProportionalScale(g, font_);
  Graphics::PushAutoTextLayout(false);
  Font::PushLocalizeSetting(false);  // the blocks are sized already
  // Undone in the reverse order of the pushes, also when drawing throws.
  const ScopeExit restore([&] {
    Font::PopLocalizeSetting();
    Graphics::PopAutoTextLayout();
    if (squeezed) g.PopMatrix();
  });
  const LocalCoordinateScope local(g, dx, dy);
  DrawDebugFrames(g, dx, dy);
  DrawBlocks(g, dx, dy, scrollV);
  // The count picks the frame of animated pictographs; it stops at INT_MAX because a signed
  // overflow is undefined.
  if (draw_ < INT_MAX) ++draw_;
}

// Lays the text out again without moving the typewriter.
void TextLayout::Rescale(float scaleRatio) {
  // Stored so that the next Draw at this scale does not lay the text out again.
  scaleRatio_ = scaleRatio;
  LayOut();
  if (flushed_) Flush();
}

void TextLayout::DrawBlocks(Graphics& g, float x, float y, int scrollV) const {
  if (overArea_) {
    const bool hasDescenders = !Hooks::Get().IsJapanese() && height_ > 0;
    g.ClipRect(x, y, width_, height_ + (hasDescenders ? kDescenderRoom : 0), /*push=*/true);
  }
  const ScopeExit popClip([&] {
    if (overArea_) g.PopClip();
  });

  // Taken before the scroll moves y, so the window stays in place while the text slides under it.
  const VisibleRows rows{y, height_};
  y -= scrollV;
  // Whole division: a character counts only once pos_ has passed all of its kPerCharacter steps.
  int remaining = pos_ / kPerCharacter;
  for (const TextBlock& block : textBlocks_) {
    if (remaining <= 0) break;
    if (block.isPictograph_) {
      DrawPictograph(g, block, x, y, rows, draw_);
    } else if (rows.Touch(y + block.y_, block.font_.GetHeight())) {
      DrawText(g, block, x, y, remaining);
    }
    // Blocks outside the window use up characters too, so scrolling does not change what is
    // revealed. With 7 remaining and two blocks of length 5, the first is drawn whole and the
    // second gets 2.
    remaining -= block.RevealLength();
  }
}

void TextLayout::DrawDebugFrames(Graphics& g, float x, float y) const {
  if (!IsBounded()) return;
  const auto frame = [&](int margin, int color) {
    g.DrawRect(x - margin, y - margin, width_ + 2 * margin, height_ + 2 * margin, color);
  };
  if (renderRectVisible_) frame(2, Graphics::LIME);

  if (textCheckSize_ == 0 || !autoScale_ || textBlocks_.empty()) return;
  // A check size of -1 stands for the font's own height.
  const int smallest = textCheckSize_ == -1 ? font_.GetHeight() : textCheckSize_;
  // Text at its own size is not marked, however small. With a font of 10 and a check size of 12, a
  // rendering size of 10 passes and 8 gets the red frame.
  if (GetRenderingFontSize() < smallest && GetRenderingFontSize() != font_.GetHeight()) {
    frame(2, Graphics::RED);
    frame(3, Graphics::RED);
  }
}

}  // namespace fw
