/*
 * Presents a prize on a stage where figures walk in, then cheer, and hands it over when the window
 * closes. The constructor fixes the text and the workers' looks, and Describe() builds figures and
 * prize picture on one timeline that stops at its last frame. OnUpdate() opens the tap region once
 * the text is typed, and OnUpdated() advances the guide's animation. OnFinish() does the real
 * work: it grants the prize and then claims the special ranking if its goal is reached.
 */
#include "game/screens/sales/sub_form_get_reward_sub.h"

#include "framework/media/seb.h"
#include "game/core/data/ranking_slot_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/sales/prize_text.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

enum TimeLineEventId : int { endAnimation };

constexpr int kCheerFrame = 11;  // the figures have arrived
constexpr int kLastFrame = 50;
constexpr int kNoCondition = -1;
constexpr int kShopBoxW = 200;
constexpr int kShopBoxH = 100;
constexpr int kIconScale = 300;

// The first key gives the starting look, and the second leads to the widget's own values over 30
// frames. With the default the icon only fades in; the heart passes 100 and so also grows to 300.
Widget FadingIn(Widget icon, int firstScale = kIconScale) {
  return icon.Scale(kIconScale)
      .Keys({{.alpha = 0, .scale = firstScale}, {.start = 1, .frames = 30, .tween = Tween::Eased}});
}

// The walk starts at frame 1 and lasts 10 frames, so it ends at frame 11, just where Cheering()
// takes over.
Widget Arriving(Widget figure, Pos from) {
  return figure.Hidden().Keys({
      {.x = from.x, .y = from.y, .alpha = 0},
      {.start = 1, .frames = kCheerFrame - 1, .tween = Tween::Linear},
  });
}

Widget Cheering(Widget figure) {
  // Fifty frames from frame 11 reach past frame 50, where the timeline stops, so the cheering
  // figure doesn't vanish at the end.
  return figure.Hidden().Keys({{.start = kCheerFrame, .frames = kLastFrame}});
}

// Faces the middle of the stage.
Widget Worker(Pos from, Pos to, const int* image) {
  const Place place = Bottom(to.x, to.y, 32, 40);
  // A figure left of the centre is flipped: the worker at -98 is, those at 70 and 94 are not.
  const int flip = to.x < 0 ? 1 : 0;
  Widget standing = Animation(place, RESEVENT_SEB::RANKING_STAND, {.image = image});
  Widget acting = Animation(place, RESEVENT_SEB::RANKING_ACTION, {.step = 1, .image = image});
  return Group(kWhole).With({Arriving(standing.Flip(flip), from), Cheering(acting.Flip(flip))});
}

int WorkerOfKind(int kind) {
  if (kind == kNoCondition || kind == RankingSlotData::ID_ALL_TENANT_TYPE) {
    return RESEVENT_IMG::RANKING_07;
  }
  // The pictures must be numbered in the same order as the kinds, starting with ID_FOOD at
  // RANKING_00. A new kind in between would shift the ones after it.
  return RESEVENT_IMG::RANKING_00 + (kind - RankingSlotData::ID_FOOD);
}

int WorkerOfMeasure(int measure) {
  switch (measure) {
    case RankingSlotData::ID_CUSTOMER:
      return RESEVENT_IMG::RANKING_05;
    case RankingSlotData::ID_MONEY:
      return RESEVENT_IMG::RANKING_08;
    case RankingSlotData::ID_HEART:
      return RESEVENT_IMG::RANKING_06;
    default:
      return RESEVENT_IMG::RANKING_07;
  }
}

int WorkerOfFloor(int floor) {
  constexpr int kExtras = 5;
  if (floor == kNoCondition) return RESEVENT_IMG::RANKING_07;
  // A floor condition only decides that an extra appears; which one is random. The extras'
  // pictures must be numbered consecutively from RANKING_09.
  return RESEVENT_IMG::RANKING_09 + AppData::Random(kExtras);
}

}  // namespace

SubFormGetRewardSub::SubFormGetRewardSub(int rewardType, int rewardValue)
    : prize_{rewardType, rewardValue},
      rewardText_(PrizeText(prize_) + "<br>" + LT("をもらいました！")) {
  SetWorkerId();
}

// The workers are dressed after the ranking's theme.
void SubFormGetRewardSub::SetWorkerId() {
  // Read at construction, before OnFinish() can move the ranking on, so the workers match the
  // condition in force when the form was made.
  const auto& condition = Store().depart_now_ranking_condition;
  worker1Id_ = WorkerOfKind(condition[PlayerData::CONDITION_KIND]);
  worker2Id_ = WorkerOfMeasure(condition[PlayerData::CONDITION_MEASURE]);
  worker3Id_ = WorkerOfFloor(condition[PlayerData::CONDITION_FLOOR]);
}

Layout SubFormGetRewardSub::Describe() {
  // Makes a condition for one prize type. The pictures for all four types are in the layout, and
  // these conditions show only the one that matches.
  const auto is = [this](Prize::Type type) { return [this, type] { return prize_.type == type; }; };
  Widget stage = Picture(Center(0, -20, 246, 146), RESEVENT_IMG::BG05);
  stage.With({
      Hook(Bottom(0, -13, kShopBoxW, kShopBoxH), this, &SubFormGetRewardSub::OnDrawTenant)
          .If(is(Prize::REWARD_TENANT)),
      FadingIn(Picture(Center(0, 0, 20, 20), RESCOM_IMG::ICON_MONEY)).If(is(Prize::REWARD_MONEY)),
      FadingIn(Picture(Center(0, 0, 14, 14), RESCOM_IMG::ICON_HEART), 100)
          .If(is(Prize::REWARD_HEART)),
      FadingIn(Animation(Center(0, 0, 12, 12), RESCOM_SEB::ICON_PITOGRAPH,
                         {.frame = AppData::PITO_DPOINT}))
          .If(is(Prize::REWARD_DPOINT)),
      Worker({153, 0}, {70, -7}, &worker1Id_),
      Worker({169, 0}, {94, -6}, &worker2Id_),
      Worker({-165, -3}, {-98, -3}, &worker3Id_),
      Arriving(Animation(Bottom(-75, -6, 32, 32), RESEVENT_SEB::GUIDE00_STAND), {-153, 0}),
      Cheering(Animation(Center(-77, 51, 32, 32), RESEVENT_SEB::GUIDE01_ACTION,
                         {.frame = &guideFrame_})),
  });
  Widget banner = Box(Center(0, 72, 232, 38), {Rgb(255, 216, 0), Rgb(255, 142, 0)});
  banner.Add(TextBox(Center(0, 0, 200, 32), &rewardText_,
                     {.color = kWhite, .lineSpace = 2, .border = Rgb(77, 50, 33), .typing = 2000}));
  Widget window = Window(RESGAME_IMG::WINDOW_COVER2, {0, 20, 280, 230});
  Widget tapRegion = Group(kWhole).Button(Key::_0, {.margin = {0, 0, 30, 15}});
  // While the text is being typed the region is absent, so a tap there doesn't arrive as Key::_0.
  window.With({tapRegion.If(&isTouchEnableEx_), stage, banner});
  return {
      .rightKey = SoftLabel::NONE,
      .jingle = AppData::RESSOUND_SE_YOROKOBI,
      .timeline = {kLastFrame + 1, {{.frame = kLastFrame, .id = endAnimation, .stop = true}}},
      .widgets = {window, Confetti()},
  };
}

void SubFormGetRewardSub::OnDrawTenant(Graphics& g, int x, int y) const {
  AppData::DrawRewardTenant(g, prize_.value, x, y, kShopBoxW, kShopBoxH);
}

// Read before this update's release can flush the text, so that release is no tap as well.
void SubFormGetRewardSub::OnUpdate() { isTouchEnableEx_ = !IsTyping(); }

void SubFormGetRewardSub::OnUpdated() {
  CountFrame(frame_);
  const int length = Deref(Res::GetSeb(RESEVENT_SEB::GUIDE00_ACTION)).GetMaxFrame();
  // The guide's own frame waits for the cheer at frame 11, then advances once per update and halts
  // one past `length`.
  if (frame_ >= kCheerFrame && guideFrame_ <= length) ++guideFrame_;
}

bool SubFormGetRewardSub::OnTouch(Key::ID key) {
  SkipOrClose(key, endAnimation);
  return false;
}

void SubFormGetRewardSub::OnFinish() {
  // The prize is granted on closing, not on opening. Because it comes first, the check in
  // ClaimSpecialRanking() already sees the store with the prize added.
  prize_.Grant();
  ClaimSpecialRanking();
}

FormPtr Screens::Reward(int rewardType, int value) {
  return std::make_shared<SubFormGetRewardSub>(rewardType, value);
}

}  // namespace game
