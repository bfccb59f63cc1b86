#pragma once

#include "game/core/prelude.h"

namespace fw {
class Graphics;
}  // namespace fw

namespace game {

class AdData;

// Draws the advertisement's icon, if it has one, in a square of the given size.
void DrawAdIcon(Graphics& g, const AdData& ad, int x, int y, int size);

}  // namespace game
