/*
 * Lists the built shops of the one model that a questionnaire names, with level, topic and quality
 * in each row. The constructor finds the model and fills the shops and counts once; Describe then
 * only adds three columns to the shared table.
 */
#include "game/screens/tenants/sub_form_compat_facility_list_sub.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

using namespace ui;

Widget Figure(int dx, Text value, int color) {
  return TextBox(Center(dx, 0, 30, 11), value,
                 {.font = 11, .color = color, .anchor = Anchor::Right});
}

}  // namespace

SubFormCompatFacilityListSub::SubFormCompatFacilityListSub(int questId) {
  const ChipModelData* model =
      Data::chipModelData().Find(Data::questionnaireData()[questId].tenantId_);
  // Without a model both shops_ and counts_ stay empty, so the table shows its text for no shops
  // and the bar has no counts.
  if (!model) return;
  ListShops(model->id_);
  // A model that has not been found counts as 0 owned, whatever GetTotalBuildable would give.
  const int owned = Store().chipModel_find[model->id_] ? AppData::GetTotalBuildable(model->id_) : 0;
  const bool isOnSale = Store().chipModel_store[model->id_];
  counts_ = {{"所持数:", String::ValueOf(owned)},
             {"設置数:", String::ValueOf(Store().GetTenantNum(model->id_))},
             {"ﾃﾅﾝﾄ商店:", isOnSale ? String::ValueOf(model->GetBuyableNum()) : "---"}};
}

Layout SubFormCompatFacilityListSub::Describe() {
  // The columns follow the order of the heading, and tenant_lv counts from 0, so a stored 2 is
  // shown as 3.
  const Widget table =
      Table("対象施設一覧", Filled("<0> / <1> /<2>", {"LV", "評判", "品質"}),
            {
                Figure(
                    23, [this](int row) { return ShopAt(row).tenant_lv + 1; }, kFigureBlue),
                Figure(
                    54, [this](int row) { return ShopAt(row).GetTopic(); }, kTextBlue),
                Figure(
                    85, [this](int row) { return ShopAt(row).GetQuality(); }, kTextBlue),
            });
  return {.widgets = {table}};
}

FormPtr Screens::CompatFacilityList(int questId) {
  return std::make_shared<SubFormCompatFacilityListSub>(questId);
}

}  // namespace game
