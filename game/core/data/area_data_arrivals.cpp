// When a customer of an area sets out, which one, and how many come along.

#include <algorithm>

#include "framework/base/log.h"
#include "game/core/app_utilities.h"
#include "game/core/arrivals.h"
#include "game/core/data/ad_data.h"
#include "game/core/data/area_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"
#include "game/store/player_data.h"

namespace game {
namespace {

constexpr int kFullScore = 100;
constexpr int kTopicForFullScore = 9999;
constexpr int kBusinessPercentAtLastStep = 150;
// Two full scores of 100 add up to 120, not 100.
constexpr float kScoreWeight = 0.6f;  // of the topic, and of popularity and business together
constexpr float kIntervalAfterWonSale = 0.5f;

constexpr float kTopInterest = 5;
constexpr float kChanceAtNoInterest = 20;
constexpr float kChanceAtTopInterest = 90;
constexpr int kRolls = 3;
constexpr int kMaxRegularsOfAKind = 10;  // inside the store at once

// How much longer the interval is, before and after the area has been fully improved.
struct WeatherDelay {
  float atFirst = 1;
  float improved = 1;
};
constexpr FixedArray<WeatherDelay, 4> kWeatherDelays{
    {{1, 1}, {1.5f, 1.1f}, {2.0f, 1.2f}, {2.5f, 1.3f}}};

float WeatherMultiplier(int weather, int improvementStep) {
  // A weather without an entry in the table leaves the interval unchanged.
  if (!kWeatherDelays.HasIndex(weather)) return 1;
  const WeatherDelay& delay = kWeatherDelays[weather];
  // For weather 2 the factor is 2.0 at step 0 and 1.2 at step 100.
  return Util::RateConvert(improvementStep, 0, kFullScore, delay.atFirst, delay.improved, true);
}

bool InFever() { return PlayerData::GetInstance().flg_fever != 0; }

int AdBonus(const CustomerData& customer, int bonus) {
  return PlayerData::GetInstance().customerAdverBonus[customer.id_][bonus];
}

// Completed requests take a percentage off the penalties of bad times and bad weather.
int Softened(int bonus, int percent) {
  // A penalty of -20 with 25 percent becomes -15; a positive bonus passes unchanged.
  return bonus < 0 && percent > 0 ? bonus * (100 - percent) / 100 : bonus;
}

bool IsKnownResident(const CustomerData& customer, int areaId) {
  return customer.apartArea_id_ == areaId && PlayerData::GetInstance().customer_find[customer.id_];
}

bool HasVisitLeft(const CustomerData& customer) {
  return PlayerData::GetInstance().customer_canComeLeft[customer.id_] > 0;
}

// The CUSTOMER_ID_ITIGEN kind may come only while GetCustomerNum counts none of that customer. The
// others are limited by how many of them are inside the store.
bool HasRoomForAnother(const CustomerData& customer) {
  const CharacterManager& characters = CharacterManager::GetInstance();
  if (customer.regular_info == CustomerData::CUSTOMER_ID_ITIGEN) {
    return characters.GetCustomerNum(customer.id_) == 0;
  }
  return characters.GetCustomerNumInDepart(customer.id_) < kMaxRegularsOfAKind;
}

// Draws evenly among the area's discovered residents who are free to come, or gives null when
// there are none. The pointer leads into the shared customer table, so changes made through it,
// such as appearRate in Appear, stay with the customer.
CustomerData* PickCustomer(int areaId) {
  Vector<CustomerData*> candidates;
  for (CustomerData& customer : Data::customerData()) {
    if (customer.id_ < CustomerData::CLERK_OFFSET || !IsKnownResident(customer, areaId)) continue;
    // A fever waives the monthly visit limit, but not the exclusion of customers who are in the
    // rival store.
    if (customer.flg_inRivalDepart || !(InFever() || HasVisitLeft(customer))) continue;
    if (HasRoomForAnother(customer)) candidates.AddElement(&customer);
  }
  return candidates.IsEmpty() ? nullptr : candidates[Util::Random(candidates.Size())];
}

// Several rolls make an arrival likelier than the percentage suggests: 50 succeeds in 87.5 percent
// of attempts. A chance of zero or less fails on every roll.
bool AnyRollBelow(int chance) {
  for (int roll = 0; roll < kRolls; ++roll) {
    if (Util::Random(100) < chance) return true;
  }
  return false;
}

void Bind(Character& character, CustomerData& customer) {
  character.c_data = &customer;
  character.c_data_id = customer.id_;
}

int CompanionsByInterest(const CustomerData& customer) {
  const float interest = customer.GetAppearAverage();
  int count = 0;
  if (interest >= 1) {  // also false for not-a-number
    const int most = Define::MAX_DUPLICATE_NUM[customer.regular_info];
    // Interest 1 gives one companion, and interest 5 or more gives the most allowed for the
    // customer's kind.
    count = RoundHalfEven(Util::RateConvert(interest, 1, kTopInterest, 1, most, true));
  }
  Log::Info("-.- " + customer.baseName_ + " : " + customer.regular_info + " : " + interest + " : " +
            count);
  return count;
}

int CountCompanions(const CustomerData& customer) {
  int count = CompanionsByInterest(customer);

  const int advertised = AdBonus(customer, AdData::BONUS_DUPLICATE);
  Log::Info(customer.baseName_ + " duplicate bonus : " + advertised);
  count += advertised;

  if (InFever()) {
    // The draw starts at 0, so adding 1 ensures at least one extra companion. It uses
    // AppUtilities' generator, not the Util one that picks customers; swapping them would shift
    // both sequences.
    const int extra = AppUtilities::Random(Define::FEVER_DUPLICATE_BONUS) + 1;
    Log::Info("[" + customer.baseName_ + "] Fever bonus : Add " + extra + " more");
    count += extra;
  }
  Log::Info(">>> " + customer.baseName_ + " 同時出現数 : +" + count);
  return count;
}

}  // namespace

// Unlike Appear, this neither rolls a chance nor spends a visit, and it gives the walking order
// itself.
bool SendCustomerToStore(CustomerData& customer) {
  Character* character = CharacterManager::GetInstance().GenerateCustomer();
  if (!character) return false;
  Bind(*character, customer);
  character->SetBaseData();
  character->AddCommandEntranceInDepart();
  return true;
}

// Scores topic, business and popularity, then turns the combined score into an interval between
// the two base rates: the better the score, the nearer to base_appearRate_[1]. Weather and a won
// sale scale it last. The partial scores stay in fields that are saved with the area.
void AreaData::SetAppearRate() {
  using Util::RateConvert;
  const PlayerData& store = PlayerData::GetInstance();

  appearRate_eva_departTopic =
      RateConvert(store.depart_topic, 0, kTopicForFullScore, 0, kFullScore, true);
  // Step 0 counts business_value as it is, and step 100 counts it at 150 percent, so 60 becomes
  // 90.
  const int businessPercent =
      RateConvert(step_business, 0, kFullScore, 100, kBusinessPercentAtLastStep, true);
  appearRate_eva_business = store.business_value * businessPercent / 100;
  appearRate_eva_popular =
      RateConvert(store.depart_popularPoint, 0, store.GetFeverPoint(), 0, kFullScore, true);

  const int mood = ToInt(appearRate_eva_popular * 0.5f + appearRate_eva_business * 0.5f);
  appearRate_eva = ToInt(appearRate_eva_departTopic * kScoreWeight + mood * kScoreWeight);

  const int fairInterval =
      RateConvert(appearRate_eva, 0, kFullScore, base_appearRate_[0], base_appearRate_[1], true);
  appearRate_weatherMulti = WeatherMultiplier(store.now_weather, step_rain);
  appear_rate = ToInt(fairInterval * appearRate_weatherMulti);
  // Applied on top of the weather: a fair interval of 200 in weather 1 at step 0 becomes 300, and
  // 150 after a won sale.
  if (store.saleBattleResult) appear_rate = ToInt(appear_rate * kIntervalAfterWonSale);
}

Character* AreaData::Proc_appearCnt() {
  if (++appear_cnt < appear_rate) return nullptr;
  // Reset before the attempt, whatever its outcome, so a failed one waits a whole interval again.
  appear_cnt = 0;
  // The new rate governs the countdown that starts now; changes in the store since the last
  // attempt had no effect on the one just ended.
  SetAppearRate();
  return Appear();
}

Character* AreaData::Proc_appearCntFeverVer() {
  // A fever uses the best base interval directly, so weather and scores play no part, and
  // appear_rate is left as it was.
  if (++appear_cnt < base_appearRate_[1]) return nullptr;
  appear_cnt = 0;
  return Appear();
}

// Each check can end the attempt with null: no entrance, no free character, no candidate or no
// lucky roll. The walk to the store is left to the caller, since only SendCustomerToStore orders
// it here.
Character* AreaData::Appear() {
  CharacterManager& characters = CharacterManager::GetInstance();
  PlayerData& store = PlayerData::GetInstance();
  if (characters.GetEntrancesTenant().IsEmpty()) return nullptr;
  store.SetTenantBalancePoint();

  Character* character = characters.GenerateCustomer();
  if (!character) return nullptr;
  CustomerData* customer = PickCustomer(id_);
  if (!customer) return nullptr;
  // GetAppearRate reads the customer through the character, so binding has to come first.
  Bind(*character, *customer);

  const int chance = GetAppearRate(*character);
  if (!AnyRollBelow(chance)) {
    Log::Info(" >>>>>> [" + customer->baseName_ + "] <<<<<< は出現が出来なかった。");
    return nullptr;
  }
  // Spent only once the roll has succeeded. Outside a fever PickCustomer accepts only customers
  // with a visit left, so the count does not fall below zero here.
  if (!InFever()) --store.customer_canComeLeft[customer->id_];
  character->SetBaseData();
  customer->appearRate = chance;
  return character;
}

int AreaData::GetAppearRate(const Character& h) const {
  const PlayerData& store = PlayerData::GetInstance();
  const CustomerData& customer = Deref(h.c_data);

  const float interest = customer.GetAppearAverage();
  int chance = 0;
  // Without interest the base stays 0; the scale from 20 to 90 percent applies only above zero.
  if (interest > 0) {
    chance = ToInt(Util::RateConvert(interest, 0, kTopInterest, kChanceAtNoInterest,
                                     kChanceAtTopInterest, true));
  }

  const int business = Softened(Define::BUSINESS_APPEAR_CHANCE_BONUS[store.GetBusinessLevel()],
                                store.questBonusEconomy);
  Log::Info(String("BUSINESS BONUS ") + business);
  const int weather =
      Softened(Define::WEATHER_APPEAR_CHANCE_BONUS[store.now_weather], store.questBonusWeather);
  Log::Info(String("WEATHER BONUS ") + weather);

  chance += business + weather + AdBonus(customer, AdData::BONUS_APPEAR_RATE);
  if (InFever()) chance += Define::FEVER_APPEAR_CHANCE_BONUS;
  // Only the top is capped. With a base of 20 and penalties totalling -30 the result is -10, which
  // AnyRollBelow never meets.
  chance = std::min(chance, 100);
  Log::Info(customer.baseName_ + " 平均 : " + interest + " 出現確率 : " + chance + " %");
  return chance;
}

void AreaData::AddDuplicateCharacterNum(const Character& chara) {
  CustomerData& customer = Deref(chara.c_data);
  // The count is a wish: sending stops at the first companion for whom no character is free, and a
  // count of zero or less sends nobody.
  int left = CountCompanions(customer);
  while (left > 0 && SendCustomerToStore(customer)) --left;
}

// Looks only at residence, discovery and visits, so it also counts customers PickCustomer would
// pass over, such as those in the rival store.
int AreaData::GetNowAppearNum() const {
  return std::ranges::count_if(Data::customerData(), [this](const CustomerData& customer) {
    return IsKnownResident(customer, id_) && HasVisitLeft(customer);
  });
}

void AreaData::SetNumCustomer() {
  // Both counts are rebuilt from zero, so repeated calls do not add up. Regulars are included in
  // num_customer too.
  num_customer = 0;
  num_regular = 0;
  for (const CustomerData& customer : Data::customerData()) {
    if (!IsKnownResident(customer, id_)) continue;
    ++num_customer;
    if (customer.regular_info == CustomerData::CUSTOMER_ID_REGULAR) ++num_regular;
  }
}

}  // namespace game
