/*
 * Finds a setting by its touch value and fills in first values, both by scanning the setting
 * table.
 */
#include "game/screens/runtime/setting_table.h"

#include <algorithm>

#include "game/core/screen_bridge.h"

namespace game {

const SettingRow* FindSetting(int touchValue) {
  const auto found = std::ranges::find(kSettingTable, touchValue, &SettingRow::touchValue);
  return found == kSettingTable.end() ? nullptr : &*found;
}

void ScreenRuntime::PutSettingDefaults(Array<int>& systemInts) {
  for (const SettingRow& setting : kSettingTable) {
    // The slot of a game-save row counts in SAVEI, so writing it here would overwrite an unrelated
    // system value.
    if (setting.save == SettingSave::kSystem) systemInts[setting.slot] = setting.initial;
  }
}

}  // namespace game
