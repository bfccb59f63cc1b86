// Questions about the built shops and the known customers.

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/store/player_data.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

// Answers questions about the built shops and found customers by walking the lists anew on each
// call, so the answers need no upkeep when shops come and go. ModelIdOf, IsOfModel and CountIf
// carry the shared work; the per-customer counts go through GetFoundCustomers, and conditions on a
// shop through MeetsCondition. SetCompatSPTenantIdList differs from the rest in storing its
// result, in spFloor_compatIdList.
constexpr int kAnyModel = -1;

int ModelIdOf(const TenantDataPtr& shop) { return shop->parent->chip_tenantId; }

bool IsOfModel(const TenantDataPtr& shop, int modelId) {
  return modelId == kAnyModel || ModelIdOf(shop) == modelId;
}

int CountIf(const auto& list, const auto& test) {
  return static_cast<int>(std::ranges::count_if(list, test));
}

int CountCustomersWithStatus(const PlayerData& store, int status) {
  return CountIf(store.GetFoundCustomers(),
                 [&](const CustomerData* customer) { return customer->regular_info == status; });
}

bool MeetsCondition(const PlayerData& store, const TenantData& shop, int value, int condition) {
  const int month = CElapsedTime::GetInstance().GetMonth();
  switch (condition) {
    case QuestionnaireData::COMPLETE_CONDITION_PROFIT:
      return shop.report_month_plus[PlayerData::THIS_YEAR][month] >= value;
    case QuestionnaireData::COMPLETE_CONDITION_HEART:
      return shop.report_month_heart[PlayerData::THIS_YEAR][month] >= value;
    case QuestionnaireData::COMPLETE_CONDITION_FLOOR:
      // The ground floor is 1 here and the first basement is 1 below. Both must match exactly,
      // whereas the other conditions ask for at least the value.
      return shop.parent->floor - OFF_GFLOOR + 1 == value;
    case QuestionnaireData::COMPLETE_CONDITION_BFLOOR:
      return OFF_GFLOOR - shop.parent->floor == value;
    case QuestionnaireData::COMPLETE_CONDITION_SPFLOOR:
      // Counts the set bits, one for each special floor the shop belongs to: binary 1011 counts 3.
      // The store must have an active special floor as well.
      return store.GetTotalSpFloorNum() >= 1 &&
             std::popcount(static_cast<uint64_t>(shop.flg_spFloor)) >= value;
    case QuestionnaireData::COMPLETE_CONDITION_TOPIC:
      return shop.GetTopic() >= value;
    case QuestionnaireData::COMPLETE_CONDITION_QUALITY:
      return shop.GetQuality() >= value;
    case QuestionnaireData::COMPLETE_CONDITION_LEVEL:
      // Stored levels start at 0 and the asked ones at 1, as in the level totals further down.
      return shop.tenant_lv + 1 >= value;
    default:
      return false;
  }
}

}  // namespace

int PlayerData::GetTenantNum(int modelId) const {
  // Compares ids directly, so -1 does not stand for any model here as it does in GetTenantMaxLv
  // and CheckTenantCompleteCondition.
  return CountIf(tenantData_v,
                 [&](const TenantDataPtr& shop) { return ModelIdOf(shop) == modelId; });
}

std::optional<Vector<TenantDataPtr>> PlayerData::GetTenantDataListByID(int modelId) const {
  // No value means a store without shops; a store that merely lacks this model gives an empty
  // list.
  if (tenantData_v.IsEmpty()) return std::nullopt;
  Vector<TenantDataPtr> shops = tenantData_v;
  shops.RemoveIf([&](const TenantDataPtr& shop) { return ModelIdOf(shop) != modelId; });
  return shops;
}

int PlayerData::GetTenantMaxLv(int modelId) const {
  // Remains 0 if no shop matches, which sets a missing model apart from a built one at its first
  // level, 1.
  int highest = 0;
  for (const TenantDataPtr& shop : tenantData_v) {
    if (IsOfModel(shop, modelId)) highest = std::max(highest, shop->tenant_lv + 1);
  }
  return highest;
}

int PlayerData::GetTotalTenantLv() const {
  int total = 0;
  for (const TenantDataPtr& shop : tenantData_v) total += shop->tenant_lv + 1;
  return total;
}

int PlayerData::GetTotalSoldout() const {
  return CountIf(tenantData_v, [](const TenantDataPtr& shop) { return shop->stock < 1; });
}

int PlayerData::GetTotalNoRoadNum() const {
  return CountIf(tenantData_v,
                 [](const TenantDataPtr& shop) { return !shop->parent->ch_movingGround; });
}

int PlayerData::GetTotalTenantOnSale() const {
  return CountIf(tenantData_v,
                 [](const TenantDataPtr& shop) { return shop->Check(TenantData::FLG_ON_SALE); });
}

int PlayerData::GetTotalSpFloorNum() const {
  if (tenantData_v.IsEmpty()) return 0;
  int total = 0;
  // Negative entries count as 0, so they cannot take away from the floors that are active.
  for (const int active : spFloor_numActivate) total += std::max(active, 0);
  return total;
}

int PlayerData::GetTotalDistinctTenant() const {
  // The set drops repeats: two shops of one model and one of another give 2.
  std::set<int> models;
  for (const TenantDataPtr& shop : tenantData_v) models.insert(ModelIdOf(shop));
  return static_cast<int>(models.size());
}

int PlayerData::GetNumberShop(int modelId) const {
  std::set<int> taken;
  for (const TenantDataPtr& shop : tenantData_v) {
    if (ModelIdOf(shop) == modelId) taken.insert(shop->number_shop);
  }
  if (taken.empty()) return -1;
  // Finds the lowest free number, so a gap left by a removed shop is filled first: with 0, 1 and 3
  // taken the answer is 2. Without a shop of the model the answer is -1, not 0.
  int number = 0;
  while (taken.contains(number)) ++number;
  return number;
}

bool PlayerData::ChTenantExistDepart(int modelId) const { return GetTenantNum(modelId) > 0; }

bool PlayerData::ChExistModel(int modelId) const {
  // A model still on order counts as existing, before it stands as a shop.
  if (getModelOrder_v.Contains(modelId) || ChTenantExistDepart(modelId)) return true;
  const bool isStop = modelId == ChipModelData::ID_BUILDING_BUS_TERMINAL ||
                      modelId == ChipModelData::ID_BUILDING_HELIPORT ||
                      modelId == ChipModelData::ID_BUILDING_STATION;
  // The three stops are also looked for among the map's cells; for other models the orders and
  // shops decide alone.
  return isStop && std::ranges::any_of(TenantMap::GetInstance().Cells(), [&](const Tenant& cell) {
           return cell.flg_exist && cell.chip_tenantId == modelId;
         });
}

bool PlayerData::CheckTenantCompleteCondition(int modelId, int value, int condition) const {
  return std::ranges::any_of(tenantData_v, [&](const TenantDataPtr& shop) {
    // One and the same shop must be of the model and meet the condition. The model -1 admits any
    // shop.
    return IsOfModel(shop, modelId) && MeetsCondition(*this, *shop, value, condition);
  });
}

int PlayerData::GetAllTenantIncome(int year, int month) const {
  int total = 0;
  for (const TenantDataPtr& shop : tenantData_v) total += shop->report_month_plus[year][month];
  return total;
}

TenantDataPtr PlayerData::GetTopTenantOfYear() const {
  // The search for the largest needs at least one shop.
  if (tenantData_v.IsEmpty()) return nullptr;
  return std::ranges::max(tenantData_v, {}, [](const TenantDataPtr& shop) {
    const Months& takings = shop->report_month_plus[THIS_YEAR];
    // A year of losses ranks as 0. On equal takings the shop that comes first in the list wins.
    return std::max(std::accumulate(takings.begin(), takings.end(), 0), 0);
  });
}

void PlayerData::SetCompatSPTenantIdList(int modelId) {
  spFloor_compatIdList.Clear();
  for (const SpFloorData& spFloor : Data::spFloorData()) {
    if (!spFloor.spFloorId_.Contains(modelId)) continue;
    for (const int partner : spFloor.spFloorId_) {
      // A model is not its own partner, and empty places in a special floor are passed over. For
      // model 3, floors of 3, 7, 9 and 3, 9 leave 7 and 9, each once.
      if (partner == modelId || partner == ChipModelData::ID_BUILDING_NONE) continue;
      if (!spFloor_compatIdList.Contains(partner)) spFloor_compatIdList.Add(partner);
    }
  }
}

Vector<CustomerData*> PlayerData::GetFoundCustomers() const {
  Vector<CustomerData*> found;
  for (CustomerData& customer : Data::customerData()) {
    // Ids below CLERK_OFFSET are left out even when marked as found.
    if (customer.id_ >= CustomerData::CLERK_OFFSET && customer_find[customer.id_])
      found.Add(&customer);
  }
  return found;
}

int PlayerData::GetDiscoverCustomerNum(int areaId) const {
  // Customers without an area are not counted together as if they shared one.
  if (areaId == AreaData::AREA_ID_NONE) return 0;
  return CountIf(Data::customerData(), [&](const CustomerData& customer) {
    return customer_find[customer.id_] && customer.apartArea_id_ == areaId;
  });
}

int PlayerData::GetTotalFindCustomer() const { return GetFoundCustomers().Size(); }

int PlayerData::GetTotalRegularCustomer() const {
  return CountCustomersWithStatus(*this, CustomerData::CUSTOMER_ID_REGULAR);
}

int PlayerData::GetTotalSatisfyCustomer() const {
  return CountCustomersWithStatus(*this, CustomerData::CUSTOMER_ID_SATISFIED);
}

int PlayerData::GetTotalRegOrSatCustomer() const {
  // Nobody is counted twice, as a customer holds a single status in regular_info.
  return GetTotalRegularCustomer() + GetTotalSatisfyCustomer();
}

int PlayerData::GetAvailableSaleNum() const {
  // Adds up the numbers held of each sale type, so it counts sales and not types: 2, 0 and 3 give
  // 5.
  return std::accumulate(saleType_num.begin(), saleType_num.end(), 0);
}

}  // namespace game
