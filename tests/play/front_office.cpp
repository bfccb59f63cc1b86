/*
 * Decides what the automatic player does about customers' requests, floor managers, vehicle stops
 * and advertisements. Each task works from the store's present state and keeps nothing between
 * calls, so the calls may come in whatever order the player likes. Requests and hiring go through
 * the game's windows and end back at the store, while vehicles and advertisements are set directly
 * on the game's data. Spending is held to shares of the money at hand and of last month's tenant
 * sales.
 */
#include "tests/play/front_office.h"

#include "game/core/data/all_data.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/reports/sub_form_quest_more_info_sub.h"
#include "game/screens/setup/sub_form_clerk_change2_sub.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/vehicles/vehicle_manager.h"

namespace play {
namespace {

using namespace game;
using Request = QuestionnaireData;
using ClerkSheet = SubFormClerkChange2Sub;

constexpr int kGiftShare = 2;  // at most half of what there is goes to one request
constexpr int kHiringShare = 4;
constexpr int kSalesPerSalary = 25;
constexpr int kSalesPerAdvertisement = 12;
constexpr Key::ID kClerkButton = Key::_7;  // hires or dismisses

int LastMonthsSales() { return Store().GetMonthIncome(PlayerData::REPORT_TENANT, 1); }

// Hands over what the request asks for, through the same command as the requests' screen, if it
// asks for anything. False when that is too much.
bool Settle(const Request& request) {
  const bool asksForMoney = request.complete_type_ == Request::COMPLETE_TYPE_MONEY;
  const bool asksForHearts = request.complete_type_ == Request::COMPLETE_TYPE_HEART;
  if (!asksForMoney && !asksForHearts) return true;
  // A request for 300 needs 600 at hand. Hearts have no such reserve here; the command alone
  // decides on them.
  if (asksForMoney && !App().CheckMoney(request.complete_value_ * kGiftShare)) return false;
  return StoreCommands::HandOverRequest(request).WasDone();
}

// Multiplies the two skills, so 6 and 5 give 30. A vacant post counts as 0, which lets every
// candidate pass the comparison in Successor, and must not be used as an index.
int Ability(int clerkId) {
  if (clerkId == ClerkEntry::kNone) return 0;
  return Data::clerkData()[clerkId].tender_ * Data::clerkData()[clerkId].sharp_;
}

// The ablest that the store can afford, if at least twice as able as the one in office.
std::optional<ClerkEntry> Successor(const ClerkEntry& post) {
  ClerkEntries candidates = ListCandidates(post.slot);
  std::erase_if(candidates, [&](const ClerkEntry& entry) {
    const ClerkData& clerk = Data::clerkData()[entry.clerkId];
    // A contract of 1000 needs 4000 at hand, and a salary of 100 needs sales of 2500 last month.
    // Against a manager of ability 30, a candidate of 59 is dropped and one of 60 stays.
    return !App().CheckMoney(clerk.contract_ * kHiringShare) ||
           clerk.salary_ * kSalesPerSalary > LastMonthsSales() ||
           Ability(entry.clerkId) < 2 * Ability(post.clerkId);
  });
  // The maximum of an empty range is undefined, so this must come first.
  if (candidates.empty()) return std::nullopt;
  return std::ranges::max(candidates, {},
                          [](const ClerkEntry& entry) { return Ability(entry.clerkId); });
}

// Slots are tried from 0 up, so the result also tells how many stops in a row already serve the
// area.
std::optional<int> FreeSlot(int areaId) {
  for (int slot = 0; slot < AreaData::MAX_VEHICLE; ++slot) {
    if (!VehicleManager::StopServing(areaId, slot).InGrid()) return slot;
  }
  return std::nullopt;
}

// The known area that has had the least service, so that the levels of all of them rise.
std::optional<int> NeediestArea() {
  std::vector<const AreaData*> areas;
  for (const AreaData& area : Data::areaData()) {
    // Requiring a free slot here is what lets the ranking below, and RouteVehicles, dereference
    // FreeSlot unchecked.
    if (Store().GetDiscoverCustomerNum(area.id_) > 0 && FreeSlot(area.id_)) areas.push_back(&area);
  }
  if (areas.empty()) return std::nullopt;
  // Pairs compare by the slot first and by the level only on a tie: slot 0 at level 5 goes before
  // slot 1 at level 2.
  const auto service = [](const AreaData* area) {
    return std::pair(*FreeSlot(area->id_), area->area_lv);
  };
  return std::ranges::min(areas, {}, service)->id_;
}

}  // namespace

void FrontOffice::AnswerRequests() {
  QuestionnaireManager& requests = QuestionnaireManager::GetInstance();
  const auto claimable = requests.available_questionnaire_l[QuestionnaireManager::COMPLETABLE];
  for (const Request* request : claimable) {
    // A request that cannot be settled is passed over without being marked complete, and the rest
    // are still tried.
    if (!Settle(*request)) continue;
    requests.UpdateAfterCompleted(request->id_);
    windows_.Open(std::make_shared<SubFormQuestMoreInfoSub>(request->id_, /*isCompleted=*/true));
    windows_.BackToStore();
  }
}

void FrontOffice::HireManagers() {
  if (!Store().menu_find[MenuData::ID_CLERKCHANGE]) return;
  Store().UpdateHireableClerk();
  for (const ClerkEntry& post : ListFloorGroups()) {
    // Chosen anew for each post, so money spent on an earlier hire already counts.
    const std::optional<ClerkEntry> successor = Successor(post);
    if (!successor) continue;
    // The old manager is dismissed first, on a page of his own; the same button then hires on the
    // candidate's page, where a question has to be answered as well.
    if (post.clerkId != ClerkEntry::kNone) {
      windows_.Open(
          std::make_shared<ClerkSheet>(ClerkSheet::PAGE_TYPE::CONFIRM, 0, ClerkEntries{post}));
      windows_.ClickButton(kClerkButton);
      windows_.BackToStore();
    }
    windows_.Open(std::make_shared<ClerkSheet>(ClerkSheet::PAGE_TYPE::CANDIDATE, 0,
                                               ClerkEntries{*successor}));
    windows_.ClickButton(kClerkButton);
    windows_.SayYes();
    windows_.BackToStore();
  }
}

void FrontOffice::RouteVehicles() {
  std::vector<Address> stops;
  for (const Tenant& cell : Building().Cells()) {
    if (cell.HasType(Tenant::TYPE_VEHICLE) && cell.IsOrigin()) {
      stops.push_back({cell.house_number, cell.floor});
    }
  }
  // All stops are cleared before the first is assigned, so that old routes don't take up slots in
  // the ranking. With two areas at levels 2 and 4, three stops then go to the first, the second
  // and the first again.
  for (const Address stop : stops) VehicleManager::DeleteVehicleAreaData(stop.x, stop.y);
  for (const Address stop : stops) {
    if (const std::optional<int> area = NeediestArea()) {
      VehicleManager::ServeArea(stop, *area, *FreeSlot(*area));
    }
  }
}

void FrontOffice::ChooseAdvertisements() {
  if (!Store().menu_find[MenuData::ID_AD]) return;
  const Array<bool> isOffered = AppData::getAdvertiseUnlockList();
  for (const AdData& ad : Data::adData()) {
    // Written for every advertisement, so one that sales no longer carry is switched off again. An
    // upkeep of 100 needs sales of 1200.
    Store().flg_adverUse[ad.id_] =
        isOffered[ad.id_] && ad.upkeep_ * kSalesPerAdvertisement <= LastMonthsSales();
  }
}

}  // namespace play
