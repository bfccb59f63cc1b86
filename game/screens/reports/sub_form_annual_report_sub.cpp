/*
 * Plays the year's score as a timed sequence. The constructor fixes the texts of both columns and
 * the total, and from then on anime_cnt_ decides what moves and what is drawn. OnUpdate advances
 * that count, a tap in OnTouch may push it on to the next stage, and OnUpdated then slides the
 * columns and fades in the total, so the drawing hooks only read positions and alpha. Sliding and
 * fading share the counter result_cnt_. Closing leads to the high score or, through OnFinish, to
 * the ending.
 */
#include "game/screens/reports/sub_form_annual_report_sub.h"

#include "framework/base/graph.h"
#include "framework/media/image.h"
#include "game/core/data/data.h"
#include "game/core/data/talk_data.h"
#include "game/core/util.h"
#include "game/screens/reports/score_parts.h"
#include "game/screens/reports/sub_form_last_hi_score_sub.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/translucent.h"
#include "game/store/define.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using Report = SubFormAnnualReportSub;

constexpr int kRowHeight = 24;
// Six rows of 24 make 144, which is also the y of the total's frame in Describe; a new row height
// has to move that frame too.
constexpr int kColumnHeight = Report::RESULT_MAX_ROW * kRowHeight;
constexpr int kTotalWidth = 100;
// The total fades in over its own ticks, and is recorded once it is opaque.
constexpr int kTotalFaintest = 10;
constexpr int kTotalOpaque = 255;
// Longer than the 30 updates from TOTAL to FINAL, so a report can be closed while its total is
// still fading in.
constexpr int kTotalFadeTicks = 50;
constexpr int kTotalFadeEdging = 30;

// Indexed by row, so the order has to match the RESULT_ values, as must the texts in the
// constructor.
constexpr FixedArray kLabels{"年間売上",     "年間ハート数", "全国ランク",
                             "おたより達成", "最大階数",     "設置施設種"};
// Has to stay in ascending order, because OnTouch searches it with lower_bound.
constexpr FixedArray<int, 4> kStages{Report::ANIM_TIME::RESULT, Report::ANIM_TIME::POINT,
                                     Report::ANIM_TIME::TOTAL, Report::ANIM_TIME::FINAL};

bool HasEnded() { return App().Save().GetInt(SAVEI::ENDING) != 0; }

Widget ResultRow(int row) {
  return Animation(Top(0, row * kRowHeight, 240, kRowHeight), RESCOM_SEB::ANNUAL_FRAME)
      .Add(TextBox(Center(-82, 0, 60, 12), kLabels[row], {.font = 10, .color = kWhite}));
}

// The heading and the farewell keep to the edges of the view.
Widget PageFurniture() {
  return Group(kWhole).With({
      Picture(Top(0, 2, 220, 30), RESCOM_IMG::ANNUAL_TOP)
          .Add(Label(Center(0, 0), "年間ポイント", {.color = kWhite})),
      Box(Bottom(0, 0, kFull, 14), {kWhite}).Add(Label(Center(0, 0), "今年もお疲れ様でした。")),
      Picture(Bottom(-102, 8, 36, 24), RESGAME_IMG::T_ICON_00),
  });
}

}  // namespace

SubFormAnnualReportSub::SubFormAnnualReportSub() {
  const YearScore score = YearScore::OfThisYear();
  const FixedArray<int, RESULT_MAX_ROW>& figure = score.figures;
  rankStep_ = figure[RESULT_RANK];
  // The rank's text is empty because Describe shows the rank as an icon.
  const FixedArray<String, RESULT_MAX_ROW> texts{YEN(figure[RESULT_PROFIT]),
                                                 Comma(figure[RESULT_HEART]),
                                                 "",
                                                 String::ValueOf(figure[RESULT_QUESTIONNAIRE]),
                                                 LT("<0>階", figure[RESULT_FLOOR]),
                                                 String::ValueOf(figure[RESULT_TENANT]) + LT("種")};
  for (int row = 0; row < RESULT_MAX_ROW; ++row) {
    results_.texts[row] = texts[row];
    points_.texts[row] = YEN(LT("pt"), score.points[row]);
  }
  totalPoint_ = score.total;
}

Layout SubFormAnnualReportSub::Describe() {
  // Rank step 1 uses frame 0 and step 3 frame 2. Step 0 would give frame -1, so the condition
  // below hides the icon then.
  Widget rankIcon = Animation(Center(-41, 0, 32, 32), RESGAME_SEB::ICON_RANKING01,
                              {.frame = [this] { return rankStep_ - 1; }});
  rankIcon.Scale(70).If([this] { return rankStep_ >= 1; });

  Widget total = Animation(Top(0, 144, 240, 44), RESCOM_SEB::ANNUAL_FRAME, {.frame = 1});
  total.With({
      TextBox(Center(-82, 0, 60, 12), "合計", {.color = kWhite}),
      NewRecordMark(69, 15, &showNewRecord_),
      Hook(Right(-9, 0, kTotalWidth, 14), this, &Report::OnDrawTotalpoint).Clip(false),
      TextBox(Bottom(0, -3, 220, 12), "（ｹﾞｰﾑ終了時、ﾊｲｽｺｱは登録されません。）",
              {.font = 9, .color = kWhite})
          .If(&showNoResgisterHiScore_),
  });

  Widget panel = Group(Center(0, 0, 240, 190)).Landscape(0, 5).Clip();
  panel.With({
      ResultRow(RESULT_PROFIT).Add(Picture(TopLeft(70, 2, 20, 20), RESCOM_IMG::ICON_MONEY)),
      ResultRow(RESULT_HEART).Add(Picture(Left(71, 0, 14, 14), RESCOM_IMG::ICON_HEART)),
      ResultRow(RESULT_RANK).Add(rankIcon),
      ResultRow(RESULT_QUESTIONNAIRE),
      ResultRow(RESULT_FLOOR),
      ResultRow(RESULT_TENANT),
      total,
      Hook(Top(3, 0, results_.width, kColumnHeight), this, &Report::OnDrawResult),
      Hook(TopRight(-9, 0, points_.width, kColumnHeight), this, &Report::OnDrawResultPoint),
  });
  return {
      .rightKey = SoftLabel::NONE,
      .tapAnywhere = true,
      .widgets = {PageFurniture(),
                  Window(RESCOM_IMG::WINDOW_TRANSPARENT, {0, 0, 32, 32}).Add(panel)},
  };
}

// A tap that jumps to a stage does not pass here, so the texts that it skips are all but in place.
void SubFormAnnualReportSub::OnUpdate() {
  CountFrame(anime_cnt_);
  // The test is for equality, so the counter restarts only when counting reaches a stage. After a
  // tap has set the count to 60, the next update sees 61 and result_cnt_ runs on.
  if (anime_cnt_ == ANIM_TIME::RESULT || anime_cnt_ == ANIM_TIME::POINT ||
      anime_cnt_ == ANIM_TIME::TOTAL) {
    result_cnt_ = 0;
  }
}

void SubFormAnnualReportSub::DrawBefore(Graphics& g) {
  const int width = GetGameWidth();
  const int height = GameView::GetInstance().GetGameHeight();
  const ImagePtr paper = Res::GetImage(RESCOM_IMG::ANNUAL_BG);
  // Paper lower than the view is centred, with bands above and below in the colour of its corner
  // pixel: a view of 320 and paper of 240 put it at y 40.
  if (Deref(paper).GetHeight() < height) {
    g.FillRect(0, 0, width, height, paper->GetRGBPixel(0, 0) | kBlack);
  }
  for (int x = 0; x < width; x += paper->GetWidth()) {
    g.DrawImage(paper, x, (height - paper->GetHeight()) / 2);
  }
}

// The texts move in the update, after any tap of this frame, in the order in which they are drawn.
void SubFormAnnualReportSub::OnUpdated() {
  if (anime_cnt_ >= ANIM_TIME::TOTAL) FadeInTotal();
  if (anime_cnt_ >= ANIM_TIME::RESULT) Slide(results_);
  if (anime_cnt_ >= ANIM_TIME::POINT) Slide(points_);
}

void SubFormAnnualReportSub::FadeInTotal() {
  totalAlpha_ =
      Graph::Easing(kTotalFaintest, kTotalOpaque, kTotalFadeTicks, ++result_cnt_, kTotalFadeEdging);
  if (totalAlpha_ == kTotalOpaque) CheckRecord();
}

// Each moving text takes its own tick, so six texts get ticks 1 to 6 in the first update and 7 to
// 12 in the next, and a lower row runs slightly ahead of the one above. The tick is converted from
// 0..slideTicks to an offset from width down to 0. A text at rest is skipped, so it stays put when
// result_cnt_ restarts for the next stage.
void SubFormAnnualReportSub::Slide(SlidingColumn& column) {
  for (int row = 0; row < RESULT_MAX_ROW; ++row) {
    if (column.atRest[row]) continue;
    column.offsets[row] =
        Util::RateConvert(++result_cnt_, 0, column.slideTicks, column.width, 0, true);
    column.atRest[row] = column.offsets[row] == 0;
  }
}

// The texts are right-aligned: at rest they end at x + width, and with an offset of 20 they end 20
// further right.
void SubFormAnnualReportSub::DrawColumn(Graphics& g, int x, int y,
                                        const SlidingColumn& column) const {
  g.PushFont(10);
  g.SetColor(kWhite);
  for (int row = 0; row < RESULT_MAX_ROW; ++row) {
    const int middle = y + row * kRowHeight + kRowHeight / 2;
    g.DrawString(column.texts[row], x + column.width + column.offsets[row], middle, Anchor::Right);
  }
  g.PopFont();
}

void SubFormAnnualReportSub::OnDrawResult(Graphics& g, int x, int y) {
  if (anime_cnt_ >= ANIM_TIME::RESULT) DrawColumn(g, x, y, results_);
}

void SubFormAnnualReportSub::OnDrawResultPoint(Graphics& g, int x, int y) {
  if (anime_cnt_ >= ANIM_TIME::POINT) DrawColumn(g, x, y, points_);
}

void SubFormAnnualReportSub::OnDrawTotalpoint(Graphics& g, int x, int y) {
  if (anime_cnt_ < ANIM_TIME::TOTAL) return;
  const Translucent fade(g, totalAlpha_);
  g.PushFont(14);
  g.SetColor(kWhite);
  g.DrawStringBold(YEN(LT("pt"), totalPoint_), x + kTotalWidth, y + 7, kBlack, Anchor::Right);
  g.PopFont();
}

// May run on several updates while the total is opaque. Once the total is stored, the first test
// ends the matter; after the ending nothing is stored, and the flags are merely set to the same
// values again. A total equal to the high score is no record.
void SubFormAnnualReportSub::CheckRecord() {
  if (totalPoint_ <= App().GetHighScore()) return;
  showNewRecord_ = true;
  showNoResgisterHiScore_ = HasEnded();
  if (!HasEnded()) App().SetHighScore(totalPoint_);
}

bool SubFormAnnualReportSub::OnTouch(Key::ID key) {
  if (!IsTap(key)) return false;
  // Searching for the count + 1 makes a tap at exactly 60 go on to 75. From 105 on no stage is
  // left, and the report closes once the count has passed FINAL, so a jump to FINAL needs another
  // tap to close.
  const auto nextStage = std::ranges::lower_bound(kStages, anime_cnt_ + 1);
  if (nextStage != kStages.end()) anime_cnt_ = *nextStage;
  if (anime_cnt_ <= ANIM_TIME::FINAL) return false;

  const bool showsHighScore = Calendar().GetYear() != Define::ENDING_YEAR && !HasEnded();
  Pop();
  if (showsHighScore) Push(Screens::HighScore(/*showShare=*/true, showNewRecord_));
  return false;
}

// A total that had not faded in when the report closed is no record.
void SubFormAnnualReportSub::OnFinish() {
  if (Simulation::AnnualReportClosed()) ShowEnding();
}

void SubFormAnnualReportSub::ShowEnding() {
  MainScreen::ShowTalk(TalkData::TALK_MSG_ID_ED_1, String::ValueOf(Define::ENDING_YEAR));
  MainScreen::Push(std::make_shared<SubFormLastHiScoreSub>(showNewRecord_));
}

FormPtr Screens::AnnualReport() { return std::make_shared<SubFormAnnualReportSub>(); }

}  // namespace game
