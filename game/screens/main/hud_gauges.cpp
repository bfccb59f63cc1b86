#include "game/screens/main/hud_gauges.h"

#include <fmt/format.h>

#include "game/core/data/customer_data.h"
#include "game/core/data/event_msg_data.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"
#include "res/gauge.h"

namespace game::HudGauges {
namespace {

using namespace Painting;

constexpr auto kBalanceGauge = RESGAUGE_IMG::TENANT_BALANCE_GAUGE;
constexpr auto kBattleGauge = RESGAUGE_IMG::GAUGE_SALEBATTLE;
constexpr int kChangeOutline = Rgb(24, 56, 64);  // the deep teal of the frames, darkened

int SlideInX(int ticks, int width) {
  constexpr int kSlideTicks = 5;
  return SafeArea().Left + Util::RateConvert(ticks, 0, kSlideTicks, -width, 0, true);
}

bool Overlap(const BoxI& one, const BoxI& other) {
  const bool across = one.x < other.x + other.width && other.x < one.x + one.width;
  const bool down = one.y < other.y + other.height && other.y < one.y + one.height;
  return across && down;
}

// The month's report is drawn before the gauges, which would lie over its title, so where it
// reaches across their place they stand below it. The bottom bars stand below that again: where
// the report leaves no room above them, the gauges wait unseen until it has gone.
std::optional<int> ClearOfReport(const BoxI& box) {
  constexpr int kGap = 2;
  const bool reportShown = Store().flg_middleWindow && SelectForm::GetState() == MainState::MAIN;
  const BoxI report = ReportPages::WindowBox();
  if (!reportShown || !Overlap(report, box)) return box.y;
  const int belowReport = report.y + report.height + kGap;
  const int barsTop = Deref(SelectForm::selectForm_).bottomBars().Top();
  if (belowReport + box.height > barsTop) return std::nullopt;
  return belowReport;
}

// What the balance gauge and the level-up card under its lower half take down the view, with
// whichever of them shows.
int GaugesHeight() {
  const int gauge = HeightOf(kBalanceGauge);
  if (Store().qLvUp_customerId_l.IsEmpty()) return gauge;
  return std::max(gauge, gauge / 2 + HeightOf(RESCOM_IMG::QUALITY_LV_REWARD));
}

String OneDecimal(float value) { return fmt::format("{:.1f}", value); }

void DrawFace(Graphics& g, const CustomerData& customer, Pixel at) {
  const Clipped head(g, {at.x, at.y, 15, 13});
  CellPainting::DrawLayer(g, App().resChara(), {0, customer.img_}, 0, Seb::kAllLayers,
                          {at.x + 8, at.y + 26});
}

int MonthsUntilBattle() {
  const int month = Calendar().GetMonth() + 1;
  for (const int battleMonth : Define::SALE_BATTLE_MONTH) {
    if (month < battleMonth) return battleMonth - month;
  }
  return 0;
}

void DrawFinger(Graphics& g, const Panel& end, int frame) {
  constexpr int kFramesPerWag = 15;
  const Mirrored pointingLeft(g);
  end.Image(RESCOM_IMG::FINGER, frame / kFramesPerWag % 2 == 0 ? 5 : 2, -15);
}

void DrawBattleDescription(const Panel& window) {
  const String& text = Data::eventMsgData()[EventMsgData::ID_SALE_GAUGE_DESCRIPTION].text_;
  window.Image(RESCOM_IMG::WINDOW_BASE5);
  window.Fill({3, 3, 94, 74}, kWhite);
  window.Text(LT(text, MonthsUntilBattle()), {4, 4, 92, 72}, kBlack, kLeft, /*lineSpace=*/1);
}

// The frame being drawn is counted off at the next update, so it shows one count lower.
void DrawBattlePointsGained(const Panel& foot) {
  constexpr int kRise = 5;
  const PlayerData& store = Store();
  const int framesLeft = store.saleNum_frame - 1;
  const int y = Util::RateConvert(framesLeft, PlayerData::MAX_EF_SALENUM, 0, 0, -kRise, true);
  foot.SignedNumber(store.addSaleValue, 33, y - 12);
}

bool IsSaleBattleGaugeShown() {
  const MainState state = SelectForm::GetState();
  return Store().flg_showSaleBattleGauge && (state == MainState::MAIN || state == MainState::EVENT);
}

}  // namespace

// The balance gauge stands under the status frame, and the level-up cards below its upper half.
// In a narrow view a notice or the month's report may reach across to them: then both stand below
// it, or wait while the report leaves them no room.
std::optional<int> GaugesTop() {
  const BoxI gauge = {SafeArea().Left, StatusFrameHeight(), WidthOf(kBalanceGauge),
                      HeightOf(kBalanceGauge)};
  const int belowNotices = ClearOfNotices(gauge);
  return ClearOfReport({gauge.x, belowNotices, gauge.width, GaugesHeight()});
}

void UpdateBalanceGauge() { Store().AgeBalanceGauge(); }

void DrawBalanceGauge(Graphics& g) {
  constexpr int kFullFill = 75;
  const PlayerData& store = Store();
  const std::optional<int> top = GaugesTop();
  if (!store.flg_showBalanceGauge || !top) return;
  const int width = WidthOf(kBalanceGauge);
  const Panel gauge(g, SlideInX(store.gauge_cnt, width), *top);
  const float fill =
      Util::RateConvert(store.currentKindMax, 0, store.currentBalanceMax, 0, kFullFill, true);

  const Translucent fading(g, store.balance_alpha);
  gauge.Gauge(kBalanceGauge, ToInt(fill), /*fillStart=*/1);
  {
    const Scaled small(g, 0.6f);
    gauge.Frame(RESCOM_SEB::TENANT_TYPE_ICON, store.gauge_kind, 1, 2);
  }
  gauge.Text(KindName(store.gauge_kind), {13, 2, 40, 9}, kWhite, kLeft);
  gauge.Text(OneDecimal(store.currentKindMax), {width - 32, 2, 30, 9}, kWhite, kRight);
  const FontSize font(g, 9);
  gauge.OutlinedLine((store.balance_diff >= 0 ? "+" : "") + OneDecimal(store.balance_diff),
                     width / 2, 18, kWhite, kChangeOutline, kCentre);
}

void UpdateQualityLvUpReward() { Store().AgeQualityLvUpReward(); }

void DrawQualityLvUpReward(Graphics& g) {
  const PlayerData& store = Store();
  const std::optional<int> top = GaugesTop();
  if (store.qLvUp_customerId_l.IsEmpty() || !top) return;
  const CustomerData& customer = Data::customerData()[store.qLvUp_customerId_l[0]];
  const int type = customer.quality_lv_reward_type;
  const int x = SlideInX(store.qLvUp_cnt, WidthOf(RESCOM_IMG::QUALITY_LV_REWARD));
  const int y = *top + HeightOf(kBalanceGauge) / 2;
  const Panel card(g, x, y);

  const Translucent fading(g, store.qLvUp_alpha);
  card.Image(RESCOM_IMG::QUALITY_LV_REWARD);
  card.Frame(RESCOM_SEB::ICON_PITOGRAPH,
             type == ICON_HEART || type == ICON_DPOINT ? type : ICON_MONEY, 0, 4);
  AppData::DrawNumImage(g, RESCOM_SEB::NUM13, customer.Get_QualityLvUp_value(), x + 15, y + 15, 0,
                        Graphics::ANCHOR_BOTTOM);
  DrawFace(g, customer, {x, y + 19});
  card.Text(LT("<0>回目", customer.quality_lv), {34, 19, 22, 11}, kBlack, kRight);
}

void CountBattlePointsShown() {
  if (IsSaleBattleGaugeShown()) Store().CountBattlePointsShown();
}

// A touch on the gauge opens its description for the one frame that follows.
void CloseBattleDescriptionShown(SelectForm& screen) {
  if (IsSaleBattleGaugeShown()) screen.showDescription = false;
}

void DrawSaleBattleGauge(Graphics& g, SelectForm& screen) {
  const PlayerData& store = Store();
  if (!IsSaleBattleGaugeShown()) return;
  const int width = WidthOf(kBattleGauge);
  const int height = HeightOf(kBattleGauge);
  const int left = SafeArea().Left;
  const int top = screen.bottomBars().Top() - height / 2;
  const Panel gauge(g, left, top);
  const Panel foot(g, left, screen.bottomBars().Top());

  gauge.Gauge(kBattleGauge,
              Util::RateConvert(store.saleBattleGauge_value, 0, 100, 0, width - 2, true));
  gauge.Text(LT("<0> 商戦 準備", Calendar().GetSeasonText()), {3, 2, 70, 10}, kWhite, kLeft);
  GameView::AddTouch(g, Key::STATE::SALE_GAUGE, left, top, width, height);

  const bool wasTouched = (store.flg_eventAct & PlayerData::EVENT_ACT_INIT_SALE_GAUGE) != 0;
  if (!wasTouched) DrawFinger(g, foot.At(width, 0), screen.draw_);
  if (screen.showDescription) DrawBattleDescription(foot.At(width, -80));
  if (store.saleNum_frame >= 1) DrawBattlePointsGained(foot);
}

constexpr auto kRankingInfo = RESCOM_IMG::NEXT_RANKING_INFO;
// The panel's picture reaches a little left of the safe area's edge, under its rounded end.
constexpr int kRankingInfoOverhang = 12;

std::optional<BoxI> UpperRankingInfoBox() {
  const int floorSlot = Store().depart_now_ranking_condition[PlayerData::CONDITION_FLOOR];
  if (SelectForm::GetState() != MainState::BUILD || floorSlot == -1) return std::nullopt;
  return BoxI{SafeArea().Left - kRankingInfoOverhang, StatusFrameHeight(), WidthOf(kRankingInfo),
              HeightOf(kRankingInfo)};
}

void DrawUpperRankingInfo(Graphics& g) {
  if (!UpperRankingInfoBox()) return;
  const int floorSlot = Store().depart_now_ranking_condition[PlayerData::CONDITION_FLOOR];
  const int kind = Store().GetConditionKind();
  const bool anyKind = kind == -1;
  const Panel panel(g, SafeArea().Left, StatusFrameHeight());
  panel.Image(kRankingInfo, -kRankingInfoOverhang, 0);
  panel.Text(LT("次回ランキング対象"), {4, 3, 78, 12}, kWhite, kLeft);
  panel.Text(PlayerData::GetConditionFloorText(floorSlot), {4, 18, 32, 14}, kWhite, kLeft);
  if (!anyKind) panel.Frame(RESCOM_SEB::TENANT_TYPE_ICON, kind, 38, 16);
  panel.Text(anyKind ? LT("全て") : KindName(kind), {57, 18, 25, 14}, kWhite, kLeft);
}

}  // namespace game::HudGauges
