/*
 * Shows all shops of the store in one table whose figures change with the page. The constructor
 * fills the rows and the counts; after that, turning a page only changes pageNum_, which the
 * callbacks read again for each row. FiguresOf chooses what a page shows, and icons cover what
 * text does not.
 */
#include "game/screens/tenants/sub_form_facility_list_sub.h"

#include <algorithm>

#include "game/building/tenant.h"
#include "game/screens/runtime/page_keys.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/form_editor.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kPreviousPage = Key::_8;
constexpr Key::ID kNextPage = Key::_9;

// The values are page numbers and also index kPageTitles, so both must keep the same order. The
// number of titles sets maxPage_.
enum PARAM_TYPE : int {
  LV_STOCK,
  LIKE_FLOOR,
  QUALITY_TOPIC,
  INCOME_UPKEEP,
  SERVICE_BONUS_NUM,
  MONTH_PROFIT,
  YEAR_PROFIT,
};
constexpr FixedArray kPageTitles{
    "LV / 在庫数", "相性",    "品質 と 評判", "価格 と 維持費", "サービス数  ボーナス数",
    "月間利益",    "年間利益"};

struct Figures {
  String first = "";
  String second = "";
  int secondColor = kFigureBlue;
};

Figures Pair(int first, int second) { return {String::ValueOf(first), String::ValueOf(second)}; }

// Both ends are included, so giving the same month twice sums just that month. Income of 500
// against costs of 800 gives -300 in red; a profit of 0 stays blue. The first figure is left
// empty.
Figures Profit(const TenantData& shop, int firstMonth, int lastMonth) {
  int profit = 0;
  for (int month = firstMonth; month <= lastMonth; ++month) {
    profit += shop.report_month_plus[PlayerData::THIS_YEAR][month] -
              shop.report_month_minus[PlayerData::THIS_YEAR][month];
  }
  return {.second = FormTexts::YEN(profit), .secondColor = profit < 0 ? kWarningRed : kFigureBlue};
}

// Works out both figures of a row although each column uses only one of them.
Figures FiguresOf(const TenantData& shop, int page) {
  switch (page) {
    case LV_STOCK:
      return Pair(shop.tenant_lv + 1, shop.GetStock_max());
    case QUALITY_TOPIC:
      return Pair(shop.GetQuality(), shop.GetTopic());
    case INCOME_UPKEEP:
      return {FormTexts::YEN(shop.GetIncome()), FormTexts::YEN(shop.GetUpkeep())};
    case SERVICE_BONUS_NUM: {
      // Counts the services that are switched on: two of them with a slot_Lv of 3 read 2/3.
      const int running = static_cast<int>(std::ranges::count(shop.service_onOff, true));
      return {String::ValueOf(running) + "/" + shop.slot_Lv, String::ValueOf(shop.bonus_num)};
    }
    case MONTH_PROFIT:
      return Profit(shop, Calendar().GetMonth(), Calendar().GetMonth());
    case YEAR_PROFIT:
      return Profit(shop, 0, CElapsedTime::MONTHS - 1);
    // LIKE_FLOOR ends here on purpose: its page has no text, only the compatibility icon.
    default:
      return {};
  }
}

}  // namespace

SubFormFacilityListSub::SubFormFacilityListSub() {
  maxPage_ = kPageTitles.Length();
  ListShops(kAnyModel);
  // Called before num_stair and num_escalator are read below.
  Store().CalNumDepartObj();
  counts_ = {{"店舗", String::ValueOf(Store().tenantData_v.Size())},
             {"階段", String::ValueOf(Store().num_stair)},
             {"ｴｽｶﾚｰﾀ", String::ValueOf(Store().num_escalator)}};
}

Layout SubFormFacilityListSub::Describe() {
  // Takes a pointer to a member of Figures, so one lambda serves the two texts and the colour. The
  // page is read at each call, so the widgets need no rebuilding when it changes.
  const auto figure = [this](auto member) {
    return [this, member](int row) { return FiguresOf(ShopAt(row), pageNum_).*member; };
  };
  const auto compatFrame = [this](int row) { return CompatFrameOf(*ShopAt(row).parent); };
  // Asks by model, so all shops of a requested model carry the letter, on every page.
  const auto isRequested = [this](int row) {
    return QuestionnaireManager::GetInstance().isQuestCompatibility(
        ShopAt(row).parent->chip_tenantId);
  };
  // The page is tested first, so ChSlotRelease is asked only on the services page.
  const auto hasEarnedSlot = [this](int row) {
    return pageNum_ == SERVICE_BONUS_NUM && ShopAt(row).ChSlotRelease();
  };

  Widget table = Table(
      [this] { return LT("施設一覧") + " " + (pageNum_ + 1) + " / " + maxPage_; },
      [this] { return kPageTitles[pageNum_]; },
      {
          TextBox(Center(36, 0, 35, 11), figure(&Figures::first),
                  {.font = 11, .color = kFigureBlue, .anchor = Anchor::Right}),
          TextBox(Right(-4, 0, 70, 11), figure(&Figures::second),
                  {.font = 11, .color = figure(&Figures::secondColor), .anchor = Anchor::Right}),
          Animation(Center(64, 0, 60, 15), RESCOM_SEB::ICON_COMPAT, {.frame = compatFrame})
              .If([this] { return pageNum_ == LIKE_FLOOR; }),
          Picture(Center(11, 0, 20, 20), RESCHARA_IMG::CL_LETTER, {11, 50, 20, 20}).If(isRequested),
          Picture(TopLeft(161, 3, 12, 12), RESCOM_IMG::ICON_SERVICE).If(hasEarnedSlot),
      });
  table.Add(PageArrows(kPreviousPage, kNextPage,
                       {.image = RESFORMEDITOR_IMG::ARW_BASE, .spread = 70, .y = 14}));
  return {.widgets = {table}};
}

// Unlike the arrows, the keys also go back to the top of the list.
bool SubFormFacilityListSub::OnTouch(Key::ID key) {
  if (TurnPageByDirection(*this, key)) {
    // The new page starts with the first row selected and in view.
    GetList().SetSelectId(0);
    GetList().GotoScrollStart();
  }
  return false;
}

void SubFormFacilityListSub::OnFinish() {
  // The menu is pushed only when the player went back, not however else the screen closes.
  if (IsSelectBack()) Push(Screens::InfoMenu(true));
}

FormPtr Screens::FacilityList() { return std::make_shared<SubFormFacilityListSub>(); }

}  // namespace game
