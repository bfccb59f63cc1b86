#include "game/screens/main/hinted_place.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "framework/language/language.h"
#include "framework/media/typesetter.h"
#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/store/cells.h"
#include "game/store/placement.h"
#include "game/store/script_event.h"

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
  // Where the side that the hint names is full, the side of `beside` on which the nearest free
  // spot lies, which the hint's words then name.
  Place detour = Place::NONE;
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

// How near a spot lies to the shops that the hint names, the lesser first: on their floor, then
// on the floor above, which their stairs lead to, then below; then by the cells between.
struct DetourRank {
  int floors = 0;
  bool below = false;
  int cellsBetween = 0;
  SpotRank seen;

  auto operator<=>(const DetourRank&) const = default;
};

DetourRank DetourRankOf(const ChipModelData& model, Address spot, const Tenant& anchor) {
  const int anchorRight = anchor.house_number + anchor.size_yoko[Tenant::ID_TENANT] - 1;
  const int gapLeft = anchor.house_number - (spot.x + model.size_yoko_);
  const int gapRight = spot.x - (anchorRight + 1);
  return {.floors = std::abs(spot.y - anchor.floor),
          .below = spot.y < anchor.floor,
          .cellsBetween = std::max({gapLeft, gapRight, 0}),
          .seen = RankOf(spot)};
}

// The shop beside which the spot can be named, or none where it touches no shop but a copy of the
// hint's own, which would read as a call for a second one. A copy of the shop that the hint names
// is named first, then the shop on the side that faces those the hint names.
std::optional<Spot> NamedByTheShopBeside(const ChipModelData& model, const TutorialData& hint,
                                         Address at, const Tenant& anchor) {
  const auto nameable = [&](Address cell) -> const Tenant* {
    const Tenant* shop = ShopIn(cell);
    return shop && shop->chip_tenantId != hint.placedModel_ ? shop : nullptr;
  };
  const Spot onTheLeft{at, nameable({at.x - 1, at.y}), Place::RIGHT_OF};
  const Spot onTheRight{at, nameable({at.x + model.size_yoko_, at.y}), Place::LEFT_OF};
  const bool rightOfTheAnchor = at.x > anchor.house_number;
  const Spot& facing = rightOfTheAnchor ? onTheLeft : onTheRight;
  const Spot& away = rightOfTheAnchor ? onTheRight : onTheLeft;
  for (const Spot* spot : {&facing, &away}) {
    if (spot->beside && spot->beside->chip_tenantId == hint.placeAnchor_) return *spot;
  }
  for (const Spot* spot : {&facing, &away}) {
    if (spot->beside) return *spot;
  }
  return std::nullopt;
}

// Where every shop of the kind that the hint names has its side filled with shops to the floor's
// end, the hint means the nearest spot that takes the model and that shoppers reach, as long as a
// shop beside it names it plainly.
std::optional<Spot> Detour(const ChipModelData& model, const TutorialData& hint) {
  if (hint.place_ != Place::LEFT_OF && hint.place_ != Place::RIGHT_OF) return std::nullopt;
  const std::vector<Address> anchors = OriginsOf(hint.placeAnchor_);
  std::optional<Spot> best;
  DetourRank bestRank;
  for (const Address at : CellsOf(TenantMap::GetSetSpaceAddress())) {
    if (anchors.empty() || !Holds(model, at)) continue;
    for (const Address anchorAt : anchors) {
      const Tenant& anchor = Building().At(anchorAt);
      const DetourRank rank = DetourRankOf(model, at, anchor);
      if (best && !(rank < bestRank)) continue;
      const std::optional<Spot> named = NamedByTheShopBeside(model, hint, at, anchor);
      if (!named) continue;
      best = named;
      bestRank = rank;
    }
  }
  return best;
}

// The spot that the hint means: the likeliest of those that its words name, or else the nearest
// spot past a side that is full.
std::optional<Spot> Meant(const ChipModelData& model, const TutorialData& hint) {
  if (const std::optional<Spot> spot = Likeliest(model, Named(model, hint))) return spot;
  return Detour(model, hint);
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
    const Spots named = Named(hinted, hint);
    for (const Spot& spot : named) places.push_back(CellsUnder(hinted, spot.at));
    if (Likeliest(hinted, named)) continue;
    if (const std::optional<Spot> detour = Detour(hinted, hint)) {
      places.push_back(CellsUnder(hinted, detour->at));
    }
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
    if (const std::optional<Spot> spot = Meant(model, hint)) return spot->at;
  }
  return std::nullopt;
}

std::optional<Spot> MeantBy(const TutorialData& hint) {
  if (hint.placedModel_ < 0) return std::nullopt;
  const ChipModelData& model = Data::chipModelData()[hint.placedModel_];
  return Meant(model, hint);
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

std::optional<int> PlaceWordsStart(const String& words) {
  for (const String& separator : {String("→"), String(": ")}) {
    const int at = words.LastIndexOf(separator);
    if (at >= 0) return at + separator.Length();
  }
  return std::nullopt;
}

namespace {

// The hint's words with the place of a detour in place of the one that it names. A hint that is
// done keeps the words it had: the spot past its own new shop is no place it asks for.
std::optional<String> DetourWords(const TutorialData& hint, const Spot& spot) {
  const bool done =
      hint.tutorialState_ == TutorialData::COMPLETE || ScriptEvent::CheckTerm(hint.endScript_);
  const std::optional<int> placeStart = PlaceWordsStart(hint.text_);
  if (done || !placeStart) return std::nullopt;
  const String& beside = Data::chipModelData()[spot.beside->chip_tenantId].name_;
  const String place = spot.detour == Place::LEFT_OF ? Language::LT("<0>の左", beside)
                                                     : Language::LT("<0>の右", beside);
  // A bar's words stay on one line, as the table's hints are written: no mark where one may end.
  const String unmarked = place.Replace(String(fw::Typesetter::kPhraseMark, 1), "");
  return hint.text_.Substring(0, *placeStart) + unmarked;
}

}  // namespace

std::optional<String> Words(const TutorialData& hint) {
  const std::optional<Spot> spot = MeantBy(hint);
  if (!spot) return std::nullopt;
  if (spot->detour != Place::NONE) return DetourWords(hint, *spot);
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
