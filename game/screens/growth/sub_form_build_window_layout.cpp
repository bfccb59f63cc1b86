/*
 * Describes the build window: a row of category tabs, a two-column grid of models, an explanation
 * bar and a shop button. TabCell and ModelCell are each described once for a whole list, and take
 * their contents by row number from tabs_ and rows_ through columns and lambdas. The layout thus
 * keeps no model data of its own; what it shows follows those fields, together with
 * currentCategory, chosenRow_ and the show flags.
 */
#include "game/screens/growth/sub_form_build_window_sub.h"

#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/runtime/window_placement.h"
#include "res/com.h"
#include "res/game.h"
#include "res/thumbnail.h"

namespace game {
namespace {

using namespace ui;

constexpr int kTabOutline = Rgb(76, 126, 208);
constexpr int kTotalBlue = Rgb(72, 84, 127);
constexpr int kNameBlue = Rgb(5, 0, 166);
constexpr int kSizeGrey = Rgb(61, 61, 61);
constexpr int kTooDearRed = Rgb(255, 0, 0);
// The list's own frame pulses and fades; the chosen row also keeps a steady one.
constexpr int kChosenGold = Rgb(255, 196, 38);
constexpr int kChosenTeal = Rgb(16, 92, 104);
// The chosen row's frame takes this as its fill, so that the tile inside the frame stays visible.
constexpr int kNoFill = 0;
constexpr int kTimesSignFrame = 15;
constexpr int kCopiesLeftX = 36;  // the count's group, 27 wide, from the tile's left

constexpr int kWindowWidth = 234;
constexpr int kShopButtonWidth = 120;
// The explanation bar's icon stands out this far left of the window.
constexpr int kBarIconOverhang = 4;

// In a wide view the pad's back key may stand over the window's bottom right corner, so the
// explanation below the window ends short of it, reaching out to the left instead.
int ExplanationShift() {
  // The bar is 230 wide and centred in a window of 234, so it runs from 2 to 232. A change to
  // either width has to be carried over here.
  constexpr int kBarRight = 232;  // from the window's left edge
  // In a view 400 wide with a placement of 0, the window starts at (400 - 234) / 2 = 83 and the
  // bar ends at 83 + 232 = 315. That right end is what gets tested against the back key.
  const int windowLeft =
      (SubFormEx::GetGameWidth() - kWindowWidth) / 2 + WindowPlacement::Current().x;
  return ShiftClearOfBackKey(windowLeft + kBarRight);
}

Widget NewMark(Place place, int firstFrame) {
  return Animation(place, RESGAME_SEB::NEWMARK00, {.frame = firstFrame, .step = 1});
}

Widget ExplanationBar(Text text) {
  // Landscape is given the function and not its result, so the shift is not fixed at the moment
  // the widget is built.
  return Picture(Bottom(0, 23, 230, 20), RESGAME_IMG::WINDOW_03)
      .Landscape(ExplanationShift, 21)
      .With({
          Picture(TopLeft(-6, 2, 48, 15), RESGAME_IMG::T_ICON_00, {0, 4, kFull, 15}),
          TextBox(Left(43, -1, 184, 12), text, {.anchor = Anchor::Left}),
      });
}

}  // namespace

Widget SubFormBuildWindowSub::TabCell() {
  // The answer serves as a frame number: 0 for the current tab and 1 for the others.
  const auto isBehind = [this](int tab) { return tab != currentCategory; };
  Widget cell = Animation(Left(0, 0, 45, 46), RESGAME_SEB::BUILDING_TAB, {.frame = isBehind});
  return cell.With({
      Animation(TopLeft(7, 7, 32, 24), RESGAME_SEB::BUILD_TAB_ICON,
                {.frame = [](int tab) { return tab; }}),
      TextBox(Center(0, 3, 42, 12), Column(&tabs_, &Tab::caption),
              {.font = 8, .color = kWhite, .border = kTabOutline}),
      TextBox(Center(0, 14, 36, 12), Filled("合計: <0>", {Column(&tabs_, &Tab::total)}),
              {.font = 6, .color = kTotalBlue, .anchor = Anchor::Right}),
      NewMark(TopLeft(0, 3, 24, 12), 2).If(Column(&tabs_, &Tab::showNewMark)),
  });
}

Widget SubFormBuildWindowSub::ModelCell() {
  const auto price = [this](int row) { return YEN(rows_.at(row).cost); };
  const auto priceColor = [this](int row) {
    return rows_.at(row).isAffordable ? kBlack : kTooDearRed;
  };
  // A negative shopKind means that there is no icon. The same value is the icon's frame number, so
  // the test also keeps a negative frame from being shown.
  const auto isShop = [this](int row) { return rows_.at(row).shopKind >= 0; };
  // A negative number stands for no limit and hides the count. Zero is still a limit, and is
  // shown.
  const auto isLimited = [this](int row) { return rows_.at(row).buildableNum >= 0; };
  // The number is compared with exactly 0, because an unlimited model has a negative one and must
  // not be dimmed. Too high a price dims a tile whatever its count.
  const auto isDimmed = [this](int row) {
    return !rows_.at(row).isAffordable || rows_.at(row).buildableNum == 0;
  };
  const auto isChosen = [this](int row) { return row == chosenRow_; };

  Widget foot = Box(BottomLeft(2, -2, 104, 9), {kWhite}).Alpha(171);
  foot.With({
      Label(Left(14, 1), Column(&rows_, &Row::size),
            {.font = 8, .color = kSizeGrey, .anchor = Anchor::Left}),
      Label(Right(-12, 0), Filled("<0>~", {price}),
            {.font = 10, .color = priceColor, .anchor = Anchor::Right}),
      Animation(Center(46, 0, 18, 18), RESCOM_SEB::TENANT_TYPE_ICON,
                {.frame = Column(&rows_, &Row::shopKind)})
          .Scale(60)
          .If(isShop),
  });
  // The count ends a unit short of the name's box, which a long name fills to its left end.
  Widget copiesLeft = Group(TopLeft(kCopiesLeftX, 3, 27, 12)).If(isLimited);
  // The sign ends 18 units from the group's right edge and the digits end 1 from it, which leaves
  // the digits 17 units before they run into the sign.
  copiesLeft.With({
      Animation(Right(-18, 2, 8, 10), RESCOM_SEB::NUM_0, {.frame = kTimesSignFrame}),
      Number(Right(-1, 0), RESCOM_SEB::NUM_0, Column(&rows_, &Row::buildableNum)),
  });

  // The tile is 108 by 40 in a list cell of 110 by 41, which leaves a gap of 2 between columns and
  // 1 between rows.
  Widget cell = Picture(TopLeft(0, 0, 108, 40), RESGAME_IMG::BUILD_FRAME0);
  // Half scale brings the thumbnail from 120 by 64 down to 60 by 32, so that it fits the height of
  // the tile.
  return cell.With({
      Animation(TopLeft(3, 4, 120, 64), RESTHUMBNAIL_SEB::THUMBNAIL,
                {.image = Column(&rows_, &Row::imageId)})
          .Scale(50),
      foot,
      copiesLeft,
      TextBox(Center(30, -4, 41, 26), Column(&rows_, &Row::name),
              {.font = 10, .color = kNameBlue, .anchor = Anchor::Right}),
      NewMark(TopLeft(4, 4, 24, 12), 10).If(Column(&rows_, &Row::showNewMark)),
      Box(kWhole, {kBlack}).Alpha(128).If(isDimmed),
      Box(kWhole, {kChosenTeal, kChosenGold, kChosenGold, kNoFill}).If(isChosen),
  });
}

Widget SubFormBuildWindowSub::ShopButton() {
  Widget button = Picture(BottomLeft(0, 0, kShopButtonWidth, 36), RESCOM_IMG::BUTTON_MERCHANT);
  button.If(&showMerchant).Button(kOpenShop, {.flash = false, .pops = false, .focusable = false});
  return button.With({
      TextBox(TopLeft(37, 4, 78, 12), &merchantText, {.anchor = Anchor::Left}),
      TextBox(TopLeft(37, 22, 80, 12), "virovad", {.color = kWhite}),
  });
}

Layout SubFormBuildWindowSub::Describe() {
  // Five tabs of 45 fill the 225 units given to this list in the window, so a sixth would not fit
  // without scrolling or narrower cells.
  const ListStyle tabs = {.count = CountOf(&tabs_),
                          .cellW = 45,
                          .cellH = 46,
                          .columns = 5,
                          .horizontal = true,
                          .oneTouch = true,
                          .autoSelect = true,
                          .autoChoose = true,
                          .firstId = CUSTOMKEY_CATEGORY};
  // Two columns of 110 and four rows of 41 fill the grid's 220 by 164 exactly. The cell size, the
  // grid's box and the list's place have to change together.
  const ListStyle models = {.count = CountOf(&rows_),
                            .cellW = 110,
                            .cellH = 41,
                            .columns = 2,
                            .rows = 4,
                            .autoSelect = true,
                            .loop = ScrollList::SCROLL_ALL_NUM,
                            .slideIn = true,
                            .bar = {.gap = 1}};

  Widget grid = Box(Center(-1, 25, 220, 164), {Rgb(191, 191, 191), Rgb(148, 148, 148)});
  // The message for an empty category lies in the same box as the list and depends on its own
  // flag, not on the number of rows.
  grid.Landscape(0, 24).With({
      List(TopLeft(0, 0, 220, 164), models).Add(ModelCell()),
      TextBox(Center(0, 0, 200, 12), "建てられるﾃﾅﾝﾄがありません").If(&showNoBuildable),
  });
  // The icon sits at -6 in a bar that starts 2 units into the window, hence the overhang of 4.
  // With the button's 120, the foot panel comes to 124.
  const WindowStyle style = {.keepsMoneyInSight = true,
                             .footPanelWidth = kShopButtonWidth + kBarIconOverhang};
  Widget window = Window(RESGAME_IMG::WINDOW_00, {0, -10, kWindowWidth, 217}, "", style);
  window.Landscape(0, -11).With({
      Picture(TopLeft(5, 49, 225, 2), RESGAME_IMG::WINDOW_04),
      ExplanationBar(&explain),
      List(TopLeft(5, 2, 225, 46), tabs).Add(TabCell()),
      grid,
  });
  // The shop button stands beside the window and not among its children, so its bottom left place
  // is not measured from the window's corner.
  return {.pagesByFocus = true, .widgets = {window, ShopButton()}};
}

}  // namespace game
