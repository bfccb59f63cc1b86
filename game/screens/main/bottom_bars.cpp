/*
 * Keeps two stacked bars at the foot of the main screen up to date and draws them. Update() first
 * settles what they say and whether they show, then places them, because the upper bar rests on
 * the lower one when that is visible. The state of SelectForm decides the words of the first bar,
 * and the second shows in BUILD alone. The price worked out for the second is kept in the screen,
 * where Draw() reads it again for a shop's details.
 */
#include "game/screens/main/bottom_bars.h"

#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace Painting;

constexpr int BAR_CLIP_SIZE = 170;
constexpr int kIndent = 5;
// How far the second bar sinks during the building step.
constexpr int kStepBarDrop = 35;
constexpr const char* kNoPrice = "--";

void SetCaption(SpriteExtend& bar, const String& text) { bar.SetText(text, kBarBlue, -60, 0, 115); }

// The Japanese text for one is "1 人", which English tells apart from the plural.
String VisitorCount(int visitors) {
  if (visitors == 1) return LT("1 人");
  return FormTexts::Comma(visitors) + LT(" 人");
}

String MonthSummary() {
  const PlayerData& store = Store();
  const int month = Calendar().GetMonth();
  const auto& totals =
      store.player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_BENEFIT][month];
  // A profit of exactly 0 counts as a gain and gets the blue "+". A loss turns red, and no sign is
  // added here.
  const int profit = totals[PlayerData::INCOME] - totals[PlayerData::EXPENSE];
  const String customers = VisitorCount(store.depart_month_numCostomer[month]);
  const String profitColor = profit >= 0 ? "  <co=0,123,248>+" : "  <co=255,0,0>";
  return LT("今月") + "  <co=0,0,0>" + customers + "</co> " + LT("利益") + profitColor +
         FormTexts::YEN(profit) + "</co>";
}

// Empty for a tenant that keeps no stock.
String StockText(const Tenant& origin) {
  const TenantData* shop = origin.tenantData.get();
  // A negative stock_[1] marks a model without stock. The pointer is tested first, since a tenant
  // may have no shop data.
  if (!shop || origin.Model().stock_[1] < 0) return "";
  // Both values travel in one string, parted by a tab: "3\t10" fills <0> with 3 and <1> with 10.
  return LT("在庫<0>/<1>", String::ValueOf(shop->stock) + "\t" + shop->GetStock_max());
}

String ParametersOf(const ChipModelData& model) {
  return LT("評判　<co=ffffff><0></co>", model.topic_[0]) + "  " +
         LT("品質　<co=ffffff><0></co>", model.quality_[0]) + "  " +
         LT("在庫　<co=ffffff><0></co>", model.stock_[0]);
}

// The month's report sums the month up itself, so the bar waits while the report reaches down
// over it, as it does in a short landscape view.
bool IsUnderReport(int barTop) {
  // The flag alone is not enough: it counts only in MAIN, so the bar is not held back in other
  // states.
  const bool reportShown = Store().flg_middleWindow && SelectForm::GetState() == MainState::MAIN;
  return reportShown && ReportPages::ReachesDownTo(barTop);
}

}  // namespace

BottomBars::BottomBars(SelectForm& screen)
    : screen_(screen),
      bottomBar_(Res::GetImage(RESGAME_IMG::WINDOW_03)),
      bottomBar2_(Res::GetImage(RESGAME_IMG::WINDOW_06)) {
  // Both stay hidden until the first Update(), as they have no words yet.
  bottomBar_.SetVisible(false);
  bottomBar2_.SetVisible(false);
  UpdateUIPosition();
}

void BottomBars::Update() {
  // The order matters: the second bar's image and visibility must be settled before
  // UpdateUIPosition() measures it. The test against the report uses the first bar's place from
  // the previous round.
  UpdateBottomBar();
  UpdateBottonBar2();
  UpdateUIPosition();
}

void BottomBars::UpdateUIPosition() {
  const MainState state = SelectForm::GetState();
  const Padding safe = SafeArea();
  const bool narrow = ViewWidth() <= AppData::VIEW_W;
  bottomBar_.SetWidth(narrow ? BAR_CLIP_SIZE : WidthOf(RESGAME_IMG::WINDOW_03));
  bottomBar2_.SetWidth(BAR_CLIP_SIZE);

  // In the menu the first bar is centred and then indented. A view of 240 with a bar of 170 gives
  // 120 - 85 = 35, and the indent makes it 40, plus the safe area.
  const int centring = state == MainState::MENU ? ViewWidth() / 2 - bottomBar_.GetWidth() / 2 : 0;
  const int x = safe.Left + centring + kIndent;
  const int foot = ViewHeight() - safe.Bottom;
  const int drop = state == MainState::BUILD && screen_.IsBuildingStep() ? kStepBarDrop : 0;
  bottomBar2_.SetPos({x, foot - bottomBar2_.GetHeight() + drop});
  // Read after the second bar has been moved, so the first follows its drop as well. With the
  // second hidden, the first stands on the foot of the safe area.
  const int base = bottomBar2_.IsVisible() ? bottomBar2_.GetY() : foot;
  bottomBar_.SetPos({x, base - bottomBar_.GetHeight()});
}

void BottomBars::UpdateBottomBar() {
  bottomBar_.SetVisible(!screen_.IsBuildingStep() && !IsUnderReport(bottomBar_.GetY()));
  // A state that is not listed, such as MENU, keeps the words last set.
  switch (SelectForm::GetState()) {
    case MainState::MAIN:
      return DescribeCursor();
    case MainState::BUILD:
      return PromptForPlace();
    case MainState::BUILD_ROUTE:
      return PromptForRoute();
    case MainState::DESTROY:
      return Say(LT("何を壊しますか。"));
    case MainState::MOVE:
      // Nothing in hand means that the thing to move is still to be picked; after that the
      // question is where it goes.
      return Say(
          LT(InHand().buildId == SelectForm::kNoModel ? "何を移動しますか" : "どこに移動しますか"));
    default:
      return;
  }
}

void BottomBars::Say(const String& text, const String& aside) {
  SetCaption(bottomBar_, text);
  // An empty aside hides the extra field, so the one from an earlier prompt does not linger.
  bottomBar_.SetShowExtend(!aside.IsEmpty());
  bottomBar_.SetTextExtend(aside);
}

void BottomBars::DescribeCursor() {
  const Address at = Cursor();
  // The lookup is made just for an address inside the store. Outside it, or where no tenant
  // stands, the month's summary takes over.
  const Tenant* origin = IsInStore(at) ? Building().getSelectedTenant(at.x, at.y) : nullptr;
  if (!origin) return Say(MonthSummary());
  Say("> " + AppData::GetFloorText(at.y) + " " + LT(origin->Model().name_), StockText(*origin));
}

// Where the hint for the shop in hand finds no room over the store, the bar at the foot, which
// lies over none of the cells, says where the hint puts the shop.
void BottomBars::PromptForPlace() {
  const std::optional<String> hinted = InfoBarController::GetInstance().PlaceWordsWithoutRoom();
  Say(hinted.value_or(LT("配置場所を選んでください。")));
}

void BottomBars::PromptForRoute() {
  // Until both the target and the start are set there is no stretch to price, so the prompt asks
  // for the start and gives no cost.
  if (!screen_.target_address || !screen_.buildRoadStart_) {
    return Say(LT("どこから<0>を設置しますか", screen_.BuildModel().name_));
  }
  Say(LT("どこまで設置しますか"), LT("費用 <0>", FormTexts::Comma(screen_.cost_buildRoad)));
}

// A shop's bar is taller, and has its details drawn over it in place of the captions.
void BottomBars::UpdateBottonBar2() {
  bottomBar2_.SetVisible(SelectForm::GetState() == MainState::BUILD);
  if (!bottomBar2_.IsVisible()) return;

  const ChipModelData& model = screen_.BuildModel();
  const bool onRoad = SelectForm::isNowSelectRoad();
  // The price depends on the cursor's floor, so it is worked out again on each update. Over a road
  // the old value stays in the screen, and kNoPrice is shown in its place.
  if (!onRoad) screen_.cost_buildTenant = Placement::GetTenantCost(model, Cursor().y);
  const bool isShop = model.type_ == Tenant::TYPE_TENANT;
  // The two images differ in height, which moves the first bar too.
  bottomBar2_.SetImage(Res::GetImage(isShop ? RESGAME_IMG::WINDOW_06 : RESGAME_IMG::WINDOW_03));
  bottomBar2_.SetShowExtend(!isShop);
  bottomBar2_.SetTextExtend(onRoad ? kNoPrice : FormTexts::YEN(screen_.cost_buildTenant));
  SetCaption(bottomBar2_, isShop ? "" : LT(model.name_));
}

void BottomBars::Draw(Graphics& g) {
  bottomBar_.Draw(g);
  bottomBar2_.Draw(g);
  // The state is checked again because the bar's visibility dates from the last Update(), and the
  // model is read only while building.
  const bool building = SelectForm::GetState() == MainState::BUILD && bottomBar2_.IsVisible();
  if (building && screen_.BuildModel().type_ == Tenant::TYPE_TENANT) DrawBottomBar2TenantInfo(g);
}

void BottomBars::DrawBottomBar2TenantInfo(Graphics& g) const {
  const ChipModelData& model = screen_.BuildModel();
  const bool onRoad = SelectForm::isNowSelectRoad();
  const Panel bar(g, bottomBar2_.GetX(), bottomBar2_.GetY());
  bar.Text(LT(model.name_), {3, 0, 60, 20}, kBarBlue, kLeft);
  bar.Text(onRoad ? kNoPrice : FormTexts::Comma(screen_.cost_buildTenant), {65, 0, 40, 20}, kWhite,
           kRight);
  // Begins at 105, where the price field of 65 + 40 ends. It is left out beside "--".
  if (!onRoad) bar.Text("G", {105, 0, 5, 20}, kBarBlue, kRight);
  bar.Frame(RESCOM_SEB::TENANT_TYPE_ICON, model.kind_, 125, 0);
  bar.Text(KindName(model.kind_), {144, 0, 28, 20}, kBarBlue, kLeft);
  bar.Text(ParametersOf(model), {3, 20, 165, 20}, kBarBlue, kLeft);
}

}  // namespace game
