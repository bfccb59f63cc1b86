#include "game/screens/runtime/surface_manager.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/promotion/ad_mob_view.h"
#include "game/core/app_data.h"
#include "game/core/singleton.h"
#include "game/online/game_banner.h"
#include "game/online/pelmo_service.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/touch_effect_manager.h"

namespace game {
namespace {

constexpr int kFullScreen = 0;  // of SYSSAVEI::SCREEN
constexpr int kWindowed = 1;
constexpr int kScreenSwitchMillis = 100;
constexpr int kLongToast = 1;
constexpr const char* kFullScreenRefused =
    "フルスクリーンにできませんでした。\nウィンドウのまま続けます。";

void LoadSurfaceImages() {
  JarInflater archive(Storage::Read(Storage::MEDIA_RESOURCE, false, "system.dat").value());
  GameView::Load(archive);
  GamePad::Load(archive);
}

void RemoveAdBanner() {
  PelmoService::GetInstance();
  Config::ADMOB_ENABLE = false;
  Canvas::GetInstance().UpdateAdMobView();
}

// A desktop that refuses leaves a window. The settings say so rather than ask again, and the
// player hears why once for each time of asking.
void FallBackToWindow() {
  App().SetSysInt(SYSSAVEI::SCREEN, kWindowed);
  PelmoPlugin::ShowToast(Language::LT(kFullScreenRefused), kLongToast);
}

// True when that changed the window.
bool FollowFullScreenSetting() {
  Canvas& canvas = Canvas::GetInstance();
  const bool wanted = App().sysSave_ && App().GetSysInt(SYSSAVEI::SCREEN) == kFullScreen;
  if (wanted == canvas.IsFullscreen()) return false;
  const bool asked = canvas.Fullscreen(wanted);
  if (asked && wanted && !canvas.IsFullscreen()) FallBackToWindow();
  return true;
}

// A flash would be out of place on a surface of another size.
void Place(SurfaceBase& surface, const BoxI& box) {
  if (box.width != surface.GetWidth() || box.height != surface.GetHeight()) {
    TouchEffectManager::GetInstance().RemoveSurface(surface);
  }
  surface.SetSize(box.width, box.height);
  surface.SetLocation(box.x, box.y);
}

}  // namespace

void SurfaceManager::Setup() {
  if (instance_) return;
  instance_ = std::make_unique<SurfaceManager>();
  Singletons::Remember([] { instance_.reset(); });
  instance_->wide_ = IsScreenWide();
  Canvas::GetInstance().SetSurfaceManager(instance_.get());
  Guarded("SurfaceManager::Setup", LoadSurfaceImages);
  instance_->surfaceList_.AddElement(&GameView::GetInstance());
  instance_->surfaceList_.AddElement(&GamePad::GetInstance());
  instance_->surfaceList_.AddElement(&GameBanner::GetInstance());
}

// Measured against the orientation: a landscape screen is wide when it is taller than broad.
bool SurfaceManager::IsScreenWide() {
  const IApplication& app = IApplication::GetCurrentApp();
  if (app.IsSide()) return app.GetWidth() < app.GetHeight();
  return app.GetWidth() > app.GetHeight();
}

void SurfaceManager::AdjustSurfaceLayout() {
  if (FormManager::GetInstance().GetFormsNum() == 0) return;
  GamePad& pad = GamePad::GetInstance();
  RemoveAdBanner();
  GameView::GetInstance().SetScaleRatio(IApplication::GetCurrentApp().GetScaleRatio());
  pad.SetScaleRatio(GamePad::AutoScaleRatio());
  pad.SetMode(GamePad::MODE::OVERLAP);

  const bool firstLayout = pad.GetHeight() == 0;
  if (FollowFullScreenSetting() && firstLayout) JThread::Sleep(kScreenSwitchMillis);

  const int width = Canvas::GetInstance().GetWidth2();
  const int height = Canvas::GetInstance().GetHeight2();
  PlaceView(width, height);
  Place(pad, {0, 0, width, height});
  PlaceBanner(width, height);
}

// Below the area of the game: off the screen while banner ads are off.
void SurfaceManager::PlaceBanner(int screenWidth, int screenHeight) const {
  const int adHeight = AdMobView::GetAdHeight();
  const bool adsTakeRoom =
      Config::ADMOB_ENABLE &&
      (screenWidth >= screenHeight || Config::AD_SIZE == static_cast<int>(AdSize::SMART_BANNER));
  const int top = adsTakeRoom ? screenHeight - adHeight : screenHeight;
  Place(GameBanner::GetInstance(), {0, top, screenWidth, adHeight});
}

// On a tall screen the view is as wide as the logical screen, and stands on the bottom edge.
void SurfaceManager::PlaceView(int screenWidth, int screenHeight) const {
  GameView& view = GameView::GetInstance();
  if (screenWidth >= screenHeight) return Place(view, {0, 0, screenWidth, screenHeight});

  const IApplication::Viewport viewport = IApplication::GetCurrentApp().GetViewport();
  const auto toPixels = [&](int units) {
    return ToInt(view.GetScaleRatio() * units / 100 + 0.01f);
  };
  const int width = toPixels(viewport.width);
  const int logicalHeight = toPixels(viewport.height);
  const int height =
      layoutMode_ && logicalHeight > 0 ? std::min(logicalHeight, screenHeight) : screenHeight;
  Place(view, {(screenWidth - width) / 2, screenHeight - height, width, height});
}

void SurfaceManager::Draw(Graphics& g) {
  SurfaceManagerBase::Draw(g);
  TouchEffectManager::GetInstance().Draw(g);
  TouchEffectManager::GetInstance().Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
  const GamePad& pad = GamePad::GetInstance();
  const bool touched = pad.IsTouch() || GameView::GetInstance().IsTouch();
  if (pad.visibleTouchRange_ && touched) SurfaceManagerBase::DrawComponents(g);
}

// A window that came unasked a moment ago gives a press on it to what lay under it.
bool SurfaceManager::HoldsBackPress() { return GameView::TopFormGivesPressBack(); }

}  // namespace game
