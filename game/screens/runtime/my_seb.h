#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The part of its image that one layer of a frame shows.
struct MySebData {
  int u_ = 0;
  int v_ = 0;
  int width_ = 0;
  int height_ = 0;
};

namespace MySeb {
MySebData GetSebData(const ResourceManager& res, int sebId, int frame, int layer);
}

}  // namespace game
