/*
 * Makes the rows of each tab once, when the menu is constructed, so prices, counts and marks are
 * those of that moment. Choosing a tab copies its rows into `rows_`, which the explanation line
 * and the selection handler then index. Tabs and models report through one selection callback and
 * are told apart by id: from CUSTOMKEY_CATEGORY up it is a tab, below that a row. A chosen row
 * ends in MainScreen::changeState, which gets the model's id when something is to be built.
 */
#include "game/screens/growth/sub_form_build_window_sub.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/data/thumbnail_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/growth/build_catalogue.h"
#include "game/screens/runtime/scroll_list.h"
#include "game/store/placement.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/thumbnail.h"

namespace game {
namespace {

using Model = ChipModelData;

constexpr int kMoveCost = 50;

// A stair, escalator or elevator counts as new until the store has one of its type. A vehicle
// works the other way round: it keeps the mark for as long as another one can be built.
bool IsNewRoute(const Model& model) {
  switch (model.type_) {
    case Model::TYPE_STAIR:
      return Store().num_stair == 0;
    case Model::TYPE_ESCALATOR:
      return Store().num_escalator == 0;
    case Model::TYPE_ELEVATOR:
      return Store().num_elevator == 0;
    case Model::TYPE_VEHICLE:
      return AppData::GetTotalBuildable(model.id_) > 0;
    default:
      return false;
  }
}

// Outside the route tab a model is new while FLAG2_IN_DEPART is not set, and vehicles are left
// out.
bool IsNew(const Model& model, int category) {
  if (category == Model::CATEGORY_VEHICLE_ROUTE) return IsNewRoute(model);
  return model.type_ != Model::TYPE_VEHICLE && (model.flag2_ & Model::FLAG2_IN_DEPART) == 0;
}

// A shop's figures at its first level.
String Statistics(const Model& model) {
  const auto figure = [](const char* name, const Array<int>& curve) {
    return FormTexts::LT(name) + ": " + curve[0];
  };
  return figure("品質", model.quality_) + " " + figure("評判", model.topic_) + " " +
         figure("維持費", model.upkeep_) + " " + figure("在庫", model.stock_);
}

// Below one tenant on offer the merchant is shown as resting; with 3 the text reads "導入可: 3", the
// number in its own colour. The constructor keeps the result, so it isn't counted again while the
// menu is open.
String MerchantStatus() {
  const int onOffer = Store().GetBuyableMerchantTenant();
  if (onOffer < 1) return FormTexts::LT("休憩中");
  return FormTexts::LT("導入可") + ": <co=00a8f3>" + onOffer + "</co>";
}

// What the model costs where the store can take it now: a floor up costs more, and the list shows
// its price as "from". With no spot free, what the cheapest floor would ask.
int PriceFrom(const Model& model) {
  return Placement::LowestCostOnOffer(model).value_or(model.build_cost_);
}

}  // namespace

auto SubFormBuildWindowSub::Row::OfModel(const Model& model, int category) -> Row {
  const int price = PriceFrom(model);
  // The row keeps a pointer to the model, so the model must outlive the menu. The size starts from
  // an empty String because an integer added to a bare literal would move a pointer instead of
  // joining text. `shopKind` stays -1 for whatever isn't a tenant, and DrawBefore takes that to
  // mean there are no statistics to show.
  return {.model = &model,
          .imageId = Data::thumbnailData()[model.iconId_].img_,
          .name = model.name_,
          .explain = model.explain_,
          .size = String("") + model.size_yoko_ + " X " + model.size_tate_,
          .cost = price,
          .isAffordable = App().CheckMoney(price),
          .buildableNum = AppData::GetTotalBuildable(model.id_),
          .shopKind = model.type_ == Model::TYPE_TENANT ? model.kind_ : -1,
          .showNewMark = IsNew(model, category)};
}

auto SubFormBuildWindowSub::Tab::OfCategory(int category) -> Tab {
  Tab tab;
  tab.caption = Define::BUILD_CATEGORY[category];
  if (category == Model::CATEGORY_VEHICLE_ROUTE) {
    // The order is fixed: OnSelectedScrollList compares the row number with DESTROY (0), and
    // models follow from row 2.
    tab.rows = {
        {.imageId = RESTHUMBNAIL_IMG::ICON_DESTROY, .name = "撤去", .explain = "撤去します。"},
        {.imageId = RESTHUMBNAIL_IMG::ICON_MOVE,
         .name = "配置替え",
         .explain = "配置替えします。",
         .cost = kMoveCost,
         .isAffordable = App().CheckMoney(kMoveCost)},
    };
  }
  for (const Model* model : ListBuildableModels(category)) {
    tab.rows.push_back(Row::OfModel(*model, category));
    tab.showNewMark |= tab.rows.back().showNewMark;
    // Counts models alone. With none to build, the route tab still has two rows but a total of 0,
    // so `showNoBuildable` is set there too.
    ++tab.total;
  }
  return tab;
}

SubFormBuildWindowSub::SubFormBuildWindowSub()
    : showMerchant(Store().menu_find[MenuData::ID_MERCHANT]), merchantText(MerchantStatus()) {
  // Must come before the tabs are made: their rows read the store's counts as they are filled in.
  Store().CalNumDepartObj();
  for (int category = 0; category < Define::BUILD_CATEGORY.Length(); ++category) {
    tabs_.push_back(Tab::OfCategory(category));
  }
}

bool SubFormBuildWindowSub::Init() {
  SubFormEx::Init();
  setSelectCategory(0);
  // setSelectCategory touches the model list only, so the tab list has to be told separately which
  // tab is current.
  GetList(kTabList).SetSelectId(0);
  return true;
}

// The index is checked before anything changes. The rows are copied, so `tabs_` stays whole for
// the next switch. The model list is reset because its old selection belonged to another tab's
// rows.
void SubFormBuildWindowSub::setSelectCategory(int category) {
  CheckIndex(category, tabs_.size());
  currentCategory = category;
  rows_ = tabs_[category].rows;
  showNoBuildable = tabs_[category].total == 0;
  explain = " ";
  GetList(kModelList).Reset();
  // An empty tab gets no selection. DrawBefore then returns early, and the explanation stays at
  // the blank set above.
  if (!rows_.empty()) GetList(kModelList).SetSelectId(0);
}

void SubFormBuildWindowSub::OnUpdate() {
  // Runs at every update; FirstTimeShown decides whether the talk is really pushed.
  TalkOnce(PlayerData::EVENT_ACT_INIT_BUILD_MENU, TalkData::TALK_MSG_ID_INIT_BUILD);
  if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    showMerchant = false;
    Pop();
  } else if (AppData::IsPushSoftLabel(SoftLabel::MERCHANT)) {
    OpenShop();
  }
}

void SubFormBuildWindowSub::DrawBefore(Graphics& /*g*/) {
  const int selected = GetList(kModelList).GetSelectId();
  chosenRow_ = selected;
  // The list may have no valid selection, so the range is tested before `rows_` is indexed.
  // std::ssize is signed, which keeps a negative id from turning into a huge number in the
  // comparison.
  if (selected < 0 || selected >= std::ssize(rows_)) return;
  const Row& row = rows_[selected];
  // A `shopKind` of 0 or more comes only from OfModel, so `row.model` isn't null where the
  // statistics are read.
  explain = showStat && row.shopKind >= 0 ? Statistics(*row.model) : row.explain;
}

bool SubFormBuildWindowSub::OnClick(Key::ID key) {
  if (key == kOpenShop) {
    OpenShop();
    return false;
  }
  // The toggle still goes on to the base class, unlike the shop key, which ends here.
  if (key == kToggleStatistics) showStat = !showStat;
  return SubFormEx::OnClick(key);
}

void SubFormBuildWindowSub::OpenShop() {
  // Both the button and the soft key lead here; once the form is finished, a second request must
  // not pop and push again.
  if (IsFinished()) return;
  Pop();
  Push(Screens::MerchantShop());
}

// The choice of a row takes it in hand at once.
bool SubFormBuildWindowSub::OnSelectedScrollList(int id) {
  // Any new choice, of a tab or a row, goes back to the plain explanation.
  showStat = false;
  // An id of 1002 is the third tab, 1002 - 1000 = 2.
  if (id >= CUSTOMKEY_CATEGORY) {
    setSelectCategory(id - CUSTOMKEY_CATEGORY);
    return false;
  }
  if (id < 0 || id >= std::ssize(rows_)) return false;

  const Row& row = rows_[id];
  if (!row.model) {
    MainScreen::changeState(id == DESTROY ? MainState::DESTROY : MainState::MOVE);
    return true;
  }
  // Comes before the count is tested, so a first choice is explained even if the building is then
  // refused.
  ExplainFirstChoice(*row.model);
  return StartBuilding(row);
}

// The price is tested when the model is placed, not here.
bool SubFormBuildWindowSub::StartBuilding(const Row& row) {
  // A model drawn as a route skips the count altogether. For others only an exact 0 refuses;
  // kUnlimited is -1 and passes.
  const bool isDrawnAsRoute =
      currentCategory == Model::CATEGORY_VEHICLE_ROUTE && row.model->Check(Model::FLAG_CONTINUE);
  if (!isDrawnAsRoute && row.buildableNum == 0) {
    ScriptEvent::ExecEvent(EventData::EVENT_NOT_ENOUGH_TENANT_NUM);
    return false;
  }
  MainScreen::changeState(isDrawnAsRoute ? MainState::BUILD_ROUTE : MainState::BUILD,
                          row.model->id_);
  return true;
}

void SubFormBuildWindowSub::ExplainFirstChoice(const Model& model) {
  // The facility kind is tested first, so a model that fits both cases gets this talk alone.
  if (model.kind_ == Model::KIND_FACILITY) {
    TalkOnce(PlayerData::EVENT_ACT_INIT_BUILDEQUIP, TalkData::TALK_MSG_ID_INIT_BUILDEQUIP);
  } else if (model.type_ == Model::TYPE_STAIR || model.type_ == Model::TYPE_ESCALATOR) {
    TalkOnce(PlayerData::EVENT_ACT_INIT_BUILDSTEP, TalkData::TALK_MSG_ID_INIT_BUILDSTEP);
  }
}

void SubFormBuildWindowSub::TalkOnce(int eventBit, int talkId) {
  if (Store().FirstTimeShown(ShownOnce::EVENT_ACT, eventBit)) Push(Screens::Talk(talkId));
}

FormPtr Screens::BuildMenu() { return std::make_shared<SubFormBuildWindowSub>(); }

}  // namespace game
