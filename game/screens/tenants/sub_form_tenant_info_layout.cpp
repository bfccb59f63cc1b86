#include <algorithm>

#include "framework/media/image.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/util.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/runtime/window_placement.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/screens/tenants/sub_form_tenant_info_sub.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using Model = ChipModelData;

enum PictographFrame : int { kHeartFrame = 1, kDPointFrame = 2 };

const TextStyle kOutlined = {.color = kWhite, .border = kDeepBlue};

Widget KindTab(int kind) {
  Widget tab = Picture(TopLeft(7, 30, 66, 27), RESGAME_IMG::HEADLINE_WINDOW, {0, 0, 132, kFull});
  return tab.With({
      TextBox(TopLeft(24, 2, 48, 10), Model::KIND_NAME[kind],
              {.font = 10, .color = kWhite, .anchor = Anchor::TopLeft}),
      Animation(TopLeft(4, 0, 18, 18), RESCOM_SEB::TENANT_TYPE_ICON, {.frame = kind}),
  });
}

Widget FigureRow(int y, const char* name, Text value) {
  Widget row = Box(Top(0, y, 93, 20), {kWhite}).Alpha(128);
  return row.With({
      TextBox(Left(3, 0, 42, 11), name, {.color = kSkyBlue, .anchor = Anchor::Left}),
      TextBox(Right(-2, 0, 46, 11), value,
              {.color = kWhite, .anchor = Anchor::Right, .border = kDeepBlue}),
  });
}

Widget WithSmallFigure(Widget box, const char* name, int nameColor, Text value) {
  return box.With({
      TextBox(Left(3, 0, 35, 11), name, {.font = 10, .color = nameColor, .anchor = Anchor::Left}),
      Label(Right(-3, 0), value, {.font = 10, .anchor = Anchor::Right}),
  });
}

Widget QualifiedBadge() {
  Widget badge = Box(Center(0, -27, 114, 14), {Rgb(187, 188, 189), Rgb(248, 255, 140)});
  return badge.With({
      TextBox(Center(11, 0, 90, 12), "次回ランキング対象",
              {.font = 8, .color = kDeepBlue, .anchor = Anchor::Left}),
      Picture(Left(4, 0, 12, 12), RESCOM_IMG::QUALIFY_RANK),
  });
}

Widget UnderConstruction() {
  return Group(kWhole).With({
      TextBox(Center(0, 0, 68, 12), "工事中", {.border = kWhite}),
      Picture(Center(-65, 0, 60, 40), RESCOM_IMG::MAINTAIN),
      Picture(Center(65, 0, 60, 40), RESCOM_IMG::MAINTAIN),
  });
}

Widget BigButton(int x, Key::ID key, const char* caption, std::initializer_list<Widget> plate) {
  Widget button = Picture(TopLeft(x, 18, 96, 54), RESGAME_IMG::BUTTON_BIG0);
  return button.Button(key, {.flash = false})
      .With({
          Box(Bottom(0, -8, 88, 20), {kWhite}).Alpha(128).With(plate),
          TextBox(Top(0, 11, 84, 12), caption, kOutlined),
      });
}

constexpr int kTakingsEdge = 2;  // between the takings and the view's edge or the window
constexpr int kTakingsWidth = 95;
const TextStyle kTakingsText = {.font = 10, .color = kWhite, .anchor = Anchor::Left};

Widget TakingsPlate(Place place) {
  return Box(place, {Rgb(249, 249, 249), Rgb(46, 46, 46)}).Alpha(229);
}

// Whether the window leaves the view's left edge room for the takings box.
bool TakingsFitBeside() {
  return WindowPlacement::LastPlaced().x >= kTakingsWidth + 2 * kTakingsEdge;
}

bool TakingsStandAbove() { return !SubFormEx::IsScreenTate() && !TakingsFitBeside(); }

// In a wide view it stands at the view's left edge, under the status frame, where the window
// leaves room there.
Widget TakingsBox(Text visitors, Text sales) {
  const auto atLeftEdge = [] {
    return kTakingsEdge - (SubFormEx::GetGameWidth() - kTakingsWidth) / 2;
  };
  Widget box = TakingsPlate(Bottom(0, -2, kTakingsWidth, 30));
  return box.Landscape(atLeftEdge, -40)
      .If(Not(&TakingsStandAbove))
      .With({
          TextBox(TopLeft(6, 2, 86, 12), visitors, kTakingsText),
          TextBox(BottomLeft(6, -4, 86, 12), sales, kTakingsText),
      });
}

// A wide view too narrow for the box beside the window (4:3) has the takings on one line, above
// the window at the view's right edge, so that they hide none of its buttons and prices.
Widget TakingsStrip(Text visitors, Text sales) {
  constexpr int kWidth = 176;
  constexpr int kHeight = 18;
  const auto left = [] { return SubFormEx::GetGameWidth() - kTakingsEdge - kWidth; };
  const auto top = [] {
    return std::max(0, WindowPlacement::LastPlaced().y - kTakingsEdge - kHeight);
  };
  Widget strip = TakingsPlate(TopLeft(0, 0, kWidth, kHeight)).Dx(left).Dy(top);
  return strip.If(&TakingsStandAbove)
      .With({
          Label(Left(6, 0), visitors, kTakingsText),
          Label(Right(-6, 0), sales, {.font = 10, .color = kWhite, .anchor = Anchor::Right}),
      });
}

// The icon of one bonus level. A ticket is drawn smaller than it is, the others larger.
Widget RewardIcon(int rewardType, int ticketImage, int x) {
  if (rewardType == Model::REWARD_TYPE_EVENTBOX) {
    return Picture(TopLeft(x, 12, 24, 32), {RSRES::COM, ticketImage}).Scale(60);
  }
  const Place place = TopLeft(x, 14, 12, 12);
  if (rewardType == Model::REWARD_TYPE_FEVER) {
    return Picture(place, RESCOM_IMG::FEVER_STAR).Scale(130);
  }
  const int frame = rewardType == Model::REWARD_TYPE_HEART ? kHeartFrame : kDPointFrame;
  return Animation(place, RESCOM_SEB::ICON_PITOGRAPH, {.frame = frame}).Scale(130);
}

}  // namespace

Widget SubFormTenantInfoSub::RoomAndFigures() {
  Widget figures = Gradient(TopLeft(126, 0, 93, 68), Rgb(227, 248, 255), Rgb(161, 237, 255));
  figures.With({
      FigureRow(2, "価格", &income_),
      FigureRow(23, "品質", &quality_),
      FigureRow(44, "評判", &topic_),
  });
  const Widget stock = Box(Bottom(0, 0, 127, 16), {Rgb(156, 183, 145), Rgb(215, 230, 255), kWhite});
  return Box(TopLeft(2, 2, 126, 68), {Rgb(255, 245, 179)})
      .With({
          figures,
          ShopRoom(Center(0, 0, 120, 64), tmp_tenant_),
          Animation(TopLeft(0, 0, 60, 15), RESCOM_SEB::ICON_COMPAT, {.frame = &compatFrame_}),
          WithSmallFigure(stock, "在庫", kSkyBlue, Filled("<0>/<1>", {&currentStock_, &maxStock_})),
      });
}

Widget SubFormTenantInfoSub::ActionPanel() {
  const TextStyle costStyle = {.color = [this] { return canPayDPoint_ ? kWhite : kWarningRed; },
                               .anchor = Anchor::Left,
                               .border = [this] { return canPayDPoint_ ? kDeepBlue : kWhite; }};
  Widget levelUp = BigButton(
      3, kLevelUp, "レベルアップ",
      {
          Animation(Left(22, 0, 12, 12), RESCOM_SEB::ICON_PITOGRAPH, {.frame = kDPointFrame}),
          Label(Left(37, 0), &requireDPoint_, costStyle),
      });
  Widget services = BigButton(
      123, kServices, "サービス導入",
      {
          Label(Center(0, -1), &totalUsingService_,
                {.font = 11, .color = kWhite, .border = kDeepBlue}),
          Animation(TopLeft(0, 0, 24, 12), RESGAME_SEB::NEWMARK00, {.step = 1}).If(&showNewSlot_),
      });

  Widget panel = Box(Bottom(0, 3, 223, 74),
                     {Rgb(153, 153, 153), Rgb(223, 223, 223), kWhite, Rgb(208, 208, 208)});
  return panel.With({
      Box(Top(0, 3, 216, 14), {Rgb(191, 191, 191), Rgb(185, 185, 185)}),
      QualifiedBadge().If(&showQualify_),
      UnderConstruction().If(Not(&showButton_)),
      levelUp.If(&showButton_),
      services.If(&showButton_),
  });
}

// Five icons, lit as far as the bonus level, with the firework over the one just earned.
Widget SubFormTenantInfoSub::BonusLevels() {
  constexpr int kDimmed = 64;
  constexpr int kUpdatesPerSpark = 4;
  Widget levels = Group(Right(-1, -2, 110, 40));
  if (rewardType_ == kNoReward) return levels;

  const float pitch = rewardType_ == Model::REWARD_TYPE_EVENTBOX ? 16.4f : 17.6f;
  const auto iconX = [pitch](int level) { return 22 + static_cast<int>((level - 1) * pitch); };
  for (int level = 1; level <= TenantData::MAX_BONUS_LV; ++level) {
    Widget icon = RewardIcon(rewardType_, ticketImage_, iconX(level));
    if (level > bonusLevel_) icon.Mode(Paint::Replace).Alpha(kDimmed);
    levels.Add(icon);
  }

  Widget firework = Animation(TopLeft(iconX(bonusLevel_) + 8, 20), RESEFFECT_SEB::EF_FIREWORK,
                              {.frame = [this] { return fireworkFrame_ / kUpdatesPerSpark; }});
  if (rewardType_ == Model::REWARD_TYPE_HEART || rewardType_ == Model::REWARD_TYPE_DPOINT) {
    const auto rise = [this] {
      return Util::RateConvert(fireworkFrame_, 0, kFireworkFrames, 6, -5, true);
    };
    firework.Add(Number(TopLeft(0, 0), RESCOM_SEB::NUM6, &rewardAmount_, Anchor::Center).Dy(rise));
  }
  levels.Add(firework.If(&showEffect));

  if (bonusLevel_ < TenantData::MAX_BONUS_LV) return levels;
  return levels.With({
      Box(TopLeft(20, 20, 90, 10), {Rgb(128, 128, 128)}).Alpha(191),
      Label(TopLeft(65, 20), "完了", {.color = kWhite, .border = kBlack}),
  });
}

namespace {

constexpr int kBonusBarWidth = 240;
constexpr int kBonusBarHeight = 20;
constexpr int kBonusBarDx = 1;

// The bonus bar reaches past the right of the window's frame. In a view too narrow to show that
// reach, as an upright one of the window's own width, it would lose its last bonus icons off the
// view's edge: there it is drawn within the frame instead, with the same inset on both sides.
int BonusBarWidth() {
  const int view = SubFormEx::GetGameWidth();
  const int frame = Deref(Res::GetImage(RESCOM_IMG::WINDOW_BASE2)).GetWidth();
  const int frameLeft = (view - frame) / 2;
  const bool reachInView = frameLeft + kBonusBarDx + kBonusBarWidth <= view;
  return reachInView ? kBonusBarWidth : frame - 2 * kBonusBarDx;
}

}  // namespace

Layout SubFormTenantInfoSub::Describe() {
  Widget bonusBar =
      Picture(Bottom(kBonusBarDx, -6, kBonusBarWidth, kBonusBarHeight), RESGAME_IMG::WINDOW_03);
  bonusBar.Size(BonusBarWidth, kBonusBarHeight);
  bonusBar.With({
      BonusLevels(),
      TextBox(Left(20, 0, 130, 20), &explain_, {.font = 10, .anchor = Anchor::Left}),
      Picture(TopLeft(2, 0, 18, 20), RESCOM_IMG::FACILITY_BONUS, {0, 0, 18, kFull}),
  });
  const Widget upkeep = Box(TopLeft(141, 28, 90, 16), {Rgb(111, 163, 236), kWhite});

  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 240, 216}, &tenantName_,
                         {.keepsMoneyInSight = true});
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  window.Landscape(0, 0);
  window.With({
      Picture(TopLeft(18, 30, 66, 27), RESGAME_IMG::HEADLINE_WINDOW, {30, 0, 126, kFull}),
      KindTab(type_imgID_),
      Box(Top(0, 44, 223, 141), {kFrameBlue, kWhite}).With({ActionPanel(), RoomAndFigures()}),
      bonusBar,
      WithSmallFigure(upkeep, "維持費", kBlack, Filled("<0>G", {&upkeep_})),
  });
  return {.leftKey = SoftLabel::BONUSINFO,
          .hideWhenCovered = true,
          .widgets = {window, TakingsBox(&infoText1_, &infoText2_),
                      TakingsStrip(&infoText1_, &infoText2_)}};
}

}  // namespace game
