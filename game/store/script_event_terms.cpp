// The conditions of events and tutorial hints.

#include <algorithm>
#include <optional>

#include "game/building/tenant.h"
#include "game/core/data/all_data.h"
#include "game/customers/character_manager.h"
#include "game/store/define.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/script_event.h"
#include "game/store/script_line.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"

namespace game::ScriptEvent {
namespace {

using Script::LineReader;
using Script::Type;

// The running month counts as soon as its takings pass the best month's: what the term asks for is
// then done, and a new month, whose takings start again from nothing, does not undo it.
int64_t BestMonthsTakings(const PlayerData& store) {
  // Measured by `REPORT_TENANT`, whereas the `MonthlySale` term reads `REPORT_BENEFIT`; the two
  // can differ for the same month.
  const int64_t thisMonth = store.GetMonthIncome(PlayerData::REPORT_TENANT);
  // With a best month of 1000 and 1200 taken so far this month, the measure is 1200.
  return std::max<int64_t>(store.depart_topMonthIncome, thisMonth);
}

// For terms of the form [kind, value, operator].
std::optional<int64_t> MeasureStore(Type kind) {
  const PlayerData& store = Store();
  AppData& app = App();
  // An empty result means that the kind is not measured here, which sends `Holds` on to
  // `MeasureRecord`. A kind added to both switches would be read in this form.
  switch (kind) {
    case Type::Money:
      return app.GetMoney();
    case Type::Heart:
      return app.GetHeart();
    case Type::DPoint:
      return app.GetDPoint();
    case Type::GameYear:
      return Calendar().GetYear();
    case Type::GameMonth:
      // Scripts count months and weeks from 1, so a calendar value of 0 is compared as 1.
      return Calendar().GetMonth() + 1;
    case Type::GameWeek:
      return Calendar().GetWeek() + 1;
    case Type::Level:
    case Type::DepartRank:
      return store.depart_lv;
    case Type::TenantLv:
      return store.GetTenantMaxLv(-1);
    case Type::MonthlySale:
      return store.GetMonthIncome(PlayerData::REPORT_BENEFIT);
    case Type::TotalInDepart:
      return CharacterManager::GetInstance().GetCustomerNumInDepart(-1);
    case Type::SoldOutNum:
      return store.GetTotalSoldout();
    case Type::NoRoadNum:
      return store.GetTotalNoRoadNum();
    case Type::Fever:
      return store.total_fever;
    case Type::SpFloorNum:
      return store.GetTotalSpFloorNum();
    case Type::Economy:
      return store.GetBusinessLevel();
    case Type::Weather:
      return store.now_weather;
    case Type::Vehicle:
      return VehicleManager::GetInstance().totalVehicle_;
    case Type::Floor:
      return store.now_FNum;
    case Type::BFloor:
      return store.now_BFNum;
    case Type::AllFloor:
      return store.now_FNum + store.now_BFNum;
    case Type::TotalCustomer:
      return store.numCustomer_allTime;
    case Type::TotalRegular:
      return store.GetTotalRegularCustomer();
    case Type::TotalSatisfy:
      return store.GetTotalSatisfyCustomer();
    case Type::TotalRegORSat:
      return store.GetTotalRegOrSatCustomer();
    case Type::rivalWin:
      return store.rivalWin_cnt;
    case Type::clerk:
      return std::ranges::count(store.clerk_find, true);
    case Type::eventBox:
      return store.GetAvailableSaleNum();
    case Type::Shops:
      return store.tenantData_v.Size();
    case Type::Requests:
      return store.questionnaire_finish_num;
    case Type::BestMonth:
      return BestMonthsTakings(store);
    case Type::HeartsAsked:
      return QuestionnaireManager::GetInstance().HeartsAskedByLetters();
    case Type::HeartsIfGranted:
      // This can go below zero: with 3 hearts and 5 asked it gives -2, so a term can test whether
      // the store could grant everything.
      return app.GetHeart() - QuestionnaireManager::GetInstance().HeartsAskedByLetters();
    case Type::RequestsMet:
      // Unlike `Requests`, this counts a letter as soon as it is met, before it is claimed.
      return store.questionnaire_finish_num +
             QuestionnaireManager::GetInstance().MetRequestsToClaim();
    default:
      return std::nullopt;
  }
}

// A model's first copy comes with finding it, by a purchase or a gift: until then its allowance
// gives the store nothing to build.
int CopiesOwned(const ChipModelData& model) {
  // A model with an allowance of 3 that has not been found yet counts as 0.
  return Store().chipModel_find[model.id_] ? model.GetMaxBuildableNum() : 0;
}

// Levels are stored so that the last one is the maximum less one: with a maximum of 5, a shop at 3
// can rise and one at 4 cannot.
bool CanRise(const TenantData& shop) { return shop.tenant_lv < Define::TENANT_LV_MAX - 1; }

bool IsOf(const TenantData& shop, const ChipModelData& model) {
  return shop.parent->chip_tenantId == model.id_;
}

// A shop still being built has no window to level it from.
bool HasOpened(const TenantData& shop) { return shop.parent->construction_cnt < 1; }

int OpenShopsOf(const ChipModelData& model) {
  const auto isOpen = [&](const TenantDataPtr& shop) {
    return IsOf(*shop, model) && HasOpened(*shop);
  };
  return static_cast<int>(std::ranges::count_if(Store().tenantData_v, isOpen));
}

// Whether the points would pay a level of any of the model's open shops now, as its window asks
// for.
bool PointsPayALevelOf(const ChipModelData& model) {
  // The points are weighed against each shop by itself, not against a total: 50 points with shops
  // asking 80 and 40 give true.
  const int64_t points = App().GetDPoint();
  return std::ranges::any_of(Store().tenantData_v, [&](const TenantDataPtr& shop) {
    // The price is asked just of shops that pass all three tests, so one at its top level is left
    // out whatever the points.
    const bool canBeLevelled = IsOf(*shop, model) && HasOpened(*shop) && CanRise(*shop);
    return canBeLevelled && points >= shop->GetRequireDPoint();
  });
}

bool HasStarted(const TutorialData& hint) {
  // A completed hint counts as started, even one that was completed without coming up. A hint that
  // gives way to its saving hint goes back to `NOT_EXECUTE` and counts as not started again.
  return hint.tutorialState_ != TutorialData::NOT_EXECUTE;
}

// For terms of the form [kind, record, value, operator].
std::optional<int> MeasureRecord(const LineReader& term) {
  // An unknown record throws, and `CheckTerm` turns that into false, so such a term fails even
  // when its operator is `COMPARA_NOT_EQUAL`.
  switch (term.Kind()) {
    case Type::Facility:
      return Store().GetTenantNum(term.Named(Data::chipModelData()).id_);
    case Type::BuildRight:
      return CopiesOwned(term.Named(Data::chipModelData()));
    case Type::CharaComeNum:
      return term.Named(Data::customerData()).num_comeDepart;
    case Type::SpFloor:
      return Store().spFloor_numActivate[term.Named(Data::spFloorData()).id_];
    case Type::HintStarted:
      return HasStarted(term.Named(Data::tutorialData())) ? 1 : 0;
    case Type::ModelLevel:
      return Store().GetTenantMaxLv(term.Named(Data::chipModelData()).id_);
    case Type::ModelLevelPaid:
      return PointsPayALevelOf(term.Named(Data::chipModelData())) ? 1 : 0;
    case Type::ModelOpen:
      return OpenShopsOf(term.Named(Data::chipModelData()));
    default:
      return std::nullopt;
  }
}

bool HoldsWithoutMeasure(const LineReader& term) {
  // For kinds that nothing measures: a line of one or two elements holds; a longer one holds when
  // element 2 is at most 0 and element 3, if written, is at least 0. So [kind, 5, 0] holds and
  // [kind, 5, 1] does not.
  if (!term.Has(2)) return true;
  return term[2] <= 0 && (!term.Has(3) || term[3] >= 0);
}

bool Holds(const LineReader& term) {
  // Taken first because its argument is an event id and it has no operator to read.
  if (term.Kind() == Type::EventExeced) return CheckAlreadyEvent(term[1]);
  // The two forms differ by one position: a store term has its value at 1 and operator at 2, a
  // record term at 2 and 3. A missing one throws, so [Money, 500] does not hold.
  if (const auto measured = MeasureStore(term.Kind())) return Compare(*measured, term[1], term[2]);
  if (const auto measured = MeasureRecord(term)) return Compare(*measured, term[2], term[3]);
  return HoldsWithoutMeasure(term);
}

bool IsOr(const Script::Line& term) {
  // The emptiness test guards the direct read of element 0. An empty line is therefore an ordinary
  // term, which is malformed and fails its set.
  return !term.IsEmpty() && static_cast<Type>(term[0]) == Type::Or;
}

// A term [Money, sum, at least] or [Money, sum, more than].
bool AsksForMoneyAtLeast(const Script::Line& term) {
  constexpr int kMoneyTermLength = 3;
  if (term.Length() != kMoneyTermLength || static_cast<Type>(term[0]) != Type::Money) return false;
  return term[2] == Script::COMPARA_OVER || term[2] == Script::COMPARA_OVER_UP;
}

}  // namespace

bool CheckTerm(int eventId) {
  const EventData* event = Data::eventData().Find(eventId);
  // A once-only event that has run is refused before its terms are looked at, so scans pass over
  // it.
  if (!event || (event->onceLimit_ && event->isExecuted())) return false;
  return CheckTerm(event->termsScript_);
}

// The terms of a condition stand in sets parted by `Or` lines; a set holds when all its terms do,
// and an empty set never holds.
bool CheckTerm(const Script::Lines& condition) {
  bool setHolds = true;
  // Emptiness is tracked apart because `setHolds` starts out true; without it an empty condition,
  // or a trailing `Or`, would hold.
  bool setIsEmpty = true;
  for (const Script::Line& term : condition) {
    if (IsOr(term)) {
      if (setHolds && !setIsEmpty) return true;
      setHolds = true;
      setIsEmpty = true;
      continue;
    }
    setIsEmpty = false;
    // Once a term fails, the rest of its set is not measured, though the loop goes on to find the
    // next `Or`.
    setHolds = setHolds && CheckTerm(term);
  }
  return setHolds && !setIsEmpty;
}

// For "money at least 500, `Or`, money at least 300" this gives 300, the lowest sum that can open
// the way.
std::optional<int64_t> MoneyToHave(const Script::Lines& condition) {
  std::optional<int64_t> least;
  std::optional<int64_t> ofThisSet;
  // Folds the finished set's sum into the least and clears it, so that the next set does not
  // inherit it. False means that the set asked for no money.
  const auto closeTheSet = [&] {
    if (!ofThisSet) return false;
    least = least ? std::min(*least, *ofThisSet) : *ofThisSet;
    ofThisSet.reset();
    return true;
  };
  for (const Script::Line& term : condition) {
    if (IsOr(term)) {
      // A set without a money term can hold at any sum, so the condition as a whole waits for
      // none.
      if (!closeTheSet()) return std::nullopt;
      continue;
    }
    if (AsksForMoneyAtLeast(term)) ofThisSet = LineReader(term)[1];
  }
  // The last set has no `Or` after it and is closed here; an empty condition ends here with none.
  if (!closeTheSet()) return std::nullopt;
  return least;
}

std::optional<int64_t> MoneyToFollow(const TutorialData& hint) {
  const std::optional<int64_t> sum = MoneyToHave(hint.startScript_);
  // A negative `placedModel_` marks a hint that places no shop.
  if (!sum || hint.placedModel_ < 0) return sum;
  // The cost can lie under the sum: with a sum of 1500 and a cost of 1000, a hint can still be
  // followed at 1200.
  return Data::chipModelData()[hint.placedModel_].build_cost_;
}

bool CheckTerm(const Script::Line& term) {
  // A malformed term is logged and counts as not holding, which fails its own set and leaves the
  // other sets their chance.
  return Script::SkippingMalformedLine([&] { return Holds(LineReader(term)); });
}

bool Compare(int64_t measured, int64_t written, int comparer) {
  switch (comparer) {
    case Script::COMPARA_OVER_UP:
      return measured > written;
    case Script::COMPARA_OVER:
      return measured >= written;
    case Script::COMPARA_UNDER:
      return measured <= written;
    case Script::COMPARA_LESS:
      return measured < written;
    case Script::COMPARA_EQUAL:
      return measured == written;
    case Script::COMPARA_NOT_EQUAL:
      return measured != written;
    default:
      // An operator outside the list makes the term fail whatever was measured.
      return false;
  }
}

}  // namespace game::ScriptEvent
