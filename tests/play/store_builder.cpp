/*
 * Spends the store's money and hearts on building, for a player that nobody steers. BuildSomething
 * goes through the wishes in their order and stops at the first thing done: a row built, a floor
 * opened, an expansion ordered or a cheaper shop replaced; the caller asks again for more. Sites
 * and prices come from FloorPlan, while purchases, stairs and walkways go through the game's own
 * commands and screens. Those can leave windows open, so the steps that use them end with
 * BackToStore before the next begins.
 */
#include "tests/play/store_builder.h"

#include "game/core/data/all_data.h"
#include "game/screens/main/build_mode.h"
#include "game/screens/main/route_mode.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/demolition.h"
#include "game/store/placement.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"

namespace play {
namespace {

using namespace game;
using FloorPlan::kStairColumn;

constexpr int kUp = GorraxShopData::ID_EXPAND_GROUND;
constexpr int kSideways = GorraxShopData::ID_EXPAND_HOUSENUMBER;
constexpr int kDown = GorraxShopData::ID_EXPAND_UNDERGROUND;

constexpr int kMonthsOfSaving = 4;  // what takes longer holds nothing else up
constexpr int kLeisureShare = 4;    // a quarter of the money
// Divides the row's least price, not the money: that part is kept back while room is made.
constexpr int kRoomShare = 2;

// Next month's upkeep stays in the till.
int64_t Spendable() { return App().GetMoney() - Store().depart_upkeep; }

// With 1000 to spend and a tenant income of 500 a month, a price of 3000 is within reach and 3001
// is not.
bool IsWithinReach(int price) {
  return price <=
         Spendable() + kMonthsOfSaving * Store().GetMonthIncome(PlayerData::REPORT_TENANT, 1);
}

// The first floor that the stairs do not reach, going up (1) or down (-1). It may lie outside.
int NextClosedFloor(int step) {
  int floor = OFF_GFLOOR;
  while (FloorPlan::IsOpen(floor)) floor += step;
  return floor;
}

// A floor named by the wish decides; without one, the first model of the row does.
bool NeedsBasement(const Wish& wish) {
  if (wish.floor) return *wish.floor < OFF_GFLOOR;
  return wish.row.front()->Check(ChipModelData::FLAG_BUILD_ONLY_UNDERG);
}

// The shop must be strictly cheaper than the wanted one, so two shops of equal cost can never
// replace each other in turn.
bool CanGiveWay(const TenantData& shop, const ChipModelData& wanted) {
  const ChipModelData& model = shop.Model();
  const bool leavesRoom = model.size_yoko_ >= wanted.size_yoko_ && model.size_tate_ == 1;
  return wanted.type_ == ChipModelData::TYPE_TENANT && wanted.size_tate_ == 1 && leavesRoom &&
         model.build_cost_ < wanted.build_cost_ && shop.flg_spFloor == 0;
}

// The order matters, since MakeRoomFor takes the first way that works. Where the wished floor is
// already open, another floor would not help, so only more width is left.
std::vector<int> WaysToMakeRoom(const Wish& wish) {
  const bool atStreet = wish.row.front()->id_ == ChipModelData::ID_BUILDING_SHIP;
  if (atStreet || (wish.floor && FloorPlan::IsOpen(*wish.floor))) return {kSideways};
  if (NeedsBasement(wish)) return {kDown};
  if (wish.floor) return {kUp};
  return {kUp, kDown, kSideways};
}

}  // namespace

// The price of one more unit of the kind, while the contractor is known and the rank allows it.
std::optional<int> ExpansionPrice(const GorraxShopData& offer) {
  // The offer is priced one unit at a time, which matches the single press of the plus button in
  // Expand.
  constexpr int kOneUnit = 1;
  const ExpansionSize size = StoreCommands::ExpansionSizeOf(offer.id_);
  if (!Store().menu_find[MenuData::ID_GORRAX] || size.current >= size.allowed) return std::nullopt;
  return StoreCommands::ExpansionPrice(offer.id_, kOneUnit);
}

bool StoreBuilder::BuildSomething() {
  // Below zero when the upkeep is more than the till holds; a wish with a price is then passed
  // over.
  int64_t money = Spendable();
  int hearts = App().GetHeart();
  for (const Wish& wish : ListWishes()) {
    // Read without a check, so each row in the wish list must have an answer here.
    const int heartsNeeded = *HeartsNeeded(wish.row);
    if (heartsNeeded > hearts) {
      // Saves the hearts for the urgent wish. If it needs 30 and 20 are there, a later wish for 10
      // is passed over too, but one that needs none can still be built.
      if (wish.isUrgent) hearts = 0;
      continue;
    }
    const int leastPrice = FloorPlan::PriceAt(wish.row, OFF_GFLOOR);
    if (leastPrice > money) {
      // Ends the whole round, so that later, cheaper wishes do not eat up the savings.
      if (wish.isUrgent && IsWithinReach(leastPrice)) return false;
      continue;
    }
    // The check above used the ground floor's price; the site found may cost more, so it is priced
    // again before building. If it is too dear there, the next wish has its turn.
    const std::optional<Address> site = FloorPlan::FindSite(wish.row, wish.floor);
    if (!site) {
      // Half of the row's least price stays in hand: with 10000 and a row from 4000, up to 8000
      // may go into room.
      if (MakeRoomFor(wish, money - leastPrice / kRoomShare)) return true;
      if (wish.isUrgent && ReplaceAShop(wish, money)) return true;
    } else if (FloorPlan::PriceAt(wish.row, site->y) <= money) {
      Build(wish.row, *site);
      return true;
    }
  }
  return false;
}

// The site moves right by each model's width: widths 2 and 3 from column 10 stand at columns 10
// and 12.
void StoreBuilder::Build(const FloorPlan::Row& row, Address site) {
  for (const ChipModelData* model : row) {
    if (!HasCopy(*model)) Buy(*model);
    Place(*model, site);
    site.x += model->size_yoko_;
  }
}

// The notice hands the copy over as it closes. The wish list wants only what the hearts pay for.
void StoreBuilder::Buy(const ChipModelData& model) {
  constexpr int kOneCopy = 1;
  static_cast<void>(StoreCommands::BuyShopCopies(model.id_, kOneCopy));
  windows_.Open(Screens::TenantGained(model.id_));
  windows_.BackToStore();
}

// The build mode must be entered before the attempt and left after it. Nothing is returned, so a
// caller that depends on the result has to look for itself, as OpenFloor does.
void StoreBuilder::Place(const ChipModelData& model, Address origin) {
  SelectForm& screen = App().frmSelect();
  screen.changeState(MainState::BUILD, model.id_);
  BuildMode::TryToBuild(screen, origin);
  screen.LeaveMode();
  windows_.BackToStore();
}

void StoreBuilder::Lay(ChipModelData& route, Address cell) {
  // The plan lays walkways only where they fit and are paid for.
  const int price = Placement::GetBuildRoadCost(route, cell, cell);
  static_cast<void>(StoreCommands::LayRoute(route, cell, cell, price));
  // This way does not pass through the build mode of Place, so the picture is refreshed here.
  MainScreen::UpdateStaticRender();
}

// Opening a floor is tried for all ways before any expansion is ordered. For up, down and sideways
// that means: open above, open below, then order up, down, sideways, ending at the first success.
bool StoreBuilder::MakeRoomFor(const Wish& wish, int64_t budget) {
  const std::vector<int> ways = WaysToMakeRoom(wish);
  const auto openFloor = [&](int way) {
    return way != kSideways && OpenFloor(NextClosedFloor(way == kUp ? 1 : -1), budget);
  };
  if (std::ranges::any_of(ways, openFloor)) return true;
  return std::ranges::any_of(ways, [&](int way) { return Expand(way, budget); });
}

// Only when the store cannot grow at all. The cheapest shop that leaves enough room gives way.
bool StoreBuilder::ReplaceAShop(const Wish& wish, int64_t budget) {
  const ChipModelData& wanted = *wish.row.front();
  const auto canGrow = [](const GorraxShopData& offer) {
    return ExpansionPrice(offer).has_value();
  };
  if (wish.row.size() > 1 || std::ranges::any_of(Data::gorraxShopData(), canGrow)) return false;

  Vector<TenantDataPtr> shops = Store().tenantData_v;
  shops.RemoveIf([&](const TenantDataPtr& shop) {
    // Priced at the floor of the shop that would go, since the new one takes its place there.
    return !CanGiveWay(*shop, wanted) || FloorPlan::PriceAt(wish.row, shop->parent->floor) > budget;
  });
  // The minimum of an empty range is undefined, so this must come before it.
  if (shops.IsEmpty()) return false;
  const auto worth = [](const TenantDataPtr& shop) { return shop->Model().build_cost_; };
  const Tenant& origin = *std::ranges::min(shops, {}, worth)->parent;
  // Noted before the removal, since origin refers to the shop that is about to go.
  const Address site{origin.house_number, origin.floor};
  StoreCommands::Remove(Demolition::TENANT, site);
  Demolition::SettleFloor(site.y);
  windows_.BackToStore();
  Build(wish.row, site);
  return true;
}

bool StoreBuilder::OpenFloor(int floor, int64_t budget) {
  ChipModelData& walkway = Data::chipModelData()[ChipModelData::ID_BUILDING_ROUTE];
  ChipModelData& stair = Data::chipModelData()[ChipModelData::ID_BUILDING_STAIR];
  const Address landing{kStairColumn, floor};
  // The walkway is counted even if it is already built, so the budget may refuse slightly too
  // early but is not overrun by it.
  if (!IsInStore(landing) || FloorPlan::PriceAt({&walkway, &stair}, floor) > budget) return false;
  if (!IsBuilt(landing)) Lay(walkway, landing);
  // A stair is placed by its lower end. To open the second floor above ground it starts on the
  // first above; to open the second below, it starts on that floor itself.
  Place(stair, {kStairColumn, floor > OFF_GFLOOR ? floor - 1 : floor});
  if (!FloorPlan::IsOpen(floor)) throw Failure("new stairs do not reach their floor");
  return true;
}

// A new floor is ordered only when the last one is in use.
bool StoreBuilder::Expand(int direction, int64_t budget) {
  const std::optional<int> price = ExpansionPrice(Data::gorraxShopData()[direction]);
  if (!price || *price > budget) return false;
  // Means nothing for kSideways, where the next check does not get as far as using it.
  const int step = direction == kUp ? 1 : -1;
  if (direction != kSideways && IsInStore({kStairColumn, NextClosedFloor(step)})) return false;
  windows_.Open(Screens::Contractor(/*shortCut=*/true));
  // The direction is the index of the offer and also the distance from the first plus key, so the
  // ids and the keys must keep the same order.
  windows_.ClickButton(CUSTOM_KEY_ID::GORRAX_PLUS + direction);
  windows_.ClickButton(Key::USER1);
  windows_.SayYes();
  windows_.BackToStore();
  return true;
}

// From the street outwards, so that each cell joins a shaft.
void StoreBuilder::ExtendElevators() {
  ChipModelData& elevator = Data::chipModelData()[ChipModelData::ID_BUILDING_ELEVATOR];
  if (!HasCopy(elevator)) return;
  for (const int x : FloorPlan::kShaftColumns) {
    for (const int step : {1, -1}) {
      for (Address cell{x, OFF_GFLOOR}; FloorPlan::IsOpen(cell.y); cell.y += step) {
        if (Building().At(cell).elevator) continue;
        // Asked anew for each cell, as each one laid lowers the money. The first that is too dear
        // ends the work for all shafts, not just this one.
        if (Placement::GetTenantCost(elevator, cell.y) > Spendable() / kLeisureShare) return;
        if (Placement::ChPutRoute(elevator, cell, cell, /*message=*/false)) Lay(elevator, cell);
      }
    }
  }
}

// Each step may take a quarter of what is left by then: of 8000 the first may use 2000, and the
// next 1500 of the remaining 6000. One call can do several of them.
void StoreBuilder::GrowAtLeisure() {
  for (const int step : {1, -1}) OpenFloor(NextClosedFloor(step), Spendable() / kLeisureShare);
  for (const int way : {kUp, kDown, kSideways}) Expand(way, Spendable() / kLeisureShare);
}

}  // namespace play
