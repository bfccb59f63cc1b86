/*
 * Draws the ranking panel at the foot of the view from texts prepared in advance. The constructor
 * reads the store and the calendar and formats every changing text once; Draw only places them, so
 * it is cheap to repeat but shows no later change. Draw sets the font for its two helpers:
 * DrawStanding fills the panel, and DrawReward adds a plate above it when there is a condition.
 */
#include "game/screens/menus/next_ranking_panel.h"

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/core/data/ranking_slot_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/layout.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/event.h"

namespace game {
namespace {

using namespace ui;

constexpr int kMonthsPerRanking = 6;
// The place in the ranking condition that holds what is measured; place 0 tells whether there is a
// condition.
constexpr int kMeasureReel = 2;
constexpr int kFontSize = 9;
constexpr int kDeadlineBlue = Rgb(0, 180, 255);
// The part of the guide picture that is cut out, as x, y, width and height.
constexpr Area kGuidesFace = {295, 4, 25, 16};

String Deadline() {
  // Months left after the current one: a month value of 3 gives 6 - 1 - 3 = 2, while 5 and 11 both
  // give 0, which reads as "this month".
  const int monthsLeft = kMonthsPerRanking - 1 - Calendar().GetMonth() % kMonthsPerRanking;
  return monthsLeft > 0 ? FormTexts::LT("あと<0>か月", monthsLeft) : FormTexts::LT("今月");
}

// Once every step's shop has been won, the prize is money.
String FirstPrize() {
  const auto steps = Data::rankingEvaData();
  const int step = Store().ranking_step;
  // Past the last step the money of the last step is shown, so the table must not be empty.
  if (step >= steps.Length()) return FormTexts::YEN(steps[steps.Length() - 1].reward_money);
  // The step's reward is used directly as an index into the shop models.
  return Data::chipModelData()[steps[step].reward_tenant_].name_;
}

}  // namespace

// value_ reads measure_, and members are initialised in the order of their declaration, so
// measure_ must stay declared before it. The texts are made even when there is no condition.
NextRankingPanel::NextRankingPanel()
    : hasCondition_(Store().depart_now_ranking_condition[0] != -1),
      measure_(Store().depart_now_ranking_condition[kMeasureReel]),
      deadline_(Deadline()),
      condition_(Store().GetRankingCondition()),
      value_(FormTexts::YEN(Store().GetCurrentRankingConditionValue(),
                            String(measure_ == RankingSlotData::ID_MONEY ? "G" : ""))),
      reward_(FormTexts::Labelled(FormTexts::LT("一位報酬"), FirstPrize())) {}

void NextRankingPanel::Draw(Graphics& g) const {
  const ImagePtr frame = Res::GetImage(RESCOM_IMG::NEXT_RESULT_FRAME);
  // Centred across the view, with its foot on the view's foot.
  const Pos corner{(MainScreen::GameViewWidth() - Deref(frame).GetWidth()) / 2,
                   MainScreen::GameViewHeight() - frame->GetHeight()};
  g.DrawImage(frame, corner.x, corner.y);
  // Holds for both helpers and is popped after them, so the caller gets its own font back.
  g.PushFont(kFontSize);
  DrawStanding(g, corner);
  if (hasCondition_) DrawReward(g, corner.y);
  g.PopFont();
}

void NextRankingPanel::DrawStanding(Graphics& g, Pos corner) const {
  // The boxes are given from the panel's corner, so the whole panel moves with it.
  const auto write = [&](const String& text, const Area& box, int color, int anchor) {
    TextLayout::Draw(g, text, corner.x + box.x, corner.y + box.y, box.w, box.h, color, 0, anchor);
  };
  const auto [u, v, w, h] = kGuidesFace;
  g.DrawImage(Res::GetImage(RESEVENT_IMG::GUIDE00), corner.x + 3, corner.y + 2, u, v, w, h);
  write(FormTexts::LT("締切"), {24, 8, 32, 10}, kDeadlineBlue, Anchor::TopLeft);
  write(deadline_, {56, 8, 58, 10}, kDeadlineBlue, Anchor::TopRight);
  write(FormTexts::LT("条件") + ":", {6, 21, 25, 10}, kWhite, Anchor::TopLeft);
  write(condition_, {32, 21, 82, 12}, kWhite, Anchor::TopRight);
  write(FormTexts::LT("現在") + ":", {6, 34, 25, 10}, kWhite, Anchor::TopLeft);
  // Only money and hearts have an icon; it stands between the label and the value, and for other
  // measures the place stays empty.
  if (measure_ == RankingSlotData::ID_MONEY || measure_ == RankingSlotData::ID_HEART) {
    const auto icon =
        measure_ == RankingSlotData::ID_MONEY ? RESCOM_IMG::ICON_MONEY : RESCOM_IMG::ICON_HEART;
    g.DrawImage(Res::GetImage(icon), corner.x + 35, corner.y + 30);
  }
  write(value_, {56, 34, 58, 10}, kWhite, Anchor::TopRight);
}

void NextRankingPanel::DrawReward(Graphics& g, int panelTop) const {
  constexpr int kOverlap = 4;
  const ImagePtr plate = Res::GetImage(RESCOM_IMG::WINDOW_S1);
  const int height = Deref(plate).GetHeight();
  // The plate's foot reaches 4 pixels into the panel: with the panel's top at 200 and a plate 20
  // high, it stands from 184 to 204. It is drawn after the panel and so covers that strip.
  const Pos corner{(MainScreen::GameViewWidth() - plate->GetWidth()) / 2,
                   panelTop + kOverlap - height};
  g.DrawImage(plate, corner.x, corner.y);
  // The box is as high as the plate, so the text is centred on it vertically.
  TextLayout::Draw(g, reward_, corner.x + 30, corner.y, 108, height, kBlack, 0, Anchor::Center);
}

}  // namespace game
