// The commands by which the store grows: more copies of a shop, more room from the contractor, and
// the next rank. Each works out its own price from the tables and the store's size.

#include <algorithm>

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/gorrax_shop_data.h"
#include "game/store/define.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"

namespace game {
namespace {

constexpr int kBlocksPerStep = 2;  // the store widens by a block on each side

// Each kind's own rule for what may be ordered: none below zero, and none past the rank's size.
bool FitsTheRank(const ExpansionUnits& units) {
  for (int kind = 0; kind < units.Length(); ++kind) {
    const ExpansionSize size = StoreCommands::ExpansionSizeOf(kind);
    if (units[kind] < 0 || size.current + units[kind] > size.allowed) return false;
  }
  return true;
}

bool OrdersAnything(const ExpansionUnits& units) {
  return std::ranges::any_of(units, [](int unitsOfKind) { return unitsOfKind > 0; });
}

}  // namespace

int StoreCommands::ShopCopiesPrice(int modelId, int copies) {
  return copies * Data::chipModelData()[modelId].buy_price_;
}

CommandResult StoreCommands::BuyShopCopies(int modelId, int copies) {
  if (copies < 1) return CommandResult::Refused(Refusal::NOTHING_ORDERED);
  if (copies > Data::chipModelData()[modelId].GetBuyableNum()) {
    return CommandResult::Refused(Refusal::BUILD_LIMIT);
  }
  CommandResult paid = Pay(Price::Hearts(ShopCopiesPrice(modelId, copies)));
  if (paid.WasDone()) Store().OweTenantCopies(modelId, copies);
  return paid;
}

ExpansionSize StoreCommands::ExpansionSizeOf(int kind) {
  const PlayerData& store = Store();
  switch (kind) {
    case GorraxShopData::ID_EXPAND_GROUND:
      return {Define::FIRST_FNUM, PlayerData::now_FNum, store.GetCurrentMaxGroundFloor(),
              Define::GROUND_MAX_FLOOR};
    case GorraxShopData::ID_EXPAND_HOUSENUMBER:
      return {Define::FIRST_HNNUM / kBlocksPerStep, PlayerData::now_HNNum / kBlocksPerStep,
              store.GetCurrentMaxHouseNumber(), Define::HOUSENUMBER_MAX / kBlocksPerStep};
    case GorraxShopData::ID_EXPAND_UNDERGROUND:
      return {Define::FIRST_BFNUM, PlayerData::now_BFNum, store.GetCurrentMaxUndergroundFloor(),
              Define::UNDERGROUND_MAX_FLOOR};
    default:
      return {};
  }
}

// A step from a size costs the record's main cost, and its addition once for each unit by which
// that size exceeds a new store's.
int StoreCommands::ExpansionPrice(int kind, int units) {
  const GorraxShopData* offer = Data::gorraxShopData().Find(kind);
  if (!offer) return 0;
  const ExpansionSize size = ExpansionSizeOf(kind);
  int price = 0;
  for (int step = size.current; step < size.current + units; ++step) {
    price += offer->mainCost_ + offer->addition_ * (step - size.initial);
  }
  return price;
}

int StoreCommands::ExpansionPrice(const ExpansionUnits& units) {
  int price = 0;
  for (int kind = 0; kind < units.Length(); ++kind) price += ExpansionPrice(kind, units[kind]);
  return price;
}

CommandResult StoreCommands::OrderExpansion(const ExpansionUnits& units) {
  if (!OrdersAnything(units)) return CommandResult::Refused(Refusal::NOTHING_ORDERED);
  if (!FitsTheRank(units)) return CommandResult::Refused(Refusal::AT_TOP_LEVEL);
  CommandResult paid = Pay(Price::Money(ExpansionPrice(units), PlayerData::REPORT_ELSE));
  if (!paid.WasDone()) return paid;
  ExpansionUnits& ordered = Simulation::GetInstance().orderedExpansion();
  for (int kind = 0; kind < units.Length(); ++kind) ordered[kind] += units[kind];
  return paid;
}

int StoreCommands::RankUpConditionsUnmet() {
  return static_cast<int>(std::ranges::count(Store().flg_rup, false));
}

CommandResult StoreCommands::RankUp() {
  if (RankUpConditionsUnmet() > 0) return CommandResult::Refused(Refusal::CONDITIONS_UNMET);
  Store().DepartRankUp();
  return CommandResult::Done();
}

}  // namespace game
