/*
 * Reads and changes the player's settings by type, through the rows of the setting table. Set
 * finds the row, reads the old value, stores the new one in the game save or the system save, and
 * then runs the row's effect with both. The effects pass the value on to the sound player, the
 * canvas, the select form or the application. ApplySoundLevels and FollowDeviceOrientation instead
 * start from what the system save already holds.
 */
#include "game/screens/runtime/screen_settings.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/media/sound_player.h"
#include "framework/surface/surface_manager_base.h"
#include "game/core/app_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/setting_table.h"

namespace game::ScreenSettings {
namespace {

constexpr int kAutoOrientation = -1;
constexpr int kPortrait = 0;

constexpr int kExtraZoomOut = 20;  // percent

void RejectType(const char* operation, int type) {
  if (!Config::PRINT) return;
  throw ArgumentException(String(operation) + "() : not found value type (" + type + ")");
}

// Level 0 mutes as well as giving volume 0. The callers then call ReflectVolumeAndMute, once even
// when both sound types were set.
void ApplySoundLevel(int soundType, int level) {
  SoundPlayer& player = SoundPlayer::GetInstance();
  player.SetVolume(soundType, level * AppData::VOLUME_PER_LEVEL);
  player.SetMute(soundType, level == 0);
}

int Read(const SettingRow& setting) {
  const AppData& app = App();
  if (setting.save == SettingSave::kGame) return app.Save().GetInt(setting.slot);
  return app.GetSysInt(setting.slot);
}

void Write(const SettingRow& setting, int value) {
  if (setting.save == SettingSave::kGame) return App().Save().SetInt(setting.slot, value);
  App().SetSysInt(setting.slot, value);
}

}  // namespace

int Get(int type) {
  const SettingRow* setting = FindSetting(type);
  if (!setting) {
    RejectType("getTouchValue", type);
    return 0;
  }
  return Read(*setting);
}

void Set(int type, int value) {
  const SettingRow* setting = FindSetting(type);
  if (!setting) return RejectType("setTouchValue", type);
  // Read before the write, since the sound effects compare the two values and do nothing when they
  // are equal.
  const int previous = Read(*setting);
  Write(*setting, value);
  // A row may have no effect; its value is then just stored.
  if (setting->effect) setting->effect(previous, value);
}

void ApplyQuality(int /*previous*/, int quality) {
  Canvas::GetInstance().SetLinearFilterEnable(quality == AppData::PRIORITY_PERFORMANCE);
  FormManager::GetInstance().DrawAllForms();
  // The pinch limit follows what App reports, not the argument.
  App().frmSelect().SetScaleMin(App().IsPriorityDrawing()
                                    ? SelectForm::PINCH_SCALE_MIN_PRIORITY_DRAWING
                                    : SelectForm::PINCH_SCALE_MIN_PRIORITY_PERFORMANCE);
  Log::Info(String("SET QUALITY to ") + quality);
}

void ApplyMusicLevel(int previous, int level) {
  if (level == previous) return;
  ApplySoundLevel(SoundPlayer::TYPE_BGM, level);
  SoundPlayer::GetInstance().ReflectVolumeAndMute();
}

void ApplyEffectLevel(int previous, int level) {
  // An unchanged level also plays no button sound.
  if (level == previous) return;
  ApplySoundLevel(SoundPlayer::TYPE_SE, level);
  SoundPlayer::GetInstance().ReflectVolumeAndMute();
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
}

void ApplyOrientation(int /*previous*/, int orientation) {
  IApplication& app = IApplication::GetCurrentApp();
  // Any value but automatic holds the orientation that the application has now; the stored number
  // itself is not passed on.
  app.SetOrientation(orientation == kAutoOrientation ? kAutoOrientation : app.GetOrientation());
  FormManager::GetInstance().DrawAllForms();
  // There may be no surface manager, and then there is no rotation to check.
  if (auto* surfaces = Canvas::GetInstance().GetSurfaceManager()) surfaces->CheckScreenRotation();
}

void ApplyZoomOut(int /*previous*/, int zoomOut) {
  // The value works in reverse: 0 gives the extra 20 percent, and any other value gives none.
  App().frmSelect().SetZoomOutScale(zoomOut == 0 ? kExtraZoomOut : 0);
  App().frmSelect().UpdateStaticRender();
  FormManager::GetInstance().DrawAllForms();
  Log::Info(String("Set Zoom option to : ") + zoomOut);
}

void ApplyScreenMode(int /*previous*/, int mode) {
  // Nothing is applied here beyond the log line.
  Log::Info(String("Set Screen option to : ") + mode);
}

void ApplySoundLevels() {
  ApplySoundLevel(SoundPlayer::TYPE_BGM, App().GetSysInt(SYSSAVEI::BGM_LEVEL));
  ApplySoundLevel(SoundPlayer::TYPE_SE, App().GetSysInt(SYSSAVEI::SE_LEVEL));
  SoundPlayer::GetInstance().ReflectVolumeAndMute();
}

// Without a system save (a boot that could not read it) there is no setting to follow.
void FollowDeviceOrientation() {
  if (!App().sysSave_) return;
  if (App().GetSysInt(SYSSAVEI::SCREEN_ORIENTATION) != kAutoOrientation) return;
  // Automatic is passed on only where landscape is enabled; otherwise the application is held to
  // portrait.
  IApplication::GetCurrentApp().SetOrientation(App().EnableLandSpace() ? kAutoOrientation
                                                                       : kPortrait);
}

}  // namespace game::ScreenSettings
