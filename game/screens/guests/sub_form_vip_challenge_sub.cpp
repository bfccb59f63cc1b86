/*
 * Shows a VIP challenge in progress: the VIP, the shop they like, the condition to meet and the
 * success rate so far. The constructor works out the texts and numbers once, and Describe binds
 * the widgets to those members, which do not change while the window is open. A tap anywhere
 * closes it.
 */
#include "game/screens/guests/sub_form_vip_challenge_sub.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/vip_data.h"
#include "game/core/screen_bridge.h"
#include "game/core/util.h"
#include "game/screens/guests/vip_parts.h"
#include "game/store/vip_manager.h"
#include "res/chara.h"
#include "res/clerk.h"
#include "res/com.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {

using namespace ui;

Layout SubFormVipChallengeSub::Describe() {
  Widget stage = Picture(TopLeft(10, 33, 220, 106), RESCOM_IMG::RANKING_STAGE);
  stage.With({LikesBalloon(TopLeft(105, 41), &likeTenant_), WaitingVip(15, 30, &imageId_, 21)});

  Widget hint = Picture(TopLeft(0, 209, 240, 20), RESGAME_IMG::WINDOW_03);
  hint.With({
      TextBox(TopLeft(10, 4, 190, 10), "VIP来店中の1ヶ月間に条件を達成しよう！", {.font = 10}),
      Picture(TopLeft(198, -2, 30, 20), RESCLERK_IMG::SP_LIVE1, {60, 0, 30, 20}),
  });

  Widget wish = Picture(TopLeft(5, 5, 201, 37), RESGAME_IMG::QUESTIONNAIRE_BALOON);
  // The badge covers the bubble's left end, so the condition starts to its right.
  wish.Add(TextBox(Center(13, -1, 166, 25), &condition_, {.font = 10, .lineSpace = 2}));
  // The sprite is enlarged to 165 percent, and the 45 by 45 group cuts off what reaches beyond the
  // corner, leaving a close-up.
  Widget closeUp = Group(BottomRight(0, 0, 45, 45)).Clip();
  closeUp.Add(Animation(Center(36, 34, 40, 4), RESCHARA_SEB::CH_WAIT_RIGHT, {.image = &imageId_})
                  .Scale(165)
                  .Flip());
  Widget rate = Meter(TopLeft(51, 44, 122, 14), RESGAUGE_IMG::GAUGE_SERVICE00, &gauge_);
  rate.Add(Label(Center(0, 0), &successRate_, {.font = 11, .border = kWhite}));
  Widget terms = Picture(TopLeft(5, 141, 230, 66), RESGAME_IMG::BUILD_FRAME0).Alpha(87);
  terms.With({
      wish,
      Picture(TopLeft(-2, -13, 36, 36), RESCOM_IMG::ICON_VIP03),
      closeUp,
      rate,
      TextBox(TopLeft(8, 47, 42, 9), "達成率：",
              {.font = 9, .anchor = Anchor::Right, .border = kWhite}),
  });
  return {
      .tapAnywhere = true,
      .widgets = {VipWindow(2, "VIPチャレンジ").With({stage, hint, terms})},
  };
}

SubFormVipChallengeSub::SubFormVipChallengeSub(int vipId) {
  const VipData& vip = Data::vipData()[vipId];
  // The rate is asked for without an id, so it fits the other texts only if vipId is the VIP whose
  // challenge is running.
  const int rate = VipManager::GetInstance().GetChallengeSuccessRate();
  imageId_ = CustomerOf(vip).img_;
  likeTenant_ = ShopLikedBy(vip).name_;
  condition_ = GetConditionText(vip);
  successRate_ = YEN(rate, "%");
  // One rate feeds both displays: 40 is written as 40% and fills the gauge to 0.4.
  gauge_ = Util::RateConvert(rate, 0, 100, 0.0f, 1.0f, true);
}

// A condition other than COMPLETE_CONDITION_PROFIT is worded as a number of hearts, so a third
// kind would need its own case here.
String SubFormVipChallengeSub::GetConditionText(const VipData& vip) {
  const bool byProfit = vip.complete_condition_ == VipData::COMPLETE_CONDITION_PROFIT;
  const String shop = "<co=00a8f3>" + LT(ShopLikedBy(vip).name_) + "</co>";
  const String measure = byProfit ? "1ヶ月の売上" : "1ヶ月のハート";
  const String goal = byProfit ? YEN(vip.complete_value_) : UNI("個", vip.complete_value_);
  // The three values travel as one string, split by tabs, and fill placeholders 0, 1 and 2 in that
  // order, so none of them may contain a tab.
  return LT("<0>の<1>が<2>を上回ると<br>このデパートに通っちゃうかも。",
            shop + "\t" + measure + "\t" + goal);
}

bool SubFormVipChallengeSub::OnTouch(Key::ID key) {
  if (IsTap(key)) Pop();
  return false;
}

FormPtr Screens::VipChallenge(int vipId) { return std::make_shared<SubFormVipChallengeSub>(vipId); }

}  // namespace game
