/*
 * Finds the requests whose conditions the store meets, marks those whose goal is reached, books a
 * claim and pays its reward. Progress is kept as flags and dates in the master records, while the
 * open and finished lists hold pointers into that table and must be rebuilt after a flag changes.
 * Update looks for new requests first and for met ones after that. A claim goes through
 * UpdateAfterCompleted and then GetCompleteReward, because the bonus rewards count the requests
 * already marked finished. The weekly update reopens finished requests once their delay has run
 * out.
 */
#include "game/store/questionnaire_manager.h"

#include <algorithm>
#include <ranges>

#include "framework/base/log.h"
#include "game/building/tenant.h"
#include "game/store/appear_conditions.h"
#include "game/store/script_event.h"
#include "game/store/simulation.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

using Request = QuestionnaireData;

constexpr int kOneCopy = 1;
using AppearConditions::AtLeast;
using AppearConditions::kNone;

// With several bits in the mask, one set bit is enough.
bool Has(const Request& request, int progressFlag) { return request.flagCheck_ & progressFlag; }

bool IsFromSpecialCustomer(const Request& request) {
  return request.chara_type_ == Request::CHARA_TYPE_SPECIAL;
}

CustomerData& Requester(const Request& request) {
  return Data::customerData()[request.request_charaId_];
}

// A special customer has no customer record, so that is looked up only for a real condition.
bool RequesterHas(const Request& request, int required, int CustomerData::*figure) {
  return required == kNone || Requester(request).*figure >= required;
}

// The weekly update can clear FLG_FINISH on the earlier request again; a follow-up not yet found
// then waits until that one has been claimed once more.
bool FollowsFinishedRequest(const Request& request) {
  return request.appear_completeQuest_ == kNone ||
         Has(Data::questionnaireData()[request.appear_completeQuest_], Request::FLG_FINISH);
}

// A found request is never due again: a repeat comes from Update_week clearing FLG_FINISH, not
// from a second appearance.
bool IsDueToAppear(const Request& request) {
  if (!request.Check(Request::FLG_ENABLE) || request.isFound()) return false;
  // The character type is tested first, so that a special customer is not looked up among the
  // customer records. A customer who is already a VIP brings no new requests.
  if (request.chara_type_ == Request::CHARA_TYPE_CUSTOMER &&
      Requester(request).Check(CustomerData::FLAG_VIP)) {
    return false;
  }
  // All conditions must hold at once. Floors above and below ground are added together: 4 and 2
  // satisfy a demand for 6.
  return AppearConditions::StoreMeets(request) && FollowsFinishedRequest(request) &&
         AtLeast(request.appear_tenantNum_, Store().tenantData_v.Size()) &&
         AtLeast(request.appear_departFloorNum_, PlayerData::now_FNum + PlayerData::now_BFNum) &&
         RequesterHas(request, request.appear_customerGauge_, &CustomerData::quality_lv) &&
         RequesterHas(request, request.appear_paidMoney_, &CustomerData::total_paid_money) &&
         RequesterHas(request, request.appear_comeDepart_, &CustomerData::num_comeDepart) &&
         RequesterHas(request, request.appear_regularLv_, &CustomerData::regular_info);
}

bool HasShopFromStorey(int storey) {
  return std::ranges::any_of(Store().tenantData_v, [&](const TenantDataPtr& shop) {
    // A shop on floor OFF_GFLOOR counts as storey 1, so a goal of 3 needs a shop on floor
    // OFF_GFLOOR + 2 or higher. Shops in the list must have a parent.
    return shop->parent->floor - OFF_GFLOOR + 1 >= storey;
  });
}

// Tells whether the store's present state meets the goal. It changes nothing itself;
// CheckCompleteQuestionnaire records the result. The meaning of tenantId_ and request_charaId_
// depends on the kind of goal.
bool IsFulfilled(const Request& request) {
  const PlayerData& store = Store();
  const int goal = request.complete_value_;
  switch (request.complete_type_) {
    case Request::COMPLETE_TYPE_ALLTENANT:
      // Despite its name, this kind asks for one shop at the goal's storey or above.
      return HasShopFromStorey(goal);
    case Request::COMPLETE_TYPE_FACILITY:
      if (request.complete_condition_ == Request::COMPLETE_CONDITION_TENANTNUM) {
        return store.GetTenantNum(request.tenantId_) >= goal;
      }
      return store.CheckTenantCompleteCondition(request.tenantId_, goal,
                                                request.complete_condition_);
    case Request::COMPLETE_TYPE_CUSTOMERCOME:
      return AppearConditions::CustomersThisMonth() >= goal;
    case Request::COMPLETE_TYPE_PROFIT:
      return store.GetMonthIncome(PlayerData::REPORT_TENANT) >= goal;
    case Request::COMPLETE_AREA_LV:
      return AppearConditions::HomeAreaLevel(request.request_charaId_) >= goal;
    case Request::COMPLETE_DEPART_RANKING:
      return store.depart_lv >= goal;
    case Request::COMPLETE_VEHICLE:
      // Here tenantId_ holds a vehicle's id, and one such vehicle is enough whatever the goal
      // value says.
      return VehicleManager::GetInstance().GetVehicleExistNum(request.tenantId_) >= 1;
    default:
      return false;  // money and hearts are handed over on the request screen
  }
}

// The result is an index into available_questionnaire_l. Hand-over requests go to COMPLETABLE from
// the moment they are found, without FLG_COMPLETED, so being on that list does not prove that a
// goal was met.
int OpenListOf(const Request& request) {
  const bool isHandOver = request.complete_type_ == Request::COMPLETE_TYPE_MONEY ||
                          request.complete_type_ == Request::COMPLETE_TYPE_HEART;
  if (isHandOver || Has(request, Request::FLG_COMPLETED)) return QuestionnaireManager::COMPLETABLE;
  return IsFromSpecialCustomer(request) ? QuestionnaireManager::SPECIAL
                                        : QuestionnaireManager::NORMAL;
}

bool Pays(const Request& request, int rewardType) {
  return request.Check(Request::FLG_ENABLE) && request.reward_type_ == rewardType;
}

void Welcome(const Request& request, StoreNotice::Kind welcome) {
  // Shifts special customers' ids out of the ordinary range, so that one number tells the window
  // who is introducing: special customer 7 becomes 1007, ordinary customer 7 stays 7.
  const int offset = IsFromSpecialCustomer(request) ? QuestionnaireManager::OFFSET_CHARA_ID : 0;
  const int introducer = request.request_charaId_ + offset;
  Tell::WindowOnTop({.kind = welcome, .id = request.rewardId_, .from = introducer});
}

// The bonus is the share of such requests that have been claimed.
void RaiseBonus(int& percent, int rewardType, int eventId) {
  // Counted afresh on each claim instead of added up, so a repeated claim cannot push the bonus
  // past 100. With 3 of 12 such requests finished, the bonus is 25. The request being claimed must
  // already carry FLG_FINISH to be included.
  const int finished = QuestionnaireManager::GetFinishedRewardByType(rewardType);
  const int total = QuestionnaireManager::GetTotalRewardByType(rewardType);
  percent = Util::RateConvert(finished, 0, total, 0, 100, true);
  ScriptEvent::ExecEvent(eventId, String::ValueOf(percent));
}

void PayThroughMessage(const Request& request, int messageId) {
  // The amount is handed to the store as owed, and the notice that comes back is what the window
  // shows; no currency is added here.
  Tell::WindowOnTop(Store().OweMessageAmount(messageId, request.reward_value_));
}

}  // namespace

void QuestionnaireManager::Update(bool showInfoBar) {
  // Until the menu entry has been found, no request appears or is marked as met, and the lists
  // stay as they were.
  if (!Store().menu_find[MenuData::ID_QUESTIONAIRE]) return;
  // New requests come first, so one that appears with its goal already reached is marked as met in
  // the same call.
  CheckNewQuestionnaire(showInfoBar);
  CheckCompleteQuestionnaire(showInfoBar);
}

void QuestionnaireManager::Update_week() {
  for (Request& request : Data::questionnaireData()) {
    if (!request.Check(Request::FLG_ENABLE) || !request.isFound()) continue;
    // A value of -1 means that no timer is running, and it is tested first so that it is not
    // counted down. A timer of 2 drops to 1 in the first week and is skipped; in the second it
    // reaches 0 and the request reopens.
    if (request.reAppear_time == -1 || --request.reAppear_time != 0) continue;
    // Only the flag changes here; the request returns to the open list at the next rebuild. Its
    // completeDate stays, which marks it as claimed before.
    request.flagCheck_ &= ~Request::FLG_FINISH;
    request.reAppear_time = -1;
    Log::Info(String("Quest ID : ") + request.id_ + " reappear");
  }
}

void QuestionnaireManager::CheckNewQuestionnaire(bool showInfoBar) {
  int appeared = 0;
  for (Request& request : Data::questionnaireData()) {
    if (!IsDueToAppear(request)) continue;
    request.ChangeState(Request::STATE_FINDED);
    request.flagCheck_ |= Request::FLG_NEW;
    ++appeared;
  }
  if (appeared == 0) return;
  // One message carries the number of new requests, however many appeared.
  if (showInfoBar) Tell::InfoBar(PopupData::ID_NEW_QUEST, String::ValueOf(appeared));
  Simulation::GetInstance().NoteLettersChanged();
}

void QuestionnaireManager::CheckCompleteQuestionnaire(bool showInfoBar) {
  // The loop below walks the lists, so they must first take in requests that have just appeared or
  // reopened.
  CreateUnFinishQuestionnaireList();
  if (GetTotalAvailableQuest() == 0) return;
  Log::Info(">>> START checking complete Questionnaire");
  int completed = 0;
  for (Request* request : available_questionnaire_l | std::views::join) {
    // A request already marked is not tested again, so a goal once reached stays reached even if
    // the store later falls below it.
    if (Has(*request, Request::FLG_COMPLETED) || !IsFulfilled(*request)) continue;
    request->flagCheck_ |= Request::FLG_COMPLETED;
    ++completed;
  }
  Log::Info(String("Total new complete quest  : ") + completed);
  if (completed == 0) return;
  // Moves the newly met requests to COMPLETABLE. It waits until the loop has ended because a
  // rebuild clears the very lists that the loop walks.
  CreateUnFinishQuestionnaireList();
  if (showInfoBar) Tell::InfoBar(PopupData::ID_COMPLETE_QUEST, String::ValueOf(completed));
  Simulation::GetInstance().NoteLettersChanged();
}

void QuestionnaireManager::CreateUnFinishQuestionnaireList() {
  for (List& list : available_questionnaire_l) list.Clear();
  for (Request& request : Data::questionnaireData()) {
    if (!request.isFound() || Has(request, Request::FLG_FINISH)) continue;
    // The pointer refers to the master record itself, so setting a flag through the list changes
    // the table.
    available_questionnaire_l[OpenListOf(request)].Add(&request);
  }
}

void QuestionnaireManager::CreateFinishQuestionnaireList() {
  finish_questionnaire_l.Clear();
  for (Request& request : Data::questionnaireData()) {
    // Goes by the date and not by FLG_FINISH, so a request that has reopened is on this list and
    // on an open one at the same time.
    if (request.isFound() && request.completeDate != -1) finish_questionnaire_l.Add(&request);
  }
  Log::Info(String("Finish : ") + finish_questionnaire_l.Size());
}

void QuestionnaireManager::UpdateAfterCompleted(int id) {
  Request& request = Data::questionnaireData()[id];
  // Set before Update runs below, so that follow-up requests can appear at once and this one drops
  // off the open lists.
  request.flagCheck_ |= Request::FLG_FINISH;
  request.flagCheck_ &= ~Request::FLG_NEW;
  // Only the first claim counts towards the totals and sets the date; claims after a reopening
  // leave all three as they are.
  if (request.completeDate == -1) {
    ++Store().questionnaire_finish_num;
    ++Requester(request).completedQuestNum;
    // Packs the date into one number that sorts by time: year 3, month 4, week 2 gives 30402.
    request.completeDate =
        Calendar().GetYear() * 10000 + Calendar().GetMonth() * 100 + Calendar().GetWeek();
  }
  // Every claim restarts the delay, so a request with a delay keeps coming back; -1 means that it
  // stays finished.
  if (request.reappear_delay_week_ != -1) request.reAppear_time = request.reappear_delay_week_;
  Update(false);
  // Update can return early without touching the lists, so they are rebuilt here in any case.
  CreateUnFinishQuestionnaireList();
  CreateFinishQuestionnaireList();
}

// Pays according to the reward type and does not look at the progress flags, so the caller must
// call it once for each claim, after UpdateAfterCompleted. What rewardId_ refers to, a customer, a
// shop or a clerk, follows from the type.
void QuestionnaireManager::GetCompleteReward(int id) {
  const Request& request = Data::questionnaireData()[id];
  switch (request.reward_type_) {
    case Request::REWARD_TYPE_SATISFY:
      return Requester(request).Set_regularRoadParam();
    case Request::REWARD_TYPE_NEWCUSTOMER:
      Store().DiscovertCustomer(Data::customerData()[request.rewardId_]);
      return Welcome(request, StoreNotice::Kind::WELCOME_CUSTOMER);
    case Request::REWARD_TYPE_NEWTENANT:
      Store().OweTenantCopies(request.rewardId_, kOneCopy);
      Tell::WindowOnTop(
          {.kind = StoreNotice::Kind::TENANT_GAINED, .id = request.rewardId_, .amount = kOneCopy});
      return;
    case Request::REWARD_TYPE_WEATHER:
      return RaiseBonus(Store().questBonusWeather, request.reward_type_,
                        EventData::EVENT_CONQUEST_WEATHER);
    case Request::REWARD_TYPE_ECONOMY:
      return RaiseBonus(Store().questBonusEconomy, request.reward_type_,
                        EventData::EVENT_CONQUEST_ECONOMY);
    case Request::REWARD_TYPE_CLERK:
      Store().DiscoverClerk(Data::clerkData()[request.rewardId_]);
      return Welcome(request, StoreNotice::Kind::WELCOME_CLERK);
    case Request::REWARD_TYPE_MONEY:
      return PayThroughMessage(request, EventMsgData::ID_PLUS_MONEY);
    case Request::REWARD_TYPE_HEART:
      return PayThroughMessage(request, EventMsgData::ID_GET_HEART);
    case Request::REWARD_TYPE_DPOINT:
      return PayThroughMessage(request, EventMsgData::ID_GET_DPOINT);
  }
}

int QuestionnaireManager::GetTotalAvailableQuest() const {
  int total = 0;
  for (const List& list : available_questionnaire_l) total += list.Size();
  return total;
}

// Includes hand-over requests whose money or hearts have not been given yet.
int QuestionnaireManager::GetTotalCompleteableQuest() const {
  return available_questionnaire_l[COMPLETABLE].Size();
}

bool QuestionnaireManager::HasMetRequestToClaim() const { return MetRequestsToClaim() > 0; }

int QuestionnaireManager::MetRequestsToClaim() const {
  // The flag separates met requests from hand-over ones, which IsFulfilled never marks: of three
  // entries with two flagged, the result is 2.
  const auto isMet = [](const Request* request) { return Has(*request, Request::FLG_COMPLETED); };
  return static_cast<int>(std::ranges::count_if(available_questionnaire_l[COMPLETABLE], isMet));
}

int64_t QuestionnaireManager::HeartsAskedByLetters() const {
  // Summed in 64 bits, so that several large demands do not overflow an int.
  int64_t asked = 0;
  for (const Request* request : available_questionnaire_l | std::views::join) {
    if (request->complete_type_ == Request::COMPLETE_TYPE_HEART) {
      asked += request->complete_value_;
    }
  }
  return asked;
}

bool QuestionnaireManager::isQuestCompatibility(int modelId) const {
  return std::ranges::any_of(available_questionnaire_l | std::views::join,
                             [&](const Request* request) {
                               // The kind must be checked as well, since a vehicle request keeps a
                               // vehicle's id in the same field and could match by number.
                               return request->complete_type_ == Request::COMPLETE_TYPE_FACILITY &&
                                      request->tenantId_ == modelId;
                             });
}

// Counts enabled requests whether they have appeared or not, so the bonus reaches 100 only when
// all of them are finished.
int QuestionnaireManager::GetTotalRewardByType(int rewardType) {
  const auto counts = [&](const Request& request) { return Pays(request, rewardType); };
  return static_cast<int>(std::ranges::count_if(Data::questionnaireData(), counts));
}

int QuestionnaireManager::GetFinishedRewardByType(int rewardType) {
  const auto counts = [&](const Request& request) {
    // A reopened request does not count until it is claimed again.
    return Pays(request, rewardType) && Has(request, Request::FLG_FINISH);
  };
  return static_cast<int>(std::ranges::count_if(Data::questionnaireData(), counts));
}

}  // namespace game
