/*
 * Shows the stored high score with a scene, a score bar and a line of remark; it reads the score
 * once, in the constructor, and never changes it. A score of zero or less counts as none, which
 * removes the crowd and affects the remark. Touches either share the score or close the form, and
 * OnUpdated hides the soft labels while the forms are paused.
 */
#include "game/screens/reports/sub_form_hi_score_sub.h"

#include "game/core/app_data.h"
#include "game/screens/reports/score_parts.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/screen_makers.h"
#include "res/com.h"
#include "res/event.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr int kInk = Rgb(32, 32, 32);

// The reporter is always there; the crowd only for a score.
Widget Scene(bool hasScore) {
  const auto stand = [](int x) { return BottomLeft(x, -7, 32, 32); };
  Widget scene = Picture(Center(0, -50, 220, 80), RESEVENT_IMG::BG00);
  scene.With({
      Picture(TopLeft(21, 61, 15, 19), RESGAME_IMG::DUCK_1, {0, 0, 14, kFull}).Flip(),
      Picture(TopLeft(28, 69, 11, 9), RESGAME_IMG::NEWS_C1),
  });
  if (hasScore) {
    scene.With({
        Cheerer(stand(156), RESEVENT_IMG::RANKING_04, 2),
        Cheerer(stand(187), RESEVENT_IMG::RANKING_03, 2),
        Cheerer(stand(172), RESEVENT_IMG::RANKING_00, 1),
        Cheerer(stand(34), RESEVENT_IMG::RANKING_05, 4).Flip(),
    });
  }
  return scene.Add(Speech(TopLeft(30, 58), hasScore ? "すごい" : "まだかな"));
}

Widget ScoreBar(Text score, Condition isNewRecord) {
  Widget bar = Gradient(Center(0, 0, 210, 26), Rgb(57, 151, 243), kWhite);
  bar.With({
      Label(Center(0, 0), score, {.font = 14, .color = kWhite, .border = kInk}),
      Picture(TopLeft(4, -7, 36, 36), RESGAME_IMG::MENU_HIGH_SCORE),
      NewRecordMark(5, -14, isNewRecord),
  });
  return Box(Top(3, 38, 215, 30), {kInk, kWhite}).Add(bar);
}

Widget ScoreExplanation() {
  // The bands cover y 1 to 12 and 49 to 60, and the text stands between them, from 14 to 47.
  const auto band = [](int y) {
    return Box(TopLeft(0, y, 220, 11), {Rgb(48, 154, 130)}).Alpha(150);
  };
  return Box(TopLeft(9, 111, 221, 61), {Rgb(47, 153, 130), Rgb(196, 255, 231)})
      .With({
          band(1),
          band(49),
          TextBox(TopLeft(29, 14, 158, 33),
                  "1年ごとにスコアを獲得します。毎年スコア更新を目指しましょう！",
                  {.font = 10, .anchor = Anchor::Left, .lineSpace = 1}),
          Picture(TopLeft(187, 21, 40, 40), RESCOM_IMG::FORECAST_BUSINESS_EMOTION,
                  {80, 0, 40, kFull}),
          Picture(TopLeft(5, 2, 24, 24), RESCOM_IMG::ICON_SERVICE),
      });
}

}  // namespace

SubFormHiScoreSub::SubFormHiScoreSub(bool showShare, bool showNewRecord)
    : showshareButton_(showShare), showNewRecord_(showNewRecord) {
  const int64_t score = App().GetHighScore();
  noScore_ = score <= 0;
  totalPoint_ = YEN(LT("pt"), score);
  // Without a score or without the share button, the remark stays empty here.
  if (showShare && !noScore_) explain_ = "来年もよろしくお願いします。";
}

SubFormHiScoreSub::SubFormHiScoreSub()
    : SubFormHiScoreSub(/*showShare=*/true, /*showNewRecord=*/false) {
  // Runs after the other constructor and replaces its remark, so the greeting for next year does
  // not appear when the form is made this way.
  explain_ = noScore_ ? "記録がありません。" : "";
}

Layout SubFormHiScoreSub::Describe() {
  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "ハイスコア");
  // The score, the remark and the record flag are bound by address, whereas the scene and the
  // choice between button and explanation are fixed when the window is built.
  window.With({
      Scene(!noScore_),
      ScoreBar(&totalPoint_, &showNewRecord_),
      showshareButton_ ? ShareButton(Center(1, 22, 92, 56)) : ScoreExplanation(),
      Box(Center(0, 61, 230, 15), {Rgb(145, 185, 251)})
          .Add(TextBox(Center(1, 0, 215, 12), &explain_)),
  });
  return {.widgets = {window}};
}

// Keeps the back key out of the shared picture. The next update brings it back.
void SubFormHiScoreSub::OnUpdated() {
  if (formMan_->IsPause()) SubForm::SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
}

bool SubFormHiScoreSub::OnTouch(Key::ID key) {
  // The flag is tested with the key, so the share key does nothing where the explanation takes the
  // button's place.
  if (key == kShareKey && showshareButton_) {
    App().PlaySe(AppData::RESSOUND_SE_BUTTON);
    ShareScore();
  }
  if (key == Key::_0) Pop();
  return false;
}

FormPtr Screens::HighScore(bool showShare, bool showNewRecord) {
  return std::make_shared<SubFormHiScoreSub>(showShare, showNewRecord);
}

}  // namespace game
