/*
 * Charts the twelve monthly profits of one year as bars and spells out one chosen month in the
 * hint bar. Before each frame ReadYear refills the bar heights, the yearly sum and the explaining
 * text, which the widgets read through pointers and lambdas. So a touch need only change nowType
 * or currentMonth, and the next frame shows the result.
 */
#include "game/screens/reports/sub_form_information4_sub.h"

#include "game/core/util.h"
#include "game/screens/reports/accounts.h"
#include "game/screens/reports/view_button.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kLeftArrow = Key::_1;
constexpr Key::ID kRightArrow = Key::_2;
constexpr int kLossRed = Rgb(255, 0, 0);

// By year.
constexpr FixedArray kTitles{"今年の利益", "前年の利益"};
// Each text offers the other view, so index 0, this year, names the year before. The lookup by
// nowType needs THIS_YEAR and LAST_YEAR to be 0 and 1.
constexpr FixedArray kButtonTexts{"前年をみる", "今年をみる"};

Widget Arrow(Place place, SebRef seb, Key::ID key) {
  return Animation(place, seb, {.step = 1}).Button(key, {.flash = false});
}

}  // namespace

SubFormInformation4Sub::SubFormInformation4Sub()
    : StatisticsPage(kProfitChart), currentMonth(Calendar().GetMonth()) {
  Store().SetDapartData();
  ReadYear();
}

// Two passes are needed, since no bar can be scaled before the best month is known.
void SubFormInformation4Sub::ReadYear() {
  Months profits;
  for (int month = 0; month < MAXMONTH; ++month) {
    profits[month] = Accounts::OfMonth(nowType, PlayerData::REPORT_BENEFIT, month).Balance();
  }
  profit_ = Util::Sum(profits);
  const int best = std::ranges::max(profits);
  for (int month = 0; month < MAXMONTH; ++month) {
    // Bars are scaled to the best month: profits of 200, 100 and -50 give 1, 0.5 and 0. When no
    // month made a profit, best may be zero or less, but then the division is never reached.
    gauge_[month] = profits[month] > 0 ? static_cast<float>(profits[month]) / best : 0;
  }
  ExplainMonth();
}

void SubFormInformation4Sub::ExplainMonth() {
  const Accounts::Sums month = Accounts::OfMonth(nowType, PlayerData::REPORT_BENEFIT, currentMonth);
  const String sales = Labelled(LT("売上"), YEN(month.income));
  const String profit = Labelled(LT("利益"), YEN(month.Balance()));
  // Months count from 0, hence the + 1. The tabs split the string into the three arguments of the
  // pattern.
  explainText_ =
      LT("<0>月 <1> <2>", String::ValueOf(currentMonth + 1) + "\t" + sales + "\t" + profit);
  explainColor_ = month.Balance() < 0 ? kLossRed : Rgb(58, 93, 189);
}

Layout SubFormInformation4Sub::Describe() {
  constexpr int kBarPitch = 15;
  const ListStyle bars = {.count = MAXMONTH,
                          .cellW = kBarPitch,
                          .cellH = 90,
                          .columns = MAXMONTH,
                          .oneTouch = true,
                          .autoChoose = true};
  Widget chart = Box(TopLeft(8, 43, 223, 127), {kFrameBlue, kWhite});
  chart.With({
      List(TopLeft(22, 4, MAXMONTH * kBarPitch, 90), bars)
          .Add(UprightMeter(TopLeft(2, 0, 12, 88), RESGAUGE_IMG::EARNINGS_GAUGE, &gauge_)),
      Box(TopLeft(3, 94, 217, 1), {kTextBlue}),
      TextBox(TopLeft(5, 112, 50, 12), "年間利益", {.color = kTextBlue, .anchor = Anchor::Left}),
      TextBox(
          TopLeft(57, 112, 66, 12), [this] { return YEN(profit_); },
          {.color = [this] { return profit_ < 0 ? kLossRed : kBlack; }, .anchor = Anchor::Right}),
  });
  // The first number stands at x 30, the middle of the first bar: 22 for the list, 2 for the bar's
  // inset and 6 for half its width.
  for (int month = 0; month < MAXMONTH; ++month) {
    chart.Add(Label(TopLeft(30 + month * kBarPitch, 97), month + 1,
                    {.font = 10, .color = kTextBlue, .anchor = Anchor::Top}));
  }
  Widget window = PageWindow();
  window.With({
      Headline([this] { return kTitles[nowType]; }, 130),
      chart,
      ViewButton([this] { return kButtonTexts[nowType]; }),
      HintBar(&explainText_, {.font = 11, .color = &explainColor_, .anchor = Anchor::Left}),
      Arrow(Left(-6, 0, 30, 30), RESCOM_SEB::ARW_BASE2_L, kLeftArrow),
      Arrow(Right(10, 0, 30, 30), RESCOM_SEB::ARW_BASE2_R, kRightArrow),
  });
  return {.widgets = {window}};
}

bool SubFormInformation4Sub::OnTouch(Key::ID key) {
  if (key == kLeftArrow) Turn(-1);
  if (key == kRightArrow) Turn(1);
  if (key == kViewKey) {
    App().PlaySe(AppData::RESSOUND_SE_BUTTON);
    nowType = nowType == PlayerData::THIS_YEAR ? PlayerData::LAST_YEAR : PlayerData::THIS_YEAR;
  }
  return false;
}

bool SubFormInformation4Sub::OnSelectedScrollList(int id) {
  // currentMonth picks the ledger month in ExplainMonth, so an id outside 0 to 11 leaves it as it
  // was.
  if (id < 0 || id >= MAXMONTH) return false;
  currentMonth = id;
  return false;
}

}  // namespace game
