#pragma once

#include "game/screens/runtime/setting_table.h"

namespace game {

// The settings screen's step buttons: a run of left keys and then a run of right keys, one key for
// each row of the setting table. The runs fit between GOTO_BUILDING and SERVICE_0 for seven rows;
// a longer table moves them into the free room after the contractor's keys.
inline constexpr int kSettingKeysRoom = 7;
inline constexpr int kSettingKeysHome = 8;
inline constexpr int kSettingKeysAway = 100;
inline constexpr int kSettingKeysFirst =
    kSettingCount <= kSettingKeysRoom ? kSettingKeysHome : kSettingKeysAway;

// Keys of the screens that are not on the key pad. A button in a list row sends its base plus the
// row: `MORE_INFO + 3`, and `key - MORE_INFO` gives the row back.
enum class CUSTOM_KEY_ID : int {
  MAIN_COMPANY_INFO,
  MAIN_ACTOR_INFO,
  OBSTACLE_LOCATION,
  OBSTACLE_TOWN,
  STUDIO_DIRECTOR,
  STUDIO_TEAM,
  STUDIO_MOVIE,
  GOTO_BUILDING,
  CONFIG_0_LEFT = kSettingKeysFirst,
  CONFIG_1_LEFT,
  CONFIG_2_LEFT,
  CONFIG_3_LEFT,
  CONFIG_4_LEFT,
  CONFIG_5_LEFT,
  CONFIG_6_LEFT,
  CONFIG_0_RIGHT = CONFIG_0_LEFT + kSettingCount,
  CONFIG_1_RIGHT,
  CONFIG_2_RIGHT,
  CONFIG_3_RIGHT,
  CONFIG_4_RIGHT,
  CONFIG_5_RIGHT,
  CONFIG_6_RIGHT,
  SERVICE_0 = 22,
  SERVICE_1,
  SERVICE_2,
  SERVICE_3,
  SERVICE_4,
  MERCHANT_BUY,
  CHANGE,
  GORRAX_PLUS = 30,
  GORRAX_MINUS = 40,
  MORE_INFO = 1000,
  HAND_OVER = 2000,
  COMPLETE_QUEST = 3000,
  MAX = 4000,  // none
};

static_assert(kSettingKeysFirst == kSettingKeysAway ||
                  static_cast<int>(CUSTOM_KEY_ID::CONFIG_0_RIGHT) + kSettingCount <=
                      static_cast<int>(CUSTOM_KEY_ID::SERVICE_0),
              "the settings' keys run into the service slots'");
static_assert(static_cast<int>(CUSTOM_KEY_ID::CONFIG_0_RIGHT) + kSettingCount <=
                  static_cast<int>(CUSTOM_KEY_ID::MORE_INFO),
              "the settings' keys run into the list rows' info buttons");

constexpr CUSTOM_KEY_ID operator+(CUSTOM_KEY_ID base, int row) {
  return static_cast<CUSTOM_KEY_ID>(static_cast<int>(base) + row);
}

constexpr int operator-(CUSTOM_KEY_ID key, CUSTOM_KEY_ID base) {
  return static_cast<int>(key) - static_cast<int>(base);
}

}  // namespace game
