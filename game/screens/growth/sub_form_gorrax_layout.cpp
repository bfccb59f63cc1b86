/*
 * Lays out the contractor's window: a list of the ways to grow with step buttons, the total, and
 * the build button. The widgets are bound to the form's members by pointers and by lambdas over
 * `this`, so they follow `rows_`, `total_`, `isAffordable_` and `expandCost` as the step keys
 * change them. The cell is described once for the whole list, and each of its bindings is handed
 * the row number.
 */
#include "game/core/data/gorrax_shop_data.h"
#include "game/screens/growth/sub_form_gorrax_sub.h"
#include "game/screens/tenants/shop_widgets.h"
#include "res/com.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

enum StepFrame : int { kMinusFrame, kPlusFrame };

Widget StepButton(int dx, StepFrame frame) {
  return Animation(Center(dx, 0, 20, 20), RESGAME_SEB::GORRAX_PM, {.frame = frame});
}

// The picture of a way to grow, between two strips of hazard tape.
Widget BuildingSite(Text name) {
  Widget namePlate = Picture(TopLeft(0, 31, 79, 10), RESCOM_IMG::CONSTRUCTION_01).Alpha(220);
  namePlate.Add(TextBox(Left(8, 0, 70, 9), name,
                        {.font = 9, .color = kWhite, .anchor = Anchor::Left, .border = kBlack}));
  // The row number itself is the icon's frame, so the frames of GORRAX_ICON must stand in the
  // order of the rows, which is that of the shop data.
  return Group(kWhole).With({
      Picture(TopLeft(0, 0, 79, 6), RESCOM_IMG::CONSTRUCTION_01),
      Animation(TopLeft(10, -1, 60, 42), RESGAME_SEB::GORRAX_ICON,
                {.frame = [](int row) { return row; }})
          .Scale(90),
      namePlate,
  });
}

// Drawn narrower than its picture so as to keep clear of the build button, and with the coin a
// little to the left so as to keep clear of the caption.
Widget TotalBox(Text total, Binding<int> color) {
  return Picture(TopLeft(8, 156, 130, 31), RESGAME_IMG::BUILD_FRAME0)
      .With({
          Animation(TopLeft(7, 3, 12, 12), RESCOM_SEB::ICON_PITOGRAPH).Scale(140),
          TextBox(Left(26, -5, 88, 12), "必要金額合計", {.anchor = Anchor::Left}),
          TextBox(Right(-10, 7, 104, 12), total, {.color = color, .anchor = Anchor::Right}),
      });
}

}  // namespace

// The order of the tests matters. A planned purchase shows its subtotal first. A finished row can
// also pass IsHeldByRank, so it has to be caught before that test. With nothing planned, current
// 5, stage maximum 5 and limit 8 give the red rank message; with a limit of 5 the same row is
// finished. A row that can still grow shows nothing.
String SubFormGorraxSub::GetExplainText(const Row& row) {
  if (row.Subtotal() > 0) return LT("小計:<0>", YEN(row.Subtotal()));
  if (row.IsFinished()) return "<co=00a8f3>" + LT("全ての拡張が完了しました。") + "</co>";
  if (row.IsHeldByRank()) return "<co=ff0000>" + LT("現段階の拡張はここまでです。") + "</co>";
  return "";
}

Widget SubFormGorraxSub::RowCell() {
  // The lambdas hold `this`, so the widgets must not outlive the form. `at` throws if a row number
  // is out of range.
  const Condition isFinished = [this](int row) { return rows_.at(row).IsFinished(); };
  // Tests in the same order as GetExplainText, so that colour and message agree.
  const auto maxColor = [this](int row) {
    if (rows_.at(row).IsFinished()) return Rgb(0, 162, 232);
    return rows_.at(row).IsHeldByRank() ? kWarningRed : kBlack;
  };

  Widget cell = Box(Top(0, 0, 220, 40), {kWhite});
  // Before the slash stands the planned size, not the current one; after it, what the rank allows,
  // not the final limit. A finished row loses both step buttons and gets the finish picture.
  return cell.With({
      BuildingSite([this](int row) { return rows_.at(row).offer->itemName_; }),
      Picture(TopLeft(186, -4, 34, 43), RESCOM_IMG::C_SIGN),
      TextBox(Center(21, -14, 40, 8), "在庫", {.font = 8}),
      TextBox(Right(-93, 0, 20, 12), Column(&rows_, &Row::planned), {.anchor = Anchor::Right}),
      Label(Center(22, 0), "/"),
      TextBox(Center(41, 0, 30, 12), Column(&rows_, &Row::stageMax),
              {.color = maxColor, .anchor = Anchor::Left}),
      TextBox(Center(26, 15, 112, 8), [this](int row) { return GetExplainText(rows_.at(row)); },
              {.font = 8}),
      StepButton(-16, kMinusFrame).If(Not(isFinished)).Button(CUSTOM_KEY_ID::GORRAX_MINUS),
      StepButton(64, kPlusFrame)
          .If(Not(isFinished))
          .Button(CUSTOM_KEY_ID::GORRAX_PLUS, {.kind = Key::STATE::KEYENTER}),
      Picture(Right(-2, 0, 30, 30), RESGAME_IMG::GORRAX_FINISH).If(isFinished),
  });
}

Layout SubFormGorraxSub::Describe() {
  // Three rows of 42 units fill the list's height of 126, and a cell 40 high leaves a gap of 2
  // between rows.
  const ListStyle ways = {.count = CountOf(&rows_),
                          .cellW = 220,
                          .cellH = 42,
                          .rows = 3,
                          .selectFrame = false,
                          .focusable = false};
  Widget build = Animation(Right(-6, 52, 96, 32), RESGAME_SEB::BUTTON_M).Button(kBuild);
  // With nothing planned there is no button; OfferToBuild tests for a cost of 0 as well.
  build.If([this] { return expandCost > 0; }).Add(TextBox(Center(0, 0, 75, 12), "拡張する"));

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "ゴラックス建築",
                         {.keepsMoneyInSight = true});
  window.With({
      Picture(TopLeft(172, 6, 56, 18), RESGAME_IMG::GORRAX_SET),
      Picture(TopLeft(22, -1, 120, 64), RESGAME_IMG::ICON01).Scale(40),
      TotalBox(&total_, [this] { return isAffordable_ ? kBlack : kWarningRed; }),
      List(Top(0, 29, 220, 126), ways).Add(RowCell()),
      build,
  });
  return {.widgets = {window}};
}

}  // namespace game
