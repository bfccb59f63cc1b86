/*
 * Chooses between the base class's own Draw, which serves scrolled and typed-out text, and drawing
 * the whole text at once, twice if it has a shadow.
 */
#include "game/screens/runtime/my_text_layout.h"

namespace game {

void MyTextLayout::Draw(Graphics& g, float dx, float dy, int boldColor, int scrollV) {
  // With a boldColor, isShadow alone decides and isOneCharacterAtATime has no say.
  const bool drawsWhole = boldColor == kNone ? !isOneCharacterAtATime : isShadow;
  if (scrollV != kNone || !drawsWhole) {
    TextLayout::Draw(g, dx, dy, scrollV == kNone ? 0 : scrollV);
    return;
  }
  // The shadow goes first, so that the text lies over it.
  if (boldColor != kNone) DrawWhole(g, dx + 1, dy + 1, boldColor);
  DrawWhole(g, dx, dy, GetColor());
}

void MyTextLayout::DrawWhole(Graphics& g, float x, float y, int color) const {
  TextLayout::Draw(g, GetText(), x, y, GetRenderingWidthF(), GetRenderingHeightF(), color,
                   GetLineSpace(), GetAnchor());
}

}  // namespace game
