// An area's columns, its saved progress and its level. Arrivals are in area_data_arrivals.cpp.

#include "game/core/data/area_data.h"

#include <tuple>

#include "framework/base/log.h"
#include "game/core/data/event_data.h"
#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"
#include "game/core/util.h"
#include "game/store/player_data.h"
#include "game/store/script_event.h"

namespace game {

void AreaData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, base_appearRate_, levelUpRate, explain_, flag_);
}

// A tuple of references to this area's own fields, shared by saving, loading and resetting. Its
// order is the order in the save, so moving or inserting a field changes how existing saves are
// read.
auto AreaData::SavedFields() {
  return std::tie(apart_img_id, task_lv, task_index, task_state, task_restCnt, appear_cnt,
                  appear_rate, step_rain, step_business, area_lv, area_gauge_value,
                  vehicle_slot_addressX, vehicle_slot_addressY, requiredXP, num_customer,
                  num_regular, appearRate_eva_departTopic, appearRate_eva_business,
                  appearRate_eva_popular, appearRate_eva, appearRate_weatherMulti);
}

void AreaData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  std::apply([&](const auto&... fields) { WriteProgress(stream, fields...); }, SavedFields());
}

void AreaData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  std::apply([&](auto&... fields) { ReadProgress(stream, fields...); }, SavedFields());
}

void AreaData::ResetProgress() {
  BaseData::ResetProgress();
  AreaData fresh;
  // Assigning through the references copies each default value into this area; columns are not in
  // the tuple and keep what was read.
  SavedFields() = fresh.SavedFields();
}

void AreaData::NewGame() {
  // A head start brings the first customers soon, and not from all areas at once.
  constexpr int kHeadStart = 230;
  constexpr int kHeadStartPerArea = 30;
  // Area 0 starts at 230 ticks and area 3 at 320, so higher ids reach their first attempt sooner
  // at equal intervals.
  appear_cnt = kHeadStart + id_ * kHeadStartPerArea;
  SetAppearRate();
  vehicle_slot_addressX.Fill(AREA_SLOT_NONE);
  vehicle_slot_addressY.Fill(AREA_SLOT_NONE);
}

int AreaData::XPForNextLevel() const {
  return Util::RateConvert(area_lv, 0, MAX_AREA_LV, levelUpRate[0], levelUpRate[1], true);
}

void AreaData::AddAreaXP() {
  if (area_lv >= MAX_AREA_LV) return;
  // Recomputed at each call because the requirement depends on area_lv.
  requiredXP = XPForNextLevel();
  ++area_gauge_value;
  Log::Info(name_ + " LV " + area_lv + " XP : " + area_gauge_value + "/" + requiredXP);
  if (area_gauge_value < requiredXP) return;

  Log::Info("地域レベルアップ！！");
  ++area_lv;
  // The gauge counts points within the current level only.
  area_gauge_value = 0;
  int& shownOnce = PlayerData::GetInstance().flg_eventAct3;
  // The level is tested first, so FirstTime is not asked about the flag on lower level-ups.
  if (area_lv == MAX_AREA_LV &&
      FirstTime(shownOnce, PlayerData::EVENT_ACT3_INIT_EVENT_AREA_MAX_LV)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_AREA_LV_MAX);
  }
}

}  // namespace game
