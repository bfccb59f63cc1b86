/*
 * Assigns one vehicle stop of the store to an area or takes it off again. The constructor copies
 * the areas into cards_ by id, so a row number in the grid is also an area id, which the veil, the
 * icons and the taps all rely on. A tap goes from OnSelectedScrollList to ChooseArea, which finds
 * a free slot and hands the stop to VehicleManager. The left soft key, polled in OnUpdate, removes
 * the assignment. Slots are read afresh at each draw, while the cards keep the values from when
 * the window opened.
 */
#include "game/screens/guests/sub_form_vehicle_area_sub.h"

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/building/tenant_map.h"
#include "game/core/data/area_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/event_data.h"
#include "game/core/screen_bridge.h"
#include "game/core/util.h"
#include "game/screens/runtime/seb_image.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/vehicles/vehicle_manager.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/form_editor.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

constexpr int kGridBlue = Rgb(0, 112, 192);
constexpr int kCaptionBlue = Rgb(0, 176, 240);
constexpr int kMaxBlue = Rgb(78, 155, 255);
constexpr int kDarkGrey = Rgb(32, 32, 32);
constexpr int kOwnSlotGreen = Rgb(107, 235, 97);

// Maps the building model of a stop to its kind of vehicle. A new kind of stop needs a row here:
// without one GetVehicleIconID gives VEHICLE_NONE, so FirstFreeSlot would take the slot that it
// holds for a free one.
constexpr struct {
  int model;
  int kind;
} kVehicleOfStop[] = {
    {ChipModelData::ID_BUILDING_BUS_TERMINAL, VehicleManager::VEHICLE_BUS},
    {ChipModelData::ID_BUILDING_STATION, VehicleManager::VEHICLE_TRAIN},
    {ChipModelData::ID_BUILDING_HELIPORT, VehicleManager::VEHICLE_HELI},
    {ChipModelData::ID_BUILDING_PORTAL, VehicleManager::VEHICLE_PORTAL},
    {ChipModelData::ID_BUILDING_CARPET_STATION, VehicleManager::VEHICLE_CARPET},
    {ChipModelData::ID_BUILDING_CABLE_CAR, VehicleManager::VEHICLE_CABLE},
    {ChipModelData::ID_BUILDING_UFO_STATION, VehicleManager::VEHICLE_UFO},
    {ChipModelData::ID_BUILDING_TIME_MACHINE, VehicleManager::VEHICLE_TIMEMACHINE},
    {ChipModelData::ID_BUILDING_SHIP, VehicleManager::VEHICLE_SHIP},
};

Widget GuideHint() {
  const String hint =
      OneOf({"地域レベルがMAXになるとVIPな方が来るかも", "来てほしいお客さんの地域を調べましょう",
             "乗物はその地域の人たちを乗せてきてくれます"});
  Widget bar = Picture(TopLeft(0, 191, 240, 20), RESGAME_IMG::WINDOW_03);
  return bar.With({
      Picture(TopLeft(-5, -11, 40, 30), RESCHARA_IMG::CL_GUIDE, {0, 40, 40, 30}),
      TextBox(Left(25, 0, 210, 10), hint, {.font = 10}),
  });
}

}  // namespace

Layout SubFormVehicleAreaSub::Describe() {
  const Condition belowTopLevel = Column(&cards_, &Card::showGauge);
  Widget face = Box(TopLeft(0, 1, 99, 44), {kWhite});
  face.With({
      TextBox(TopLeft(1, 1, 95, 12), Column(&cards_, &Card::areaName), {.anchor = Anchor::Left}),
      Box(Left(2, -8, 70, 1), {kDarkGrey}),
      TextBox(TopLeft(42, 16, 33, 12), "発見", {.color = kCaptionBlue, .anchor = Anchor::Left}),
      TextBox(TopLeft(75, 16, 23, 12), Filled("<0>人", {Column(&cards_, &Card::foundGuest)}),
              {.anchor = Anchor::Right}),
      TextBox(Left(1, 14, 25, 12), Filled("Lv.<0>", {Column(&cards_, &Card::areaLv)}),
              {.color = kCaptionBlue, .anchor = Anchor::Left}),
      Meter(Right(0, 14, 72, 12), RESGAUGE_IMG::GAUGE_AREA, Column(&cards_, &Card::areaGauge))
          .If(belowTopLevel),
      Hook(TopLeft(2, 16), this, &SubFormVehicleAreaSub::OnDrawVehicleIcon),
  });
  Widget veil = Box(kWhole, {kDarkGrey}).Alpha(128);
  // Matches the test in OnSelectedScrollList: a card with no discovered guest is darkened, and a
  // tap on it runs an event instead of choosing the area.
  veil.If([this](int row) { return cards_.at(row).foundGuest < 1; });
  Widget topLevel = Label(TopLeft(30, 31), "MAX", {.color = kMaxBlue, .anchor = Anchor::TopLeft});
  topLevel.If(Not(belowTopLevel));

  // Six cards fill the view exactly: two columns of 100 make 200 across, and three rows of 46 make
  // 138 down.
  Widget grid =
      List(TopLeft(13, 2, 200, 138),
           {.count = CountOf(&cards_), .cellW = 100, .cellH = 46, .columns = 2, .rows = 3});
  grid.Add(Box(kWhole, {kGridBlue}).With({face, veil, topLevel}));
  Widget panel = Box(TopLeft(8, 43, 223, 142), {kGridBlue, kWhite});
  panel.With({Box(TopLeft(12, 2, 200, 138), {kGridBlue}), grid});

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "乗物の地域設定");
  // A wide view is only as high as the frame, and its soft keys would cover the hint below it.
  window.Landscape(0, 0);
  window.With({Headline("地域を選んで下さい", 132).Dx(8), panel, GuideHint()});
  return {.leftKey = SoftLabel::SUSPEND, .widgets = {window}};
}

SubFormVehicleAreaSub::SubFormVehicleAreaSub(Tenant& origin)
    : tmp_tenant(&origin), openingPress_(OpeningPress::Latest()) {
  // Rows are added in id order with none left out; skipping an area would shift the ids by which
  // taps and icons are matched.
  for (int id = 0; id < Data::areaData().Length(); ++id)
    cards_.push_back(Card::Of(Data::areaData()[id]));
}

// Levels are stored from 0 and shown from 1, so an area_lv of 0 reads Lv.1. The gauge maps 0 to
// XPForNextLevel onto 0 to 1 and is hidden once area_lv reaches MAX_AREA_LV.
auto SubFormVehicleAreaSub::Card::Of(const AreaData& area) -> Card {
  return {.areaName = area.name_,
          .foundGuest = Store().GetDiscoverCustomerNum(area.id_),
          .areaLv = area.area_lv + 1,
          .areaGauge =
              Util::RateConvert(area.area_gauge_value, 0, area.XPForNextLevel(), 0.0f, 1.0f, true),
          .showGauge = area.area_lv < AreaData::MAX_AREA_LV};
}

// VehicleManager knows a stop by the address of its first body cell. tmp_tenant must be set, which
// the LayoutOnly constructor does not do.
Address SubFormVehicleAreaSub::Stop() const {
  return {tmp_tenant->body_x[0], tmp_tenant->body_y[0]};
}

void SubFormVehicleAreaSub::OnUpdate() {
  if (!IsOpenEffect() &&
      Store().FirstTimeShown(ShownOnce::EVENT_ACT3, PlayerData::EVENT_ACT3_INIT_VEHICLE_SETTING)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_VEHICLE_SETTING);
  }
  // The second tap of a double tap that opened the window was aimed at the stop on the store, not
  // at the soft key that may lie there; the rows take no tap while the window slides in.
  if (AppData::IsPushSoftLabel(SoftLabel::SUSPEND) && !openingPress_.IsRecent() &&
      tmp_tenant->vehicle_area != AreaData::AREA_ID_NONE) {
    Log::Info("SUSPEND ");
    VehicleManager::DeleteVehicleAreaData(Stop().x, Stop().y);
  }
}

// Ids outside cards_ are dropped before the lookup. The area that the stop already serves is left
// alone, since ChooseArea would look for another slot there or report that none is free.
bool SubFormVehicleAreaSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= std::ssize(cards_)) return false;
  if (cards_[id].foundGuest == 0) {
    Log::Info("no people from that area found yet");
    ScriptEvent::ExecEvent(EventData::EVENT_NO_CUSTOMER_AREA, cards_[id].areaName);
  } else if (id == tmp_tenant->vehicle_area) {
    Log::Info("Same area select, do nothing");
  } else {
    ChooseArea(id);
  }
  return false;
}

void SubFormVehicleAreaSub::ChooseArea(int areaId) {
  if (const std::optional<int> slot = FirstFreeSlot(areaId)) {
    VehicleManager::ServeArea(Stop(), areaId, *slot);
  } else {
    ScriptEvent::ExecEvent(EventData::EVENT_NO_AREA_SLOT);
  }
}

// Tries the slots from 0 up, so the lowest free one wins. An empty result means that the area is
// full, and ChooseArea then runs an event instead of assigning the stop.
std::optional<int> SubFormVehicleAreaSub::FirstFreeSlot(int areaId) {
  for (int slot = 0; slot < AreaData::MAX_VEHICLE; ++slot) {
    if (GetVehicleIconID(areaId, slot) == VehicleManager::VEHICLE_NONE) return slot;
  }
  return std::nullopt;
}

// VEHICLE_NONE covers more than an unused slot: an address that leads to a cell without a tenant,
// or to a building outside the table, gives it too, so a slot whose stop is gone counts as free.
int SubFormVehicleAreaSub::GetVehicleIconID(int areaID, int slot) {
  const Address stop = VehicleManager::StopServing(areaID, slot);
  if (!stop.InGrid()) return VehicleManager::VEHICLE_NONE;
  const Tenant& cell = TenantMap::GetInstance().At(stop);
  for (const auto& [model, kind] : kVehicleOfStop) {
    if (cell.chip_tenant && cell.chip_tenantId == model) return kind;
  }
  return VehicleManager::VEHICLE_NONE;
}

void SubFormVehicleAreaSub::OnDrawVehicleIcon(Graphics& g, int x, int y, int areaId) const {
  for (int slot = 0; slot < AreaData::MAX_VEHICLE; ++slot) {
    // Icons are 12 wide with a gap of 1, so slot 0 starts at x and slot 1 at x + 13.
    const int left = x + (ICON_WIDTH + 1) * slot;
    SebImage::Draw(App().resCom(), g, left, y, RESCOM_SEB::ICON_VEHICLE,
                   GetVehicleIconID(areaId, slot));
    // The slots of an area can belong to different stops; the green frame marks the one held by
    // the stop being set.
    if (VehicleManager::StopServing(areaId, slot) != Stop()) continue;
    g.SetColor(kOwnSlotGreen);
    g.DrawRect(left, y, ICON_WIDTH, ICON_WIDTH);
  }
}

FormPtr Screens::VehicleArea(Tenant& origin) {
  return std::make_shared<SubFormVehicleAreaSub>(origin);
}

}  // namespace game
