/*
 * Lists the vehicle stops on the tenant map with the area that each serves, and opens the area
 * window for the one whose button is pressed. The constructor gathers the stops once into
 * vehicle_v, and SetupVehicleList copies what is shown of them into rows_ in the same order, so
 * one index fits both. OnTouchCustom turns a button's key into that index and rebuilds the rows
 * after the area window closes. With no stop on the map, a notice takes the place of the list.
 */
#include "game/screens/guests/sub_form_vehicle_setting_sub.h"

#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/data/area_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/thumbnail_data.h"
#include "game/screens/guests/sub_form_vehicle_area_sub.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/form_editor.h"
#include "res/game.h"
#include "res/select.h"
#include "res/thumbnail.h"

namespace game {
namespace {

using namespace ui;

constexpr int kUnsetRed = Rgb(255, 0, 0);
constexpr int kAreaBlue = Rgb(0, 138, 255);
constexpr int kCountBlue = Rgb(0, 141, 192);
constexpr int kRuleGrey = Rgb(112, 112, 112);

Widget RowText(Place place, Text text, Binding<int> color, int anchor = Anchor::Left) {
  return TextBox(place, text, {.font = 10, .color = color, .anchor = anchor});
}

Widget NoVehicleNotice() {
  Widget bubble = Picture(TopLeft(16, 15, 180, 35), RESGAME_IMG::QUESTIONNAIRE_BALOON);
  bubble.Add(TextBox(TopLeft(16, 4, 156, 23), "まだ乗り物が\n建築されていないようです･･･。",
                     {.font = 10, .anchor = Anchor::Left, .lineSpace = 1}));
  Widget notice = Group(TopLeft(7, 45, 220, 200)).Clip();
  return notice.With({
      Picture(TopLeft(-14, 95, 240, 45), RESSELECT_IMG::MOUNTAIN_WINTER).Alpha(114),
      bubble,
      Emoji(172, 47, EmojiId::Worried),
      Picture(TopLeft(167, 88, 12, 12), RESCOM_IMG::ICON_SWEAT),
      Picture(TopLeft(58, 101, 100, 40), RESCOM_IMG::BUS, {0, 0, 100, kFull}),
  });
}

// Picks one cell for each stop, the one that carries the model id. The null test must come first
// because the type is read through chip_tenant, and the id test keeps ID_BUILDING_NONE from
// becoming an index in Row::Of.
bool IsOriginOfStop(const Tenant& cell) {
  return cell.chip_tenant && cell.chip_tenant->type_ == Tenant::TYPE_VEHICLE &&
         cell.chip_tenantId != ChipModelData::ID_BUILDING_NONE;
}

}  // namespace

Layout SubFormVehicleSettingSub::Describe() {
  Widget change = Animation(Right(0, 0, 50, 24), RESGAME_SEB::BUTTON_S);
  change.Button(CUSTOM_KEY_ID::CHANGE).Add(TextBox(Center(0, -2, 40, 12), "変更"));

  Widget row = Box(TopLeft(1, 0, 211, 34), {kWhite});
  // The thumbnail is drawn at half size, 120 by 64 becoming 60 by 32, to fit a row 34 high.
  row.With({
      Box(Bottom(1, 1, 208, 1), {kRuleGrey}),
      Animation(Left(0, 0, 120, 64), RESTHUMBNAIL_SEB::THUMBNAIL,
                {.image = Column(&rows_, &Row::imageId)})
          .Scale(50),
      RowText(Center(5, -7, 90, 12), Column(&rows_, &Row::vehicleName), kBlack),
      RowText(Center(-7, 9, 65, 12), Column(&rows_, &Row::areaName),
              Column(&rows_, &Row::areaColor)),
      RowText(Center(40, 9, 25, 12), Filled("<0>人", {Column(&rows_, &Row::totalCustomer)}),
              kCountBlue, Anchor::Right),
      change,
  });
  // Four rows of 35 fill the height of 140. The rows themselves take no focus, as only the button
  // in each one acts.
  Widget list = List(TopLeft(1, 1, 212, 140), {.count = CountOf(&rows_),
                                               .cellW = 212,
                                               .cellH = 35,
                                               .rows = 4,
                                               .selectFrame = false,
                                               .focusable = false});
  list.If(Not(&showNoVehicle_)).Add(row);

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "乗り物の設定");
  // A wide view is only as high as the frame, and its soft keys would cover the hint below it.
  window.Landscape(0, 0);
  window.With({
      Headline("地域を選択", 132).Dx(8),
      Box(TopLeft(8, 43, 213, 142), {kWhite}).Add(list),
      HintBar("設定した地域からお客さんがきます", {.font = 10, .anchor = Anchor::Left}).Dy(-29),
      NoVehicleNotice().If(&showNoVehicle_),
  });
  return {.widgets = {window}};
}

SubFormVehicleSettingSub::SubFormVehicleSettingSub() {
  for (Tenant& cell : TenantMap::GetInstance().Cells()) {
    // The pointers lead to the map's own cells, not to copies, so a later SetupVehicleList sees an
    // area that was set in the meantime.
    if (IsOriginOfStop(cell)) vehicle_v.AddElement(&cell);
  }
  Log::Info(String("Total VEHICLE : ") + std::ssize(vehicle_v));
  showNoVehicle_ = vehicle_v.IsEmpty();
  Store().ClearNewMark(PlayerData::NEWMARK_VEHICLE);
  SetupVehicleList();
}

auto SubFormVehicleSettingSub::Row::Of(const Tenant& stop) -> Row {
  const ChipModelData& model = Data::chipModelData()[stop.chip_tenantId];
  // A null area means that the stop has none assigned; the row then shows 未設定 in red instead of a
  // name in blue.
  const AreaData* area = Data::areaData().Find(stop.vehicle_area);
  return {.imageId = Data::thumbnailData()[model.iconId_].img_,
          .vehicleName = model.name_,
          .areaName = area ? area->name_ : "未設定",
          .totalCustomer = Store().GetDiscoverCustomerNum(stop.vehicle_area),
          .areaColor = area ? kAreaBlue : kUnsetRed};
}

// Clears first, since it runs again after each visit to the area window and the rows would
// otherwise pile up.
void SubFormVehicleSettingSub::SetupVehicleList() {
  Log::Info("SETUPVEHICLELIST");
  rows_.clear();
  for (const Tenant* stop : vehicle_v) rows_.push_back(Row::Of(*stop));
}

bool SubFormVehicleSettingSub::OnTouchCustom(CUSTOM_KEY_ID key) {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // Button keys count up from CHANGE by row, so CHANGE + 2 gives 2, the third stop in vehicle_v.
  result_ = key - CUSTOM_KEY_ID::CHANGE;
  Log::Info(String("CUSTOM_KEY_ID ") + result_);
  // The rows hold copied names and counts, so they are stale once the area window has changed a
  // stop.
  Await(std::make_shared<SubFormVehicleAreaSub>(*vehicle_v[result_]), [this](int) {
    SetupVehicleList();
    GetList().Reset();
    keyFocus_.Clear();
  });
  return false;
}

FormPtr Screens::VehicleList() { return std::make_shared<SubFormVehicleSettingSub>(); }

}  // namespace game
