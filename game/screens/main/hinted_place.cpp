#include "game/screens/main/hinted_place.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/store/cells.h"
#include "game/store/placement.h"

namespace game::HintedPlace {
namespace {

using Place = TutorialData::Place;

// The origins of the shops of that model, from the lowest floor and the left.
std::vector<Address> OriginsOf(int modelId) {
  std::vector<Address> origins;
  for (const Address cell : CellsOf(TenantMap::GetSetSpaceAddress())) {
    const Tenant& tenant = Building().At(cell);
    if (tenant.chip_tenantId == modelId && tenant.IsOrigin()) origins.push_back(cell);
  }
  return origins;
}

// A spot that a hint's words may mean, and the shop beside which it lies, or none for a place not
// named by a shop.
struct Spot {
  Address at;
  const Tenant* beside = nullptr;  // the origin of that shop
};
using Spots = std::vector<Spot>;

// The spot on that side of the shop whose cells start at `origin` and run `width` cells.
Address NextTo(const ChipModelData& model, Place side, Address origin, int width) {
  const int x = side == Place::LEFT_OF ? origin.x - model.size_yoko_ : origin.x + width;
  return {x, origin.y};
}

// The cell of the spot that touches the shop beside which it lies.
Address TouchingCell(const ChipModelData& model, Place side, Address spot) {
  return side == Place::LEFT_OF ? Address{spot.x + model.size_yoko_ - 1, spot.y} : spot;
}

// The origin of the shop that fills the cell, or null where none does.
const Tenant* ShopIn(Address cell) {
  if (!cell.InGrid() || !IsInStore(cell)) return nullptr;
  const Tenant* origin = OriginAt(cell);
  const bool isShop = origin && origin->flg_exist && origin->chip_tenant &&
                      origin->chip_tenantId != ChipModelData::ID_BUILDING_ROUTE;
  return isShop ? origin : nullptr;
}

// The spot beside the shop at `anchor`, on the hint's side. Where another shop stands there
// already, the hint means the first spot past it and the shops beside it on that side of the same
// floor, which it then names by the shop that it lies beside.
Spot FreeBeside(const ChipModelData& model, Place side, const Tenant& anchor) {
  const Tenant* beside = &anchor;
  Spot spot;
  while (true) {
    const Address origin{beside->house_number, anchor.floor};
    spot = {NextTo(model, side, origin, beside->size_yoko[Tenant::ID_TENANT]), beside};
    if (!spot.at.InGrid() || Placement::ChPutTenant(model, spot.at, false)) return spot;
    const Tenant* taker = ShopIn(TouchingCell(model, side, spot.at));
    if (!taker || taker == beside) return spot;
    beside = taker;
  }
}

// One spot beside each shop of the model that the hint names.
Spots BesideModel(const ChipModelData& model, const TutorialData& hint) {
  Spots spots;
  for (const Address anchor : OriginsOf(hint.placeAnchor_)) {
    spots.push_back(FreeBeside(model, hint.place_, Building().At(anchor)));
  }
  return spots;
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

Spots AsSpots(const std::optional<Address>& spot) { return spot ? Spots{{.at = *spot}} : Spots{}; }

// The spots that the hint's words may mean: one beside each shop that it names.
Spots Named(const ChipModelData& model, const TutorialData& hint) {
  switch (hint.place_) {
    case Place::LEFT_OF:
    case Place::RIGHT_OF:
      return BesideModel(model, hint);
    case Place::LEFT_STAIRS:
    case Place::RIGHT_STAIRS:
      return AsSpots(OnStairs(hint.place_));
    case Place::LEFT_END:
    case Place::RIGHT_END:
      return AsSpots(AtFloorEnd(model, hint));
    case Place::NONE:
      break;
  }
  return {};
}

// Where the store has several shops that the hint names, the player reads it by the one that they
// see first: the one nearest the ground floor, then the leftmost. A spot that shoppers would not
// walk to is never meant: a shop there would trade with nobody.
struct SpotRank {
  int floorsFromTheGround = 0;
  int x = 0;

  auto operator<=>(const SpotRank&) const = default;
};

SpotRank RankOf(Address spot) {
  return {.floorsFromTheGround = std::abs(spot.y - OFF_GFLOOR), .x = spot.x};
}

bool Holds(const ChipModelData& model, Address spot) {
  return spot.InGrid() && Placement::ChPutTenant(model, spot, false) &&
         Building().WouldBeReachedOnFoot(spot, model.size_yoko_);
}

std::optional<Spot> Likeliest(const ChipModelData& model, const Spots& spots) {
  std::optional<Spot> best;
  for (const Spot& spot : spots) {
    if (!Holds(model, spot.at)) continue;
    if (!best || RankOf(spot.at) < RankOf(best->at)) best = spot;
  }
  return best;
}

// The cells of what the hint names its place by: every copy of the model beside which, or the
// stairs; a floor's end is named by nothing built.
std::vector<Address> LandmarkCells(const TutorialData& hint) {
  int landmark = -1;
  switch (hint.place_) {
    case Place::LEFT_OF:
    case Place::RIGHT_OF:
      landmark = hint.placeAnchor_;
      break;
    case Place::LEFT_STAIRS:
    case Place::RIGHT_STAIRS:
      landmark = ChipModelData::ID_BUILDING_STAIR;
      break;
    case Place::LEFT_END:
    case Place::RIGHT_END:
    case Place::NONE:
      return {};
  }
  std::vector<Address> cells;
  for (const Address at : CellsOf(TenantMap::GetSetSpaceAddress())) {
    const Tenant& cell = Building().At(at);
    const bool isLandmark = cell.chip_tenantId == landmark || cell.chip_stepId == landmark;
    if (cell.flg_exist && isLandmark) cells.push_back(at);
  }
  return cells;
}

fw::BoxI CellsUnder(const ChipModelData& model, Address origin) {
  return {origin.x, origin.y, model.size_yoko_, model.size_tate_};
}

bool Overlap(const fw::BoxI& a, const fw::BoxI& b) {
  const bool across = a.x < b.x + b.width && b.x < a.x + a.width;
  const bool upAndDown = a.y < b.y + b.height && b.y < a.y + a.height;
  return across && upAndDown;
}

}  // namespace

std::vector<fw::BoxI> KeptForOtherHints(const ChipModelData& model) {
  std::vector<fw::BoxI> places;
  for (const TutorialData& hint : Data::tutorialData()) {
    const bool toBeDone = hint.tutorialState_ != TutorialData::COMPLETE;
    if (!toBeDone || hint.placedModel_ < 0 || hint.placedModel_ == model.id_) continue;
    const ChipModelData& hinted = Data::chipModelData()[hint.placedModel_];
    for (const Spot& spot : Named(hinted, hint)) places.push_back(CellsUnder(hinted, spot.at));
  }
  return places;
}

bool StandsOn(const ChipModelData& model, Address origin, const std::vector<fw::BoxI>& places) {
  const fw::BoxI cells = CellsUnder(model, origin);
  return std::ranges::any_of(places, [&](const fw::BoxI& place) { return Overlap(cells, place); });
}

namespace {

std::optional<Address> NamedByAHintIn(const ChipModelData& model, int state) {
  for (const TutorialData& hint : Data::tutorialData()) {
    if (hint.tutorialState_ != state || hint.placedModel_ != model.id_) continue;
    if (const std::optional<Spot> spot = Likeliest(model, Named(model, hint))) return spot->at;
  }
  return std::nullopt;
}

std::optional<Spot> MeantBy(const TutorialData& hint) {
  if (hint.placedModel_ < 0) return std::nullopt;
  const ChipModelData& model = Data::chipModelData()[hint.placedModel_];
  return Likeliest(model, Named(model, hint));
}

// The shop, built beside the one that the hint names, beside which the spot that it means lies.
const Tenant* PassedShop(const TutorialData& hint, const std::optional<Spot>& spot) {
  const bool passed = spot && spot->beside && spot->beside->chip_tenantId != hint.placeAnchor_;
  return passed ? spot->beside : nullptr;
}

// A copy of the hint's own model standing where it points is what the hint asked for: the spot
// past it would be the place of a second copy, which the hint never asks for.
bool PassesItsOwnShop(const TutorialData& hint, const Tenant* passed) {
  return passed != nullptr && passed->chip_tenantId == hint.placedModel_;
}

}  // namespace

// A shop built before its hint comes, for a letter that asks for it, goes where that hint will put
// it: later hints name places beside it.
std::optional<Address> For(const ChipModelData& model) {
  if (const auto spot = NamedByAHintIn(model, TutorialData::EXCUTING)) return spot;
  return NamedByAHintIn(model, TutorialData::NOT_EXECUTE);
}

std::vector<Address> PointedAt(const TutorialData& hint) {
  if (hint.placedModel_ < 0) return {};
  std::vector<Address> cells = LandmarkCells(hint);
  if (const Tenant* passed = PassedShop(hint, MeantBy(hint))) {
    std::ranges::copy(CellsOf(Footprint(*passed)), std::back_inserter(cells));
  }
  const ChipModelData& model = Data::chipModelData()[hint.placedModel_];
  if (const std::optional<Address> spot = For(model)) {
    std::ranges::copy(CellsOf(Footprint(model, *spot)), std::back_inserter(cells));
  }
  return cells;
}

std::optional<String> Words(const TutorialData& hint) {
  const std::optional<Spot> spot = MeantBy(hint);
  if (!spot) return std::nullopt;
  const Tenant* passed = PassedShop(hint, spot);
  if (!passed) return hint.text_;
  if (PassesItsOwnShop(hint, passed)) return std::nullopt;
  const String& named = Data::chipModelData()[hint.placeAnchor_].name_;
  const int at = hint.text_.LastIndexOf(named);
  if (at < 0) return hint.text_;
  const String& passedName = Data::chipModelData()[passed->chip_tenantId].name_;
  return hint.text_.Substring(0, at) + passedName + hint.text_.Substring(at + named.Length());
}

}  // namespace game::HintedPlace
