/*
 * Shows one sale in detail and lets the player start it. The constructor copies the sale's record
 * into display strings and takes the ticket count once, and Describe() hands the addresses of
 * these members to the widgets. The grid of reached cells is the exception: a hook paints it from
 * the sale table. A press on the start button goes through OnClick() to Start(), which either
 * reports a lack of tickets or closes the form with kStarted and leaves the sale's id with the
 * main screen.
 */
#include "game/screens/sales/sub_form_event2_sub.h"

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/sale_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/layout.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/form_editor.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kStart = Key::USER1;
constexpr int kValueBlue = Rgb(135, 230, 255);
constexpr int kPatternCells = 3;  // each way
constexpr int kCellSize = 15;
constexpr int kPatternSize = kPatternCells * kCellSize;

String Plus(int value) { return String("+") + value; }

// Tells whether a cell of the 3 by 3 grid is reached, with the sale itself in the middle at row 1,
// column 1. The plus takes the middle row and column, five cells. The cross takes cells whose row
// and column are both even or both odd: the four corners and the middle. An unknown pattern
// reaches nothing.
bool Reaches(int pattern, int row, int column) {
  if (pattern == SaleData::PATTERN_PLUS) return row == 1 || column == 1;
  if (pattern == SaleData::PATTERN_CROSS) return row % 2 == column % 2;
  return pattern == SaleData::PATTERN_ALL;
}

Widget Caption(Place place, const char* text) {
  return TextBox(place, text, {.font = 10, .color = kWhite, .anchor = Anchor::Left});
}

Widget ShopEffect(int x, int y, const char* caption, Text value) {
  Widget tile = Box(TopLeft(x, y, 75, 22), {Rgb(0, 44, 106), Rgb(68, 174, 238), Rgb(0, 132, 198)});
  return tile.With({
      Box(Right(-3, 0, 37, 14), {kValueBlue}),
      Caption(Left(3, 0, 32, 12), caption),
      TextBox(Right(-4, 0, 35, 12), value, {.anchor = Anchor::Right}),
  });
}

Widget StoreEffect(int y, Widget icon, const char* caption, Text value) {
  Widget bar =
      Box(TopLeft(1, y, 150, 19), {Rgb(46, 42, 151), Rgb(29, 152, 193), Rgb(36, 120, 204)});
  return bar.With({
      Box(TopRight(-3, 3, 74, 13), {kValueBlue}),
      icon,
      Caption(Left(19, 0, 55, 12), caption),
      TextBox(Right(-4, 0, 60, 12), value, {.anchor = Anchor::Right}),
  });
}

Widget StartButton() {
  Widget button = Picture(TopLeft(31, 126, 95, 32), RESCOM_IMG::BUTTON_YC, {95, 0, 95, kFull});
  button.Button(kStart, {.margin = {40, 40, 40, 40}});
  return button.Add(
      TextBox(Center(1, -2, 60, 20), "開催する", {.color = kWhite, .border = Rgb(3, 179, 5)}));
}

}  // namespace

// `saleId` indexes both the ticket counts and the sale table without a check, so it must be a
// valid sale. `total_` is a snapshot: tickets gained or spent while the form is open don't show.
SubFormEvent2Sub::SubFormEvent2Sub(int saleId)
    : saleId_(saleId), total_(Store().saleType_num[saleId]) {
  Log::Info(String("saleId ") + saleId);
  const SaleData& sale = Data::saleData()[saleId];
  // A sale without a season has a negative id, which is no frame number, so it falls back to frame
  // 0.
  seasonFrame_ = std::max(sale.season_id_, 0);
  saleImgId_ = sale.img_;
  name_ = sale.name_;
  topic_ = Plus(sale.topic_);
  quality_ = Plus(sale.quality_);
  // The minus sign and the red colour are added here, so the table holds the discount without a
  // sign.
  income_ = "<co=ff0000>-" + YEN(sale.income_, String("%")) + "</co>";
  stock_ = Plus(sale.stock_);
  fever_ = Plus(sale.fever_);
  dPoint_ = Plus(sale.dPoint_);
  bonusText_ = sale.GetSeasonBonusText();
}

Layout SubFormEvent2Sub::Describe() {
  // The sale's picture stands on the band of the tickets owned, so that the count lies clear of the
  // sign's foot; its balloon rises behind the name instead.
  constexpr int kPictureDy = -14;
  Widget poster = Group(TopLeft(7, 28, 71, 71)).Clip();
  poster.With({
      Animation(Bottom(-30, 1, 134, 74), RESCOM_SEB::FORECAST_SEASON, {.frame = &seasonFrame_}),
      Animation(Bottom(0, kPictureDy, 24, 32), RESCOM_SEB::EVENT_BOX, {.image = &saleImgId_})
          .Scale(200),
      Box(Top(0, 0, 69, 16), {Rgb(255, 166, 54), Rgb(255, 236, 131)}).Alpha(100),
      TextBox(Top(1, 2, 64, 12), &name_, {.shadow = kWhite}),
      Box(TopLeft(2, 57, 67, 14), {Rgb(32, 123, 189), Rgb(76, 210, 255)}).Alpha(100),
      TextBox(TopLeft(7, 59, 60, 10), Filled("所持: <0>", {&total_}),
              {.font = 10, .anchor = Anchor::Left}),
  });

  constexpr Place kIcon = TopLeft(5, 4, 12, 12);
  Widget effects = Box(TopLeft(2, 1, 152, 123), {Rgb(29, 163, 208), Rgb(0, 63, 84)});
  effects.With({
      ShopEffect(1, 1, "評判", &topic_),
      ShopEffect(76, 1, "割引", &income_),
      ShopEffect(1, 22, "品質", &quality_),
      ShopEffect(76, 22, "在庫", &stock_),
      StoreEffect(44, Picture(kIcon, RESCOM_IMG::FEVER_STAR), "フィーバー", &fever_),
      StoreEffect(62, Picture(kIcon, RESCOM_IMG::ICON_PITOGRAPH, {24, 0, 12, kFull}), "ポイント",
                  &dPoint_),
      TextBox(TopLeft(13, 82, 120, 12), "▼季節ボーナス",
              {.font = 10, .color = kWhite, .border = Rgb(0, 176, 240)}),
      TextBox(Left(1, 47, 150, 24), &bonusText_, {.font = 10, .color = kWhite, .lineSpace = 2}),
  });

  Widget reach = Box(BottomLeft(7, -52, 71, 88), {kWhite, Rgb(181, 239, 255), Rgb(219, 243, 255)});
  // The hook's square is 3 * 15 = 45 each way, the same size that OnDrawBoxPattern() fills.
  reach.With({
      TextBox(Left(6, -30, 60, 12), "効果範囲"),
      Hook(Center(0, 7, kPatternSize, kPatternSize), this, &SubFormEvent2Sub::OnDrawBoxPattern),
  });

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "イベント詳細",
                         {.cancelButton = true});
  window.With({
      poster,
      Box(TopLeft(79, 29, 156, 158), {kWhite, Rgb(0, 142, 189)}).With({effects, StartButton()}),
      reach,
  });
  return {.firstFocus = kStart, .widgets = {window}};
}

void SubFormEvent2Sub::OnDrawBoxPattern(Graphics& g, int x, int y) const {
  const int pattern = Data::saleData()[saleId_].pattern_;
  // Plus and cross leave gaps, so the square is painted white first to make the unreached cells
  // visible. PATTERN_ALL covers all nine cells and needs no ground.
  if (pattern == SaleData::PATTERN_PLUS || pattern == SaleData::PATTERN_CROSS) {
    g.FillRect(x, y, kPatternSize, kPatternSize, kWhite);
  }
  for (int row = 0; row < kPatternCells; ++row) {
    for (int column = 0; column < kPatternCells; ++column) {
      if (!Reaches(pattern, row, column)) continue;
      const Pos cell{x + column * kCellSize, y + row * kCellSize};
      g.FillRect(cell.x, cell.y, kCellSize, kCellSize, kBlack);
      g.DrawRect(cell.x, cell.y, kCellSize - 1, kCellSize - 1, Rgb(127, 127, 127));
    }
  }
}

bool SubFormEvent2Sub::OnClick(Key::ID key) {
  if (key == kStart) Start();
  // The base class gets the key in either case, after Start() has run for kStart.
  return SubFormEx::OnClick(key);
}

void SubFormEvent2Sub::Start() {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // Without a ticket the form stays open and a script event tells the player why. The button sound
  // has already played by then.
  if (total_ < 1) {
    ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_EVENT_BOX);
    return;
  }
  // SubFormEventSub waits for this result; on a different one it stays open. No ticket is deducted
  // here.
  Pop(kStarted);
  App().frmSelect().saleId_ = saleId_;
}

}  // namespace game
