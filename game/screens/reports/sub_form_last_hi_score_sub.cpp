/*
 * Shows the final score over a stage with a guide, a cheering crowd and party poppers, and offers
 * to share it. The score text is made once in the constructor, while OnUpdated counts the frames
 * that time the sound and move the guide. When the form finishes, OnFinish starts the second
 * ending event, so the story goes on from here.
 */
#include "game/screens/reports/sub_form_last_hi_score_sub.h"

#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/core/data/event_data.h"
#include "game/screens/reports/score_parts.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/script_event.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// Compared for equality in OnUpdated, so the sound starts as the count reaches this value and not
// on the updates after it.
constexpr int kFanfareUpdate = 3;

Place Figure(int x, int y) { return TopLeft(x, y, 32, 32); }

Widget LitStar(int x, int y) {
  // The source area skips the top 11 rows of the image and takes the 11 below them.
  return Picture(TopLeft(x, y, 12, 11), RESCOM_IMG::COMPANY_SCORE, {0, 11, kFull, 11});
}

// The guide has no step of its own: its frame comes from the binding, which lets OnUpdated stop it
// at the end.
Widget Stage(Binding<int> guideFrame) {
  return Picture(TopLeft(10, 51, 220, 80), RESCOM_IMG::RANKING_STAGE)
      .With({
          LitStar(87, 29),
          LitStar(99, 33),
          LitStar(111, 33),
          LitStar(122, 29),
          Animation(Figure(82, 41), RESEVENT_SEB::GUIDE01_ACTION, {.frame = guideFrame}),
          Cheerer(Figure(155, 33), RESEVENT_IMG::RANKING_01, 0),
          Cheerer(Figure(112, 32), RESEVENT_IMG::RANKING_11, 0),
      });
}

// The two poppers begin at frames 11 and 10, so they do not run in step.
Widget Popper(int x, int firstFrame) {
  return Animation(TopLeft(x, 90, 100, 100), RESEFFECT_SEB::EFF_PARTY_POPPER,
                   {.frame = firstFrame, .step = 1});
}

// The figures on the left are flipped and those on the right are not, which lets one set of images
// serve both sides.
Widget Crowd() {
  constexpr int kY = 84;
  return Group(kWhole).With({
      Popper(3, 11).Flip(),
      Cheerer(Figure(64, kY), RESEVENT_IMG::RANKING_02, 2).Flip(),
      Cheerer(Figure(46, kY), RESEVENT_IMG::RANKING_09, 5).Flip(),
      Cheerer(Figure(25, kY), RESEVENT_IMG::RANKING_08, 5).Flip(),
      Cheerer(Figure(8, kY), RESEVENT_IMG::RANKING_13, 5).Flip(),
      Popper(135, 10),
      Cheerer(Figure(145, kY), RESEVENT_IMG::RANKING_06, 0),
      Cheerer(Figure(201, kY), RESEVENT_IMG::RANKING_12, 1),
      Cheerer(Figure(183, kY), RESEVENT_IMG::RANKING_10, 0),
  });
}

}  // namespace

SubFormLastHiScoreSub::SubFormLastHiScoreSub(bool showNewRecord)
    : showNewRecord_(showNewRecord), totalPoint_(YEN("pt", App().GetHighScore())) {}

Layout SubFormLastHiScoreSub::Describe() {
  Widget bar = Gradient(TopLeft(2, 2, 199, 16), Rgb(255, 207, 65), kWhite);
  bar.With({
      NewRecordMark(0, 1, &showNewRecord_),
      TextBox(Center(0, 1, 110, 12), &totalPoint_, {.border = kWhite}),
  });
  Widget message = Picture(TopLeft(0, 191, 240, 20), RESGAME_IMG::WINDOW_03);
  message.Add(
      TextBox(Center(0, 0, 204, 12), "すばらしいデパートが完成しました！", {.color = kTextBlue}));
  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 240, 240}, "最終スコア");
  // guideFrame_ is passed by address, so the stage follows the member as OnUpdated changes it.
  window.With({
      Stage(&guideFrame_),
      Box(TopLeft(17, 60, 203, 20), {kBlack, kWhite}).Add(bar),
      Picture(Top(0, 26, 36, 36), RESGAME_IMG::MENU_HIGH_SCORE),
      message,
      Animation(TopLeft(108, 23, 24, 24), RESCOM_SEB::COMPANY_SCORE_LARGE, {.frame = 1}),
      Crowd(),
      ShareButton(Top(0, 133, 92, 56)),
  });
  return {.widgets = {window}};
}

void SubFormLastHiScoreSub::OnUpdated() {
  CountFrame(frame_);
  if (frame_ == kFanfareUpdate) App().PlaySe(AppData::RESSOUND_SE_RELEASE_SY);
  // Frames count from 0, so an animation of 10 frames ends at 9. The min below holds the guide in
  // that last pose instead of running past it.
  const int lastFrame = Deref(Res::GetSeb(RESEVENT_SEB::GUIDE01_ACTION)).GetMaxFrame() - 1;
  guideFrame_ = std::min(frame_, lastFrame);
}

bool SubFormLastHiScoreSub::OnTouch(Key::ID key) {
  if (key == kShareKey) ShareScore();
  if (key == Key::_0) Pop();
  return false;
}

void SubFormLastHiScoreSub::OnFinish() { ScriptEvent::ExecEvent(EventData::EVENT_ENDING2); }

}  // namespace game
