/*
 * Splits what a hole leaves of a rectangle into four strips that share no pixel.
 */
#include "platform/gpu/pixel_rect.h"

namespace platform {

std::array<PixelRect, 4> Around(const PixelRect& whole, const PixelRect& hole) {
  const int wholeTop = whole.y + whole.height;
  const int wholeRight = whole.x + whole.width;
  const int holeTop = hole.y + hole.height;
  const int holeRight = hole.x + hole.width;
  // The sides keep to the hole's rows: a 10 by 10 whole around a 4 by 4 hole at (3, 3) leaves 30,
  // 30, 12 and 12 pixels.
  return {{{whole.x, whole.y, whole.width, hole.y - whole.y},
           {whole.x, holeTop, whole.width, wholeTop - holeTop},
           {whole.x, hole.y, hole.x - whole.x, hole.height},
           {holeRight, hole.y, wholeRight - holeRight, hole.height}}};
}

}  // namespace platform
