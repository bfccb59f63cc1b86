/*
 * Looks after the standing shops by working the game's windows as a player would, except that a
 * sale is started by a direct call. The helpers only read the store and choose a shop, slot or
 * cell; the methods of ShopKeeper then act on the choice and go back to the store. Where a button
 * is clicked, the method waits for the shop's data to change before it leaves the window.
 */
#include "tests/play/shop_keeper.h"

#include <ranges>

#include "game/core/data/all_data.h"
#include "game/screens/main/sale_mode.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/cells.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/service_development.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "tests/play/wish_list.h"

namespace play {
namespace {

using namespace game;
using Request = QuestionnaireData;

constexpr Key::ID kLevelUpButton = Key::_0;
constexpr Key::ID kDevelopButton = Key::_1;
// The stock must be at least this many times the cost: a service for 10 hearts waits until there
// are 80.
constexpr int kHeartsKeptPerHeartSpent = 8;  // new shops come before services

bool IsFinished(const TenantData& shop) { return shop.parent->construction_cnt == 0; }
bool CanGrow(const TenantData& shop) {
  // Levels count from zero, so the highest is TENANT_LV_MAX - 1.
  return IsFinished(shop) && shop.tenant_lv < Define::TENANT_LV_MAX - 1;
}

// The shop with the lowest key, of those that have one.
template <typename KeyOf>
TenantData* Lowest(KeyOf keyOf) {
  TenantData* lowest = nullptr;
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    const auto key = keyOf(*shop);
    // A tie keeps the earlier shop. The key of the lowest is worked out anew each time, so keyOf
    // must not change anything.
    if (key && (!lowest || key < keyOf(*lowest))) lowest = shop.get();
  }
  return lowest;
}

bool IsHelpedByLevels(const Request& request, const TenantData& shop) {
  const int condition = request.complete_condition_;
  // Relies on the order of the enumerators: both ends and all between them count as being about
  // place.
  const bool isAboutPlace = condition >= Request::COMPLETE_CONDITION_TENANTNUM &&
                            condition <= Request::COMPLETE_CONDITION_SPFLOOR;
  return request.complete_type_ == Request::COMPLETE_TYPE_FACILITY && !isAboutPlace &&
         request.tenantId_ == shop.Model().id_ && !(request.flagCheck_ & Request::FLG_COMPLETED) &&
         !Store().CheckTenantCompleteCondition(request.tenantId_, request.complete_value_,
                                               condition);
}

// A request, a VIP or the next rank waits for a higher level of it.
bool IsAwaited(const TenantData& shop) {
  const bool isHighest = shop.tenant_lv + 1 == Store().GetTenantMaxLv(-1);
  if (isHighest && RankAwaits(DepartRankingData::CONDITION_TENANT_MAX_LV)) return true;
  const int modelId = shop.Model().id_;
  const auto visits = [&](const VipData& vip) {
    // With a required level of 5, a tenant_lv of 3 still falls short (4 < 5) and 4 is enough.
    return vip.appear_requireTenant_ == modelId && vip.appear_rank_ <= Store().depart_lv &&
           shop.tenant_lv + 1 < vip.appear_requireTenantLv_;
  };
  const auto asks = [&](const Request* request) { return IsHelpedByLevels(*request, shop); };
  const auto& requests = QuestionnaireManager::GetInstance().available_questionnaire_l;
  const bool isWanted = std::ranges::any_of(Data::vipData(), visits) ||
                        std::ranges::any_of(requests | std::views::join, asks);
  // Only a shop already at the top level of its model is awaited, so points are not spread over
  // several shops of one kind.
  return isWanted && shop.tenant_lv + 1 == Store().GetTenantMaxLv(modelId);
}

TenantData* NextToRaise() {
  return Lowest([](const TenantData& shop) -> std::optional<std::pair<bool, int>> {
    if (!CanGrow(shop)) return std::nullopt;
    // False sorts before true, so an awaited shop that costs 90 comes before another that costs
    // 10; among equals the cheaper wins.
    return std::pair(!IsAwaited(shop), shop.GetRequireDPoint());
  });
}

std::optional<int> SlotToDevelop(const TenantData& shop) {
  const bool hasDeveloper =
      Store().GetClerkIdFromFloor(shop.parent->floor) != PlayerData::CLERK_ID_NONE;
  // The lowest bit not yet set is the next slot: 0b0111 gives 3, and 0b0101 gives 1.
  const int slot = std::countr_one(static_cast<unsigned>(shop.slot_release));
  if (!hasDeveloper || !IsFinished(shop)) return std::nullopt;
  if (slot >= std::min(shop.slot_Lv, shop.num_serviceEquip)) return std::nullopt;
  return slot;
}

// As a key for Lowest, this leaves out shops with nothing to develop, so a shop it finds has a
// slot too.
std::optional<int> HeartsToDevelop(const TenantData& shop) {
  const std::optional<int> slot = SlotToDevelop(shop);
  if (!slot) return std::nullopt;
  return ServiceDevelopment::ServiceIn(*shop.parent, *slot).challenge_cost_;
}

int ShopsHit(const SaleData& sale, Address centre) {
  // A set, because one shop can cover several of the cells and must count once.
  std::set<const TenantData*> shops;
  for (const Address cell : StoreCommands::CellsOnSale(sale, centre)) {
    const Tenant* origin = OriginAt(cell);
    const TenantData* shop = origin ? origin->tenantData.get() : nullptr;
    if (shop && !shop->Check(TenantData::FLG_ON_SALE)) shops.insert(shop);
  }
  return static_cast<int>(shops.size());
}

}  // namespace

// As the second tap on a shop does.
void ShopKeeper::OpenDetails(TenantData& shop) {
  if (shop.ChSlotRelease()) shop.Clik_slotRelease();
  windows_.Open(Screens::TenantInfo(*shop.parent));
}

void ShopKeeper::CollectBonuses() {
  const Vector<TenantDataPtr> shops = Store().tenantData_v;
  for (const TenantDataPtr& shop : shops) {
    if (!shop->Check(TenantData::FLG_BONUS_LV_UP)) continue;
    OpenDetails(*shop);
    windows_.BackToStore();
  }
}

void ShopKeeper::RaiseLevels() {
  while (TenantData* shop = NextToRaise()) {
    // Stops at the first choice that is too dear, without trying a cheaper shop, so that points
    // are saved for an awaited one.
    if (!App().CheckDPoint(shop->GetRequireDPoint())) return;
    const int level = shop->tenant_lv;
    OpenDetails(*shop);
    windows_.ClickButton(kLevelUpButton);
    // The next round chooses by level and cost, so the new level must be in place first.
    windows_.WaitFor([&] { return shop->tenant_lv > level; }, "the next level");
    windows_.BackToStore();
  }
}

// The list of services stays open below, as it is for a player: it switches a new service on.
void ShopKeeper::DevelopAService() {
  TenantData* shop = Lowest(HeartsToDevelop);
  if (!shop || *HeartsToDevelop(*shop) * kHeartsKeptPerHeartSpent > App().GetHeart()) return;
  const int slot = *SlotToDevelop(*shop);
  const int attempts = shop->service_challengeNum[slot];
  windows_.Open(Screens::TenantServices(*shop->parent));
  windows_.Open(Screens::TenantServiceConfirm(*shop->parent, slot));
  windows_.ClickButton(kDevelopButton);
  // Watches the count of attempts and not the slot's bit, so the wait does not depend on the
  // attempt's success.
  windows_.WaitFor([&] { return shop->service_challengeNum[slot] > attempts; }, "the attempt");
  windows_.BackToStore();
}

void ShopKeeper::StartASale() {
  const Array<int>& tickets = Store().saleType_num;
  const auto most = std::ranges::max_element(tickets);
  if (*most == 0) return;
  // The position of a ticket count is also the index of its sale: counts of 0, 2, 1 choose sale 1.
  const SaleData& sale = Data::saleData()[static_cast<int>(most - tickets.begin())];
  const auto hits = [&](Address centre) { return ShopsHit(sale, centre); };
  const Address centre = std::ranges::max(CellsOf(TenantMap::GetSetSpaceAddress()), {}, hits);
  // Even the best centre reaches no shop that is not on sale already, so the ticket is kept.
  if (hits(centre) == 0) return;
  SaleMode::Proc_sale(sale.id_, centre);
  windows_.BackToStore();
}

}  // namespace play
