/*
 * Moves a box back from its anchor point by nothing, half or all of its size on each axis. A width
 * of 41 centred at x 100 starts at 80, since the half rounds down.
 */
#include "framework/entities/util/anchor.h"

namespace ecs {
namespace {

constexpr int kAnchorCentre = 2;
constexpr int kAnchorRight = 4;
constexpr int kAnchorMiddle = 32;
constexpr int kAnchorBottom = 64;

int Reach(int size, int anchor, int halfBit, int wholeBit) {
  if ((anchor & halfBit) != 0) return size / 2;
  if ((anchor & wholeBit) != 0) return size;
  return 0;
}

}  // namespace

Corner AnchorCorner(int x, int y, int w, int h, int anchor) {
  return {x - Reach(w, anchor, kAnchorCentre, kAnchorRight),
          y - Reach(h, anchor, kAnchorMiddle, kAnchorBottom)};
}

}  // namespace ecs
