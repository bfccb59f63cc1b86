#pragma once

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class ChipModelData;
class SelectForm;
class Tenant;
}  // namespace game

// The icons and labels around a model that is being placed with its origin in `cell`.
namespace game::BuildLabels {

// Where the icon that confirms the place can be tapped, a little wider than the icon.
BoxI CheckCursorBox(const SelectForm& screen, const Tenant& cell);
BoxI CheckCursorBox(const ChipModelData& model, const Tenant& cell);
// The icon that confirms the place, or says no.
void DrawCheckCursor(Graphics& g, SelectForm& screen, const Tenant& cell);
// Red when the money is not enough.
void DrawBuildPrice(Graphics& g, SelectForm& screen, const Tenant& cell, int cost);
// The floor's name, and whether a shop likes it there.
void DrawBuildInfo(Graphics& g, SelectForm& screen, const ChipModelData& model, const Tenant& cell);
// In debug builds, arrows that fade while the finger is held down.
void DrawTouchArrow(Graphics& g, const SelectForm& screen, const Tenant& cell);

}  // namespace game::BuildLabels
