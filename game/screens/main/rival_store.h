#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// The rival's building, left of the store, with its name and strength above it.
namespace game::RivalStore {

// It records where it can be tapped.
void DrawRival(Graphics& g, SelectForm& screen);

}  // namespace game::RivalStore
