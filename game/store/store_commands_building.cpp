// The commands that change the building: building, laying routes, moving, removing, and the sales
// that are started on its shops.

#include <cstdlib>
#include <set>

#include "game/building/temp_node.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/sale_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/store/cells.h"
#include "game/store/placement.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "game/store/store_commands.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// Counted in frames: sale_duration_cnt starts at two months' worth.
constexpr int kSaleTicks = 2 * CElapsedTime::MONTH_FRAME;
constexpr int kOpeningEffectTicks = 20;
constexpr int kBattlePointsPerShop = 10;

// Elevators are left out on purpose: they are laid by LayRoute, which adds their nodes itself,
// while these two types get theirs from PutUp.
bool IsStep(const ChipModelData& model) {
  return model.type_ == Tenant::TYPE_STAIR || model.type_ == Tenant::TYPE_ESCALATOR;
}

// True for vehicle stops as well, yet PutUp gives a TenantData only to TYPE_TENANT, so a true
// result does not mean that the cell has a shop record.
bool HasShop(const ChipModelData& model) {
  return model.type_ == Tenant::TYPE_TENANT || model.type_ == Tenant::TYPE_VEHICLE;
}

void ShowBuildingChanged() {
  StoreViewer::Current().Show({.kind = StoreNotice::Kind::BUILDING_CHANGED});
}

// The cell gets its record first, and both the shop's open flag and the model's in-store flag are
// set before Build_initParam runs. Only then is the record handed to the store.
void OpenShop(Tenant& origin, ChipModelData& model) {
  const auto shop = std::make_shared<TenantData>(origin);
  origin.tenantData = shop;
  shop->flag_ |= TenantData::FLG_OPEN;
  model.flag2_ |= ChipModelData::FLAG2_IN_DEPART;
  shop->Build_initParam();
  Store().SetTenantData(shop);
  Store().SetDapartData();
  Simulation::GetInstance().RequestEventScan();
}

void OpenVehicleStop(Tenant& origin, const ChipModelData& model) {
  VehicleManager& vehicles = VehicleManager::GetInstance();
  vehicles.StartVehicle(model.id_, origin.house_number, origin.floor);
  // These two models get -1 in place of a shutter count.
  const bool hasNoShutter = model.id_ == ChipModelData::ID_BUILDING_HELIPORT ||
                            model.id_ == ChipModelData::ID_BUILDING_SHIP;
  if (hasNoShutter) origin.cnt_shutter = -1;
  // FirstTime sets the bit as it tests it, so later vehicles skip the introduction.
  if (FirstTime(Store().flg_eventAct3, PlayerData::EVENT_ACT3_BUILD_VEHICLE)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_BUILD_VEHICLE);
  }
  Building().SetUnderExplain(PopupData::ID_NOT_SET_VEHICLE);
  ++vehicles.totalVehicle_;
}

// Neither checks the place nor takes money: Build must have done both before calling this.
void PutUp(ChipModelData& model, Address origin, int direction) {
  // Has to come before OpenVehicleStop, which may set a new explanation that a later reset would
  // undo.
  Building().ResetUnderExplain();
  Tenant& cell = Building().At(origin);
  cell.Build(model, origin.x, origin.y, model.size_yoko_, model.size_tate_, /*setup=*/true);

  if (IsStep(model)) TempNode::GetInstance().Build_step(model, origin.x, origin.y, direction);
  if (model.type_ == Tenant::TYPE_TENANT) OpenShop(cell, model);
  if (model.type_ == Tenant::TYPE_VEHICLE) OpenVehicleStop(cell, model);
  if (HasShop(model))
    Store().Cal_departSalePoint(PlayerData::SALEPID_BUILDTENANT, model.season_id_);

  Building().ChMoveGround();
  SpFloorData::SetFacilityBonus(origin.y, model.kind_ == ChipModelData::KIND_FACILITY);
  SpFloorData::SetActivateSpFloorData();
  // Runs last, after Build_step has added the nodes of a stair or escalator.
  TempNode::GetInstance().SetMovePathData();
}

// A moved shop keeps its record; forming a new special floor shows it to the player.
void Reopen(Tenant& origin, const TenantData& before) {
  // The new cell gets a record of its own instead of the old pointer, because a TenantData is made
  // for one origin cell.
  const auto shop = std::make_shared<TenantData>(origin);
  origin.tenantData = shop;
  shop->Build_initParam();
  // Copying after Build_initParam lets the old shop's values replace the fresh ones; the other way
  // round, a move would reset the shop. SetParamData then works from the copied values.
  TenantData::Copy(before, *shop);
  shop->SetParamData();
  Store().SetTenantData(shop);
  Store().SetDapartData();
  SpFloorData::Ch_spFloorMain(origin);
  // Cleared before the test, so that a shop which no longer qualifies does not keep the flag.
  shop->flag_ &= ~TenantData::FLG_QUALIFY_RANKING;
  if (Store().Ch_TenantRankingQualify(shop.get())) shop->flag_ |= TenantData::FLG_QUALIFY_RANKING;
}

// Takes the old building down and puts the same model up at the new address. Move must have
// checked the place and the money first, since nothing here can refuse.
void Relocate(Address from, Address to) {
  Tenant& oldCell = Building().At(from);
  ChipModelData& model = oldCell.Model();
  const TenantDataPtr shop = oldCell.tenantData;  // the demolition lets go of it
  oldCell.flg_move = false;
  Demolition::Proc_destructTenantSpace(Demolition::TENANT, from.x, from.y, /*moving=*/true);
  SpFloorData::SetFacilityBonus(from.y, false);

  Tenant& newCell = Building().At(to);
  newCell.Build(model, to.x, to.y, model.size_yoko_, model.size_tate_, /*setup=*/true);
  // Set after Build, which PutUp calls with the same arguments but without zeroing this count.
  newCell.construction_cnt = 0;
  if (shop) Reopen(newCell, *shop);

  TempNode::GetInstance().SetMovePathData();
  Building().ChMoveGround();
  // For a move within one floor, from.y equals to.y, so the call with true has to be the later of
  // the two.
  SpFloorData::SetFacilityBonus(from.y, false);
  SpFloorData::SetFacilityBonus(to.y, true);
  SpFloorData::SetActivateSpFloorData();
}

// Offsets are counted from the sale's centre. With dx 1 and dy 0 a cell is in the plus but not the
// cross; with dx -1 and dy 1 it is the reverse. The centre belongs to both, and other patterns
// accept every offset.
bool IsInPattern(int pattern, int dx, int dy) {
  if (pattern == SaleData::PATTERN_PLUS) return dx == 0 || dy == 0;
  if (pattern == SaleData::PATTERN_CROSS) return std::abs(dx) == std::abs(dy);
  return true;
}

// Swaps the candidate flag for the sale flag and keeps the other bits. The flag and the sale's id
// are set before SetParamData, so that it sees the shop as already on sale.
void PutOnSale(TenantData& shop, int saleId) {
  shop.flag_ = (shop.flag_ & ~TenantData::FLG_PRE_SALE) | TenantData::FLG_ON_SALE;
  shop.saleId_ = saleId;
  shop.SetParamData();
  shop.sale_duration_cnt = kSaleTicks;
  shop.sale_effect_cnt = kOpeningEffectTicks;
}

// Rewards grow with the number of shops: 3 shops add 3 * 10 = 30 to the battle gauge. addSaleValue
// is overwritten, so it holds the latest sale's share, while the gauge accumulates.
void RewardSale(const SaleData& sale, int shops) {
  PlayerData& store = Store();
  store.addSaleValue = kBattlePointsPerShop * shops;
  store.saleBattleGauge_value += store.addSaleValue;
  store.saleNum_frame = PlayerData::MAX_EF_SALENUM;
  store.Cal_departSalePoint(PlayerData::SALEPID_SALE, sale.fever_ * shops);
  // A season bonus of another type adds nothing here. The bonus counts per shop: dPoint_ 2 with a
  // bonus of 1 gives (2 + 1) * 3 = 9 for 3 shops.
  const bool bonus = sale.CheckSeasonBonus() && sale.season_bonus_type_ == SaleData::SB_DPOINT;
  App().AddDPoint((sale.dPoint_ + (bonus ? sale.season_bonus_ : 0)) * shops);
}

Price BuildingPrice(int amount) { return Price::Money(amount, PlayerData::REPORT_BUILD); }

}  // namespace

// Every check comes before the first change, so a refusal costs nothing and leaves the building as
// it was. Money is tested before the build limit, so a player who fails both is told of the money.
CommandResult StoreCommands::Build(ChipModelData& model, Address origin, int direction) {
  if (!Placement::ChPutTenant(model, origin, /*message=*/true)) {
    return CommandResult::Refused(Refusal::PLACE_REFUSED);
  }
  const Price price = BuildingPrice(Placement::GetTenantCost(model, origin.y));
  if (!CanAfford(price)) return CommandResult::Refused(ShortOf(price));
  if (AppData::GetTotalBuildable(model.id_) == 0) {
    return CommandResult::Refused(Refusal::BUILD_LIMIT);
  }
  Take(price);
  PutUp(model, origin, direction);
  return CommandResult::Done();
}

// The price is the caller's quote and is not worked out again here, so it must belong to this same
// model, start and end.
CommandResult StoreCommands::LayRoute(ChipModelData& model, Address start, Address end,
                                      int quotedPrice) {
  if (!Placement::ChPutRoute(model, start, end, /*message=*/true)) {
    return CommandResult::Refused(Refusal::PLACE_REFUSED);
  }
  // Pay both tests and takes the money, so it must follow the placement check; its refusal goes
  // back to the caller unchanged.
  const CommandResult paid = Pay(BuildingPrice(quotedPrice));
  if (!paid.WasDone()) return paid;
  Building().Build_route(model, start.x, start.y, end.x, end.y);
  if (model.type_ == Tenant::TYPE_ELEVATOR) {
    Building().ConnectElevatorShafts(start.x);
    TempNode::GetInstance().Build_elevator(start.x);
  }
  TempNode::GetInstance().SetMovePathData();
  Building().ChMoveGround();
  return paid;
}

// Putting a building back where it stands succeeds at no cost. Otherwise the price depends on the
// target floor, and is fixed before Relocate changes the building.
CommandResult StoreCommands::Move(Address from, Address to) {
  if (to == from) return CommandResult::Done();
  const ChipModelData& model = Building().At(from).Model();
  if (!Placement::ChPutTenant(model, to, /*message=*/true)) {
    return CommandResult::Refused(Refusal::PLACE_REFUSED);
  }
  const Price price = BuildingPrice(Placement::GetMoveCost(model, to.y));
  if (!CanAfford(price)) return CommandResult::Refused(ShortOf(price));
  Relocate(from, to);
  Take(price);
  return CommandResult::Done();
}

void StoreCommands::Remove(Demolition::Kind kind, Address at) {
  Demolition::Proc_destructTenantSpace(kind, at.x, at.y);
}

// Spends one ticket however many shops join, and none when no shop does.
CommandResult StoreCommands::StartSale(int saleId, Address centre) {
  const SaleData& sale = Data::saleData()[saleId];
  if (Store().saleType_num[saleId] < 1) return CommandResult::Refused(Refusal::NO_SALE_TICKET);

  int shops = 0;
  std::set<int> floors;
  for (const Address at : CellsOnSale(sale, centre)) {
    const Tenant* origin = OriginAt(at);
    TenantData* shop = origin ? origin->tenantData.get() : nullptr;
    // A shop that covers two of the cells is met twice. The first meeting sets FLG_ON_SALE, so the
    // second is skipped and the shop counts once.
    if (!shop || shop->Check(TenantData::FLG_ON_SALE)) continue;
    PutOnSale(*shop, saleId);
    floors.insert(origin->floor);
    ++shops;
  }
  ShowBuildingChanged();
  if (shops == 0) return CommandResult::Refused(Refusal::NO_SHOP_IN_REACH);

  --Store().saleType_num[saleId];
  RewardSale(sale, shops);
  for (const int floor : floors) SpFloorData::SetFacilityBonus(floor, false);
  Tell::InfoBar(PopupData::ID_SALE_STARTED, String::ValueOf(shops));  // the ticket went on these
  return CommandResult::Done();
}

// Marks the shops that could still join a sale; EndSaleChoice takes the marks away again.
void StoreCommands::MarkSaleCandidates() {
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    if (!shop->Check(TenantData::FLG_ON_SALE)) shop->flag_ |= TenantData::FLG_PRE_SALE;
  }
}

// Clears the mark on every shop, so it works whether or not a sale was started in between.
void StoreCommands::EndSaleChoice() {
  for (const TenantDataPtr& shop : Store().tenantData_v) shop->flag_ &= ~TenantData::FLG_PRE_SALE;
}

// Starts from the block of three by three cells around the centre: for x 5 and y 3, that is x 4 to
// 6 and y 2 to 4. Unbuilt cells and those outside the pattern are then dropped, so a plus or a
// cross leaves five at most.
std::vector<Address> StoreCommands::CellsOnSale(const SaleData& sale, Address centre) {
  std::vector<Address> cells = CellsOf({centre.y + 1, centre.y - 1, centre.x - 1, centre.x + 1});
  std::erase_if(cells, [&](Address at) {
    return !IsBuilt(at) || !IsInPattern(sale.pattern_, at.x - centre.x, at.y - centre.y);
  });
  return cells;
}

}  // namespace game
