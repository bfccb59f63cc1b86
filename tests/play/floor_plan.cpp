/*
 * Finds where a row of models can stand and what it costs there. FindSite goes through the cells
 * of the store, ranks their floors with Score and asks Fits whether the whole row has room beside
 * a walkable cell. The answers follow the building as it stands, so they hold only until something
 * is built or removed.
 */
#include "tests/play/floor_plan.h"

#include "game/core/data/all_data.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/cells.h"
#include "game/store/floor_bonus.h"
#include "game/store/placement.h"
#include "game/store/shortcuts.h"

namespace play::FloorPlan {
namespace {

using namespace game;

// Outweighs distance: a floor liked once and three away from the street scores 30 - 3 = 27, the
// ground floor without a liking 0.
constexpr int kFavouriteFloorScore = 30;

bool IsOnFoot(Address at) {
  return IsBuilt(at) && Building().At(at).IsWalkable() && Building().At(at).ch_movingGround;
}

// The pier is long, and can only lie at the street.
bool IsKeptForPier(Address at) {
  return at.y == OFF_GFLOOR && at.x > kShaftColumns[1] &&
         AppData::GetTotalBuildable(ChipModelData::ID_BUILDING_SHIP) > 0;
}

// Nobody walks through the upper part of a tall model, so that must not replace a walkway.
bool MayCover(const ChipModelData& model, Address origin, Address cell) {
  if (std::ranges::count(kShaftColumns, cell.x) > 0 || !IsOpen(cell.y)) return false;
  if (model.size_tate_ > 1 && cell.x == kStairColumn) return false;
  if (cell.y > origin.y && IsBuilt(cell)) return false;
  return model.id_ == ChipModelData::ID_BUILDING_SHIP || !IsKeptForPier(cell);
}

// Places the models in thought from left to right: from x = 10, widths 2 and 1 put them at 10 and
// 12.
bool Fits(const Row& row, Address site) {
  Address origin = site;
  for (const ChipModelData* model : row) {
    if (!Placement::ChPutTenant(*model, origin, /*message=*/false)) return false;
    const auto mayCover = [&](Address cell) { return MayCover(*model, origin, cell); };
    if (!std::ranges::all_of(CellsOf(Footprint(*model, origin)), mayCover)) return false;
    origin.x += model->size_yoko_;
  }
  // By now origin.x is the first cell past the row.
  return std::ranges::any_of(CellsOf({site.y, site.y, site.x - 1, origin.x}), IsOnFoot);
}

// Favourite floors first, then those near the street.
int Score(const Row& row, int floor) {
  int score = -std::abs(floor - OFF_GFLOOR);
  for (const ChipModelData* model : row) {
    score += kFavouriteFloorScore * FloorBonus::TimesLiked(*model, floor);
  }
  return score;
}

}  // namespace

bool IsOpen(int floor) { return IsOnFoot({kStairColumn, floor}); }

std::optional<Address> FindSite(const Row& row, std::optional<int> floor) {
  std::optional<Address> best;
  for (const Address site : CellsOf(TenantMap::GetSetSpaceAddress())) {
    if (floor && site.y != *floor) continue;
    // On equal scores the site found first stays, and the costlier Fits is skipped.
    if (best && Score(row, site.y) <= Score(row, best->y)) continue;
    if (Fits(row, site)) best = site;
  }
  return best;
}

int PriceAt(const Row& row, int floor) {
  int price = 0;
  for (const ChipModelData* model : row) price += Placement::GetTenantCost(*model, floor);
  return price;
}

}  // namespace play::FloorPlan
