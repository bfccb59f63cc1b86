// What people say, and for how long.

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kModestPurchase = 2;  // items; below it a customer may grumble

bool Seldom() { return Util::Random(100) <= Define::FUKIDASHI_SHOW_RATE; }

// The draw runs from 0 to 100 inclusive, matching the input range given to Ramp.
int Between(int least, int most) { return Ramp(Util::Random(101), 0, 100, least, most); }

}  // namespace

// Overwrites a balloon that is still up, so callers that must not interrupt one test flg_fukidashi
// first.
void Character::Regist_fukidashi2(int fukidashi_id) {
  using T = CharacterTuning;
  id_fukidashi = fukidashi_id;
  flg_fukidashi = 1;
  cnt_fukidashi = Between(T::fukidashi_time_min, T::fukidashi_time_max);
  wait_fukidashi = Between(T::fukidashi_wait_min, T::fukidashi_wait_max);
}

void Character::Update_fukidashi() {
  if (!flg_fukidashi) return;
  // The wait runs out before the display time starts to count. With a wait of 2 and a time of 3,
  // two ticks use up the wait, the next three bring the time to 0, and the sixth takes it below 0
  // and ends the balloon.
  if (wait_fukidashi >= 1) {
    --wait_fukidashi;
  } else if (--cnt_fukidashi < 0) {
    flg_fukidashi = 0;
    cnt_fukidashi = CharacterTuning::fukidashi_time_min;
  }
}

void Character::SayOneOf(int balloonGroup, Dice dice) {
  const Array<int> ids = AppData::getFukidashiList(balloonGroup);
  SayOneFrom(ids, ids.Length(), dice);
}

void Character::SayOneFrom(const Array<int>& balloonIds, int count, Dice dice) {
  // Also keeps the dice from being thrown with no sides. An id without balloon data leaves the
  // customer silent.
  if (count < 1) return;
  const int balloonId = balloonIds[dice(count)];
  if (Data::balloonData().Find(balloonId)) Regist_fukidashi2(balloonId);
}

// While a balloon is up nothing is drawn; `must` skips the draw, but not that test.
bool Character::FeelsLikeSpeaking(bool must) const { return !flg_fukidashi && (must || Seldom()); }

void Character::SetFukidashiBeforeUsingTenant(const Tenant& tenant, bool must) {
  if (FeelsLikeSpeaking(must) && Kind().toRegular_kind.Contains(tenant.Model().id_)) {
    SayOneOf(BalloonData::FLG_LIKE_TENANT);
  }
}

void Character::SetFukidashiFromUsingTenant(const Tenant& tenant, bool must) {
  const ChipModelData& model = tenant.Model();
  if (model.num_fukidashi_ < 1 || !FeelsLikeSpeaking(must)) return;
  // This is a second, separate draw, which `must` does not skip. Only when it fails is
  // satisfaction weighed against the shop's topic.
  if (!Seldom() && Kind().GetSatisfactoryPoint() < ShopOf(tenant).GetTopic()) {
    SayOneOf(BalloonData::FLG_OVER_TOPIC);
  } else {
    SayOneFrom(model.fukidashi_id_, model.num_fukidashi_);
  }
}

void Character::SetFukidashiFromAfterUsingTenant(const Tenant& tenant, bool must) {
  const ChipModelData& model = tenant.Model();
  if (model.num_fukidashi2_ < 1 || !FeelsLikeSpeaking(must)) return;
  // Testing tenantData first keeps the purchase estimate to shops that have it. An estimate of 1
  // item brings the grumble, 2 the shop's own remark.
  if (!Seldom() && model.proc_id_ != TenantData::TENANT_USESPACE_REST && tenant.tenantData &&
      GetDefultBuyItemNum(tenant) < kModestPurchase) {
    SayOneOf(BalloonData::FLG_NOT_ENOUGH_QUALITY);
  } else {
    SayOneFrom(model.fukidashi2_id_, model.num_fukidashi2_);
  }
}

}  // namespace game
