/*
 * Draws the pages of the monthly report: sales, profit graph, forecast and standing. Each page
 * takes its origin from WindowCorner, which is worked out afresh from the view on every call, so
 * the contents follow the window when the view changes size. The window's own picture is only
 * measured here. Pages read the store and the calendar as they draw and keep no state between
 * frames; where a page reveals its contents step by step, the tick passed in decides how much is
 * shown.
 */
#include "game/screens/main/report_pages.h"

#include <algorithm>

#include "game/core/data/ranking_eva_data.h"
#include "game/core/data/sales_bonus_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/game.h"

namespace game::ReportPages {
namespace {

using namespace Painting;

constexpr int kSheetInset = 15;
// The ranking's results come twice a year, so the countdown and the condition text count within
// this span.
constexpr int kHalfYear = CElapsedTime::MONTHS / 2;

int WindowWidth() { return WidthOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT); }
int WindowHeight() { return HeightOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT); }

Panel Window(Graphics& g) { return Panel(g, WindowCorner().x, WindowCorner().y); }

// Level with the window, at the left edge of something centred.
Panel Centred(Graphics& g, int width) {
  // A width of 0 puts the origin on the window's centre line. DrawStanding uses that for boxes
  // such as x -77 with width 154, which reach equally far to both sides.
  return Panel(g, WindowCorner().x + (WindowWidth() - width) / 2, WindowCorner().y);
}

void FillSheet(Graphics& g, int y, int height) {
  Window(g).Fill({kSheetInset, y, WindowWidth() - 2 * kSheetInset, height}, kWhite);
}

int TotalOf(int year, int month, int column) {
  return Store().player_income[year][PlayerData::REPORT_BENEFIT][month][column];
}

int SalesOf(int month) {
  // Month -1 stands for the last month of last year, which lets the first month be compared with
  // the one before it. Any lower number gives that same month, so callers may look back one month
  // at most.
  if (month < 0)
    return TotalOf(PlayerData::LAST_YEAR, CElapsedTime::MONTHS - 1, PlayerData::INCOME);
  return TotalOf(PlayerData::THIS_YEAR, month, PlayerData::INCOME);
}

// The caller decides on red, because the sign alone does not settle it: expenses are red when they
// are positive.
void DrawAccount(const Panel& row, int width, const char* label, const String& amount, bool red) {
  row.Line(LT(label), 0, 0, kBlack);
  row.Line(amount, width, 0, red ? Graphics::RED : kBlack, Graphics::ANCHOR_RIGHT);
}

// --- Sales ---

void DrawBestShops(Graphics& g) {
  constexpr FixedArray kPlates{RESCOM_IMG::MONTHLY_RANK1, RESCOM_IMG::MONTHLY_RANK2,
                               RESCOM_IMG::MONTHLY_RANK3};
  Vector<TenantDataPtr> shops = Store().tenantData_v;
  // The sort runs on every draw. Being stable, it keeps shops of equal profit in the order of the
  // store's list, so that they do not trade places.
  shops.StableSort([](const TenantDataPtr& a, const TenantDataPtr& b) {
    return a->GetMonthProfit() > b->GetMonthProfit();
  });
  for (int place = 0; place < kPlates.Length(); ++place) {
    const auto image = kPlates[place];
    const Panel plate = Centred(g, WidthOf(image)).At(0, 35 + place * (HeightOf(image) - 3));
    plate.Image(image);
    // With fewer than three shops the remaining plates stay on show, but empty.
    if (!shops.HasIndex(place)) continue;
    const TenantData& shop = *shops[place];
    // Shop numbers are stored from 0 and shown from 1. The brackets keep the sum a number: without
    // them, shop 0 would read "#01" and not "#1".
    const String name = AppData::GetFloorText(shop.parent->floor) + " " + LT(shop.Model().name_) +
                        "#" + (shop.number_shop + 1);
    plate.Text(name, {37, 9, 92, 12}, Graphics::YELLOW, kLeft);
    plate.Text(FormTexts::YEN(shop.GetMonthProfit()), {129, 9, 35, 12}, Graphics::YELLOW, kRight);
  }
}

void DrawRewardIcons(const Panel& frame, const Vector<int>& types) {
  // By the number of icons, less one.
  constexpr Pixel kPlaces[3][3] = {{{17, 0}}, {{10, 0}, {24, 0}}, {{7, 2}, {17, 0}, {27, 2}}};
  // The table has places for three icons at most, and a longer list draws none. Two icons use its
  // second row, at x 10 and 24. An empty list never reaches the lookup, where its row would be -1.
  if (types.size() > std::size(kPlaces)) return;
  for (int i = 0; i < types.Size(); ++i) {
    const Pixel at = kPlaces[types.Size() - 1][i];
    frame.Frame(RESCOM_SEB::ICON_PITOGRAPH, types[i], at.x, at.y);
  }
}

void DrawSalesBonus(Graphics& g) {
  const PlayerData& store = Store();
  const Pixel at{WindowCorner().x + 14, WindowCorner().y + 85};
  const Panel frame(g, at.x, at.y);
  frame.Image(RESCOM_IMG::FRAME_SALES_BONUS);
  DrawRewardIcons(frame, store.tmp_saleBonusRewardTypeList);
  frame.Text("GET", {4, 21, 37, 10}, kBlack, kCentre);

  // The rise is counted from salesBonusLv: at level 2 with a rise of 3, entries 2, 3 and 4 were
  // passed, and the target of entry 4 is shown. The rise must be at least 1, which DrawSales
  // checks, or level 0 would give index -1.
  const int highestPassed = store.salesBonusLv + store.tmp_totalSalesBonusLvUp - 1;
  const String target = FormTexts::YEN(Data::salesBonusData()[highestPassed].targetSales_);
  g.SetColor(kWhite);
  g.DrawTextBold(LT("初 <0> 突破！", target), at.x + 50, at.y + 17, 109, kBlack, kLeft);
}

// --- Profit ---

void DrawBestProfitFlag(const Panel& point) {
  constexpr auto kFlag = RESCOM_IMG::ICON_BEST_PROFIT;
  const Panel flag = point.At(2 - WidthOf(kFlag) / 2, -2 - HeightOf(kFlag));
  flag.Image(kFlag);
  flag.Text(LT("過去最高"), {5, 10, 39, 12}, Graphics::RED, kCentre);
}

// A loss is plotted as high as a gain of its size.
void DrawCurve(Graphics& g, const Months& profits, int lastMonth) {
  constexpr int kMonthWidth = 11;
  constexpr int kFullHeight = 64;
  constexpr int kRisingBlue = Rgb(167, 205, 255);
  const Pixel zero{WindowCorner().x + 33, WindowCorner().y + 108};
  int largest = 0;
  // The scale comes from the whole array, including months after lastMonth that are not drawn. The
  // largest size, gain or loss, takes the full 64 pixels.
  for (const int profit : profits) largest = std::max(largest, std::abs(profit));
  const auto pointOf = [&](int month) {
    const int64_t size = std::abs(profits[month]);
    const int height = Util::RateConvert(size, 0, largest, 0, kFullHeight, true);
    return Pixel{zero.x + month * kMonthWidth, zero.y - height};
  };

  for (int month = 0; month < lastMonth; ++month) {
    const Pixel from = pointOf(month);
    const Pixel to = pointOf(month + 1);
    // Screen y grows downwards, so a smaller y is a rise. A level stretch is drawn in red like a
    // fall.
    g.DrawLine(from.x + 1, from.y, to.x + 1, to.y, 1, to.y < from.y ? kRisingBlue : Graphics::RED);
  }
  const bool newBest = (Store().flg_game & PlayerData::GAME_SHOW_BEST_PROFIT) != 0;
  // There is one point more than there are lines, so the year's first month shows a point alone.
  // The points come after the lines to lie over them. If two months share the best profit, both
  // get the flag.
  for (int month = 0; month <= lastMonth; ++month) {
    const Panel point(g, pointOf(month).x, pointOf(month).y);
    point.Fill({0, -1, 3, 3}, Rgb(34, 93, 170));
    if (newBest && profits[month] == Store().player_best_profit) DrawBestProfitFlag(point);
  }
}

// --- Forecast ---

void DrawOutlook(const Panel& row, int weather, int businessLevel) {
  row.Frame(RESCOM_SEB::FORECAST_WEATHER, weather);
  row.Frame(RESCOM_SEB::FORECAST_BUSINESS, businessLevel, 32);
}

// This month's weather and business roll up to make way for next month's.
void DrawRollingOutlook(Graphics& g, Pixel at, int tick, int nextLevel) {
  constexpr int kRowHeight = 22;
  constexpr int kRollEnds = 165;
  const PlayerData& store = Store();
  // Goes from 0 to one row's height. Halfway, at 11, the slot shows the lower half of this month's
  // row and the upper half of next month's.
  const int rolled = Util::RateConvert(tick, kForecastTick + 1, kRollEnds, 0, kRowHeight, true);
  // The clip lasts as long as this variable, so it needs a name: an unnamed one would end before
  // the rows are drawn.
  const Clipped slot(g, {at.x, at.y, WindowWidth(), kRowHeight});
  const Panel roll(g, at.x, at.y - rolled);
  DrawOutlook(roll, store.now_weather, store.GetBusinessLevel());
  DrawOutlook(roll.At(0, kRowHeight), store.next_weather, nextLevel);
}

// --- Standing ---

String TimeUntilResults(int month) {
  // Month 0 has 5 months left and month 5 has none, which reads as "this month"; month 6 starts
  // again at 5.
  const int monthsLeft = kHalfYear - 1 - month % kHalfYear;
  return LT("結果発表まで") + " : " +
         (monthsLeft == 0 ? LT("今月") : LT("あと<0>か月", monthsLeft));
}

void DrawCurrentValue(const Panel& window, int value) {
  enum : int { kHearts = 13, kMoney = 14, kCustomers = 15 };  // symbols of the ranking's reels
  const int measure = Store().depart_now_ranking_condition[PlayerData::CONDITION_MEASURE];
  String unit;
  if (measure == kMoney) {
    window.Image(RESCOM_IMG::ICON_MONEY, 55, 106);
    unit = "G";
  } else if (measure == kHearts) {
    window.Image(RESCOM_IMG::ICON_HEART, 55, 106);
    unit = LT("個");
  } else if (measure == kCustomers) {
    unit = LT("人");
  } else {
    // Other measures have no current value to show, so the plate stays bare.
    return;
  }
  window.Text(LT("現在"), {25, 108, 30, 12}, kWhite, kLeft);
  window.Text(FormTexts::YEN(unit, value), {100, 110, 60, 12}, kWhite, Graphics::ANCHOR_RIGHT);
}

String Prediction(int rank) {
  // Past the last entry the last one's number of competitors still serves. DrawStanding leaves out
  // the rank icon in that case.
  const int step = std::min(Store().ranking_step, Data::rankingEvaData().Length() - 1);
  const int competitors = Data::rankingEvaData()[step].competitor_num_;
  // One argument fills both places, with a tab between rank and competitors. ValueOf makes the
  // first part text, so that the rest is appended and not added.
  return LT("予想  <0>位/<1>位", String::ValueOf(rank) + "\t" + competitors);
}

}  // namespace

// A wide view has the room beside the status bar, which the report would otherwise cover. A
// landscape view without that room is short: the report stands below the status bar's rows,
// reaching down to the foot where the bottom bars then wait. The notices wait while it stands in
// their column.
Pixel WindowCorner() {
  const int height = WindowHeight();
  const int centred = (ViewHeight() - height) / 2;
  if (const std::optional<int> beside = RightOfStatusBar(WindowWidth())) return {*beside, centred};
  const int x = StageX(WindowWidth());
  if (ViewWidth() <= ViewHeight()) return {x, centred};
  const int lowest = ViewHeight() - SafeArea().Bottom - height;
  // In a view 240 high, with a window of 200, no bottom inset and status rows ending at 55,
  // centred is 20 and lowest is 40, so the window stands at 40 with its foot on the view's edge. A
  // bottom inset of 30 makes lowest 10, and the centred 20 wins.
  return {x, std::max(centred, std::min(StatusRowsBottom(), lowest))};
}

BoxI WindowBox() {
  const Pixel corner = WindowCorner();
  return {corner.x, corner.y, WindowWidth(), WindowHeight()};
}

// This can hold in a wide view too, as RightOfStatusBar centres the window in a room that includes
// the notices' column.
bool ReachesNotices() { return WindowCorner().x + WindowWidth() > NoticeColumnLeft(); }

bool ReachesDownTo(int y) { return WindowCorner().y + WindowHeight() > y; }

void DrawSales(Graphics& g, int tick) {
  constexpr int kWidth = 126;
  const int month = Calendar().GetMonth();
  const int sales = SalesOf(month);
  const int profit = Store().GetMonthProfit(month);
  // Expenses are not read from the store but are what lies between the two figures: sales of 500
  // and a profit of 180 give 320.
  const int expenses = sales - profit;
  const Panel accounts = Centred(g, kWidth);

  DrawBestShops(g);
  FillSheet(g, 120, 55);
  DrawAccount(accounts.At(0, 127), kWidth, "売上", FormTexts::YEN(sales), sales < 0);
  DrawAccount(accounts.At(0, 144), kWidth, "経費", FormTexts::YEN(expenses), expenses >= 0);
  if (tick < kTotalsTick) return;
  accounts.Fill({-6, 160, 137, 2}, Rgb(187, 232, 248));
  DrawAccount(accounts.At(0, 165), kWidth, "合計", FormTexts::YEN(profit), profit < 0);
  // Comes last, as its frame lies over the shops' plates.
  if (Store().tmp_totalSalesBonusLvUp >= 1) DrawSalesBonus(g);
}

void DrawProfitGraph(Graphics& g) {
  constexpr int kWidth = 150;
  constexpr int kGraphY = 30;
  const int month = Calendar().GetMonth();
  Months profits;
  for (int i = 0; i < profits.Length(); ++i) profits[i] = Store().GetMonthProfit(i);
  Centred(g, WidthOf(RESCOM_IMG::MONTHLY_GRAPH)).Image(RESCOM_IMG::MONTHLY_GRAPH, 0, kGraphY);
  DrawCurve(g, profits, month);

  const int sheetY = kGraphY + HeightOf(RESCOM_IMG::MONTHLY_GRAPH);
  const int sales = SalesOf(month);
  // In month 0 this asks SalesOf for month -1, the end of last year.
  const int change = sales - SalesOf(month - 1);
  const Panel accounts = Window(g).At(20, sheetY);
  FillSheet(g, sheetY, 45);
  DrawAccount(accounts.At(0, 12), kWidth, "月間利益", FormTexts::YEN(sales), sales < 0);
  DrawAccount(accounts.At(0, 32), kWidth, "先月比",
              (change < 0 ? "" : "+") + FormTexts::YEN(change), change < 0);
}

void DrawForecast(Graphics& g, int tick) {
  // The spring board stands in for every season when sizes are taken, so the boards of the other
  // seasons must be as large.
  constexpr auto kBoard = RESCOM_IMG::FORECAST_SEASON_SPRING;
  const Pixel corner = WindowCorner();
  const int boardX = corner.x + (WindowWidth() - WidthOf(kBoard)) / 2;
  const Panel board(g, boardX, corner.y);
  // This one level picks next month's business icon, the emotion and both comment lines, so they
  // agree with each other.
  const int level = PlayerData::BusinessLevelOf(Store().businessValue_middleWindow);

  board.Frame(RESCOM_SEB::FORECAST_SEASON, Calendar().GetSeasonId(/*monthsAhead=*/1), 0, 40);
  DrawRollingOutlook(g, {boardX + 3, corner.y + 46}, tick, level);
  board.Frame(RESCOM_SEB::FORECAST_BUSINESS_EMOTION, level, 92, HeightOf(kBoard) - 1);

  AppData::DrawBox(g, corner.x + kSheetInset, corner.y + 120,
                   corner.x + WindowWidth() - kSheetInset, corner.y + 175);
  // The comment's x offsets are measured on a screen VIEW_W wide, centred on the window.
  const Panel comment = Centred(g, AppData::VIEW_W);
  comment.Line(LT(PlayerData::BUSINESS_COMMENT[level][0]), 57, 135, kBlack);
  comment.Line(LT(PlayerData::BUSINESS_COMMENT[level][1]), 57, 155, kBlack);
}

void DrawStanding(Graphics& g, int tick, const Standing& standing) {
  constexpr auto kValuePlate = RESCOM_IMG::MONTHLY_NEXT_RESULT2;
  constexpr auto kPredictionPlate = RESCOM_IMG::MONTHLY_NEXT_RESULT;
  constexpr int kFoldY = 130;  // between the two plates
  constexpr int kConditionFont = 8;
  const PlayerData& store = Store();
  const int month = Calendar().GetMonth();
  const Panel window = Window(g);
  const Panel middle = Centred(g, 0);

  window.Text(LT("全国ランク"), {25, 40, 60, 12}, kBlack, Graphics::ANCHOR_LEFT);
  if (store.ranking_step < Data::rankingEvaData().Length()) {
    window.Frame(RESGAME_SEB::ICON_RANKING01, store.ranking_step, 125, 24);
  }
  // The sheet ends at 55 + 75 = 130, which is kFoldY, and the value plate is placed upwards from
  // there. Move the three together.
  FillSheet(g, 55, 75);
  Centred(g, WidthOf(kValuePlate)).Image(kValuePlate, 0, kFoldY - HeightOf(kValuePlate));
  Centred(g, WidthOf(kPredictionPlate)).Image(kPredictionPlate, 0, kFoldY);
  middle.Text(TimeUntilResults(month), {-77, 63, 154, 14}, Rgb(0, 108, 255), kCentre);
  {
    // The block ends the small font before the value and the prediction are drawn.
    const FontSize font(g, kConditionFont);
    // The number runs from 1 in a half year's first month to 5, and is 0 in the month of the
    // results.
    const String condition = LT(store.GetRankingCondition(), (month + 1) % kHalfYear);
    middle.Text(FormTexts::Labelled(LT("条件"), condition), {-77, 81, 154, 14}, kBlack, kCentre);
  }
  if (tick > kValueTick) DrawCurrentValue(window, standing.value);
  // A now_departRank of -1 means no rank, and then no prediction is written. The rank shown comes
  // from the standing that was passed in.
  if (tick > kPredictionTick && store.now_departRank != -1) {
    middle.Line(Prediction(standing.rank), 0, kFoldY + HeightOf(kPredictionPlate) / 2, kBlack,
                kCentre);
  }
}

}  // namespace game::ReportPages
