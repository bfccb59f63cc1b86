/*
 * Lays out a fixed party scene, a message bar and a row of stars for the rank the store now holds.
 * The text is composed and the sounds start at construction, so the rank must have been raised
 * before the screen is made. A frame counter, advanced on each update, drives the turn of the
 * newest star. The first tap completes that turn and a later one closes the screen, after which
 * the closing step restores the music and may lead on to a review.
 */
#include "game/screens/ranking/sub_form_rankup2_sub.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/data/event_data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr int anim_time = 45;  // updates in which the new star turns in
constexpr int kLitStar = 1;    // the frame; 0 is unlit
constexpr int kStarGap = 3;

void DrawStar(Graphics& g, int x, int y, bool lit) {
  App().resCom().DrawSeb(g, x, y, RESCOM_SEB::COMPANY_SCORE_LARGE, lit ? kLitStar : 0);
}

// Its size spaces the stars and is the middle of the new one's turn.
Sprite LitStar() {
  return Deref(Res::GetSeb(RESCOM_SEB::COMPANY_SCORE_LARGE)).GetSprite(kLitStar, 0);
}

Widget Sparkle(int x, int y, ImageRef image) { return Picture(TopLeft(x, y, 16, 16), image); }

Widget Scene() {
  Widget scene = Picture(Bottom(9, 0, 210, 180), RESGAME_IMG::BG0).Scale(80);
  return scene.With({
      Animation(TopLeft(109, 106, 32, 40), RESEVENT_SEB::RANKING_ACTION, {.frame = 3, .step = 1})
          .Add(Speech(TopLeft(12, 3), "すごい")),
      Animation(TopLeft(156, 113, 32, 32), RESEVENT_SEB::WORKER01_ACTION, {.frame = 4, .step = 1})
          .Add(Speech(TopLeft(10, 2), OneOf({"やったね", "うれしいね", "すばらしい"}))),
      Sparkle(22, 125, RESGAME_IMG::BG_P3).Flip(),
      Sparkle(121, 24, RESGAME_IMG::BG_P6),
      Sparkle(50, 4, RESGAME_IMG::BG_P2),
      Sparkle(115, 4, RESGAME_IMG::BG_P5),
      Sparkle(13, 27, RESGAME_IMG::BG_P4),
      Animation(TopLeft(-16, 105, 32, 40), RESEVENT_SEB::RABBIT00).Flip(),
  });
}

Widget MessageBar(Text message) {
  Widget bar = Box(Bottom(0, -24, 221, 52), {Rgb(63, 46, 0), Rgb(255, 244, 185), kWhite});
  return bar.With({
      Gradient(Center(0, 0, 217, 48), Rgb(247, 255, 127), Rgb(255, 139, 33)),
      TextBox(Center(0, 1, 200, 32), message,
              {.color = kWhite, .lineSpace = 4, .border = Rgb(48, 48, 48)}),
      Sparkle(3, 4, RESGAME_IMG::LVUP_ICON0),
      Picture(BottomRight(-2, -1, 16, 16), RESGAME_IMG::LVUP_ICON0),
  });
}

}  // namespace

// The tab separates the values for <0> and <1>, so the store's name comes first and the rank
// second.
SubFormRankup2Sub::SubFormRankup2Sub()
    : explain_(LT("おめでとうございます！<br><0>がランク<1>になりました！",
                  StoreName() + "\t" + Store().depart_lv)) {
  // The music is turned down here and stays so until OnFinish sets its volume again.
  App().PriPlaySe_downBgmVolume(AppData::RESSOUND_SE_YOROKOBI);
  App().PlaySe(AppData::RESSOUND_SE_RELEASE_SY);
}

Layout SubFormRankup2Sub::Describe() {
  Widget stars = Box(Top(0, -19, 149, 38),
                     {Rgb(99, 9, 9), Rgb(255, 199, 80), Rgb(255, 220, 157), Rgb(76, 43, 12)});
  stars.Add(Hook(Center(0, 0, 141, 30), this, &SubFormRankup2Sub::OnDrawDepartStar));
  Widget window = Window(RESGAME_IMG::WINDOW_COVER2, {0, 0, 280, 230});
  window.With({
      Gradient(Top(0, 26, 219, 127), Rgb(159, 231, 255), Rgb(0, 178, 251)).With({Scene(), stars}),
      MessageBar(&explain_),
  });
  const Widget confetti =
      Confetti(kWhole, {.every = 3, .life = 150, .sway = 14, .swings = 8, .piece = {-16, -11}});
  return {.rightKey = SoftLabel::NONE,
          .tapAnywhere = true,
          .widgets = {Picture(kWhole, RESGAME_IMG::CURTAIN), window, confetti}};
}

// Runs on each draw and reads the rank from the store, so the row needs no state of its own
// besides the frame counter.
void SubFormRankup2Sub::OnDrawDepartStar(Graphics& g, int x, int y) const {
  const Sprite size = LitStar();
  for (int rank = 1; rank <= Define::DEPART_MAX_LV; ++rank) {
    // Ranks count from 1, hence the minus one. If the sprite were 20 wide, rank 3 would start at 5
    // + 2 * (20 + 3) = 51.
    const Pos star{x + 5 + (rank - 1) * (size.W() + kStarGap), y + 3};
    if (rank == Store().depart_lv) {
      DrawNewStar(g, star.x, star.y, size);
    } else {
      DrawStar(g, star.x, star.y, rank < Store().depart_lv);
    }
  }
}

void SubFormRankup2Sub::DrawNewStar(Graphics& g, int x, int y, const Sprite& size) const {
  // Both values run over the same 45 frames: at frame 15 the alpha is 85 and the angle 120. At
  // frame 45 they reach 255 and 360, so the star ends upright and at full strength.
  const int alpha = Util::RateConvert(frame_, 0, anim_time, 0, 255, true);
  const int angle = Util::RateConvert(frame_, 0, anim_time, 0, 360, true);
  // The two weights add up to 255, so the star gains as much as the background loses.
  g.PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.PushMatrix(Matrix::RotateTemporary(angle, size.W() / 2, size.H() / 2));
  DrawStar(g, x, y, /*lit=*/true);
  // Popped in the reverse order of the pushes, so that the stars drawn after this one are neither
  // turned nor blended.
  g.PopMatrix();
  g.PopRenderMode();
}

bool SubFormRankup2Sub::OnClick(Key::ID key) {
  if (!IsTap(key)) return false;
  // A tap during the turn only jumps to its last frame, which keeps an early tap from closing the
  // screen unseen.
  if (frame_ < anim_time) {
    frame_ = anim_time;
  } else {
    Pop();
  }
  return false;
}

void SubFormRankup2Sub::OnFinish() {
  App().SetBgmVolume();
  // Goes on only at the top rank, and only while FLAG_REVIEW is not set.
  if (Store().depart_lv != Define::DEPART_MAX_LV || App().FlagCheck(AppData::FLAG_REVIEW)) return;
  ScriptEvent::ExecEvent(EventData::EVENT_BEFORE_REVIEW);
  Push(Screens::Review());
}

}  // namespace game
