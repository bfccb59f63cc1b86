/*
 * Runs the giving of gifts and the challenge that follows. A tap on a tray goes from OnTouch to
 * Give, which pays and adds a gift to animObj; OnUpdated ages it, DrawGifts shows it, and after it
 * lands CountLiking moves its points into nowLikeValue. Challenge draws the result from that value
 * and closes the window, and OnFinish reports the result and opens the failure window after a
 * loss.
 */
#include "game/screens/guests/sub_form_vip_hospitality_sub.h"

#include "framework/base/log.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/vip_data.h"
#include "game/core/easing.h"
#include "game/core/screen_bridge.h"
#include "game/screens/guests/sub_form_vip_failure_sub.h"
#include "game/screens/guests/vip_parts.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/vip_manager.h"
#include "res/com.h"
#include "res/effect.h"

namespace game {

SubFormVipHospitalitySub::SubFormVipHospitalitySub(int vipId) : vip_data(&Data::vipData()[vipId]) {
  const VipData& vip = *vip_data;
  nowLikeValue = vip.init_hospitality_rate;
  challengeCount = vip.challenge_num_;
  // These prices are for display: Pay passes on the VIP and the currency, not the amount shown
  // here.
  offers_[kMoney] = {PriceOfGift(kMoney), vip.offset_money_};
  offers_[kHearts] = {PriceOfGift(kHearts), vip.offset_heart_};
  offers_[kDPoints] = {PriceOfGift(kDPoints), vip.offset_dPoint_};
  like_ = ShopLikedBy(vip).name_;
  imgId_ = CustomerOf(vip).img_;
}

bool SubFormVipHospitalitySub::OnTouch(Key::ID key) {
  if (key == kChallengeKey) AskToChallenge();
  for (const GiftKind kind : {kMoney, kHearts, kDPoints}) {
    if (key == kGiftKeys[kind]) Give(kind);
  }
  return false;
}

void SubFormVipHospitalitySub::Give(GiftKind kind) {
  // The count is tested before Pay, so nothing is paid once no gifts are left, and a refused
  // payment uses up no gift.
  if (challengeCount < 1 || !Pay(kind)) return;
  animObj.push_back({.kind = kind, .likeChange = offers_[kind].likeChange});
  --challengeCount;
}

int SubFormVipHospitalitySub::PriceOfGift(GiftKind kind) const {
  return StoreCommands::GuestGiftPrice(*vip_data, kCurrencies[kind]).amount;
}

bool SubFormVipHospitalitySub::Pay(GiftKind kind) const {
  // Indexed by GiftKind, so the order must match the enumerators.
  static constexpr FixedArray<const char*, kGiftKinds> kLogLines{"Money", "Heart", "DPoint"};
  Log::Info(kLogLines[kind]);
  const CommandResult given = StoreCommands::GiveGuestGift(*vip_data, kCurrencies[kind]);
  given.ExplainRefusal();
  return given.WasDone();
}

void SubFormVipHospitalitySub::DrawGifts(Graphics& g, GiftKind kind, Pixel start) {
  using ResourceManagerExtension::DrawSebImg;
  using ResourceManagerExtension::kOwnImage;
  for (const Gift& gift : animObj) {
    // Each kind has its own hook and starting point, so a call skips the gifts of the other kinds.
    if (gift.kind != kind || gift.shownAge == Gift::kHidden) continue;
    const int t = gift.shownAge;
    if (gift.age < ANIM_TIME::FLY) {
      // x speeds up while y slows down, which bends the path of the flight.
      const int x = Easing::InQuad(t, ANIM_TIME::FLY, target.x, start.x);
      const int y = Easing::OutQuart(t, ANIM_TIME::FLY, target.y, start.y);
      DrawSebImg(App().resCom(), g, x, y, RESCOM_SEB::ICON_PITOGRAPH, kind, kOwnImage);
    } else {
      DrawSebImg(App().resEffect(), g, target.x, target.y, RESEFFECT_SEB::EF_BOON, t, kOwnImage);
    }
  }
}

// A gift counts once it has landed, whether or not the window is drawn; a gift that landed by the
// last update counts before this one ages the rest.
void SubFormVipHospitalitySub::OnUpdated() {
  for (Gift& gift : animObj) {
    if (gift.age >= ANIM_TIME::EFFECT && gift.likeChange != 0) CountLiking(gift);
  }
  for (Gift& gift : animObj) Age(gift);
}

// shownAge keeps the age from before the increment. At EFFECT the age stands still and the gift is
// hidden, but it stays in animObj so that its points can still be counted.
void SubFormVipHospitalitySub::Age(Gift& gift) {
  if (gift.age >= ANIM_TIME::EFFECT) {
    gift.shownAge = Gift::kHidden;
    return;
  }
  gift.shownAge = gift.age;
  ++gift.age;
}

// Moves one point per update: a likeChange of 3 takes three updates, one of -2 takes two. It ends
// at 0, which stops further calls from OnUpdated, and isCounting keeps the sound to the first
// step.
void SubFormVipHospitalitySub::CountLiking(Gift& gift) {
  const bool pleases = gift.likeChange > 0;
  if (!gift.isCounting)
    App().PlaySe(pleases ? AppData::RESSOUND_SE_KIRAN2 : AppData::RESSOUND_SE_03_MISS);
  gift.isCounting = true;
  const int step = pleases ? 1 : -1;
  nowLikeValue += step;
  gift.likeChange -= step;
}

void SubFormVipHospitalitySub::AskToChallenge() {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  Ask(LT("チャレンジしますか？"), [this] { Challenge(); });
}

void SubFormVipHospitalitySub::Challenge() {
  // Must be set before Pop, as OnFinish reads it. The draw uses the points counted so far, without
  // those of gifts still in flight.
  isSuccess = VipManager::DrawsAWin(nowLikeValue);
  Pop();
}

void SubFormVipHospitalitySub::OnFinish() {
  VipData& vip = *vip_data;
  animObj.clear();
  VipManager::GetInstance().EndHospitality(vip, isSuccess);
  if (!isSuccess) Push(std::make_shared<SubFormVipFailureSub>(vip.vip_charaId_));
}

FormPtr Screens::VipHospitality(int vipId) {
  return std::make_shared<SubFormVipHospitalitySub>(vipId);
}

}  // namespace game
