#pragma once

namespace fw {

// Tries out how finely the depth buffer orders overlapping draws, and sets the DepthBits of
// Graphics and Offscreen to match.
void ChooseDepthBits();

}  // namespace fw
