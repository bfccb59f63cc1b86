/*
 * Sets the rival's quality, topic and income beside the store's own and judges who is ahead. The
 * constructor does all the reading and turns the figures into text, the verdict into a flag and
 * the rival's strength into a fraction. The layout then points at those members, so they have to
 * live as long as the form does. An alarm belongs to the rival's arrival alone, and closing the
 * card ends it.
 */
#include "game/screens/ranking/sub_form_rival_info_sub.h"

#include "game/core/data/rival_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/layout.h"
#include "game/store/rival.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/event.h"
#include "res/form_editor.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;
using Figures = SubFormRivalInfoSub::Figures;

constexpr int kAlarm = AppData::RESSOUND_SE_RIVAL_YS;

// Serves both sides, so their figures are written alike. The two scores hand "P" to YEN, while
// income is formatted without it.
Figures FiguresOf(int quality, int topic, int income) {
  const auto points = [](const char* caption, int value) {
    return FormTexts::LT(caption) + ": " + FormTexts::YEN(value, String("P"));
  };
  return {points("品質", quality), points("評判", topic), FormTexts::YEN(income)};
}

// Shared by both panels, which differ in position and in how solid the plates are. The boxes keep
// the addresses of the texts, so the figures must be the form's members.
Widget FigureRows(int x, int y, int plateAlpha, const Figures& figures) {
  const auto plate = [plateAlpha](int left, Text text) {
    Widget box = Box(TopLeft(left, 0, 74, 17), {kWhite}).Alpha(plateAlpha);
    return box.Add(TextBox(TopLeft(2, 3, 70, 12), text, {.anchor = Anchor::Left}));
  };
  Widget rows = Group(TopLeft(x, y, 151, 38));
  return rows.With({
      plate(0, &figures.quality),
      plate(77, &figures.topic),
      Picture(TopLeft(-2, 18, 20, 20), RESCOM_IMG::ICON_MONEY),
      Label(TopLeft(19, 22), "売上：", {.anchor = Anchor::TopLeft}),
      TextBox(TopLeft(58, 22, 85, 12), &figures.income, {.anchor = Anchor::Right}),
  });
}

Widget RivalPanel(const Figures& figures) {
  Widget panel = Box(Top(30, 53, 167, 57), {Rgb(168, 190, 255)}).Alpha(186);
  return panel.With({
      Box(TopLeft(3, 5, 160, 9), {Rgb(112, 103, 255)}).Alpha(46),
      Label(TopLeft(88, 9), "ライバル情報", {.border = kWhite}),
      Picture(TopLeft(37, 3, 12, 12), RESCOM_IMG::ICON_RIVAL02),
      FigureRows(9, 19, 40, figures),
  });
}

// Takes a plain value, not an address, so the picture, face and caption are settled when the
// layout is described.
Widget Verdict(bool winning) {
  constexpr int kFaceSize = 40;
  constexpr int kGloomyFace = 0;
  constexpr int kGladFace = 4;
  // The faces lie side by side in cells 40 wide. The glad one is cell 4 and starts at 160, the
  // gloomy one starts at 0.
  const Area face = {(winning ? kGladFace : kGloomyFace) * kFaceSize, 0, kFaceSize, kFull};
  // The background is wider than the box. With its left edge at -35, the clip lets columns 35 to
  // 76 show.
  Widget box = Group(TopLeft(175, 6, 42, 42)).Clip();
  return box.With({
      Picture(TopLeft(-35, 0, 116, 45), winning ? RESEVENT_IMG::BG00 : RESEVENT_IMG::BG01),
      Picture(TopLeft(7, 14, 28, 28), RESCOM_IMG::FORECAST_BUSINESS_EMOTION, face),
      Label(Top(0, 2), winning ? "善戦中！" : "苦戦中…",
            {.font = 10, .color = kWhite, .anchor = Anchor::Top, .border = kBlack}),
  });
}

Widget StorePanel(const Figures& figures, bool winning) {
  Widget panel = Box(Center(0, 37, 221, 53), {kWhite}).Alpha(110);
  return panel.With({
      Verdict(winning),
      Box(TopLeft(3, 5, 168, 9), {Rgb(95, 205, 255)}).Alpha(134),
      Label(TopLeft(60, 2), "デパート情報", {.anchor = Anchor::TopLeft, .border = kWhite}),
      Picture(TopLeft(40, 0, 21, 19), RESCOM_IMG::DEPA_ICON1).Scale(80),
      FigureRows(15, 16, 100, figures),
  });
}

Widget Portrait(const int* building) {
  Widget portrait = Group(TopLeft(8, 48, 51, 65)).Clip();
  return portrait.With({
      Picture(TopLeft(-78, -20, 170, 90), RESGAME_IMG::INVEST_PARK_00),
      Animation(Bottom(13, 9, 35, 20), RESGAME_SEB::RIVAL_BUILDING, {.frame = building}).Scale(70),
  });
}

Widget Remark(Text text) {
  Widget bar = Picture(TopLeft(66, 113, 168, 14), RESGAME_IMG::WINDOW_03);
  return bar.With({
      TextBox(TopLeft(22, 3, 135, 9), text, {.font = 9, .anchor = Anchor::Left}),
      Picture(TopLeft(9, 2, 12, 12), RESCOM_IMG::ICON_SWEAT).Flip(),
  });
}

Widget Hint() {
  Widget bar = Picture(TopLeft(1, 191, 240, 20), RESGAME_IMG::WINDOW_03);
  return bar.With({
      Label(TopLeft(31, 6), "デパートの値がライバル店より高いといいかも",
            {.font = 9, .anchor = Anchor::TopLeft}),
      Picture(TopLeft(-3, -10, 40, 30), RESCHARA_IMG::CL_GUIDE, {0, 40, 40, 30}),
  });
}

}  // namespace

// The numbers on the strength bar appear only if DrawDebug() was true when the card was made.
SubFormRivalInfoSub::SubFormRivalInfoSub(bool isAppear)
    : isAppear_(isAppear), showHp_(SelectForm::DrawDebug()) {
  const Rival& rival = Rival::GetInstance();
  name_ = rival.name_;
  exist_ = rival.exist_month;
  // Without rival data the portrait keeps frame 0 and the remark stays empty.
  if (rival.r_data) {
    seb_frame_ = rival.r_data->difficulty_;
    explain_ = rival.r_data->explain_;
  }
  nowHP_ = rival.hp_;
  maxHP_ = rival.maxHP_;
  // A maximum of 0 gives no range to convert from, so the bar is then left empty. Otherwise the
  // strength becomes a fraction: 30 of 120 gives 0.25.
  if (maxHP_ > 0) hp_ = Util::RateConvert(nowHP_, 0, maxHP_, 0.0f, 1.0f, true);
  rivals_ = FiguresOf(rival.quality_, rival.topic_, rival.income_);

  PlayerData& store = Store();
  // Comes before the store's quality and topic are read, so that the figures and the verdict below
  // rest on the same state.
  store.SetDapartData();
  ours_ = FiguresOf(store.depart_quality, store.depart_topic,
                    store.GetMonthIncome(PlayerData::REPORT_BENEFIT));
  // The store must lead in both scores, and a tie is not a lead: quality 50 to 40 with topic 30 to
  // 30 gives false. Income plays no part.
  isWinning_ = store.depart_quality > rival.quality_ && store.depart_topic > rival.topic_;
}

Layout SubFormRivalInfoSub::Describe() {
  Widget strength = Meter(TopLeft(5, 108, 61, 12), RESGAUGE_IMG::GAUGE_02, &hp_);
  strength.Add(
      Label(Center(0, 9), Filled("<0>/<1>", {&nowHP_, &maxHP_}), {.font = 7}).If(&showHp_));
  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "ライバル情報");
  window.With({
      RivalPanel(rivals_),
      StorePanel(ours_, isWinning_),
      Portrait(&seb_frame_),
      TextBox(TopRight(-9, 35, 75, 12), Filled("出現: <0>ヶ月", {&exist_}),
              {.font = 10, .color = Rgb(48, 48, 48), .anchor = Anchor::Right}),
      Box(TopLeft(8, 40, 89, 7), {kWhite}).Alpha(65),
      TextBox(TopLeft(11, 35, 140, 12), &name_, {.color = Rgb(42, 42, 95), .anchor = Anchor::Left}),
      strength,
      Remark(&explain_),
      Hint(),
  });
  return {.jingle = isAppear_ ? kAlarm : Layout::kNoSound, .widgets = {window}};
}

void SubFormRivalInfoSub::OnFinish() {
  // Stops the sound only where the layout asked for it, which is on arrival.
  if (isAppear_) App().StopSe(kAlarm);
}

FormPtr Screens::RivalInfo(bool justAppeared) {
  return std::make_shared<SubFormRivalInfoSub>(justAppeared);
}

}  // namespace game
