/*
 * Holds a frame rate of 30 in its own namespace.
 */
#pragma once

#include "game/core/frame_count.h"

namespace game {

namespace FormEditorConfig {
constexpr int FPS = 30;
}

}  // namespace game
