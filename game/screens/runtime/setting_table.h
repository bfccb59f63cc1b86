#pragma once

// The player's settings, one row each: where the value is kept, its range and first value, what
// the settings screen shows for it and what a change does. The settings screen's rows and step
// keys, the touch values of the settings and the defaults of a fresh system save all follow this
// table, so a new setting is one more row (docs/architecture.md, "Adding a setting").

#include <array>
#include <climits>

#include "game/core/save_slots.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/screen_settings.h"

namespace game {

// Where a setting's value is kept. A system-save setting belongs to the installation, a game-save
// one to each saved game.
enum class SettingSave { kSystem, kGame };

// How the settings screen shows a row: two named choices, of which the left is lit at 0 and the
// right otherwise; or a level stepped with its buttons and written after the row's name.
enum class SettingLook { kChoice, kLevel };

// What of the store's view goes stale when the setting changes, refreshed before it is written.
enum class SettingRefresh { kNothing, kBackdrop, kStoreView };

// Runs after the new value is stored; `previous` is the value it replaced.
using SettingEffect = void (*)(int previous, int value);

inline constexpr int kEverySdk = INT_MAX;
inline constexpr int kLoudestLevel = 5;  // of music and effects; 0 is silent

struct SettingRow {
  int touchValue = 0;  // the touch value type that reads and writes it
  SettingSave save = SettingSave::kSystem;
  int slot = 0;      // of SYSSAVEI, or of SAVEI for a game-save setting
  int initial = 0;   // in a fresh system save; a game-save setting starts as a new game sets it
  int valueMax = 1;  // the buttons step from 0 to this
  const char* name = "";
  const char* left = "";  // the captions of the two buttons
  const char* right = "";
  const char* help = "";  // the line under the list while the row is chosen
  SettingLook look = SettingLook::kChoice;
  SettingRefresh refresh = SettingRefresh::kNothing;
  int lastSdk = kEverySdk;  // from the next version on the system decides, and the row is hidden
  SettingEffect effect = nullptr;  // none: storing it is all a change does
};

// The rows that SubForm names (CONFIG_QUALITY and on) come first, in that order, which the settings
// screen checks; a new row goes at the end and needs no name.
inline constexpr std::array kSettingTable = {
    SettingRow{.touchValue = GameView::VALUE_QUALITY,
               .slot = SYSSAVEI::QUALITY,
               .name = "画面",
               .left = "描画優先",
               .right = "速度優先",
               .help = "速度優先にすると一部の演出や表示が削除されます",
               .refresh = SettingRefresh::kStoreView,
               .effect = ScreenSettings::ApplyQuality},
    SettingRow{.touchValue = GameView::VALUE_GAMESPEED,
               .save = SettingSave::kGame,
               .slot = SAVEI::GAME_SPEED,
               .name = "スピード",
               .left = "高速",
               .right = "普通",
               .help = "ゲームの動作速度を変更します<co=255,0,0>ｹﾞｰﾑをｸﾘｱすると変更できます"},
    SettingRow{.touchValue = GameView::VALUE_BGM_VOLUME,
               .slot = SYSSAVEI::BGM_LEVEL,
               .initial = kLoudestLevel,
               .valueMax = kLoudestLevel,
               .name = "BGM",
               .left = "<",
               .right = ">",
               .help = "ゲーム中のボリュームを設定します",
               .look = SettingLook::kLevel,
               .effect = ScreenSettings::ApplyMusicLevel},
    SettingRow{.touchValue = GameView::VALUE_SE_VOLUME,
               .slot = SYSSAVEI::SE_LEVEL,
               .initial = kLoudestLevel,
               .valueMax = kLoudestLevel,
               .name = "効果音",
               .left = "<",
               .right = ">",
               .help = "ゲーム中のボリュームを設定します",
               .look = SettingLook::kLevel,
               .effect = ScreenSettings::ApplyEffectLevel},
    SettingRow{.touchValue = GameView::VALUE_ORIENTATION,
               .slot = SYSSAVEI::SCREEN_ORIENTATION,
               .name = "回転",
               .left = "自動",
               .right = "固定",
               .help = "本体の向きに合わせて画面を回転するか設定します",
               .effect = ScreenSettings::ApplyOrientation},
    SettingRow{.touchValue = GameView::VALUE_ZOOM_OUT,
               .slot = SYSSAVEI::ZOOM_OUT,
               .name = "ズーム",
               .left = "ON",
               .right = "OFF",
               .help = "ズーム",
               .refresh = SettingRefresh::kBackdrop,
               .effect = ScreenSettings::ApplyZoomOut},
    SettingRow{.touchValue = GameView::VALUE_SCREEN,
               .slot = SYSSAVEI::SCREEN,
               .initial = 1,  // windowed
               .name = "ｽｸﾘｰﾝ",
               .left = "ﾌﾙ",
               .right = "ﾉｰﾏﾙ",
               .help = "ｽｸﾘｰﾝサイズを変更。",
               .lastSdk = 23,
               .effect = ScreenSettings::ApplyScreenMode},
};

inline constexpr int kSettingCount = static_cast<int>(kSettingTable.size());

// The row of a touch value type; none for a type that is no setting.
const SettingRow* FindSetting(int touchValue);

}  // namespace game
