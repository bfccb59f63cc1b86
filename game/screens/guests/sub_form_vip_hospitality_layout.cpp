/*
 * Builds the window in which the player offers gifts to a VIP before the challenge. What changes
 * while it is open, such as the liking, the gifts left and the gifts in flight, is read through
 * lambdas and hooks at draw time. Stage notes in target where the VIP stands, GiftArea supplies
 * the starting point over each tray, and DrawGifts draws the flight between the two. The trays and
 * the challenge button send the keys that OnTouch compares.
 */
#include "game/core/util.h"
#include "game/screens/guests/sub_form_vip_hospitality_sub.h"
#include "game/screens/guests/vip_parts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/event.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

constexpr int kHeadingGreen = Rgb(90, 116, 102);
constexpr int kPictographSize = 12;

// pictograph is the GiftKind, used as a column of the icon strip: at 12 per icon, kind 2 is cut
// from x 24.
Widget Tray(int x, Key::ID key, int pictograph) {
  Widget tray = Picture(TopLeft(x, 25, 43, 41), RESCOM_IMG::OBON_WINDOW);
  tray.Button(key, {.flash = false});
  return tray.With({
      Picture(Top(0, 4, 24, 24), RESCOM_IMG::ICON_PITOGRAPH,
              {pictograph * kPictographSize, 0, kPictographSize, kFull}),
      TextBox(Top(0, 28, 30, 10), "を渡す", {.font = 10, .border = kWhite}),
  });
}

Widget PriceTag(int x, Binding<String> cost) {
  return TextBox(TopLeft(x, 0, 42, 10), Filled("x<0>", {cost}), {.font = 10, .border = kWhite});
}

Widget ChallengeButton(Key::ID key) {
  Widget button = Animation(Bottom(8, -30, 95, 32), RESCOM_SEB::BUTTON_YC).Button(key);
  return button.With({
      TextBox(Center(0, 0, 80, 12), "挑戦する", {.color = kWhite, .border = kBlack}),
      Picture(TopLeft(80, -5, 16, 16), RESCOM_IMG::FLOWER_01),
  });
}

Widget Hint() {
  Widget bar = Picture(TopLeft(9, 209, 223, 20), RESCOM_IMG::BATTLE_WINDOW);
  return bar.With({
      Picture(TopLeft(190, -3, 32, 20), RESEVENT_IMG::GUIDE00, {0, 0, 32, 20}).Flip(),
      TextBox(Top(-9, 4, 190, 12), "お客さんの好みを予想して好感度を上げよう！", {.font = 9}),
  });
}

}  // namespace

Layout SubFormVipHospitalitySub::Describe() {
  Widget window = VipWindow(2, "VIPチャレンジ");
  // Stage is listed before GiftArea, so target is noted before the flights of the same frame need
  // it.
  window.With({
      Stage(),
      GiftArea(),
      ChallengeButton(kChallengeKey),
      Picture(TopLeft(176, 7, 16, 16), RESCOM_IMG::FLOWER_01),
      Picture(TopLeft(164, 6, 16, 16), RESCOM_IMG::SWEET_01),
      Hint(),
  });
  return {.rightKey = SoftLabel::NONE, .widgets = {window}};
}

Widget SubFormVipHospitalitySub::Stage() {
  // Draws nothing; it only stores the point that gifts fly to and where their effect appears.
  const auto noteTarget = [this](Graphics&, const Area& point, int) {
    target = {point.x, point.y};
  };
  // Read anew at each draw, so the bar follows CountLiking point by point; a liking of 45 fills it
  // to 0.45.
  const auto gauge = [this] { return Util::RateConvert(nowLikeValue, 0, 100, 0.0f, 1.0f, true); };
  Widget stage = Picture(TopLeft(8, 25, 222, 68), RESCOM_IMG::RANKING_STAGE);
  return stage.With({
      WaitingVip(28, 17, &imgId_, 27).Add(Hook(Center(-20, -14), noteTarget)),
      LikesBalloon(TopLeft(120, 21), &like_),
      TextBox(TopLeft(41, 50, 45, 10),
              "好感度:", {.font = 10, .color = kWhite, .anchor = Anchor::Right, .border = kBlack}),
      Meter(Bottom(13, -4, 60, 12), RESGAUGE_IMG::GAUGE_001, gauge),
      Picture(TopLeft(87, 50, 14, 14), RESCOM_IMG::ICON_HEART),
  });
}

Widget SubFormVipHospitalitySub::GiftArea() {
  const auto flights = [this](Place start, GiftKind kind) {
    // kind is captured by value because the hook runs after this call has returned.
    return Hook(start, [this, kind](Graphics& g, const Area& point, int) {
      DrawGifts(g, kind, {point.x, point.y});
    });
  };
  Widget prices = Picture(TopLeft(58, 65, 128, 12), RESCOM_IMG::WINDOW_VIP01);
  prices.With({
      PriceTag(0, &offers_[kMoney].cost),
      PriceTag(43, &offers_[kHearts].cost),
      PriceTag(86, &offers_[kDPoints].cost),
  });
  Widget heading = Picture(TopLeft(44, -2, 145, 34), RESCOM_IMG::WINDOW_O);
  heading.Add(
      TextBox(Center(3, 1, 80, 12), "おもてなし", {.color = kWhite, .border = kHeadingGreen}));

  Widget area = Group(TopLeft(7, 87, 222, 100));
  // Positions must agree across these widgets: the money tray is centred near 58 + 43 / 2 = 79,
  // and its flight starts at 222 / 2 - 33 = 78. The flights come last so that gifts pass in front
  // of the trays.
  return area.With({
      prices,
      Picture(TopLeft(-11, 37, 80, 80), RESCHARA_IMG::M_CHARA67, {480, 40, 40, 40}),
      Tray(58, kGiftKeys[kMoney], kMoney),
      Tray(143, kGiftKeys[kDPoints], kDPoints),
      Tray(100, kGiftKeys[kHearts], kHearts),
      Picture(TopLeft(30, 39, 24, 24), RESCOM_IMG::ICON_SERVICE),
      TextBox(Center(18, 33, 170, 9), [this] { return GiftsLeftText(); }, {.font = 9}),
      heading,
      flights(Center(10, -5), kHearts),
      flights(Center(-33, -4), kMoney),
      flights(Center(55, -5), kDPoints),
  });
}

// Give refuses at the same limit. The count falls when a gift is sent off, not when it lands.
String SubFormVipHospitalitySub::GiftsLeftText() const {
  if (challengeCount < 1)
    return "<co=ff0000>" + LT("これ以上チャレンジする事ができません。") + "</co>";
  return LT(" ※あと <0> 回おもてなしを渡せます", challengeCount);
}

}  // namespace game
