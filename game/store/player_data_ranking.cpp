// The half-year ranking: which shops count, what they achieved, and the place that this earns.

#include <algorithm>
#include <limits>
#include <numeric>

#include "framework/base/log.h"
#include "framework/language/language.h"
#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/util.h"
#include "game/store/player_data.h"
#include "game/store/ranking_ladder.h"
#include "game/store/special_ranking_manager.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

// Runs the ranking on a condition of three symbols: floor, shop kind and measure. Floor and kind
// decide which shops qualify, while the measure selects, through kMeasures, the monthly report to
// add up and the requirement to hold it against. GetDepartRanking turns the two numbers into a
// place, and OpenSaleRanking stores it in now_departRank, where the later steps read it.
// CloseSaleRanking raises ranking_step after a win and then draws the next condition, so the draw
// already sees the new step.
constexpr int kNoCondition = -1;
constexpr int kNeverRanked = -1;
constexpr int kHalfYear = CElapsedTime::MONTHS / 2;
// Compared with slot ids, so the single-floor symbols must keep the ids below 3.
constexpr int kSingleFloorSymbols = 3;  // the first symbols of the floor reel

// What a symbol of the third reel measures.
struct Measure {
  int symbol;
  TenantData::Report TenantData::*report;
  int RankingEvaData::*requirement;
  const char* unit;
};
// Pairs the report with its requirement and unit, so that one loop serves all three measures. A
// symbol without a row here adds up to 0 and requires 0.
constexpr Measure kMeasures[] = {
    {RankingSlotData::ID_HEART, &TenantData::report_month_heart, &RankingEvaData::eva_heart_, "個"},
    {RankingSlotData::ID_MONEY, &TenantData::report_month_plus, &RankingEvaData::eva_income_, "G"},
    {RankingSlotData::ID_CUSTOMER, &TenantData::report_month_customer,
     &RankingEvaData::eva_customer_, "人"}};

const Measure* MeasureOf(const PlayerData& store) {
  const int symbol = store.depart_now_ranking_condition[PlayerData::CONDITION_MEASURE];
  const Measure* found = std::ranges::find(kMeasures, symbol, &Measure::symbol);
  return found == std::end(kMeasures) ? nullptr : found;
}

bool HasCondition(const PlayerData& store) {
  // Testing one reel is enough, because DrawNextRankingCondition sets the three together.
  return store.depart_now_ranking_condition[PlayerData::CONDITION_FLOOR] != kNoCondition;
}

// The reel must hold a drawn symbol, since kNoCondition is not a row of the table.
const RankingSlotData& Symbol(const PlayerData& store, int reel) {
  return Data::rankingSlotData()[store.depart_now_ranking_condition[reel]];
}

const RankingEvaData& CurrentStep(const PlayerData& store) {
  const Table<RankingEvaData> steps = Data::rankingEvaData();
  // Steps past the end of the table stay on its last row: with 5 rows, step 7 reads row 4.
  return steps[std::min(store.ranking_step, steps.Length() - 1)];
}

// Both open ranges include the named floor. If it is 3, CONDITION_MORE accepts 3 and 4, and
// CONDITION_LESS accepts 3 and 2.
bool IncludesFloor(const RankingSlotData& symbol, int floor) {
  const int named = PlayerData::GetConditionFloor(symbol.floor_);
  switch (symbol.floor_condition_) {
    case RankingSlotData::CONDITION_ONLY:
      return floor == named;
    case RankingSlotData::CONDITION_MORE:
      return floor >= named;
    case RankingSlotData::CONDITION_LESS:
      return floor <= named;
    default:
      return true;
  }
}

float KindFactor(int symbol) {
  switch (symbol) {
    case RankingSlotData::ID_FOOD:
      return Define::RANKING_FOOD_TENANT_MULTIPLIER;
    case RankingSlotData::ID_DAILY:
      return Define::RANKING_DAILY_TENANT_MULTIPLIER;
    case RankingSlotData::ID_ELECTRIC:
      return Define::RANKING_ELECTRIC_TENANT_MULTIPLIER;
    case RankingSlotData::ID_BEAUTY:
      return Define::RANKING_BEAUTY_TENANT_MULTIPLIER;
    case RankingSlotData::ID_ALL_TENANT_TYPE:
      return Define::RANKING_ALL_TENANT_MULTIPLIER;
    default:
      return Define::RANKING_ENTERTAIN_TENANT_MULTIPLIER;
  }
}

}  // namespace

String PlayerData::GetRankingCondition() const {
  if (!HasCondition(*this)) return Language::LT("なし");
  const String floors = GetConditionFloorText(depart_now_ranking_condition[CONDITION_FLOOR]);
  const String kind = Language::LT(Symbol(*this, CONDITION_KIND).name_);
  const String measure = Language::LT(Symbol(*this, CONDITION_MEASURE).name_);
  // The three parts fill the numbered places of the pattern and are separated by tabs.
  return Language::LT("<0> <1>の<2>", floors + "\t" + kind + "\t" + measure);
}

String PlayerData::GetConditionFloorText(int slotId) {
  constexpr FixedArray kSuffixes{"階", "F以上", "F以下"};
  const RankingSlotData& symbol = Data::rankingSlotData()[slotId];
  // Has to come before the lookup below: kSuffixes is indexed by the floor condition and has no
  // entry for all floors. Its order must follow the values of the other three conditions.
  if (symbol.floor_condition_ == RankingSlotData::CONDITION_ALL_FLOOR)
    return Language::LT("全ての階");
  return symbol.floor_ + Language::LT(kSuffixes[symbol.floor_condition_]);
}

int PlayerData::GetConditionFloor(const String& floorText) {
  return ChipModelData::GetLikeFloor(floorText);
}

// Turns the symbol into the zero-based kind used by the models, so ID_FOOD gives 0 and the symbol
// two ids later gives 2. This needs the kind symbols to have consecutive ids. Anything outside
// them gives -1.
int PlayerData::GetConditionKind() const {
  const int symbol = depart_now_ranking_condition[CONDITION_KIND];
  const bool isOneKind =
      symbol >= RankingSlotData::ID_FOOD && symbol <= RankingSlotData::ID_ENTERTAINMENT;
  return isOneKind ? symbol - RankingSlotData::ID_FOOD : -1;
}

bool PlayerData::Ch_TenantRankingQualify(const TenantData* tenant) const {
  if (!tenant || !HasCondition(*this)) return false;
  // Has to be settled before the comparison, because GetConditionKind answers -1 for the symbol
  // that admits all kinds, and that is not a kind to match.
  const bool anyKind =
      depart_now_ranking_condition[CONDITION_KIND] == RankingSlotData::ID_ALL_TENANT_TYPE;
  if (!anyKind && tenant->Model().kind_ != GetConditionKind()) return false;
  return IncludesFloor(Symbol(*this, CONDITION_FLOOR), tenant->parent->floor);
}

// Gives nullopt when there are no shops or no condition, but an empty list when there are shops
// and none of them qualifies. Callers have to handle both.
std::optional<Vector<TenantDataPtr>> PlayerData::GetQualifyRankingTenant() const {
  if (tenantData_v.IsEmpty() || !HasCondition(*this)) return std::nullopt;
  Vector<TenantDataPtr> shops = tenantData_v;
  shops.RemoveIf([&](const TenantDataPtr& shop) { return !Ch_TenantRankingQualify(shop.get()); });
  return shops;
}

namespace {

// The symbols of one reel are drawn in the table's order of ids.
int DrawSymbol(int reel, int rankingStep, int excluded = kNoCondition) {
  std::vector<int> ids;
  for (const RankingSlotData& symbol : Data::rankingSlotData()) {
    // A higher ranking step admits more symbols, as each has its own minimum step.
    const bool allowed = symbol.type_ == reel && symbol.require_lv_ <= rankingStep;
    if (allowed && symbol.id_ != excluded) ids.push_back(symbol.id_);
  }
  // Without a candidate there is nothing to index, so bad master data is reported with the table's
  // name.
  if (ids.empty()) {
    throw FormatException(String(Data::FileName(Data::RANKING_SLOT)) +
                          ": a reel has no symbol to draw");
  }
  // The random number is a position in this list. Sorting makes it independent of the row order:
  // among ids 4, 7 and 9, position 1 is 7.
  std::ranges::sort(ids);
  return ids[AppData::Random(static_cast<int>(ids.size()))];
}

}  // namespace

// Fixes the place once, so that CountRankingPlace and CloseSaleRanking work with the same value
// even if the sums change afterwards.
void PlayerData::OpenSaleRanking() { now_departRank = GetDepartRanking(); }

void PlayerData::CountRankingPlace() const {
  SpecialRankingManager::GetInstance().UpdateCompleteCount(now_departRank);
}

void PlayerData::CloseSaleRanking() {
  if (BandOfPlace(now_departRank) == RankingBand::FIRST) {
    // The step stops rising once HasWonEveryRankingShop holds, whereas the count of wins below
    // goes on up to the largest int.
    if (!HasWonEveryRankingShop()) ++ranking_step;
    Log::Info(String("NOW SALE RANKING LV: ") + ranking_step);
    if (saleRankWin_cnt < std::numeric_limits<int>::max()) ++saleRankWin_cnt;
  }
  DrawNextRankingCondition();
}

// Until this bit is cleared, GetDepartRanking answers 1 whatever the shops have achieved.
void PlayerData::EndForcedRankingWin() { flg_eventAct3 &= ~EVENT_ACT3_FORCE_WIN_SALE_RANKING; }

void PlayerData::CarryOverRankingPlace() {
  // Before the first ranking there is no earlier place, so the store starts from the last place of
  // its step, and both fields receive it.
  if (pri_departRank == kNeverRanked) now_departRank = RankingStep().competitor_num_;
  pri_departRank = now_departRank;
  Log::Info(String("") + pri_departRank);
}

void PlayerData::DrawNextRankingCondition() {
  // The marks belong to the old condition. MarkQualifyingShops only adds marks, so old ones would
  // otherwise stay beside the new.
  ResetTenantQualifyFlag();
  const int floor = DrawSymbol(CONDITION_FLOOR, ranking_step);
  const int kind = DrawSymbol(CONDITION_KIND, ranking_step);
  const bool earnsHearts = kind == RankingSlotData::ID_ENTERTAINMENT;
  // Drawn after the kind because it depends on it: hearts are left out unless the kind is
  // entertainment.
  const int measure = DrawSymbol(CONDITION_MEASURE, ranking_step,
                                 earnsHearts ? kNoCondition : RankingSlotData::ID_HEART);
  Log::Info(String("Next Condition ") + floor + " : " + kind + " : " + measure);
  depart_now_ranking_condition = {floor, kind, measure};
}

void PlayerData::ResetTenantQualifyFlag() {
  for (const TenantDataPtr& shop : tenantData_v) shop->flag_ &= ~TenantData::FLG_QUALIFY_RANKING;
}

void PlayerData::MarkQualifyingShops() {
  const auto shops = GetQualifyRankingTenant();
  if (!shops || shops->IsEmpty()) return;
  Log::Info("== Turn ranking qualify flag ON");
  for (const TenantDataPtr& shop : *shops) shop->flag_ |= TenantData::FLG_QUALIFY_RANKING;
}

int PlayerData::GetCurrentRankingConditionValue() const {
  const Measure* measure = MeasureOf(*this);
  if (!measure) return 0;
  // Months count from 0. With 12 of them, month 8 gives a first month of 6, and the sum runs over
  // indices 6 to 11.
  const int firstMonth = CElapsedTime::GetInstance().GetMonth() < kHalfYear ? 0 : kHalfYear;
  int total = 0;
  for (const TenantDataPtr& shop : tenantData_v) {
    if (!Ch_TenantRankingQualify(shop.get())) continue;
    const int* first = ((*shop).*(measure->report))[THIS_YEAR].begin() + firstMonth;
    total = std::accumulate(first, first + kHalfYear, total);
  }
  return total;
}

// Answers -1 while no measure is drawn. Otherwise the step's figure is scaled by kind and floor:
// 1000 with factors of 1.5 and 0.5 would become 750. Rounding is left to the end.
int PlayerData::GetRequireRankingConditionValue() const {
  if (depart_now_ranking_condition[CONDITION_MEASURE] == kNoCondition) return -1;
  const Measure* measure = MeasureOf(*this);
  float required = measure ? CurrentStep(*this).*(measure->requirement) : 0;
  required *= KindFactor(depart_now_ranking_condition[CONDITION_KIND]);
  if (depart_now_ranking_condition[CONDITION_FLOOR] < kSingleFloorSymbols) {
    required *= Define::RANKING_SINGLE_FLOOR_MULTIPLIER;
  }
  return ToInt(required);
}

String PlayerData::GetCurrentConditionTotalText() const {
  const Measure* measure = MeasureOf(*this);
  const String unit = measure ? Language::LT(measure->unit) : "";
  return "<co=00a8f3>" + Language::LT(Symbol(*this, CONDITION_MEASURE).name_) + " " +
         GetCurrentRankingConditionValue() + unit + "</co>";
}

int PlayerData::GetDepartRanking() const {
  if (flg_eventAct3 & EVENT_ACT3_FORCE_WIN_SALE_RANKING) return 1;
  // In 64 bits, because late sales times a large field of stores overflow an int.
  const int64_t achieved = GetCurrentRankingConditionValue();
  const int lastPlace = CurrentStep(*this).competitor_num_;
  // Nothing achieved corresponds to the last place, and the full requirement to place 1.
  return static_cast<int>(
      Util::RateConvert(achieved, 0, GetRequireRankingConditionValue(), lastPlace, 1, true));
}

int PlayerData::GetDepartRankingPrice(int rank) const {
  constexpr int kTopPrizeUnits = 10;
  const int lastPlace = CurrentStep(*this).competitor_num_;
  // The last place earns one unit and the first earns ten, before the multiplier.
  return Util::RateConvert(rank, lastPlace, 1, 1, kTopPrizeUnits, true) *
         Define::RANKING_REWARD_MULTIPLIER;
}

}  // namespace game
