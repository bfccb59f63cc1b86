// What the device and its screen are like.
#include <algorithm>
#include <atomic>

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/form/form_manager_base.h"
#include "framework/native/bridge.h"
#include "framework/native/fep_panel.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/promotion/ad_mob_view.h"
#include "platform/window/window.h"

namespace fw {
namespace {

using namespace bridge;
using platform::Window;

constexpr int kDefaultSdk = 21;
constexpr int kFirstMultiUserSdk = 17;
constexpr int kFirstFullscreenOnlySdk = 26;
constexpr int kFirstEngineWithStatusBar = 530;
// A product is the same in both orientations, so one comparison covers portrait and landscape.
constexpr int kBezellessPixels = 1125 * 2436;
constexpr Padding kPortraitSafeArea(0, 44, 0, 34);
constexpr Padding kLandscapeSafeArea(44, 0, 44, 21);

// Everything a scale ratio depends on, used as the key of the cached one. As the application's
// size is part of it, a new size misses the cache without anyone clearing it.
struct ScaleRequest {
  int width = 0;
  int height = 0;
  int appWidth = 0;
  int appHeight = 0;

  bool operator==(const ScaleRequest&) const = default;
  // The side that the ratio is held to under a text panel: the height in a landscape game,
  // otherwise the width.
  int Side() const { return Config::LANDSCAPE_GAME ? height : width; }
};

struct Scale {
  ScaleRequest request;
  float ratio = 0;
  float base = 0;  // the request's side over the ratio: what stays fixed under a text panel
};

// Answers kept after the first reading. ForgetDeviceAnswers clears them by name, so a new one must
// be added to its list too.
Cached<int> sdk_;
Cached<String> release_;
Cached<String> packageName_;
Cached<bool> isTablet_;
Cached<int> zarnuVarsion_;
Cached<int> systemBarHeight_;
Cached<int> statusBarPosition_;
Cached<int> appWidth_;
Cached<int> appHeight_;
Cached<Scale> scale_;
// The last canvas size read while no text panel was open. HeldUnderTextPanel alone writes these.
std::atomic<int> lastCanvasWidth_ = 0;
std::atomic<int> lastCanvasHeight_ = 0;

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// On a desktop another resolution is another window, whose pixels the plug-in already counts.
float ResolutionScaleRatio() {
  const IApplication* app = IApplication::FindCurrentApp();
  // The ratio is a percentage, so 100 leaves pixels unchanged. It also serves while no application
  // exists yet.
  return app && Config::IS_DEVICE ? app->GetResolutionScaleRatio() : 100;
}

// From the device's pixels to the engine's.
int Scaled(int pixels) { return ToInt(pixels * ResolutionScaleRatio() / 100 + 0.01f); }

int ScreenWidth() {
  return CallOnUiThread([] { return Window::Current().Width(); });
}

int ScreenHeight() {
  return CallOnUiThread([] { return Window::Current().Height(); });
}

// An open text panel can change the window's size, so the stored value is given until it closes.
// The check and the reading share one call on the UI thread, where the panel's state can't change
// between them.
int HeldUnderTextPanel(std::atomic<int>& last, int (*read)()) {
  return CallOnUiThread([&] { return FepPanel::Current() ? last.load() : (last = read()); });
}

// The editor's screen changes at will.
int AppSide(Cached<int>& cache, int (*read)()) {
  if (Config::ZARNU_EDITOR) cache.Forget();
  return cache.Get(read);
}

int ReadAppWidth() {
  // The fallback is the window's own width and isn't scaled. Only the plug-in's answer passes
  // through Scaled.
  return Ask(ScreenWidth(), [](auto& plugin) { return Scaled(plugin.getAppWidth()); });
}

int ReadAppHeight() {
  // GetSDK must be known before this choice. Off a device its default of 21 is below 26, so the
  // plug-in branch is taken.
  if (Config::BUILD_TYPE == Config::BUILDTYPE_SUGO &&
      PelmoPlugin::GetSDK() >= kFirstFullscreenOnlySdk) {
    return ScreenHeight();
  }
  return Ask(ScreenHeight(), [](auto& plugin) { return Scaled(plugin.getAppHeight()); });
}

float ReadScaleRatio(const ScaleRequest& request) {
  // The tighter side decides, as a percentage. A request of 540 by 1136 in an application of 1080
  // by 1920 gives 200 and about 169, so 169 is used and the height still fits.
  const float fitted = std::min(request.appWidth * 100.0f / request.width,
                                request.appHeight * 100.0f / request.height);
  return Ask(fitted, [&](auto& plugin) {
    // The ad's height goes in negated, and is zero when ads are off. The plug-in's ratio is then
    // brought to the engine's resolution, which the fallback doesn't need because it is built from
    // sizes already in engine pixels.
    const int adHeight = Config::ADMOB_ENABLE ? AdMobView::GetAdHeight() : 0;
    return plugin.getScaleRatio(request.width, request.height, 0, -adHeight) *
           ResolutionScaleRatio() / 100;
  });
}

// "5.6.5f1" is 565.
int ReadEngineVersion() {
  int number = 0;
  for (const char unit : platform::GetDevicePlugin().engineVersion()) {
    if (unit == '.') continue;
    // The first unit that is neither digit nor dot ends the number. In "5.6.5f1" the value grows
    // 5, 56, 565 and stops at the "f", so the last 1 is not added.
    if (!IsDigit(unit)) break;
    number = number * 10 + (unit - '0');
  }
  return number;
}

}  // namespace

void bridge::ForgetDeviceAnswers() {
  // Calls Forget on each argument in turn, whatever type it caches.
  const auto forget = [](auto&... answers) { (answers.Forget(), ...); };
  forget(sdk_, release_, packageName_, isTablet_, zarnuVarsion_, systemBarHeight_,
         statusBarPosition_, appWidth_, appHeight_, scale_);
}

namespace PelmoPlugin {

int GetSDK() {
  return sdk_.Get([] { return Ask(kDefaultSdk, [](auto& plugin) { return plugin.sdkLevel(); }); });
}

String GetRelease() {
  return release_.Get(
      [] { return Ask(String("5.0"), [](auto& plugin) { return plugin.release(); }); });
}

String GetReleaseNumber() {
  std::u16string number(GetRelease().View());
  // Keeps digits and dots, so "Android 8.1" becomes "8.1". A release made of letters alone leaves
  // nothing, and "7.0" is answered in its place.
  std::erase_if(number, [](char16_t unit) { return !IsDigit(unit) && unit != u'.'; });
  return number.empty() ? String("7.0") : String(number);
}

int GetZarnuVarsion() { return zarnuVarsion_.Get(ReadEngineVersion); }

bool IsTablet() {
  return isTablet_.Get([] { return Ask(false, [](auto& plugin) { return plugin.isTablet(); }); });
}

bool SupportsDepth24() {
  return Ask(true, [](auto& plugin) { return plugin.supportsDepth24(); });
}

String GetModel() {
  return Ask(String(Config::ZARNU_EDITOR ? "Editor" : "Android"),
             [](auto& plugin) { return plugin.model(); });
}

String GetPackageName() {
  return packageName_.Get(
      [] { return Ask(String(""), [](auto& plugin) { return plugin.getPackageName(); }); });
}

int64_t GetSerialNumberForUser() {
  // Android has had user serial numbers since level 17, so older devices get 0 without a call to
  // the plug-in.
  if (GetSDK() < kFirstMultiUserSdk) return 0;
  return Ask(int64_t{0}, [](auto& plugin) { return plugin.getSerialNumberForUser(); });
}

Array<int> GetBatteryInfo() {
  const auto [status, level] =
      Ask(std::array<int, 2>{}, [](auto& plugin) { return plugin.getBatteryInfo(); });
  return {status, level};
}

void Vibrator(const std::vector<int64_t>& pattern) {
  Tell([&](auto& plugin) { plugin.vibrator(pattern); });
}

int GetWidth() { return HeldUnderTextPanel(lastCanvasWidth_, ScreenWidth); }
int GetHeight() { return HeldUnderTextPanel(lastCanvasHeight_, ScreenHeight); }
int GetAppWidth() { return AppSide(appWidth_, ReadAppWidth); }
int GetAppHeight() { return AppSide(appHeight_, ReadAppHeight); }

void UpdateAppSize() {
  // Peek looks without reading, so nothing happens until both sides are known.
  const std::optional<int> width = appWidth_.Peek();
  const std::optional<int> height = appHeight_.Peek();
  // The sides are swapped only when the screen has turned. With 1080 by 1920 kept and the screen
  // now 1920 by 1080, the two comparisons differ and the kept size becomes 1920 by 1080. This
  // saves asking the plug-in again.
  if (!width || !height || (ScreenWidth() < ScreenHeight()) == (*width < *height)) return;
  appWidth_.Set(height);
  appHeight_.Set(width);
}

// Only forgets: the next GetAppWidth or GetAppHeight reads anew. The kept scale needs no clearing,
// since its request holds the old size.
void ResetResolution() {
  appWidth_.Forget();
  appHeight_.Forget();
}

void ResetAppSize() {
  ResetResolution();
  // The results are dropped. The calls are made to fill both caches now, which UpdateAppSize
  // relies on.
  GetAppWidth();
  GetAppHeight();
}

float GetScaleRatio(int width, int height) {
  const ScaleRequest request = {width, height, GetAppWidth(), GetAppHeight()};
  const std::optional<Scale> last = scale_.Peek();
  // Only an exact match is reused: both requested sides and both application sides.
  if (last && last->request == request) return last->ratio;

  return CallOnUiThread([&] {
    // Keeps the proportion of the last real reading. If a width of 540 had ratio 200, the base is
    // 270, and a width of 720 under the panel gets about 267. This result isn't stored, so the
    // next request after the panel closes is read properly.
    if (FepPanel::Current() && last && last->base > 0) return request.Side() * 100 / last->base;
    const float ratio = ReadScaleRatio(request);
    scale_.Set(Scale{request, ratio, request.Side() * 100.0f / ratio});
    return ratio;
  });
}

void Fullscreen(bool enable) {
  // A build with FULLSCREEN set ignores requests to change the mode.
  if (!Config::FULLSCREEN) CallOnUiThread([=] { Window::Current().SetFullscreen(enable); });
}

bool IsFullscreen() {
  return CallOnUiThread([] { return Window::Current().IsFullscreen(); });
}

int GetSystemBarHeight() {
  return systemBarHeight_.Get(
      [] { return Ask(0, [](auto& plugin) { return Scaled(plugin.getSystemBarHeight()); }); });
}

int GetStatusBarHeight() {
  // ReadEngineVersion turns "5.3.0" into 530, the first version for which the plug-in is asked.
  // Negative heights become 0.
  if (GetZarnuVarsion() < kFirstEngineWithStatusBar) return 0;
  return Ask(0, [](auto& plugin) { return std::max(Scaled(plugin.getStatusBarHeight()), 0); });
}

int GetStatusBarPosition() {
  return statusBarPosition_.Get(
      [] { return Ask(0, [](auto& plugin) { return plugin.getStatusBarPosition(); }); });
}

bool IsBezelless() {
  if (!Config::ZARNU_EDITOR || ScreenWidth() * ScreenHeight() != kBezellessPixels) return false;
  const FormManagerBase* forms = FormManagerBase::Find();
  // While a capture is running the screen counts as an ordinary one, so GetSafeArea and
  // GetSensorHousing report nothing. Without a form manager there can be no capture.
  return !forms || !forms->IsCapturing();
}

Alignment GetSensorHousing() {
  if (!IsBezelless()) return Alignment::None;
  // In portrait the housing is at the top. In landscape it may be on either side, so the stored
  // alignment decides.
  return ScreenHeight() >= ScreenWidth() ? Alignment::Top : sensorHousingAlignment_;
}

std::optional<Padding> GetSafeArea(bool /*asymmetrical*/) {
  if (!IsBezelless()) return std::nullopt;
  return ScreenWidth() < ScreenHeight() ? kPortraitSafeArea : kLandscapeSafeArea;
}

}  // namespace PelmoPlugin
}  // namespace fw
