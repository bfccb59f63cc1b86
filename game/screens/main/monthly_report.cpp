#include "game/screens/main/monthly_report.h"

#include <algorithm>
#include <utility>

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/surface/touch_option.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/simulation.h"
#include "res/com.h"

namespace game {
namespace {

using namespace Painting;
using namespace ReportPages;

constexpr int kSaleWindowLength = 10;
constexpr int kSkipTargets[] = {kTotalsTick,       kGraphTick,    kGraphTick + 1,    kForecastTick,
                                kForecastTick + 1, kStandingTick, kStandingTick + 1, kValueTick,
                                kPredictionTick,   kEndTick};

bool IsSaleWindow() { return Store().mode_middleWindow == PlayerData::MIDDLEWINDOW_MODE_SALE; }

// The last page comes only once the ranking has been introduced.
int ReportLength() { return Store().MonthlyReportLength(); }

// The key's press is used up even when a tap came with it, so that both in one frame count once.
bool WantsSkip(bool tapped) {
  return WasSelectPressed() || tapped ||
         (Config::DEBUG_CMD && Canvas::GetInstance().CheckKeyState(Canvas::KEY_6));
}

int NextSkipTarget(int tick) {
  const auto next = std::ranges::upper_bound(kSkipTargets, tick);
  return next == std::end(kSkipTargets) ? tick : *next;
}

}  // namespace

void MonthlyReport::Regist_middleWindow() {
  Store().OpenMiddleWindow(PlayerData::MIDDLEWINDOW_MODE_REPORT);
  max_middleWindowCnt = ReportLength();
  standing_.reset();
  openedMillis_ = JSystem::CurrentTimeMillis();
  repeatDroppedUntil_.reset();
}

void MonthlyReport::Regist_saleWindow() {
  Store().OpenMiddleWindow(PlayerData::MIDDLEWINDOW_MODE_SALE);
}

void MonthlyReport::Update_middleWindow(bool tapped) {
  PlayerData& store = Store();
  if (!store.flg_middleWindow) return;
  if (IsSaleWindow()) max_middleWindowCnt = kSaleWindowLength;
  if (max_middleWindowCnt == 0) max_middleWindowCnt = ReportLength();  // after a load

  int tick = store.AdvanceMiddleWindow();
  // A skip must not jump over a tick in which something happens.
  const bool isBusyTick = tick == kTotalsTick || tick == kGraphTick || tick >= max_middleWindowCnt;
  if (WantsSkip(tapped) && TakesSkipNow(tapped) && !isBusyTick && !IsSaleWindow()) {
    tick = NextSkipTarget(tick);
    store.SkipMiddleWindowTo(tick);
  }

  if (tick == kTotalsTick && Simulation::ReportReachedTotals()) {
    App().PlaySe(AppData::RESSOUND_SE_COIN_MF);
  }
  if (tick == kGraphTick) Simulation::ReportReachedGraph();
  if (tick >= max_middleWindowCnt) Close();
}

// A tap counts from when its press came down, which may be a frame or two before the step that
// takes it; a key from now.
bool MonthlyReport::TakesSkipNow(bool tapped) {
  const std::optional<GameView::Press>& press = GameView::LatestPress();
  const int64_t asked = tapped && press ? press->millis : JSystem::CurrentTimeMillis();
  if (repeatDroppedUntil_ && asked < *std::exchange(repeatDroppedUntil_, std::nullopt)) {
    return false;
  }
  if (asked - openedMillis_ >= GameView::kUnseenMillis) return true;
  repeatDroppedUntil_ = asked + GameView::kDoubleTapMillis;
  return false;
}

// A click that the player aimed at the report as it went, or the second click of a double click
// that paged it to its end, picks nothing under it, as after a window that a click closed. So does
// a click on the report that comes as it ends by itself, or a moment after, which the player set
// out to give while it still stood there; clicks beside it are the store's.
void MonthlyReport::Close() {
  Store().CloseMiddleWindow();
  *this = MonthlyReport();
  const std::optional<GameView::Press>& press = GameView::LatestPress();
  const bool clickedAsItWent =
      press && JSystem::CurrentTimeMillis() - press->millis < GameView::kDoubleTapMillis;
  if (SelectForm* screen = SelectForm::selectForm_) {
    PressSettle& settle = screen->pressSettle();
    if (clickedAsItWent) {
      settle.Restart(press);
    } else {
      settle.RestUnder(WindowBox());
    }
  }
  Simulation::ReportClosed();
}

// The report is a window over the store, drawn over the menu buttons: a tap on it is a tap on the
// store, which pages on, and never reaches a button under it.
void MonthlyReport::DrawShade(Graphics& g) const {
  constexpr int kShadeAlpha = 96;
  if (!Store().flg_middleWindow) return;
  const Translucent shade(g, kShadeAlpha);
  Panel(g, 0, 0).Fill({0, 0, ViewWidth(), ViewHeight()}, kBlack);
}

void MonthlyReport::Draw_middleWindow(Graphics& g) {
  if (!Store().flg_middleWindow) return;
  const BoxI box = WindowBox();
  GameView::AddTouch(g, Key::STATE::CAMERA, box.x, box.y, box.width, box.height, 0,
                     TouchOption::Drag(1, 1));
  const Pixel corner = WindowCorner();
  Panel(g, corner.x, corner.y).Image(RESCOM_IMG::WINDOW_MONTHLY_REPORT);
  const char* title = DrawPage(g, Store().cnt_middleWindow);
  Panel(g, corner.x + WidthOf(RESCOM_IMG::WINDOW_MONTHLY_REPORT) / 2, corner.y)
      .Text(LT(title), {-100, -5, 200, 35}, kWhite, kCentre);
}

// Gives the page's title.
const char* MonthlyReport::DrawPage(Graphics& g, int tick) {
  if (tick < kGraphTick) {
    if (!IsSaleWindow()) DrawSales(g, tick);
    return "売上ランキング";
  }
  if (tick < kForecastTick) {
    DrawProfitGraph(g);
    return "月末報告書";
  }
  if (tick < kStandingTick) {
    DrawForecast(g, tick);
    return "天気/景気";
  }
  if (!standing_)
    standing_ = {Store().GetDepartRanking(), Store().GetCurrentRankingConditionValue()};
  DrawStanding(g, tick, *standing_);
  return "途中経過";
}

}  // namespace game
