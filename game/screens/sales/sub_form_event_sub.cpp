/*
 * Lets the player choose a sale from a scrolling grid and opens its details. The constructor
 * copies picture, ticket count and season flag of every sale into `cells_`, which the list's cell
 * template reads by row. Touching a cell selects it; touching it again, or pressing the next
 * button, leads to OpenDetails(). If the details report a start, the picker closes and the main
 * screen goes into its EVENT state. The soft key leads back to the action menu instead.
 */
#include "game/screens/sales/sub_form_event_sub.h"

#include "framework/base/log.h"
#include "game/core/data/data.h"
#include "game/core/data/sale_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/sales/sub_form_event2_sub.h"
#include "game/store/shortcuts.h"
#include "res/clerk.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kNext = Key::USER2;
constexpr int kDimmed = 192;

// The same alpha goes to the picture and its label, so both dim together.
Widget NextButton(Binding<int> alpha) {
  Widget button = Picture(Center(0, 53, 110, 32), RESCOM_IMG::BUTTON_MENU_SELECT);
  button.Alpha(alpha).Mode(Paint::Replace).Button(kNext, {.margin = {40, 40, 0, 40}});
  return button.Add(
      Label(Center(0, 0), "次へ", {.color = kWhite, .border = Rgb(3, 35, 86)}).Alpha(alpha));
}

// The tip is picked when the layout is described, not on each frame.
Widget Tip() {
  const String tip = OneOf({
      "季節に合ったイベントを開催しよう♪",
      "ボーナスイベントを開催すると色々おトク♪",
      "商戦準備中にイベント開催すると有利だよ♪",
      "ポイントを集めて施設のレベルを上げよう♪",
  });
  Widget strip = Picture(Bottom(0, -28, 240, 20), RESGAME_IMG::WINDOW_03);
  return strip.With({
      Picture(TopLeft(207, -1, 32, 20), RESCLERK_IMG::SP_LIVE0, {0, 0, 32, 20}),
      TextBox(Center(-8, 0, 205, 10), tip, {.font = 10, .anchor = Anchor::Top}),
  });
}

Widget Heading() {
  Widget band = Picture(TopLeft(20, 29, 203, 19), RESCOM_IMG::SEASONAL_BONUS_FRAME01);
  return band.Add(TextBox(Center(0, 0, 150, 12), "▼何を実施しますか",
                          {.font = 10, .color = kWhite, .shadow = kBlack}));
}

}  // namespace

// Opening the picker clears the event's "new" mark, even if no sale is chosen afterwards.
SubFormEventSub::SubFormEventSub() {
  Store().ClearNewMark(PlayerData::NEWMARK_EVENT);
  for (const SaleData& sale : Data::saleData()) {
    // Cells follow the order of the sale table, and a cell's position is later passed on as the
    // sale id. The two must therefore agree: the sale with id 4 must be the fifth record. The
    // ticket counts are copies and don't follow later changes.
    cells_.push_back({sale.img_, Store().saleType_num[sale.id_], sale.CheckSeasonBonus()});
  }
}

Layout SubFormEventSub::Describe() {
  // `cell` below is described once and repeated by the list, so whatever differs between cells is
  // given as a function of the row or as a column of `cells_`.
  const auto selected = [this](int row) { return row == selectedBox_; };
  const Text tickets = Filled("x<0>", {Column(&cells_, &Cell::tickets)});
  Widget cell = Box(kWhole, {Rgb(110, 70, 0), Rgb(255, 222, 136), Rgb(255, 247, 223)});
  cell.With({
      Gradient(Center(0, 0, 40, 48), Rgb(255, 250, 84), Rgb(234, 150, 44)).If(selected),
      Box(Bottom(0, -2, 40, 12), {Rgb(255, 224, 54)})
          .Add(Label(Center(0, 0), tickets, {.font = 10})),
      Picture(Top(0, 5, 32, 32), RESCOM_IMG::WINDOW_S02).Alpha(100),
      Animation(TopLeft(11, 2, 24, 32), RESCOM_SEB::EVENT_BOX,
                {.image = Column(&cells_, &Cell::image)}),
      TextBox(TopLeft(3, 28, 40, 10), "季節ﾎﾞｰﾅｽ",
              {.font = 8, .color = kWhite, .anchor = Anchor::Left, .border = Rgb(190, 70, 0)})
          .If(Column(&cells_, &Cell::inSeason)),
      Picture(TopLeft(0, 2, 15, 15), RESGAME_IMG::BUILD_SET_ICON).If(selected),
  });
  // Five columns of 44 fill the width of 220, and two rows of 52 fill the height of 104, so ten
  // sales show at a time and the rest scroll.
  Widget grid = List(TopLeft(1, 2, 220, 104), {.count = CountOf(&cells_),
                                               .cellW = 44,
                                               .cellH = 52,
                                               .columns = 5,
                                               .rows = 2,
                                               .oneTouch = true,
                                               .autoSelect = true,
                                               .autoChoose = true,
                                               .bar = {.gap = 1}});
  Widget window =
      Window(RESCOM_IMG::WINDOW_BASE4, {0, 20, 240, 240}, "イベント開催", {.cancelButton = true});
  window.With({
      Box(TopLeft(9, 49, 222, 107), {Rgb(202, 108, 58), Rgb(110, 98, 48)}).Add(grid.Add(cell)),
      // The button reaches down over the tip, so the tip lies under it.
      Tip(),
      NextButton([this] { return selectedBox_ == kNoSelection ? kDimmed : 255; }),
      Heading(),
  });
  return {.hideWhenCovered = true, .pagesByFocus = true, .widgets = {window}};
}

void SubFormEventSub::OnUpdate() {
  if (!AppData::IsPushSoftLabel(SoftLabel::MODORU)) return;
  // The picker is popped before the menu is pushed, so the menu takes its place rather than lying
  // on top of it.
  Pop();
  Push(Screens::ActionMenu(/*noAnim=*/true));
}

bool SubFormEventSub::OnSelectedScrollList(int id) {
  Log::Info(String("select ") + id);
  // Ids outside the list are dropped before the comparison, so kNoSelection (-1) can never match
  // as a second touch.
  if (id < 0 || id >= std::ssize(cells_)) return false;
  // With nothing selected, touching cell 3 only selects it; touching cell 3 again opens its
  // details, while touching cell 5 moves the selection.
  if (id == selectedBox_) {
    Log::Info("PUSHHHHHHHHHHHHHHH");
    OpenDetails();
  }
  selectedBox_ = id;
  return false;
}

bool SubFormEventSub::OnTouch(Key::ID key) {
  Log::Info(String("Ontouch ") + Key::NameOf(key));
  // The next button is only dimmed without a selection and can still be pressed, so the press has
  // to be ignored here.
  if (key == kNext && selectedBox_ != kNoSelection) {
    App().PlaySe(AppData::RESSOUND_SE_BUTTON);
    OpenDetails();
  }
  return false;
}

void SubFormEventSub::UpdatePage() {
  Log::Info("UPDATE PAGE ");
  SubFormEx::UpdatePage();
}

// Needs a valid selection, which both callers check first. If the details close without a start,
// the picker stays as it was.
void SubFormEventSub::OpenDetails() {
  Await(std::make_shared<SubFormEvent2Sub>(selectedBox_), [this](int result) {
    if (result != SubFormEvent2Sub::kStarted) return;
    Pop();
    MainScreen::changeState(MainState::EVENT);
  });
}

FormPtr Screens::SaleEventPicker() { return std::make_shared<SubFormEventSub>(); }

}  // namespace game
