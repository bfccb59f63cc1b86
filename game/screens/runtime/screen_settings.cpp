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

namespace game::ScreenSettings {
namespace {

constexpr int kAutoOrientation = -1;
constexpr int kPortrait = 0;

constexpr int kExtraZoomOut = 20;  // percent

void RejectType(const char* operation, int type) {
  if (!Config::PRINT) return;
  throw ArgumentException(String(operation) + "() : not found value type (" + type + ")");
}

void ApplySoundLevel(int soundType, int level) {
  SoundPlayer& player = SoundPlayer::GetInstance();
  player.SetVolume(soundType, level * AppData::VOLUME_PER_LEVEL);
  player.SetMute(soundType, level == 0);
}

// False when the level is the stored one already.
bool ChangeSoundLevel(int slot, int soundType, int level) {
  if (App().GetSysInt(slot) == level) return false;
  App().SetSysInt(slot, level);
  ApplySoundLevel(soundType, level);
  SoundPlayer::GetInstance().ReflectVolumeAndMute();
  return true;
}

void SetQuality(int quality) {
  App().SetSysInt(SYSSAVEI::QUALITY, quality);
  Canvas::GetInstance().SetLinearFilterEnable(quality == AppData::PRIORITY_PERFORMANCE);
  FormManager::GetInstance().DrawAllForms();
  App().frmSelect().SetScaleMin(App().IsPriorityDrawing()
                                    ? SelectForm::PINCH_SCALE_MIN_PRIORITY_DRAWING
                                    : SelectForm::PINCH_SCALE_MIN_PRIORITY_PERFORMANCE);
  Log::Info(String("SET QUALITY to ") + quality);
}

void SetOrientation(int orientation) {
  App().SetSysInt(SYSSAVEI::SCREEN_ORIENTATION, orientation);
  IApplication& app = IApplication::GetCurrentApp();
  app.SetOrientation(orientation == kAutoOrientation ? kAutoOrientation : app.GetOrientation());
  FormManager::GetInstance().DrawAllForms();
  if (auto* surfaces = Canvas::GetInstance().GetSurfaceManager()) surfaces->CheckScreenRotation();
}

void SetScreenMode(int mode) {
  App().SetSysInt(SYSSAVEI::SCREEN, mode);
  Log::Info(String("Set Screen option to : ") + mode);
}

void SetZoomOut(int zoomOut) {
  App().SetSysInt(SYSSAVEI::ZOOM_OUT, zoomOut);
  App().frmSelect().SetZoomOutScale(zoomOut == 0 ? kExtraZoomOut : 0);
  App().frmSelect().UpdateStaticRender();
  FormManager::GetInstance().DrawAllForms();
  Log::Info(String("Set Zoom option to : ") + zoomOut);
}

}  // namespace

int Get(int type) {
  const AppData& app = App();
  switch (type) {
    case GameView::VALUE_QUALITY:
      return app.GetSysInt(SYSSAVEI::QUALITY);
    case GameView::VALUE_GAMESPEED:
      return app.Save().GetInt(SAVEI::GAME_SPEED);
    case GameView::VALUE_BGM_VOLUME:
      return app.GetSysInt(SYSSAVEI::BGM_LEVEL);
    case GameView::VALUE_SE_VOLUME:
      return app.GetSysInt(SYSSAVEI::SE_LEVEL);
    case GameView::VALUE_ORIENTATION:
      return app.GetSysInt(SYSSAVEI::SCREEN_ORIENTATION);
    case GameView::VALUE_SCREEN:
      return app.GetSysInt(SYSSAVEI::SCREEN);
    case GameView::VALUE_ZOOM_OUT:
      return app.GetSysInt(SYSSAVEI::ZOOM_OUT);
    default:
      RejectType("getTouchValue", type);
      return 0;
  }
}

void Set(int type, int value) {
  switch (type) {
    case GameView::VALUE_QUALITY:
      return SetQuality(value);
    case GameView::VALUE_GAMESPEED:
      return App().Save().SetInt(SAVEI::GAME_SPEED, value);
    case GameView::VALUE_BGM_VOLUME:
      ChangeSoundLevel(SYSSAVEI::BGM_LEVEL, SoundPlayer::TYPE_BGM, value);
      return;
    case GameView::VALUE_SE_VOLUME:
      if (ChangeSoundLevel(SYSSAVEI::SE_LEVEL, SoundPlayer::TYPE_SE, value)) {
        App().PlaySe(AppData::RESSOUND_SE_BUTTON);
      }
      return;
    case GameView::VALUE_ORIENTATION:
      return SetOrientation(value);
    case GameView::VALUE_SCREEN:
      return SetScreenMode(value);
    case GameView::VALUE_ZOOM_OUT:
      return SetZoomOut(value);
    default:
      return RejectType("setTouchValue", type);
  }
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
  IApplication::GetCurrentApp().SetOrientation(App().EnableLandSpace() ? kAutoOrientation
                                                                       : kPortrait);
}

}  // namespace game::ScreenSettings
