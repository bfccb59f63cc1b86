/*
 * Describes how the service challenge looks, while the other source of the class moves its
 * counters. The window holds three views, the roll, the turning card and the released panel, and
 * phase_ decides which one shows. Most moving parts are callbacks that read processFrame_,
 * labelFrame_ or bonusFrame_ when drawn. The name, gains and result are taken once, when the
 * layout is described.
 */
#include "framework/graphics/graphics.h"
#include "game/core/data/service_data.h"
#include "game/core/easing.h"
#include "game/core/util.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/screens/tenants/sub_form_service_challenge_sub.h"
#include "res/clerk.h"
#include "res/com.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

constexpr int BOXWIDTH = 190;
constexpr int BOXHEIGHT = 90;
// Shared by the turning card and the released panel, so that the card opens exactly where the
// panel then appears.
constexpr Place kCard = Center(0, 10, BOXWIDTH, BOXHEIGHT);
// Indexed by processResult_, as is kResultColors, so both need one entry for each result in the
// same order.
constexpr FixedArray PROCESS_RESULT_STRING{"失敗", "成功", "大成功"};
constexpr int kGold = Rgb(255, 242, 0);
constexpr FixedArray kResultColors{kWarningRed, kWhite, kGold};
enum SignFrame : int { kPercentSign = 12, kPlusSign = 13 };

// The preview has no service to show.
const ServiceData& OrBlank(const ServiceData* service) {
  // Static because a reference to it is returned and must outlive the call.
  static const ServiceData blank;
  return service ? *service : blank;
}

Widget Sign(Place place, SignFrame sign) {
  return Animation(place, RESCOM_SEB::NUM_0, {.frame = sign});
}

Widget RewardPlate(int money) {
  Widget plate = Picture(Center(0, 10, 141, 38), RESCOM_IMG::BONUS_MONEY_FRAME);
  return plate.With({
      Picture(TopLeft(6, 8, 20, 20), RESCOM_IMG::ICON_MONEY),
      TextBox(Left(27, 0, 46, 13), FormTexts::YEN(money),
              {.font = 13, .color = kGold, .anchor = Anchor::Right, .border = kCharcoal}),
      TextBox(Left(77, 0, 58, 12), "手に入れた",
              {.color = kWhite, .anchor = Anchor::Left, .border = kCharcoal}),
  });
}

// A yellow shape with a white one laid over it, 2 smaller on each side: a box of 190 x 90 leaves
// 186 x 86 of white.
void DrawPanelPaper(Graphics& g, const Area& box, int /*row*/) {
  constexpr int kRadius = 10;
  constexpr int kRim = 2;
  g.FillRoundRect(box.x, box.y, box.w, box.h, kRadius, Graphics::YELLOW);
  g.FillRoundRect(box.x + kRim, box.y + kRim, box.w - 2 * kRim, box.h - 2 * kRim, kRadius, kWhite);
}

// More upkeep is bad news: its name is red, and its arrow is the picture's other half, turned to
// point up.
Widget GainRow(int line, const char* name, int gain, bool isCost = false) {
  Widget row = Group(TopLeft(40, 24 + 16 * line, 100, 12));
  row.With({
      TextBox(Left(0, 0, 48, 12), name,
              {.color = isCost ? kWarningRed : Rgb(0, 168, 243), .anchor = Anchor::Left}),
      TextBox(Left(52, 0, 38, 12), String("+") + gain, {.anchor = Anchor::Left}),
  });
  // A gain of 0 still reads +0, but gets no arrow.
  if (gain < 1) return row;
  Widget arrow = Picture(Right(0, 0, 8, 10), RESCOM_IMG::SKILL_UPDOWN, {isCost ? 8 : 0, 0, 8, 10});
  return row.Add(isCost ? arrow.Flip(Graphics::FLIP_VERTICAL) : arrow);
}

}  // namespace

// The clerk's work, its result, and the slot's gauge with the points that slide in beside it.
Widget SubFormServiceChallengeSub::Progress() {
  constexpr int kJumpUnit = 10000;
  constexpr int kSlideFrames = 12;
  const Condition showsResult = [this] { return processFrame_ >= PROCESS_MAX_FRAME; };
  // The cast comes before the division; with whole numbers the meter would stay at 0 until the
  // last frame. Frame 9 of 45 gives 0.2.
  const auto workDone = [this] { return static_cast<float>(processFrame_) / PROCESS_MAX_FRAME; };
  // The result rests at 44 and is lifted by the jump only until ADDING. A py of 40000 lifts it by
  // 4, to 40.
  const auto hop = [this] {
    return 44 - (processFrame_ < ADDING ? tempAnime_jumpObj.py / kJumpUnit : 0);
  };
  // Returns a callback that keeps its own copies of from and to, since these are gone once slide
  // returns. The last argument holds the value at its end after the twelfth frame.
  const auto slide = [this](int from, int to) {
    return [=, this] { return Util::RateConvert(labelFrame_, 0, kSlideFrames, from, to, true); };
  };

  // The gauge takes a share of 1, so 40 points fill 0.4 of it.
  Widget gauge = Meter(Center(0, 46, 122, 14), RESGAUGE_IMG::GAUGE_SERVICE00,
                       [this] { return challengePercent_ / 100.0f; });
  gauge.With({
      Number(Center(0, 0), RESCOM_SEB::NUM_0, &challengePercent_, Anchor::Center),
      Sign(Center(18, 0, 8, 10), kPercentSign),
  });
  // The percent sign is there first; the plus and the number fade in before it as they slide.
  const auto fadeIn = slide(0, 255);
  // Shown from PROCESS_MAX_FRAME, but labelFrame_ starts counting only at START_ADD. In between
  // the group waits at 103 with just its percent sign visible.
  Widget added = Group(Center(0, 47, 45, 12)).Dx(slide(103, 87));
  added.With({
      Sign(Center(-19, 0, 8, 10), kPlusSign).Alpha(fadeIn),
      Number(Center(10, 0), RESCOM_SEB::NUM_0, &challengeAddPercent_).Alpha(fadeIn),
      Sign(Right(-3, 0, 8, 10), kPercentSign),
  });
  // Text and colour are fixed here, which works because processResult_ does not change after
  // construction.
  Widget result =
      TextBox(Top(0, 0, 120, 24), PROCESS_RESULT_STRING[processResult_],
              {.font = 18, .color = kResultColors[processResult_], .border = kCharcoal});
  return Group(kWhole).With({
      gauge,
      Meter(Top(0, 52, 60, 12), RESGAUGE_IMG::GAUGE_02, workDone).If(Not(showsResult)),
      result.Dy(hop).If(showsResult),
      added.If(showsResult),
  });
}

// It widens from its middle while it turns over and over.
void SubFormServiceChallengeSub::DrawTurningCard(Graphics& g, int x, int y) {
  constexpr int kTurnFrames = 13;
  // The third argument is the value at the end and the fourth the value at the start. The left
  // edge goes from 95 to 0 while the width goes from 0 to 190, so the middle stays at 95.
  const int left = Easing::InQuart(bonusFrame_, BONUS_ANIME_FRAME, 0, BOXWIDTH / 2);
  const int width = Easing::InQuart(bonusFrame_, BONUS_ANIME_FRAME, BOXWIDTH, 0);
  // One flip takes 13 frames, so three fit into the 40 of the animation. Over a flip the edge runs
  // from 0 to 90.
  const int edge =
      Util::RateConvert(bonusFrame_ % kTurnFrames, 0, kTurnFrames - 1, 0, BOXHEIGHT, true);
  // Folds the second half of the flip back, so the height shrinks and grows again. At frame 6 the
  // edge is 45 and the height 0, the card seen edge-on; at frame 12 top is 0 and the height 90.
  const int top = std::min(edge, BOXHEIGHT - edge);
  g.FillRoundRect(x + left, y + top, width, BOXHEIGHT - 2 * top, 2, kWhite);
}

Widget SubFormServiceChallengeSub::ReleasedPanel() {
  const ServiceData& service = OrBlank(tmp_service_);
  return Hook(kCard, DrawPanelPaper)
      .With({
          TextBox(Top(0, 8, 180, 12), "サービスが解放されました。"),
          GainRow(0, "評判", service.topic_),
          GainRow(1, "品質", service.quality_),
          GainRow(2, "在庫", service.stockMax_),
          GainRow(3, "維持費", service.upkeep_, true),
      });
}

Layout SubFormServiceChallengeSub::Describe() {
  const ServiceData& service = OrBlank(tmp_service_);
  // Makes a condition that compares phase_ each time it is asked, so a change of phase swaps the
  // views without a new layout.
  const auto during = [this](Phase phase) { return [=, this] { return phase_ == phase; }; };

  Widget window = Window(RESCOM_IMG::WINDOW_SERVICE_CHALLENGE, {0, 0, 240, 150});
  window.With({
      Picture(Center(0, 3, 230, 140), RESGAME_IMG::SERVICE_BG),
      Box(Top(0, 8, 241, 39), {Rgb(54, 73, 142), Rgb(89, 193, 255)}).Alpha(180),
      Animation(Top(-75, 10, 32, 32), RESGAME_SEB::AD_ICON, {.frame = service.kind_}),
      TextBox(Left(69, -50, 160, 20), service.name_,
              {.font = 16, .color = kWhite, .anchor = Anchor::Left, .border = Rgb(127, 127, 127)}),
      ShopRoom(Center(0, 2, 120, 64), tmp_tenant_),
      TextBox(Top(0, 128, 120, 20), "新しいサービス導入",
              {.font = 10, .color = kWhite, .border = kCharcoal}),
      Picture(Center(0, 5, 70, 70), RESGAME_IMG::SERVICE_LIGHT).Mode(Paint::Add),
      Animation(Center(12, 27, 20, 10), RESCLERK_SEB::CH_REGISTER_RIGHT,
                {.frame = 11, .step = 1, .image = &clerkImg_}),
      RewardPlate(service.reward_money_).If(&showBonusMoney_),
      Progress().If(during(Phase::Rolling)),
      Hook(kCard, this, &SubFormServiceChallengeSub::DrawTurningCard)
          .If(during(Phase::CardTurning)),
      ReleasedPanel().If(during(Phase::Released)),
  });
  return {.rightKey = SoftLabel::NONE,
          .tapAnywhere = true,
          .widgets = {Box(kWhole, {kCharcoal}).Alpha(128), window}};
}

}  // namespace game
