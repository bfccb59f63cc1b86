/*
 * Plays a scene of 60 frames in which the VIP walks off, growing smaller, through a rainy
 * landscape of the current season. The constructor picks the sprite, the season and the size of
 * the rival's building, and Describe builds the scene from them. The movements end by kGone, where
 * the timeline stops with kFinish, and OnTouch passes that same event to SkipOrClose.
 */
#include "game/screens/guests/sub_form_vip_failure_sub.h"

#include <algorithm>

#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/screens/guests/vip_parts.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"
#include "res/select.h"

namespace game {
namespace {

using namespace ui;

enum TimeLineEventId : int { kFinish };
// The movements and the timeline are both measured from this frame. The timeline is kGone + 1 = 60
// long, so that frame 59 still lies within it.
constexpr int kGone = 59;  // the frame of kFinish

constexpr int kInTheRain = 160;  // the alpha of ground and trees
constexpr int kSadSound = AppData::RESSOUND_SE_KANASHIMI;

// By season.
constexpr FixedArray imgTreeIds{RESSELECT_IMG::TREE_SPRING, RESSELECT_IMG::TREE_SUMMER,
                                RESSELECT_IMG::TREE_AUTUMN, RESSELECT_IMG::TREE_WINTER};
// Like the trees, these are indexed by season_, so the order must stay that of GetSeasonId.
constexpr FixedArray imgGroundIds{RESSELECT_IMG::GROUND_SPRING, RESSELECT_IMG::GROUND_SUMMER,
                                  RESSELECT_IMG::GROUND_AUTUMN, RESSELECT_IMG::GROUND_WINTER};

Widget SadFace() {
  return Picture(TopLeft(-7, 50, 60, 120), RESEVENT_IMG::SORROW)
      .Keys({{.start = 1, .frames = kGone, .tween = Tween::Linear, .y = 60}});
}

// The walk fills frames 1 to 58 and the VIP is hidden at 59. The speech is a child of the VIP, so
// it moves along with them.
Widget LeavingVip(Binding<int> image) {
  Widget farewell = Speech(TopLeft(1, -43), "じゃあね");
  farewell.Keys({{.start = 1, .frames = kGone - 1, .tween = Tween::Linear, .y = -21}});
  Widget vip =
      Animation(Center(-24, 89, 40, 40), RESCHARA_SEB::CH_WALK_UP, {.step = 1, .image = image});
  vip.Scale(130).Keys({
      {.start = 1, .frames = kGone - 1, .tween = Tween::Linear, .x = 51, .y = 39, .scale = 70},
      {.start = kGone, .visible = false},
  });
  return vip.Add(farewell);
}

}  // namespace

Layout SubFormVipFailureSub::Describe() {
  Widget scene = Group(TopLeft(4, 59, 232, 128)).Clip();
  scene.With({
      Picture(Bottom(0, 0, 240, 480), RESSELECT_IMG::SKY_HEAVY_RAIN),
      Picture(Center(0, 67, 240, 130), imgGroundIds[season_]).Alpha(kInTheRain),
      Animation(BottomLeft(178, 37, 55, 37), RESGAME_SEB::RIVAL_BUILDING, {.frame = &rivalFrame_})
          .Scale(200),
  });
  for (const int x : {66, 11, -44})
    scene.Add(Picture(TopLeft(x, 6, 60, 96), imgTreeIds[season_]).Alpha(kInTheRain));
  scene.With({SadFace(), LeavingVip(&imgId_)});

  Widget window = VipWindow(0, "VIPチャレンジ失敗...");
  window.With({
      scene,
      VerdictBar(TopLeft(-1, 209, 240, 20), EmojiId::Worried,
                 "VIPが興味を失い他店に帰ってしまいました･･･"),
      Picture(TopLeft(182, 10, 8, 10), RESCOM_IMG::SKILL_UPDOWN, {8, 0, 8, kFull}),
  });
  return {
      .rightKey = SoftLabel::NONE,
      .tapAnywhere = true,
      .jingle = kSadSound,
      .timeline = {kGone + 1, {{.frame = kGone, .id = kFinish, .stop = true}}},
      .widgets = {window},
  };
}

SubFormVipFailureSub::SubFormVipFailureSub(int charaId)
    : imgId_(Data::customerData()[charaId].img_), season_(Calendar().GetSeasonId()) {
  // The rival's building grows at each of the store's last two ranks.
  constexpr int kLastRankOfSmallRival = 3;
  // Ranks up to 3 give frame 0, rank 4 gives 1, and rank 5 or above gives 2.
  rivalFrame_ = std::clamp(Store().depart_lv - kLastRankOfSmallRival, 0, 2);
}

bool SubFormVipFailureSub::OnTouch(Key::ID key) {
  SkipOrClose(key, kFinish);
  return false;
}

// A tap may close the window while the sound is still playing, so it is stopped by the id that the
// jingle used.
void SubFormVipFailureSub::OnFinish() { App().StopSe(kSadSound); }

}  // namespace game
