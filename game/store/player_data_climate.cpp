// The slow conditions that decide how many customers come: business, weather and advertisements.

#include <algorithm>
#include <numeric>

#include "framework/base/log.h"
#include "game/core/data/all_data.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

// Moves the store's business value towards drawn goals, draws the next weather, and charges for
// advertisements while handing out their bonuses. Update_business steps the value by business_v
// and, when business_week runs out, has a new goal and speed drawn; the resulting level then
// steers music, visits and advertisement points. Weather goes in two stages: ChangeWeather fills
// next_weather, and SetNowWeather later makes it now_weather, which the visit allowance reads.
// SetMonthlyCustomerComeLeft overwrites the visits left, so it has to run before
// UpdateMonthlyAdvertiseBonus adds to them.
constexpr int kBusinessMax = 100;
constexpr int kBusinessBand = 20;  // the width of one business level
constexpr int kDrawnWeathers = 3;  // snow is rain in winter
constexpr int kDryYears = 2;
constexpr int kAdvertisingWeek = 1;

using AdBonus = FixedArray<int, PlayerData::AD_BONUS_COUNT>;
// The caps stand in the index order of bonus_param, because AdBonusFor pairs the two by position.
constexpr AdBonus kAdBonusCaps{Define::AD_MAX_BONUS_BUYNUM,      Define::AD_MAX_BONUS_HASHIGORATE,
                               Define::AD_MAX_BONUS_APPEAR_RATE, Define::AD_MAX_BONUS_SPEED,
                               Define::AD_MAX_BONUS_HEART_GAUGE, Define::AD_MAX_BONUS_CAN_COME,
                               Define::AD_MAX_BONUS_DUPLICATE};

// The early years are spared the extremes.
int ClampBusinessToEra(int value) {
  // Months count from 0, so this is April of year 3: 3 * 12 + 3 = 39. Until then the value stays
  // within 41 to 79, which is bands 2 and 3 only; the next era adds band 1.
  constexpr int kFirstMonthWithSlumps = 3 * 12 + 3;
  constexpr int kFirstMonthWithExtremes = 7 * 12 + 3;
  const int date = Calendar().GetYear() * CElapsedTime::MONTHS + Calendar().GetMonth();
  if (date < kFirstMonthWithSlumps) return std::clamp(value, 41, 79);
  if (date < kFirstMonthWithExtremes) return std::clamp(value, 21, 79);
  return std::clamp(value, 0, kBusinessMax);
}

// Bad times build up a lean towards recovery, good times one towards decline.
void LeanTowardsNormalTimes(PlayerData& store) {
  constexpr FixedArray kLeanByLevel{15, 10, 0, -1, -7};
  const int level = store.GetBusinessLevel();
  // The lean grows with each goal drawn away from normal times, so three draws in a row at level 0
  // add 45. A normal level wipes it first, so an old slump does not colour the next one.
  if (level == PlayerData::BUSINESS_NORMAL) store.business_revise = 0;
  store.business_revise += kLeanByLevel[level];
}

// By how many levels the next goal lies above the present one: -2 to 2.
int DrawLevelChange(int lean) {
  constexpr int kLargestFall = -2;
  // A positive lean widens the draw, a negative one cuts off its upper end, where the rises lie.
  // The floor of 1 keeps the range from becoming empty at a lean of -100 or less.
  const int draw = Util::Random(std::max(lean + 100, 1));
  for (int i = 0; i < PlayerData::BUSINESS_NEXTRANK_RATE.Length(); ++i) {
    const int change = kLargestFall + i;
    const int favour = change > 0 ? std::max(lean, 0) : 0;
    // The rates act as rising thresholds. A lean of 30 lifts both thresholds for a rise by 30, so
    // the added draws fall to a rise of one level, while the share of a two-level rise keeps its
    // width.
    if (draw < PlayerData::BUSINESS_NEXTRANK_RATE[i] + favour) return change;
  }
  return kLargestFall;
}

void DrawBusinessGoal(PlayerData& store) {
  // The lean must be brought up to date first, as the draw below reads it.
  LeanTowardsNormalTimes(store);
  store.business_week = 2 + Util::Random(2);
  const int band = store.business_value / kBusinessBand + DrawLevelChange(store.business_revise);
  // From value 50 with a change of 1, band 3 gives a goal from 60 up to, but not including, 80. A
  // band outside the scale collapses to one end: band 5 gives low and high 100, and the goal is
  // taken without a draw.
  const int low = std::clamp(band * kBusinessBand, 0, kBusinessMax);
  const int high = std::clamp((band + 1) * kBusinessBand, 0, kBusinessMax);
  store.business_goalValue = low == high ? low : low + Util::Random(high - low);
  // Whole division drops the remainder: from 50 to 63 in 2 weeks the speed is 6 and the value ends
  // at 62. The next goal starts from there.
  store.business_v = (store.business_goalValue - store.business_value) / store.business_week;
  Log::Info(String(">> business_goalValue : ") + store.business_goalValue +
            " business_value : " + store.business_value +
            " business_week : " + store.business_week + " business_v : " + store.business_v);
}

void AnnounceFirstBadTimes(PlayerData& store) {
  const int level = store.GetBusinessLevel();
  // The level is tested before FirstTime, so the one-time flag is consulted only when the bad
  // times are really here.
  if (level == PlayerData::BUSINESS_LOW &&
      FirstTime(store.flg_eventAct, PlayerData::EVENT_ACT_INIT_BADTIME)) {
    Tell::Talk(TalkData::TALK_MSG_ID_INIT_BADTIME);
  }
  if (level == PlayerData::BUSINESS_WORST &&
      FirstTime(store.flg_eventAct3, PlayerData::EVENT_ACT3_INIT_BADBUSINESS)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_BADBUSINESS, StoreName());
  }
}

// The drawn weather loses weight and the others gain, so that no weather lasts for ever.
int DrawWeather(FixedArray<int, kDrawnWeathers>& weights) {
  // The draw walks through the weights: with 5, 3 and 2, a draw of 6 passes the first, leaves 1
  // and stops at the second.
  int draw = Util::Random(std::accumulate(weights.begin(), weights.end(), 0));
  int drawn = 0;
  while (draw >= weights[drawn]) draw -= weights[drawn++];

  for (int weather = 0; weather < kDrawnWeathers; ++weather) {
    const int rate = PlayerData::NOWWEATHER_RATE[weather];
    weights[weather] += weather == drawn ? -2 * rate : rate;
  }
  // A weight of 3 with rate 2 would fall to -1. The floor keeps the weather possible and the walk
  // above valid.
  weights[drawn] = std::max(weights[drawn], 1);
  return drawn;
}

bool IsWinterNextMonth() {
  const int nextMonth = (Calendar().GetMonth() + 1) % CElapsedTime::MONTHS;
  return PlayerData::GetSeason(nextMonth) == PlayerData::SEASON_WINTER;
}

void PayForAdvertisements(PlayerData& store, int cost, int points) {
  App().SubMoney(cost);
  store.AddReportMonthMinus(cost, PlayerData::REPORT_ELSE, false);
  // The points are shown as a share of what a fever needs, so a small campaign can come out as 0
  // percent and gets the talk instead of the bar.
  const int percent = Util::RateConvert(points, 0, store.GetFeverPoint(), 0, 100, true);
  if (percent != 0) {
    Tell::InfoBar(PopupData::ID_AD_ADD_POPULAR, String::ValueOf(percent));
  } else if (FirstTime(store.flg_eventAct2, PlayerData::EVENT_ACT2_ADVER0)) {
    Tell::Talk(TalkData::TALK_MSG_ID_ADVER0);
  }
}

bool Addresses(const AdData& ad, const CustomerData& customer) {
  const bool forOneGender = ad.gender_condition_ == AdData::GENDER_MALE_ONLY ||
                            ad.gender_condition_ == AdData::GENDER_FEMALE_ONLY;
  // The two single-gender conditions are compared directly with the customer's gender, so both
  // must use the same values. Any other condition lets both genders through.
  if (forOneGender && ad.gender_condition_ != customer.gender_) return false;
  return ad.age_condition_ == AdData::AGE_ALL || ad.age_condition_ == customer.age_;
}

AdBonus AdBonusFor(const PlayerData& store, const CustomerData& customer) {
  AdBonus bonus;
  for (const AdData& ad : Data::adData()) {
    if (!store.flg_adverUse[ad.id_] || !Addresses(ad, customer)) continue;
    for (int i = 0; i < bonus.Length(); ++i) bonus[i] += ad.bonus_param[i];
  }
  // The cap applies to the sum over the running advertisements, not to each one: 3 and 4 under a
  // cap of 5 give 5.
  for (int i = 0; i < bonus.Length(); ++i) bonus[i] = std::min(bonus[i], kAdBonusCaps[i]);
  return bonus;
}

}  // namespace

int PlayerData::BusinessLevelOf(int businessValue) {
  // The top value 100 divides to 5, one past the last level, and is held in it.
  return std::min<int>(businessValue / kBusinessBand, BUSINESS_BUBBLE);
}

void PlayerData::Update_business() {
  const int moved = business_value + business_v;
  business_value = ClampBusinessToEra(moved);
  // A value stopped by the era's limits gives up its speed: 75 with speed 6 becomes 79, not 81,
  // and rests there until the next goal is drawn.
  if (business_value != moved) business_v = 0;
  if (--business_week <= 0) DrawBusinessGoal(*this);
  AnnounceFirstBadTimes(*this);

  // The music is chosen anew in the first week only, and a running fever keeps its own.
  if (Calendar().GetWeek() == 0 && flg_fever != 1) {
    const bool gloomy = GetBusinessLevel() == BUSINESS_WORST;
    App().PlayBgm(gloomy ? AppData::RESSOUND_BGM_MAIN_DOWNER : AppData::RESSOUND_BGM_MAIN_NORMAL);
  }
}

void PlayerData::SetBusinessValue_middleWindow() {
  // Takes the same step as Update_business without storing it, so the window can show the coming
  // value ahead of time.
  businessValue_middleWindow = ClampBusinessToEra(business_value + business_v);
}

int PlayerData::MonthlyReportLength() const {
  constexpr int kLengthBeforeRanking = 6;  // entries of the report's timeline
  constexpr int kLengthWithRanking = 10;
  const bool showsRanking = (flg_game & GAME_SHOW_RANKING) != 0;
  return middleWindow_animeTime[showsRanking ? kLengthWithRanking : kLengthBeforeRanking];
}

void PlayerData::Update_priMiddleWindow() {
  ChangeWeather();
  SetBusinessValue_middleWindow();
}

void PlayerData::ChangeWeather() {
  constexpr int kSnowChance = 50;
  next_weather = DrawWeather(nowWeather_point);
  // Only a drawn rain can turn to snow, so the weights know nothing of snow.
  if (next_weather == WEATHER_RAIN && IsWinterNextMonth() && Util::Random(100) < kSnowChance) {
    next_weather = WEATHER_SNOW;
  }
  // Relies on snow being numbered after rain, so that both become clouds. The weights have already
  // been changed for the drawn rain and stay so.
  if (Calendar().GetYear() <= kDryYears && next_weather >= WEATHER_RAIN) {
    next_weather = WEATHER_CLOUD;
  }
  Log::Info(String("Now weather point ") + nowWeather_point[WEATHER_SUN] + " : " +
            nowWeather_point[WEATHER_CLOUD] + " : " + nowWeather_point[WEATHER_RAIN]);
  Log::Info(String("NEXT WEATHER [ ") + next_weather + " ]");
}

void PlayerData::SetNowWeather() {
  Log::Info(String("NOW WEATHER [ ") + next_weather + " ]");
  now_weather = next_weather;
  if (now_weather == WEATHER_RAIN && FirstTime(flg_eventAct, EVENT_ACT_INIT_RAIN)) {
    Tell::Talk(TalkData::TALK_MSG_ID_INIT_RAIN);
  }
}

int PlayerData::GetMonthlyCustomerComeLeft() const {
  const int forBusiness = std::max(GetBusinessLevel() - BUSINESS_NORMAL, 0);
  // Weathers are numbered from fair to foul, so a higher number earns fewer visits, down to no
  // bonus but never a penalty.
  const int forWeather = std::max(Define::MAX_BONUS_COME_LEFT_WEATHER - now_weather, 0);
  const int visits = Define::INIT_COME_LEFT + forBusiness + forWeather;
  Log::Info(String(" 今月の最大出現回数 : ") + visits);
  return visits;
}

void PlayerData::SetMonthlyCustomerComeLeft() {
  for (int id = 0; id < customer_find.Length(); ++id) {
    // Replaces what is left from before instead of adding to it; customers not yet found keep
    // their old count.
    if (customer_find[id]) customer_canComeLeft[id] = now_customer_comeLeft;
  }
}

void PlayerData::UpdateMonthlyAdvertiseBonus() {
  // Weeks count from 0, so this is the second week. Each call in it charges the upkeep and adds
  // visits again, so it should come once a month.
  if (Calendar().GetWeek() != kAdvertisingWeek) return;
  int cost = 0;
  int points = 0;
  for (const AdData& ad : Data::adData()) {
    if (!flg_adverUse[ad.id_]) continue;
    cost += ad.upkeep_;
    points += ad.business_value_[GetBusinessLevel()];
  }
  Log::Info(String("<<<<  AD Upkeep : ") + cost + " AD Popular : " + points);
  if (cost != 0) PayForAdvertisements(*this, cost, points);
  if (points != 0) Cal_departSalePoint(SALEPID_ADVERTISE, points);

  for (int id = CustomerData::CLERK_OFFSET; id < customer_find.Length(); ++id) {
    const AdBonus bonus =
        customer_find[id] ? AdBonusFor(*this, Data::customerData()[id]) : AdBonus();
    customerAdverBonus[id] = bonus;
    // A negative bonus takes no visits away.
    customer_canComeLeft[id] += std::max(bonus[AdData::BONUS_CAN_COME], 0);
  }
}

}  // namespace game
