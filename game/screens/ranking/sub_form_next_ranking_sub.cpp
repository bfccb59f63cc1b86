/*
 * Presents a ranking theme that the store already holds as a slot machine coming to rest. The
 * constructor prepares the texts and the reels and gives each reel its symbol; OnUpdate then turns
 * the reels one after another, pauses, and starts the reveal timeline, which stops on its last
 * frame. Skipping jumps straight to that frame. Only there does the next key close the form, and
 * OnFinish goes on to the rewards screen. The reels and the pause share anime_cnt_, which starts
 * again from 0 for each.
 */
#include "game/screens/ranking/sub_form_next_ranking_sub.h"

#include "framework/base/jrandom.h"
#include "framework/base/log.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/core/data/ranking_slot_data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/sales/ranking_place.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

enum TimeLineEventId : int { FADEOUT, END };

String NameOf(TimeLineEventId eventId) { return eventId == FADEOUT ? "FADEOUT" : "END"; }

constexpr Key::ID kSkip = Key::SOFT1;
constexpr Key::ID kNext = Key::_0;
constexpr int kFrames = 30;  // the timeline rests on the first while the reels turn
constexpr int kNeverRanked = -1;
constexpr int kJune = 6;
constexpr int kDecember = 12;
constexpr int kReelSize = 70;
constexpr int kPauseFrames = 15;  // between the last reel's rest and the reveal

Widget ReelWindow(int index, DrawHook drawReel) {
  constexpr FixedArray kFadeStarts{2, 11, 21};
  // The windows go in turn, from frames 2, 11 and 21. The last has only 30 - 21 = 9 frames left,
  // so its fade is cut from 10 to fit the timeline.
  const int start = kFadeStarts[index];
  Widget frame =
      Picture(Left(index * kReelSize, 0, kReelSize, kReelSize), RESCOM_IMG::RANKING_SLOT);
  frame.Keys({
      {.start = start, .frames = std::min(10, kFrames - start), .tween = Tween::Eased, .alpha = 0},
      {.start = start, .frames = kFrames, .alpha = 0},
  });
  Widget opening = Group(TopLeft(0, 2, kReelSize, kReelSize - 5)).Clip();
  opening.Keys({{.start = start, .frames = kFrames, .visible = false}});
  // Moving the hook up by 2 undoes the opening's own offset, so the reel is placed against the
  // full 70 pixel frame while the opening cuts 2 pixels off its top and 3 off its bottom.
  return frame.Add(opening.Add(Hook(TopLeft(0, -2, kReelSize, kReelSize), drawReel).Clip(false)));
}

Widget Shade(Place place) { return Picture(place, RESGAME_IMG::SHADOW_0).Hidden().Keys({{}}); }

Widget Flash() {
  return Box(Center(0, -16, 210, 26), {kWhite})
      .Hidden()
      .Keys({
          {.y = -42, .w = 212, .h = 70, .alpha = 0},
          {.start = 1, .frames = kFrames - 2, .tween = Tween::Eased},
      });
}

// It spins down into place, and the text slides in after it.
Widget ThemeBand(Text theme) {
  Widget text =
      TextBox(Center(0, 0, 200, 12), theme, {.color = kWhite, .border = Rgb(0, 112, 192)});
  // The slide takes frames 16 to 29, so the text arrives on the timeline's last frame together
  // with the band.
  text.Hidden().Keys({{.start = 15, .x = -63}, {.start = 16, .frames = 14, .tween = Tween::Eased}});
  Widget band = Gradient(Center(0, -16, 209, 20), kWhite, Rgb(234, 186, 255)).Rotate(0, 105, 25);
  band.Keys({
      {.y = -44, .alpha = 0, .rotation = 360},
      {.start = 1, .frames = kFrames - 1, .tween = Tween::Eased},
  });
  return band.Add(text);
}

Widget Heading() {
  Widget band = Group(TopLeft(49, 38, 193, 21)).Clip();
  return band.With({
      Box(TopLeft(-2, 1, 195, 20), {Rgb(31, 88, 36), Rgb(134, 217, 86)}),
      TextBox(Center(4, 1, 160, 12), "全国デパートランキング",
              {.color = kWhite, .shadow = Rgb(31, 88, 36)}),
  });
}

Widget NextButton() {
  Widget button = Picture(Bottom(4, -22, 100, 32), RESCOM_IMG::BUTTON_MENU_SELECT);
  return button.Button(kNext, {.margin = {20, 20, 20, 20}})
      .Add(TextBox(Center(0, 0, 65, 12), "次へ"));
}

}  // namespace

SubFormNextRankingSub::SubFormNextRankingSub() : saleIconFrame_(RankingStepRow()) {
  PlayerData& store = Store();
  // GetMonth counts from 0, hence the + 1. June announces December, and any other month announces
  // June.
  const bool isJune = Calendar().GetMonth() + 1 == kJune;
  title_ = LT("次回のランキングは<0>月予定です。", isJune ? kDecember : kJune);
  explain_ = store.pri_departRank == kNeverRanked
                 ? LT("前回の履歴がありません。")
                 : LT("前回のランキングは<0>位", store.pri_departRank);
  InitSlotList();
  StopOnTheDrawnCondition();
  conditionText_ = store.GetRankingCondition();
}

void SubFormNextRankingSub::InitSlotList() {
  // The shuffling only settles the order of the symbols on the strips; which symbol a reel stops
  // on comes from the store.
  JRandom shuffler;
  for (int type = 0; type < MAX_SLOT; ++type) {
    slot_ary.emplace_back(type, Store().ranking_step, shuffler);
  }
}

void SubFormNextRankingSub::StopOnTheDrawnCondition() {
  for (int reel = 0; reel < MAX_SLOT; ++reel) {
    // StopOn throws if the ranking step has kept the drawn symbol off the reel, so ranking_step
    // and the drawn condition have to agree.
    slot_ary[reel].StopOn(Store().depart_now_ranking_condition[reel]);
  }
}

Layout SubFormNextRankingSub::Describe() {
  Widget machine = Group(Center(0, -19, MAX_SLOT * kReelSize, kReelSize)).Clip();
  for (int index = 0; index < MAX_SLOT; ++index) {
    // slot_ary is read when the reel is drawn, not here, so a layout-only form, whose slot_ary is
    // empty, can still be described.
    machine.Add(ReelWindow(
        index, [this, index](Graphics& g, const Area& box, int) { slot_ary[index].Draw(g, box); }));
  }
  machine.With({Shade(Top(0, 1, 205, 30)).Flip(2), Shade(Bottom(0, 0, 205, 30))});

  Widget note = Box(BottomLeft(35, -55, 210, 42), {Rgb(103, 131, 255), Rgb(17, 67, 136)});
  note.With({
      TextBox(Center(-14, 0, 164, 28), &explain_, {.color = kWhite, .lineSpace = 2}),
      Picture(Center(96, 3, 48, 32), RESGAME_IMG::T_ICON_00).Flip(),
  });

  Widget window = Window(RESGAME_IMG::WINDOW_COVER2, {0, 19, 280, 230});
  window.With({
      machine,
      note,
      NextButton().If([this] { return ShowsNext(); }),
      Flash(),
      Heading(),
      Animation(TopLeft(27, 29, 32, 32), RESGAME_SEB::ICON_RANKING01, {.frame = &saleIconFrame_}),
      ThemeBand(&conditionText_),
      TextBox(Top(0, 25, 170, 16), &title_, {.font = 10, .anchor = Anchor::Top}),
  });
  return {
      .leftKey = SoftLabel::SKIP,
      .rightKey = SoftLabel::NONE,
      .timeline = {kFrames,
                   {{.frame = 0, .stop = true},
                    {.frame = 1, .id = FADEOUT},
                    {.frame = kFrames - 1, .id = END, .stop = true}}},
      .widgets = {window},
  };
}

bool SubFormNextRankingSub::ShowsNext() { return IsOnTimeLineFrame(END); }

void SubFormNextRankingSub::OnUpdate() {
  CountFrame(anime_cnt_);
  if (ShowsNext()) SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  if (step == Step::SPIN) {
    TurnReels();
  } else if (step == Step::PAUSE && anime_cnt_ > kPauseFrames) {
    Reveal();
  }
}

// A reel that comes to rest sets the next one going in the same update, at the count's start.
void SubFormNextRankingSub::TurnReels() {
  // A reel just set going is given frame 0, too early for it to brake, so Turn returns false and
  // the loop ends. The index is tested first because it is one past the end once the last reel
  // rests; the count is then 0, ready for the pause.
  while (nowSlotIndex < MAX_SLOT && slot_ary[nowSlotIndex].Turn(anime_cnt_)) {
    ++nowSlotIndex;
    anime_cnt_ = 0;
  }
  if (nowSlotIndex == MAX_SLOT) step = Step::PAUSE;
}

void SubFormNextRankingSub::Reveal() {
  step = Step::REVEAL;
  GotoTimeLineFrame(FADEOUT);
  // The note holds the address of explain_, so the new text replaces the one about the last
  // placing without a new layout.
  explain_ = LT("次回のランキングの<br>条件になります。");
}

// Each event sets the timeline going; the end's own stop still holds it on the last frame.
void SubFormNextRankingSub::OnTimeLineEvent(int eventId) {
  Log::Info("Now event : " + NameOf(static_cast<TimeLineEventId>(eventId)));
  PlayTimeLine();
}

bool SubFormNextRankingSub::OnTouch(Key::ID key) {
  Log::Info(String("OnTouch ") + Key::NameOf(key));
  if (key == kSkip) {
    // Leaving SPIN or PAUSE keeps OnUpdate from calling Reveal later and sending the timeline back
    // to FADEOUT.
    step = Step::REVEAL;
    GotoTimeLineFrame(END);
  } else if (key == kNext && ShowsNext()) {
    Store().CarryOverRankingPlace();
    Pop();
  }
  return false;
}

void SubFormNextRankingSub::OnFinish() {
  // RankingRewards makes its form here, so that form's constructor reads the store before the
  // qualifying shops are marked.
  Push(Screens::RankingRewards());
  Store().MarkQualifyingShops();
}

FormPtr Screens::NextRanking() { return std::make_shared<SubFormNextRankingSub>(); }

}  // namespace game
