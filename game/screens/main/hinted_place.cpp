#include "game/screens/main/hinted_place.h"

#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/store/cells.h"
#include "game/store/placement.h"

namespace game::HintedPlace {
namespace {

using Place = TutorialData::Place;

// The origin of the first shop of that model, from the lowest floor and the left.
std::optional<Address> OriginOf(int modelId) {
  for (const Address cell : CellsOf(TenantMap::GetSetSpaceAddress())) {
    const Tenant& tenant = Building().At(cell);
    if (tenant.chip_tenantId == modelId && tenant.IsOrigin()) return cell;
  }
  return std::nullopt;
}

std::optional<Address> BesideModel(const ChipModelData& model, const TutorialData& hint) {
  const std::optional<Address> anchor = OriginOf(hint.placeAnchor_);
  if (!anchor) return std::nullopt;
  if (hint.place_ == Place::LEFT_OF) return Address{anchor->x - model.size_yoko_, anchor->y};
  const int anchorWidth = Data::chipModelData()[hint.placeAnchor_].size_yoko_;
  return Address{anchor->x + anchorWidth, anchor->y};
}

// The foot of the stairs furthest to that side on the ground floor.
std::optional<Address> OnStairs(Place side) {
  const CellArea store = TenantMap::GetSetSpaceAddress();
  std::optional<Address> furthest;
  for (int x = store.first; x <= store.last; ++x) {
    const Tenant& cell = Building().At({x, OFF_GFLOOR});
    if (cell.chip_stepId != ChipModelData::ID_BUILDING_STAIR || !cell.IsOrigin(Tenant::ID_STEP)) {
      continue;
    }
    furthest = Address{x, OFF_GFLOOR};
    if (side == Place::LEFT_STAIRS) return furthest;
  }
  return furthest;
}

// The spot furthest to that end of the floor that can take the model: a floor's end is where its
// building ends, which need not be the lot's. Floors are counted as the player reads them: 1F is
// the ground floor.
std::optional<Address> AtFloorEnd(const ChipModelData& model, const TutorialData& hint) {
  const CellArea store = TenantMap::GetSetSpaceAddress();
  const int floor = OFF_GFLOOR + hint.placeAnchor_ - 1;
  if (floor < store.bottom || floor > store.top) return std::nullopt;
  const bool fromTheLeft = hint.place_ == Place::LEFT_END;
  const int step = fromTheLeft ? 1 : -1;
  const int lastOrigin = store.last - model.size_yoko_ + 1;
  for (int x = fromTheLeft ? store.first : lastOrigin; x >= store.first && x <= lastOrigin;
       x += step) {
    if (Placement::ChPutTenant(model, {x, floor}, false)) return Address{x, floor};
  }
  return std::nullopt;
}

std::optional<Address> Named(const ChipModelData& model, const TutorialData& hint) {
  switch (hint.place_) {
    case Place::LEFT_OF:
    case Place::RIGHT_OF:
      return BesideModel(model, hint);
    case Place::LEFT_STAIRS:
    case Place::RIGHT_STAIRS:
      return OnStairs(hint.place_);
    case Place::LEFT_END:
    case Place::RIGHT_END:
      return AtFloorEnd(model, hint);
    case Place::NONE:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Address> For(const ChipModelData& model) {
  for (const TutorialData& hint : Data::tutorialData()) {
    const bool inProgress = hint.tutorialState_ == TutorialData::EXCUTING;
    if (!inProgress || hint.placedModel_ != model.id_) continue;
    const std::optional<Address> origin = Named(model, hint);
    if (origin && origin->InGrid() && Placement::ChPutTenant(model, *origin, false)) return origin;
  }
  return std::nullopt;
}

}  // namespace game::HintedPlace
