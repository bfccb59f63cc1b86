// What a visit earns. Happy and quality points trickle into the gauges of the customer's kind over
// a few ticks; a full satisfaction gauge gives the store a heart.

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kTransferTicks = Character::GET_HAPPY_END_TIME - Character::GET_HAPPY_TIME_P4;
constexpr int kFirstTimerPercent = 70;  // of a shop's quality that a first-timer appreciates
constexpr int kTopSatisfactionLevel = 5;
constexpr int kMostHeartsAtOnce = 5;
constexpr int kMostHeartValueAVisit = 100;
constexpr int kMostItemsARound = 10;

bool IsRegular(const CustomerData& kind) {
  return kind.regular_info == CustomerData::CUSTOMER_ID_REGULAR ||
         kind.regular_info == CustomerData::CUSTOMER_ID_SATISFIED;
}

// Takes this tick's share out of the points still to come.
int TakeShare(int& points, int clock) {
  // Dividing by the ticks left pushes remainders to later ticks, and the last one takes whatever
  // remains: 10 points over 3 ticks go as 3, 3 and 4. The clock must lie below kTransferTicks, or
  // the divisor reaches zero.
  const int share = points / (kTransferTicks - clock);
  points -= share;
  return share;
}

// Advances the clock of a running effect. True when the effect has just ended.
bool Elapses(Character& character, int effect, int& clock, int end) {
  // Effects start with a negative clock, which serves as their delay, so the count up to `end`
  // includes the wait.
  if (++clock < end) return false;
  character.flg_effect &= ~effect;
  clock = 0;
  return true;
}

}  // namespace

int Character::GetMaxHeartGauge() const {
  const int full = Kind().GetSatisfactoryPoint();
  const int feverCut = InFever() ? full * Define::FEVER_HEART_GAUGE_BONUS / 100 : 0;
  // Both cuts are taken from the full value and do not compound: 200 with an ad bonus of 10 and a
  // fever cut of 20 percent gives 200 - 20 - 40 = 140.
  return full - full * AdBonus(AdData::BONUS_HEART_GAUGE) / 100 - feverCut;
}

// `otherwise` is for those who are no customers.
int Character::PerceivedQuality(const Tenant& tenant, int otherwise) const {
  const int quality = ShopOf(tenant).GetQuality();
  if (IsRegular(Kind())) return quality;
  if (Kind().regular_info != CustomerData::CUSTOMER_ID_ITIGEN) return otherwise;
  // A shop quality of 50 counts as 35 for a first-timer and as 50 for a regular.
  return quality * kFirstTimerPercent / 100;
}

int Character::GetAppreciation(const Tenant& tenant) const {
  const int score = Util::ConvertGameEva(ShopOf(tenant).GetQuality());
  const int loyalty = IsRegular(Kind()) ? 100 - kFirstTimerPercent : 0;
  // Quality alone earns up to 70 and loyalty adds 30, so a top score of 100 means 70 to others and
  // 100 to a regular.
  return Ramp(score, 0, 100, 0, kFirstTimerPercent) + loyalty;
}

int Character::GetDefultBuyItemNum(const Tenant& tenant) const {
  if (tenant.Model().proc_id_ == TenantData::TENANT_USESPACE_REST) return 1;
  const int quality = PerceivedQuality(tenant, 0);
  const int demand = Kind().GetSatisfactoryPoint();
  Trace(Kind().baseName_, " ", tenant.Model().name_, " eva_point : ", quality, " : satisfyPoint ",
        demand);
  // Quality 90 against a demand of 20 gives 4 items. The inner max avoids a division by zero, and
  // the lower bound lets even a poor shop sell one.
  return std::clamp(quality / std::max(demand, 1), 1, kMostItemsARound);
}

void Character::GetHappyPointFromTenant(Tenant& tenant) {
  const ChipModelData& model = tenant.Model();
  if (!model.Check(ChipModelData::FLAG_CAN_GET_HEART)) return;
  // Replaces points still pending from an earlier shop instead of adding to them; those who are no
  // customers keep what they had.
  getHappyPoint = PerceivedQuality(tenant, getHappyPoint);
  flg_effect |= FLG_EFF_GETHAPPYPOINT;
  cnt_getHappyPoint = -GET_HAPPY_WAIT;

  TenantData& shop = ShopOf(tenant);
  const int demand = Kind().GetSatisfactoryPoint();
  // Even a shop below the demand gains 1: quality 80 against 50 gives 30, quality 20 against 50
  // gives 1.
  const int gain = std::clamp(shop.GetQuality() - demand, 1, kMostHeartValueAVisit);
  shop.heart_value_old = shop.heart_value;
  shop.heart_value += gain;
  shop.flag_ |= TenantData::FLG_HEART_GAUGE;
  shop.heart_gauge_cnt = 0;
  Trace(" >[", model.name_, "] quality : ", shop.GetQuality(), " [", Kind().baseName_,
        "] Satisfy : ", demand);
  Trace(" >>[", model.name_, "] Add value: ", gain, " heart value : ", shop.heart_value, "/",
        shop.GetHeartGauge());
}

void Character::GetQualityPointFromTenant(const Tenant& tenant) {
  if (Kind().quality_lv >= CustomerData::QUALITY_MAX_LV) return;
  if (Kind().Check(CustomerData::FLAG_VIP)) return;
  getQualityPoint = PerceivedQuality(tenant, getQualityPoint);
  flg_effect |= FLG_EFF_GETQUALITYPOINT;
  cnt_getQualityPoint = -GET_HAPPY_WAIT;
}

void Character::GetHeartFromTenant(const Tenant& tenant) {
  const ChipModelData& model = tenant.Model();
  if (model.getHeart_min_ < 1) return;
  EarnHearts(Ramp(GetAppreciation(tenant), 0, 100, model.getHeart_min_, model.getHeart_max_));
}

void Character::EarnHearts(int hearts) {
  // Hearts are credited here at once; the effect registered below only shows them.
  App().AddHeart(hearts);
  Store().depart_month_heartGet[Calendar().GetMonth()] += hearts;
  Regist_getHeartPoint(hearts);
}

void Character::Regist_getHeartPoint(int amount) {
  // A second call during a running effect replaces the amount shown and starts the wait anew.
  flg_effect |= FLG_EFF_GETHEARTPOINT;
  disp_heartEfPoint = amount;
  cnt_getHeartPoint = -GET_HEART_WAIT;
}

void Character::Regist_getDPoint(int amount) {
  flg_effect |= FLG_EFF_GETDPOINT;
  disp_dPointEfPoint = amount;
  cnt_getDPoint = -GET_DPOINT_WAIT;
}

void Character::Update_getHappyPoint() {
  if (!(flg_effect & FLG_EFF_GETHAPPYPOINT)) return;
  if (cnt_getHappyPoint >= 0 && cnt_getHappyPoint < kTransferTicks) {
    CustomerData& kind = Kind();
    // The gauge belongs to the kind, so all customers of that kind fill it together.
    kind.param_happy += TakeShare(getHappyPoint, cnt_getHappyPoint);
    if (const int full = GetMaxHeartGauge(); kind.param_happy >= full) {
      Trace(kind.baseName_, " ", kind.param_happy);
      // The surplus carries over: 105 points against a gauge of 100 leave 5. At most one gauge is
      // emptied per tick.
      kind.param_happy -= full;
      kind.satisfactory_lv = std::min(kind.satisfactory_lv + 1, kTopSatisfactionLevel);
      heart_getNum = std::min(heart_getNum + 1, kMostHeartsAtOnce);
      heart_overLine = true;
    }
  }
  const bool ended = Elapses(*this, FLG_EFF_GETHAPPYPOINT, cnt_getHappyPoint, GET_HAPPY_END_TIME);
  // Hearts collected during the transfer are paid out together at the end, and the exchange
  // empties the count so that none is paid twice.
  if (ended && heart_overLine) EarnHearts(std::exchange(heart_getNum, 0));
}

void Character::Update_getQualityPoint() {
  if (!(flg_effect & FLG_EFF_GETQUALITYPOINT)) return;
  CustomerData& kind = Kind();
  // Another customer of the same kind may have reached the top level while this effect ran;
  // stopping here keeps quality_lv a valid index for the table below.
  if (kind.quality_lv >= CustomerData::QUALITY_MAX_LV) {
    flg_effect &= ~FLG_EFF_GETQUALITYPOINT;
    cnt_getQualityPoint = 0;
    return;
  }
  if (cnt_getQualityPoint >= 0 && cnt_getQualityPoint < kTransferTicks) {
    kind.param_quality += TakeShare(getQualityPoint, cnt_getQualityPoint);
    const int full = Define::QUALITY_REQUIRE_QUESTIONAIRE_LV[kind.quality_lv];
    if (kind.param_quality >= full) {
      kind.param_quality -= full;
      ++kind.quality_lv;
      kind.isQLv_Up = true;
      kind.Regist_QualityLvUp_reward();
    }
  }
  Elapses(*this, FLG_EFF_GETQUALITYPOINT, cnt_getQualityPoint, GET_HAPPY_END_TIME);
}

void Character::Update_getHeartPoint() {
  if (!(flg_effect & FLG_EFF_GETHEARTPOINT)) return;
  // Fixes the place of the heart at this one tick; Draw_efHeart draws only at later clocks, so it
  // finds the position set.
  if (cnt_getHeartPoint == GET_HEART_PIN_TIME) {
    heart_screenPos = {ToInt(screen_pos.x_), ToInt(screen_pos.y_)};
  }
  // The flag outlives the picture: drawing stops GET_HEART_AFTER ticks before the effect ends.
  Elapses(*this, FLG_EFF_GETHEARTPOINT, cnt_getHeartPoint,
          GET_HEART_END_TIME + GET_HEART_HEART_STOP + GET_HEART_AFTER);
}

void Character::Update_getDPointPoint() {
  if (!(flg_effect & FLG_EFF_GETDPOINT)) return;
  Elapses(*this, FLG_EFF_GETDPOINT, cnt_getDPoint, GET_DPOINT_END_TIME);
}

}  // namespace game
