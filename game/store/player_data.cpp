/*
 * Sets up the store for a new game and records what the player discovers. NewGame sets the date
 * and size, then gives the arrays a slot for each master record, and only then fills them, because
 * a record's id is its index. Later discoveries write to the same arrays. NewGame does not call
 * Reset, and it adds its bit to flg_eventAct without clearing the bits already there.
 */
#include "game/store/player_data.h"

#include "framework/base/log.h"
#include "game/core/data/all_data.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

constexpr int kFirstBusinessValue = 50;
constexpr int kWeeksToFirstBusinessGoal = 4;

// The date is kept among the save's own values rather than in StoreState, so Reset leaves it
// alone.
void StartCalendar() {
  App().Save().SetInt(SAVEI::YEAR, 1);
  App().Save().SetLong(SAVEL::ELAPSED_TIME, 0);
}

void SetFirstSize() {
  PlayerData::now_FNum = Define::FIRST_FNUM;
  PlayerData::now_BFNum = Define::FIRST_BFNUM;
  PlayerData::now_HNNum = Define::FIRST_HNNUM;
  PlayerData::now_step_max = Define::FIRST_STEP;
  PlayerData::now_elevator_max = Define::FIRST_ELEVATOR;
  PlayerData::now_entrance_max = Define::FIRST_ENTRANCE;
}

void FindFirstGoods(PlayerData& store) {
  for (ChipModelData& model : Data::chipModelData()) {
    if (model.Check(ChipModelData::FLAG_INIT)) {
      store.chipModel_find[model.id_] = true;
      // Added here in table order rather than through DiscoverTenant, which would put each shop at
      // the front and so reverse their order.
      store.getModelOrder_v.Add(model.id_);
    }
    if (model.store_lv_ == 0) store.SetFlgStore(model.id_);
    // This field belongs to the master record, which Reset does not touch, so a value left by an
    // earlier game has to be cleared here.
    model.flag2_ = 0;
  }
  for (const ServiceData& service : Data::serviceData()) {
    store.item_numFind[service.id_] = service.Check(ServiceData::FLAG_INIT);
  }
  for (const SpFloorData& spFloor : Data::spFloorData()) {
    store.spFloor_numFind[spFloor.id_] = spFloor.Check(SpFloorData::FLAG_INIT);
    if (spFloor.store_lv_ == 0) store.SetFlgSpFloor(spFloor.id_);
  }
}

void FindFirstPeople(PlayerData& store) {
  store.now_customer_comeLeft = store.GetMonthlyCustomerComeLeft();
  // Each kind of customer gets the whole monthly number, not a share of it.
  store.customer_canComeLeft.Fill(store.now_customer_comeLeft);
  for (const CustomerData& customer : Data::customerData()) {
    if (customer.Check(CustomerData::FLAG_INIT)) store.DiscovertCustomer(customer);
  }
  for (const ClerkData& clerk : Data::clerkData()) {
    if (clerk.Check(ClerkData::FLAG_INIT)) store.DiscoverClerk(clerk);
  }
  store.clerk_id.Fill(PlayerData::CLERK_ID_NONE);
  store.now_vipChallengeId = VipData::VIP_NONE;
}

void UnlockFirstMenus(PlayerData& store) {
  for (const MenuData& menu : Data::menuData()) {
    if (!menu.Check(MenuData::FLAG_INIT)) continue;
    store.menu_find[menu.id_] = true;
    store.SetMenuNewFlag(menu.id_);
  }
}

void StartClimate(PlayerData& store) {
  store.now_weather = PlayerData::WEATHER_SUN;
  store.next_weather = PlayerData::WEATHER_SUN;
  store.business_week = kWeeksToFirstBusinessGoal;
  store.business_value = kFirstBusinessValue;
  store.business_goalValue = kFirstBusinessValue;
  store.business_v = 0;
}

void StartUnranked(PlayerData& store) {
  store.depart_lv = 0;
  store.now_departRank = -1;
  store.pri_departRank = -1;
  store.nextRank_cnt = 0;
  store.flg_nextRankWatch = false;
  store.salesBonusLv = 0;
  store.player_best_profit = 0;
  store.depart_month_heartGet.Fill(0);
  store.depart_now_ranking_condition.Fill(-1);
  store.depart_month_quality.Fill(-1);
  store.depart_month_topic.Fill(-1);
  store.first_build_facility_floor.Fill(false);
}

int NewMarkOf(int menuId) {
  switch (menuId) {
    case MenuData::ID_VEHICLE:
      return PlayerData::NEWMARK_VEHICLE;
    case MenuData::ID_ACTION:
      return PlayerData::NEWMARK_ACTION;
    case MenuData::ID_RANKUP:
      return PlayerData::NEWMARK_RANKUP;
    case MenuData::ID_MERCHANT:
      return PlayerData::NEWMARK_MERCHANT;
    case MenuData::ID_GORRAX:
      return PlayerData::NEWMARK_GORRAX;
    case MenuData::ID_CLERKCHANGE:
      return PlayerData::NEWMARK_CLERKCHANGE;
    case MenuData::ID_AD:
      return PlayerData::NEWMARK_AD;
    case MenuData::ID_EVENT:
      return PlayerData::NEWMARK_EVENT;
    // A menu without a mark adds no bit, so SetMenuNewFlag may be called for it too.
    default:
      return 0;
  }
}

// Gives each array one blank entry for each slot of the table.
template <typename Record, typename... Items>
void SizeBy(Table<Record> table, Array<Items>&... arrays) {
  ((arrays = Array<Items>(table.Length())), ...);
}

}  // namespace

void PlayerData::Reset() {
  // Assigns only the StoreState part, so tenantKind_rate, which belongs to PlayerData itself, is
  // kept. The size and limit fields are static and lie outside that object, which is why they are
  // cleared one by one below.
  static_cast<StoreState&>(*this) = StoreState();
  now_FNum = now_BFNum = now_HNNum = 0;
  now_step_max = now_elevator_max = now_entrance_max = 0;
  depart_popularPoint = 0;
  fever_cnt = 0;
}

void PlayerData::NewGame() {
  Log::Info("=-=-=-=-=-=-=-=-= NEW GAME -=-=-=-=-=-=-=-=");
  depart_popularPoint = GetFeverPoint() / 2;
  StartCalendar();
  SetFirstSize();
  // Must run before the steps below, which index these arrays by id, and never after them, since
  // SizeBy replaces each array with a blank one.
  SizeTablesByMasterData();
  FindFirstGoods(*this);
  FindFirstPeople(*this);  // before the climate is set: the first month's visits ignore it
  UnlockFirstMenus(*this);
  StartClimate(*this);
  StartUnranked(*this);
  flg_eventAct |= EVENT_ACT_RANKUP_MERCHANT;
  // Runs last, so that the event meets a store that is fully set up.
  ScriptEvent::ExecEvent(EventData::EVENT_NEWGAME);
}

void PlayerData::SizeTablesByMasterData() {
  SizeBy(Data::chipModelData(), chipModel_haveNum, chipModel_find, chipModel_store,
         chipModel_discoverRareItem);
  SizeBy(Data::serviceData(), item_numHave, item_numFind, item_store);
  SizeBy(Data::spFloorData(), spFloor_numFind, spFloor_numExist, spFloor_numBuild, spFloor_store,
         spFloor_numActivate, spFloor_isBuilt);
  SizeBy(Data::customerData(), customer_find, customer_canComeLeft, customerAdverBonus);
  SizeBy(Data::clerkData(), clerk_find);
  SizeBy(Data::menuData(), menu_find);
  SizeBy(Data::vipData(), vip_find);
  SizeBy(Data::adData(), flg_adverUse);
  SizeBy(Data::saleData(), saleType_num);
}

void PlayerData::SetTenantKindRate() {
  FixedArray<int, KIND_COUNT> models;
  for (const ChipModelData& model : Data::chipModelData()) ++models[model.kind_];
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    // A kind with 8 models gets 12.5, so that all of them together make 100; a kind with none gets
    // 0 instead of a division by zero.
    tenantKind_rate[kind] = models[kind] == 0 ? 0.0f : 100.0f / models[kind];
  }
}

void PlayerData::SetTenantData(const TenantDataPtr& tenant) { tenantData_v.Add(tenant); }

void PlayerData::RemoveTenantData(const TenantDataPtr& tenant) {
  tenantData_v.RemoveElement(tenant);
}

// The newest shops lead the build menu; facilities follow in the order found.
void PlayerData::DiscoverTenant(const ChipModelData& model) {
  chipModel_find[model.id_] = true;
  if (model.category_ == ChipModelData::CATEGORY_FACILITY) {
    getModelOrder_v.Add(model.id_);
    return;
  }
  // Relies on the order of the category constants. A shop in this range that is already listed
  // keeps its place, so finding it again does not move it to the front.
  const bool listedOnce = model.category_ >= ChipModelData::CATEGORY_VEHICLE_ROUTE &&
                          model.category_ <= ChipModelData::CATEGORY_ENTERTAINMENT;
  if (listedOnce && getModelOrder_v.Contains(model.id_)) return;
  // With 4 and 7 listed, finding 9 gives 9, 4, 7.
  getModelOrder_v.InsertElementAt(model.id_, 0);
}

void PlayerData::DiscovertCustomer(const CustomerData& customer) {
  customer_find[customer.id_] = true;
}

void PlayerData::DiscoverClerk(const ClerkData& clerk) { clerk_find[clerk.id_] = true; }

// Adds to the marks already set, so menus unlocked together each keep their own.
void PlayerData::SetMenuNewFlag(int menuId) { flg_newMark |= NewMarkOf(menuId); }

}  // namespace game
