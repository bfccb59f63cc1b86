/*
 * Converts between ground and screen coordinates by plain arithmetic, without any state.
 */
#include "framework/entities/util/isometric.h"

#include "framework/base/numbers.h"

namespace ecs {

constexpr float kHalf = 0.5f;

// Undoes the isometric view together with the next method. Ground (10, 4) shows at (6, 7), and 7 +
// 3 and 7 - 3 lead back; an odd difference loses its half.
int Isometric::TransormTopViewX(int isoX, int isoY) { return isoY + isoX / 2; }

int Isometric::TransormTopViewY(int isoX, int isoY) { return isoY - isoX / 2; }

int Isometric::TransormIsometricViewX(int topX, int topY) { return topX - topY; }

int Isometric::TransormIsometricViewY(int topX, int topY) { return (topX + topY) / 2; }

float Isometric::TransormIsometricViewX(float topX, float topY) { return topX - topY; }

float Isometric::TransormIsometricViewY(float topX, float topY) { return (topX + topY) * kHalf; }

ScreenPos Isometric::ToScreenPos(float x, float y, float z, bool /*offsetsByCamera*/) {
  const float across = x - z;
  // The height is subtracted before truncation, as in RenderSystem::ScreenOf, so both give the
  // same point.
  const float down = (x + z) * kHalf - y;
  return {fw::ToInt(across), fw::ToInt(down)};
}

}  // namespace ecs
