/*
 * Draws the strip of readings and the fever gauges. Each draw offers the strip's room to
 * WindowPlacement, and the answer decides between the whole strip, the money tag and nothing.
 * Whichever gauge is drawn leaves its place in feverPos_, from which the added points rise.
 * CountShownPoints ages that pop-up, while drawing only reads its age.
 */
#include "game/screens/main/status_bar_top.h"

#include "framework/native/pelmo_plugin.h"
#include "game/core/data/vip_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/window_placement.h"
#include "game/store/rival.h"
#include "res/com.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace Painting;

constexpr int kLampX = 110;
constexpr int lampStartY = 8;
constexpr int kLampStep = 3;
constexpr int kMoneyFont = 11;
constexpr int kGaugeY = 6;
constexpr auto kDurationGauge = RESGAUGE_IMG::GAUGE_FEVER_DURATION;
constexpr int FEVER_GAUGE_WIDTH = 5;
constexpr int FEVER_GAUGE_HEIGHT = 32;
constexpr int FEVER_BAR_HEIGHT = 28;  // the gauge's full fill
constexpr int FEVER_ADDPOINT_ENDANIME = 20;

// Scales the left safe inset by 100/150, so that 90 becomes 60. Without a safe area, or with an
// inset below 1, the strip starts at the view's edge.
int LeftInset() {
  constexpr int kDevicePercent = 150;
  const std::optional<Padding> area = PelmoPlugin::GetSafeArea(false);
  return area && area->Left >= 1 ? area->Left * 100 / kDevicePercent : 0;
}

void DrawRank(const Panel& bar) {
  bar.Image(RESCOM_IMG::RANK, 1, 6);
  bar.Frame(RESCOM_SEB::NUM_RANK, Store().depart_lv, 1, HeightOf(RESCOM_IMG::RANK) + 1);
}

void DrawDate(const Panel& bar) {
  const CElapsedTime& calendar = Calendar();
  bar.Frame(RESCOM_SEB::ICON_SEASON, calendar.GetSeasonId(), WidthOf(RESCOM_IMG::RANK) + 3, 7);
  bar.Text(LT("<0> 年", calendar.GetYear()), {36, 8, 23, 10}, kWhite, kRight);
  // The calendar counts months and weeks from zero, so both are shown one higher; the year is
  // shown as it is.
  bar.Text(LT("<0> 月", calendar.GetMonth() + 1), {60, 8, 23, 10}, kWhite, kRight);
  bar.Text(LT("<0> 週", calendar.GetWeek() + 1), {84, 8, 23, 10}, kWhite, kRight);
  bar.Image(RESCOM_IMG::STATUS_BAR_LAMP, kLampX, lampStartY + kLampStep * calendar.GetWeekLamp());
}

void DrawAmount(Graphics& g, const Panel& panel, const BoxI& box) {
  const FontSize font(g, kMoneyFont);
  const int64_t money = App().GetMoney();
  panel.Text(FormTexts::Comma(money) + "<co=00ab17>G</co>", box, money < 0 ? Graphics::RED : kBlack,
             kRight);
}

void DrawHearts(Graphics& g, const Panel& panel, const BoxI& box) {
  const FontSize font(g, kMoneyFont);
  panel.Text(FormTexts::Comma(App().GetHeart()), box, kBlack, kRight);
}

// Must span the three texts of DrawDate: from the year's 36 to the week's right edge at 84 + 23 =
// 107, hence 71 wide.
constexpr BoxI kDateBox = {36, 8, 71, 10};  // the year, the month and the week
constexpr BoxI kMoneyBox = {40, 23, 100, 15};

void DrawMoney(Graphics& g, const Panel& bar) {
  bar.Image(RESCOM_IMG::ICON_MONEY, WidthOf(RESCOM_IMG::RANK) + 3, 21);
  DrawAmount(g, bar, kMoneyBox);
}

constexpr int kTagCoinWidth = 20;
constexpr int kTagInset = 3;
constexpr int kTagHeartX = 2;  // the heart in the coin's place
constexpr int kTagHeartY = 3;

// Leaves the coin's width free on the left and the inset on the other sides: a tag of 100 by 20
// gives a box of 74 by 14 at (20, 3).
BoxI TagAmountBox(const Area& tag) {
  return {kTagCoinWidth, kTagInset, tag.w - kTagCoinWidth - 2 * kTagInset, tag.h - 2 * kTagInset};
}

// The money alone, or the hearts, at the top left, while a window that shows prices in them needs
// the rest of the room.
void DrawMoneyTag(Graphics& g, const Area& tag, ui::Purse purse) {
  const Panel panel(g, tag.x, tag.y);
  panel.Image(RESCOM_IMG::MONEY_TAG);
  if (purse == ui::Purse::Hearts) {
    panel.Frame(RESCOM_SEB::ICON_PITOGRAPH, ICON_HEART, kTagHeartX, kTagHeartY, /*layer=*/0);
    DrawHearts(g, panel, TagAmountBox(tag));
  } else {
    panel.Image(RESCOM_IMG::ICON_MONEY, 0, -1);
    DrawAmount(g, panel, TagAmountBox(tag));
  }
}

Area OnView(const BoxI& box, int x, int y) { return {x + box.x, y + box.y, box.width, box.height}; }

void DrawPurse(const Panel& purse, int icon, int iconX, int amount) {
  purse.Image(RESCOM_IMG::HEART_FRAME);
  purse.Frame(RESCOM_SEB::ICON_PITOGRAPH, icon, iconX, 4, /*layer=*/0);
  purse.Line(FormTexts::Comma(amount), WidthOf(RESCOM_IMG::HEART_FRAME) - 5, 5, kWhite,
             Graphics::ANCHOR_RIGHT);
}

// The touch region is added along with the picture and takes its size, so the button can be
// pressed just where it is drawn. StoreTouch opens the matching screen by the region's key.
void DrawIconButton(Graphics& g, const ImagePtr& icon, Key::STATE region, int x) {
  g.DrawImage(icon, x, kStatusSecondRowY);
  GameView::AddTouch(g, region, x, kStatusSecondRowY, Deref(icon).GetWidth(), icon->GetHeight());
}

// What the frame shows: the rank, date, weather, money, fever gauge and purses. The rim of the
// plate beyond the gauge may lie under a window.
Area ReadingsBox(int left) {
  constexpr int kReadingsWidth = 150;
  return {left, 0, kReadingsWidth, StatusRowsBottom()};
}

bool IsVipExpected() {
  const VipData* vip = Data::vipData().Find(Store().now_vipChallengeId);
  return vip && vip->isFound() && vip->reAppear_time == -1;
}

void DrawSecondRow(Graphics& g, int left) {
  const int purseWidth = WidthOf(RESCOM_IMG::HEART_FRAME);
  DrawPurse(Panel(g, left + 4, kStatusSecondRowY), ICON_HEART, -3, App().GetHeart());
  DrawPurse(Panel(g, left + purseWidth + 9, kStatusSecondRowY), ICON_DPOINT, -5, App().GetDPoint());

  // Both icons are placed from the purses' end, so the VIP's keeps its spot whether or not a
  // rival's stands before it.
  const int end = left + 2 * purseWidth;
  if (Rival::GetInstance().ChExistNow()) {
    DrawIconButton(g, Res::GetImage(RESCOM_IMG::ICON_RIVAL01), Key::STATE::RIVAL, end + 18);
  }
  if (IsVipExpected()) {
    DrawIconButton(g, Res::GetImage(RESCOM_IMG::ICON_VIP03), Key::STATE::VIP, end + 45);
  }
}

void DrawClimate(const Panel& bar) {
  bar.Frame(RESCOM_SEB::ICON_WEATHER, Store().now_weather, 119, 9);
  bar.Frame(RESCOM_SEB::ICON_BUSINESS, Store().GetBusinessLevel(), 131, 9);
}

void DrawPointsForDebug(Graphics& g) {
  const FontSize font(g, 8);
  g.SetColor(kWhite);
  g.DrawStringBold(String::ValueOf(PlayerData::depart_popularPoint) + "/" + Store().GetFeverPoint(),
                   ViewWidth() - 50, 21, kBlack);
}

}  // namespace

// Uses the boxes that the texts are drawn in, with the same inset, so a change to a box moves
// both.
std::vector<Area> StatusBarTop::DateAndMoney() {
  switch (ui::WindowPlacement::Shown()) {
    case ui::StatusFrameLook::Whole:
      return {OnView(kDateBox, LeftInset(), 0), OnView(kMoneyBox, LeftInset(), 0)};
    case ui::StatusFrameLook::MoneyTag: {
      const Area tag = ui::WindowPlacement::MoneyTag();
      return {OnView(TagAmountBox(tag), tag.x, tag.y)};
    }
    default:
      return {};
  }
}

StatusBarTop::~StatusBarTop() { ui::WindowPlacement::WithdrawStatusFrame(); }

void StatusBarTop::Draw(Graphics& g, bool storeOnTop) {
  const int left = LeftInset();
  // The offer is made on each draw, even when nothing gets drawn after it, since its answer is
  // what picks the look.
  const ui::StatusFrameLook look = ui::WindowPlacement::OfferStatusFrame(ReadingsBox(left));
  if (look == ui::StatusFrameLook::MoneyTag) {
    DrawMoneyTag(g, ui::WindowPlacement::MoneyTag(), ui::WindowPlacement::TaggedPurse());
  }
  if (look != ui::StatusFrameLook::Whole) return;

  const Panel bar(g, left, 0);
  const FontSize font(g, kPlainFont);
  const bool fever = Store().flg_fever != 0;

  // The effects come first, so that the frame and its readings lie over them.
  effects_.Draw(g);
  bar.Image(RESCOM_IMG::STATUS_FRAME);
  DrawRank(bar);
  DrawSecondRow(g, left);
  DrawDate(bar);
  DrawMoney(g, bar);
  DrawClimate(bar);
  // Comes before the added points, because it sets the position that they rise from.
  if (!fever) DrawPointGauge(g, left);
  if (Store().flg_showAddPoint && storeOnTop) DrawAddedPoints(g);
  if (fever && SelectForm::isShowAllIconState()) DrawDurationGauge(g);
  if (SelectForm::DrawDebug()) DrawPointsForDebug(g);
}

// The image holds the full gauge left of the empty one.
void StatusBarTop::DrawPointGauge(Graphics& g, int left) {
  feverPos_ = {left + WidthOf(RESCOM_IMG::STATUS_FRAME) - 55, kGaugeY};
  // The fill is measured from the gauge's bottom. Half the points needed give a fill of 14, so the
  // full picture is drawn from row 18 of 32 down; even a full gauge leaves the top 4 rows empty.
  const int fill = Util::RateConvert(PlayerData::depart_popularPoint, 0, Store().GetFeverPoint(), 0,
                                     FEVER_BAR_HEIGHT, true);
  const int top = FEVER_GAUGE_HEIGHT - fill;
  const Panel gauge(g, feverPos_.x, feverPos_.y);
  gauge.ImagePart(RESGAUGE_IMG::GAUGE_FEVER,
                  {FEVER_GAUGE_WIDTH, 0, FEVER_GAUGE_WIDTH, FEVER_GAUGE_HEIGHT});
  gauge.ImagePart(RESGAUGE_IMG::GAUGE_FEVER, {0, top, FEVER_GAUGE_WIDTH, fill}, 0, top);
}

// The star rises as the frames go by, counting this one.
void StatusBarTop::DrawAddedPoints(Graphics& g) const {
  constexpr int kRiseFrames = 10;
  constexpr int kRise = 14;
  const int age = addPoint_cnt + 1;
  const int rise = Util::RateConvert(age, 0, kRiseFrames, 0, kRise, true);
  // Starts centred on the gauge and moves up: a star 12 high begins at (32 - 12) / 2 = 10 and,
  // after the full rise of 14, stands at -4, above the gauge's top.
  const int top = (FEVER_GAUGE_HEIGHT - HeightOf(RESCOM_IMG::FEVER_STAR)) / 2 - rise;
  const Panel popup(g, feverPos_.x, feverPos_.y + top);
  popup.Image(RESCOM_IMG::FEVER_STAR, (FEVER_GAUGE_WIDTH - WidthOf(RESCOM_IMG::FEVER_STAR)) / 2, 0);
  popup.SignedNumber(Store().fever_addPoint, 8, 0);
}

void StatusBarTop::CountShownPoints() {
  PlayerData& store = Store();
  if (!store.flg_showAddPoint) return;
  ++addPoint_cnt;
  // Draws show the ages 1 to 20, one more than the counter. After the twentieth the counter
  // reaches 20 here and goes back to zero, so that the next points start their rise from the
  // bottom.
  if (addPoint_cnt < FEVER_ADDPOINT_ENDANIME) return;
  addPoint_cnt = 0;
  store.HideAddedFeverPoints();
}

// Half of the image: it holds the empty gauge left of the full one.
std::optional<BoxI> StatusBarTop::FeverDurationBox() {
  constexpr int kFromTheRight = 5;
  // No box outside a fever or while the icons are hidden, so a caller has to check before using
  // it.
  if (Store().flg_fever == 0 || !SelectForm::isShowAllIconState()) return std::nullopt;
  const int width = WidthOf(kDurationGauge) / 2;
  return BoxI{ViewWidth() - width - kFromTheRight, kGaugeY, width, HeightOf(kDurationGauge)};
}

void StatusBarTop::DrawDurationGauge(Graphics& g) {
  // Draw calls this under the same two conditions that FeverDurationBox tests, so there is a box.
  // A condition added to one must be added to the other.
  const BoxI box = Deref(FeverDurationBox());
  // The range ends at FEVER_TIME - 1, so the last count of the fever shows an empty gauge. With a
  // box 60 wide, half the time gone gives 30 used, and the left 30 pixels of the full half are
  // drawn over the empty one: the bar shrinks from the right.
  const int used =
      Util::RateConvert(PlayerData::fever_cnt, 0, PlayerData::FEVER_TIME - 1, 0, box.width, true);
  feverPos_ = {box.x, box.y};
  const Panel gauge(g, box.x, box.y);
  gauge.ImagePart(kDurationGauge, {0, 0, box.width, box.height});
  gauge.ImagePart(kDurationGauge, {box.width, 0, box.width - used, box.height});
}

}  // namespace game
