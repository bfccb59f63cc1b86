/*
 * Moves points between `pointsLeft_` and the `added` count of two rows, so their sum stays what
 * the shop held at the start. The shop itself is not touched until Commit hands both counts to the
 * store in one command. At the opening a banner and a veil cover the window for some frames, and
 * the arrows and the decide button appear only after them.
 */
#include "game/screens/growth/sub_form_level_up_bonus_sub.h"

#include "framework/base/log.h"
#include "game/core/data/chip_model_data.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kDecide = Key::USER1;
// Taken from StoreCommands, so the form and the store work with one maximum.
constexpr int kHighestValue = StoreCommands::kHighestBonusedFigure;
constexpr int kBannerFrames = 31;
constexpr int kFadeFrames = 5;
// From one arrow's top to the next: a picture 20 high leaves 7 units between them.
constexpr int kArrowGap = 27;
// The banner stands for 31 frames and fades for 5, which ends at 36; the controls stay hidden one
// frame longer.
const KeyFrame kHiddenUnderBanner = {.frames = 37, .visible = false};

struct Spot {
  int x = 0;
  int y = 0;
};

// The two rows are alike but for a unit or two here and there.
struct RowLook {
  int y;
  RESGAME_IMG::Id icon;
  const char* name;
  const char* benefit;
  Spot iconAt;
  Spot nameAt;
  int figureDy;   // the value, from the row's middle; what was added sits a unit lower
  Spot arrowsAt;  // the up arrow; the down arrow is below it
};
// Indexed by RowIndex, so quality must come first and stock second.
constexpr FixedArray kRowLooks{RowLook{50,
                                       RESGAME_IMG::LVUP_ICON0,
                                       "品質",
                                       "沢山売れやすくなります",
                                       {6, 20},
                                       {24, 27},
                                       -7,
                                       {180, 3}},
                               RowLook{117,
                                       RESGAME_IMG::LVUP_ICON1,
                                       "在庫",
                                       "品切れしにくくなります",
                                       {7, 17},
                                       {26, 24},
                                       -8,
                                       {181, 2}}};

Widget PointCount(Place place, Text points, int font, int anchor) {
  return Label(
      place, points,
      {.font = font, .color = Rgb(255, 255, 0), .anchor = anchor, .border = Rgb(73, 40, 0)});
}

Widget Arrow(Spot at, ImageRef image, Key::ID key, Margin margin) {
  return Picture(TopLeft(at.x, at.y, 32, 20), image)
      .Keys({kHiddenUnderBanner})
      .Button(key, {.kind = Key::STATE::KEYENTER, .margin = margin, .flash = false});
}

// Dims the rows for 31 frames, then clears over the same 5 frames in which the banner fades.
Widget Veil() {
  return Box(Top(0, 24, 230, 158), {kCharcoal})
      .Hidden()
      .Keys({
          {.frames = kBannerFrames, .alpha = 160},
          {.start = kBannerFrames, .frames = kFadeFrames, .tween = Tween::Eased, .alpha = 0},
      });
}

Widget Banner(Text points) {
  Widget banner = Group(Center(0, 0, 219, 64)).Hidden();
  // Starts 2 units low and eases into place. The second key begins at frame 1 and lasts 30 frames,
  // so it ends exactly where the fade begins, at 31.
  banner.Keys({
      {.y = 2},
      {.start = 1, .frames = kBannerFrames - 1, .tween = Tween::Eased},
      {.start = kBannerFrames, .frames = kFadeFrames, .tween = Tween::Eased, .alpha = 0},
  });
  return banner.With({
      Box(kWhole, {Rgb(161, 139, 15), Rgb(255, 221, 161), Rgb(255, 250, 76), Rgb(243, 212, 39)}),
      PointCount(Bottom(0, -11), points, 18, Anchor::Bottom),
      Label(Top(0, 13), "ボーナスポイント獲得", {.font = 16, .anchor = Anchor::Top}),
  });
}

}  // namespace

// Keeps a pointer to the shop's data, which must outlive the form, but copies the points and both
// figures. Until Commit the form works on these copies.
SubFormLevelUpBonusSub::SubFormLevelUpBonusSub(TenantData& tData)
    : t_data(&tData),
      tenanatName_(tData.Model().name_),
      pointsLeft_(tData.tenant_bonusParam[TenantData::BONUSP_BONUS]) {
  rows_[kQuality].base = tData.GetQuality();
  rows_[kStock].base = tData.GetStock_max();
}

Widget SubFormLevelUpBonusSub::RowPanel(RowIndex index) {
  const RowLook& look = kRowLooks[index];
  // A reference into the form's own array, whose elements don't move, so the bindings below may
  // hold it and `&row.added` for as long as the form lives.
  const Row& row = rows_[index];
  // Capped for display: a base already above the maximum is shown as the maximum.
  const auto value = [&row] { return std::min(row.base + row.added, kHighestValue); };

  Widget panel = Box(Top(0, look.y, 230, 66), {Rgb(114, 85, 10), Rgb(255, 200, 56), kWhite});
  return panel.With({
      Box(Bottom(0, -2, 226, 13), {Rgb(255, 210, 170)})
          .Add(Label(Center(0, 0), look.benefit, {.font = 9})),
      Picture(TopLeft(look.iconAt.x, look.iconAt.y, 16, 16), look.icon),
      Label(TopLeft(look.nameAt.x, look.nameAt.y), look.name,
            {.color = kSkyBlue, .anchor = Anchor::Left}),
      Label(Center(17, look.figureDy), value,
            {.font = 18, .color = kWhite, .anchor = Anchor::Right, .border = kDeepBlue}),
      Label(Right(-59, look.figureDy + 1), Filled("+<0>", {&row.added}),
            {.color = kDeepBlue, .anchor = Anchor::Right}),
      Arrow(look.arrowsAt, RESGAME_IMG::UP_KEY, row.plusKey, {50, 25, 10, 2}),
      Arrow({look.arrowsAt.x, look.arrowsAt.y + kArrowGap}, RESGAME_IMG::DOWN_KEY, row.minusKey,
            {50, 25, 2, 10}),
  });
}

Layout SubFormLevelUpBonusSub::Describe() {
  constexpr int kTimelineFrames = 60;
  const auto points = [this] { return YEN(LT("pt"), pointsLeft_); };

  Widget decide = Animation(Bottom(0, -24, 96, 32), RESGAME_SEB::BUTTON_M,
                            {.frame = [this] { return IsHeld(kDecide); }});
  // `pops` is off because Decide may have to ask first; Commit closes the form.
  decide.Keys({kHiddenUnderBanner}).Button(kDecide, {.margin = {40, 40, 5, 50}, .pops = false});
  decide.Add(Label(Center(0, -1), "決定", {.color = kDeepBlue}));
  Widget header = ShopBar(Top(0, 29, 230, 20), 2);
  header.With({
      TextBox(BottomRight(-6, -4, 80, 11), "Pt 割り振れます",
              {.font = 11, .anchor = Anchor::BottomRight}),
      PointCount(Top(20, 9), points, 16, Anchor::Right),
  });

  Widget window = Window(RESCOM_IMG::WINDOW_BASE, {0, 20, 240, 240}, &tenanatName_);
  // The veil is added last so that it lies over the rows.
  window.With({decide, header, RowPanel(kQuality), RowPanel(kStock), Veil()});
  // The timeline stops at frame 59, well after the controls have appeared at 37.
  return {.rightKey = SoftLabel::NONE,
          .timeline = {kTimelineFrames, {{.frame = kTimelineFrames - 1, .stop = true}}},
          .widgets = {Picture(kWhole, RESGAME_IMG::CURTAIN), window, Banner(points)}};
}

// Up and down choose the row that left and right change.
bool SubFormLevelUpBonusSub::OnTouch(Key::ID key) {
  if (key == kDecide) Decide();
  if (key == Key::UP || key == Key::DOWN) {
    // With just two rows, up and down both mean the other row. A third row would need a real step
    // here.
    select_ = select_ == kQuality ? kStock : kQuality;
    Log::Info(String("Select ") + select_);
  }
  if (key == Key::LEFT) TakePointBack(rows_.at(select_));
  if (key == Key::RIGHT) AddPoint(rows_.at(select_));
  // The arrow buttons carry their own row's keys, so they work whichever row is selected, and they
  // leave the selection as it is.
  for (Row& row : rows_) {
    if (key == row.minusKey) TakePointBack(row);
    if (key == row.plusKey) AddPoint(row);
  }
  return false;
}

void SubFormLevelUpBonusSub::AddPoint(Row& row) {
  // Both limits count: a point must be left, and the figure must be below its maximum. A row whose
  // base is already there takes none. With 3 points, two steps on a row make `added` 2 and leave
  // 1.
  if (pointsLeft_ < 1 || row.base + row.added >= kHighestValue) return;
  ++row.added;
  --pointsLeft_;
}

void SubFormLevelUpBonusSub::TakePointBack(Row& row) {
  // Only points given in this form can be taken back, so a figure never falls below its base.
  if (row.added < 1) return;
  --row.added;
  ++pointsLeft_;
}

void SubFormLevelUpBonusSub::Decide() {
  // With every point spent there is nothing to warn about. Otherwise the commit waits for the
  // answer, and the question says that the rest can be used next time.
  if (pointsLeft_ < 1) return Commit();
  Ask(LT("ポイントがまだありますが\nよろしいですか？\n※残ったポイントは次回使用出来ます。"),
      [this] { Commit(); });
}

// The rows keep within the points held and the highest figures, so the store takes them.
void SubFormLevelUpBonusSub::Commit() {
  // The command is sent even if nothing was added, with 0 and 0. The form closes whatever the
  // result.
  const CommandResult spent =
      StoreCommands::SpendBonusPoints(*t_data, rows_[kQuality].added, rows_[kStock].added);
  spent.ExplainRefusal();
  Pop();
}

}  // namespace game
