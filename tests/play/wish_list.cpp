/*
 * Builds the automatic player's ordered list of rows worth building from the store's current state
 * and the game's data tables. ListWishes passes each Add function to Gather, which lets it fill a
 * list of its own, drops the rows that cannot be had and sorts the rest by cost. The order of the
 * Add functions therefore ranks the sorts of wish, and a final partition lifts the urgent ones
 * above the others. Rows hold pointers into the chip model table, not copies.
 */
#include "tests/play/wish_list.h"

#include <ranges>

#include "game/core/data/all_data.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace play {
namespace {

using namespace game;
using Request = QuestionnaireData;
using Wishes = std::vector<Wish>;

ChipModelData* Model(int id) { return &Data::chipModelData()[id]; }

void WishIfMissing(Wishes& wishes, int modelId, bool isUrgent) {
  if (Store().ChTenantExistDepart(modelId)) return;
  wishes.push_back({.row = {Model(modelId)}, .isUrgent = isUrgent});
}

void AddRankShop(Wishes& wishes) {
  // The top rank has no next goal, so this check comes before the ranking table is indexed.
  if (Store().depart_lv == Define::DEPART_MAX_LV) return;
  WishIfMissing(wishes, Data::departRankingData()[Store().depart_lv].condition_tenantId_, true);
}

void AddVehicleStops(Wishes& wishes) {
  // The loop variable must be a reference, since its address goes into the wish and outlives the
  // loop.
  for (ChipModelData& model : Data::chipModelData()) {
    if (model.type_ != ChipModelData::TYPE_VEHICLE) continue;
    wishes.push_back({.row = {&model}, .isUrgent = true});
  }
}

void AddVipShops(Wishes& wishes) {
  for (const VipData& vip : Data::vipData()) {
    if (vip.appear_rank_ > Store().depart_lv) continue;
    WishIfMissing(wishes, vip.appear_requireTenant_, true);
  }
}

void AddRequestedShop(Wishes& wishes, const Request& request) {
  const int amount = request.complete_value_;
  const FloorPlan::Row row = {Model(request.tenantId_)};
  const int condition = request.complete_condition_;
  // A request for a number of shops is judged by counting them here; the other conditions go to
  // the store's own check.
  if (condition == Request::COMPLETE_CONDITION_TENANTNUM) {
    if (Store().GetTenantNum(request.tenantId_) < amount) wishes.push_back({row});
  } else if (Store().CheckTenantCompleteCondition(request.tenantId_, amount, condition)) {
    return;
  } else if (condition == Request::COMPLETE_CONDITION_FLOOR) {
    // Upper floors count from the ground floor as 1 and basements from just below it: amount 1
    // gives OFF_GFLOOR here, but OFF_GFLOOR - 1 in the basement case.
    wishes.push_back({row, OFF_GFLOOR + amount - 1});
  } else if (condition == Request::COMPLETE_CONDITION_BFLOOR) {
    wishes.push_back({row, OFF_GFLOOR - amount});
  } else {
    WishIfMissing(wishes, request.tenantId_, false);
  }
}

void AddRequestedShops(Wishes& wishes) {
  const auto& lists = QuestionnaireManager::GetInstance().available_questionnaire_l;
  for (const Request* request : lists | std::views::join) {
    if (request->complete_type_ != Request::COMPLETE_TYPE_FACILITY) continue;
    AddRequestedShop(wishes, *request);
  }
}

// A row counts only once its shops have opened.
void AddSpecialFloors(Wishes& wishes) {
  const auto isUnopened = [](const TenantDataPtr& shop) {
    return shop->Check(TenantData::FLG_OPEN);
  };
  if (std::ranges::any_of(Store().tenantData_v, isUnopened)) return;
  for (const SpFloorData& recipe : Data::spFloorData()) {
    if (Store().spFloor_numActivate[recipe.id_] > 0) continue;
    Wish wish = {.row = {}, .isUrgent = RankAwaits(DepartRankingData::CONDITION_SP_FLOOR)};
    for (const int member : recipe.spFloorId_) wish.row.push_back(Model(member));
    wishes.push_back(wish);
  }
}

void AddNovelties(Wishes& wishes) {
  for (const ChipModelData& model : Data::chipModelData()) {
    if (model.type_ == ChipModelData::TYPE_TENANT) WishIfMissing(wishes, model.id_, false);
  }
}

// Adds those of one sort that can be had, the cheapest first.
void Gather(Wishes& all, void (*add)(Wishes&)) {
  Wishes wishes;
  add(wishes);
  // This must precede the sort, which dereferences HeartsNeeded. A row that needs 0 hearts stays,
  // because an optional holding 0 still tests true.
  std::erase_if(wishes, [](const Wish& wish) { return !HeartsNeeded(wish.row); });
  std::ranges::stable_sort(wishes, {}, [](const Wish& wish) {
    // Hearts weigh before the building price: (0, 900) comes ahead of (5, 100). Equal pairs keep
    // the order in which they were added.
    return std::pair(*HeartsNeeded(wish.row), FloorPlan::PriceAt(wish.row, OFF_GFLOOR));
  });
  all.insert(all.end(), wishes.begin(), wishes.end());
}

}  // namespace

bool RankAwaits(int condition) {
  constexpr int kGoals = 3;
  const PlayerData& store = Store();
  if (store.depart_lv == Define::DEPART_MAX_LV) return false;
  const DepartRankingData& rank = Data::departRankingData()[store.depart_lv];
  return std::ranges::any_of(std::views::iota(0, kGoals), [&](int goal) {
    return rank.GetConditionType(goal) == condition && !store.flg_rup[goal];
  });
}

bool HasCopy(const ChipModelData& model) {
  return Store().chipModel_find[model.id_] && AppData::GetTotalBuildable(model.id_) != 0;
}

bool IsAtBroker(const ChipModelData& model) {
  // A model already at its maximum is not for sale: with a maximum of 3, a buildable number of 2
  // passes and 3 does not.
  return Store().menu_find[MenuData::ID_MERCHANT] && Store().chipModel_store[model.id_] &&
         model.GetMaxBuildableNum() < model.max_buildable_num_;
}

std::optional<int> HeartsNeeded(const FloorPlan::Row& row) {
  int hearts = 0;
  for (const ChipModelData* model : row) {
    if (HasCopy(*model)) continue;
    // One model that is neither owned nor for sale rules out the whole row, whatever the others
    // cost. Otherwise prices add up: an owned model and two at 5 and 8 give 13.
    if (!IsAtBroker(*model)) return std::nullopt;
    hearts += model->buy_price_;
  }
  return hearts;
}

std::vector<Wish> ListWishes() {
  Wishes wishes;
  for (const auto add : {AddRankShop, AddVehicleStops, AddVipShops, AddRequestedShops,
                         AddSpecialFloors, AddNovelties}) {
    Gather(wishes, add);
  }
  // Stability keeps the ranking by sort and cost within both halves. A shop wished for by two
  // sorts stays in the list twice.
  std::ranges::stable_partition(wishes, &Wish::isUrgent);
  return wishes;
}

}  // namespace play
