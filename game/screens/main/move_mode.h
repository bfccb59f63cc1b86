#pragma once

#include <optional>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class ChipModelData;
class SelectForm;
}  // namespace game

// The state MOVE: one tap picks a tenant up and another puts it down. Until then it stays where it
// is, so its new place cannot overlap the old one.
namespace game::MoveMode {

void StateMove(SelectForm& screen);
void Leave(SelectForm& screen);
// Names the tenant that has been picked up.
void DrawPickLabel(Graphics& g, const ChipModelData& model);
// Where that label stands, in game pixels; nothing while no tenant is in hand, or where no place
// leaves the cells on offer clear.
std::optional<BoxI> PickLabelBox();

}  // namespace game::MoveMode
