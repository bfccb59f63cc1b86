// A desktop's answers.
#include "framework/native/pelmo_plugin.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "platform/engine/clock.h"
#include "platform/engine/files.h"
#include "platform/engine/window.h"
#include "platform/plugin/plugin.h"

namespace fw::PelmoPlugin {
namespace {

using platform::Window;

constexpr int kApiLevel = 21;
constexpr int kEngineVersion = 565;
constexpr int kStatusBarNotAtTop = 1;

void Deactivate() {
  if (IApplication* app = IApplication::FindCurrentApp()) app->Deactivate();
}

bool SavePicture(const String& folder, const String& file, const Bytes& data, String& path) {
  const String date = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(platform::NowMillis() / 1000));
  const String target = platform::UserDataFolder() + folder + file.Replace("{date}", date);
  platform::WriteFile(target.Utf8(), {data.data(), data.size()});
  path = target;
  return true;
}

}  // namespace

// TODO(native): the plug-in's start and end, and the cached application size.
void Init(int /*language*/, bool /*log*/) {}
void Finish() {}
void UpdateAppSize() {}
void ResetAppSize() {}
void ResetResolution() {}

int GetSDK() { return kApiLevel; }
int GetZarnuVarsion() { return kEngineVersion; }
bool IsTablet() { return false; }
bool SupportsDepth24() { return true; }
String GetModel() { return "Desktop"; }
String GetPackageName() { return "pelmotech.vendoria2"; }
String GetLaunchArguments() { return ""; }
Array<int> GetBatteryInfo() { return {0, 0}; }
int CheckAdvertisingId() { return 0; }
String GetAdvertisingId() { return ""; }

int GetWidth() {
  return CallOnUiThread([] { return Window::Current().Width(); });
}

int GetHeight() {
  return CallOnUiThread([] { return Window::Current().Height(); });
}

int GetAppWidth() { return GetWidth(); }
int GetAppHeight() { return GetHeight(); }

float GetScaleRatio(int width, int height) {
  return std::min(GetAppWidth() * 100.0f / width, GetAppHeight() * 100.0f / height);
}

void Fullscreen(bool enable) {
  if (!Config::FULLSCREEN) CallOnUiThread([=] { Window::Current().SetFullscreen(enable); });
}

bool IsFullscreen() {
  return CallOnUiThread([] { return Window::Current().IsFullscreen(); });
}

int GetSystemBarHeight() { return 0; }
int GetStatusBarHeight() { return 0; }
int GetStatusBarPosition() { return kStatusBarNotAtTop; }
bool IsBezelless() { return false; }
Alignment GetSensorHousing() { return Alignment::None; }
std::optional<Padding> GetSafeArea(bool /*asymmetrical*/) { return std::nullopt; }

int ShowDialog(int type, const String& title, const String& message, const String& buttons) {
  return CallOnUiThread([&] {
    Deactivate();
    const auto captions = buttons.IsNull() ? std::nullopt : std::optional(buttons.Utf8());
    return platform::GetPlugin().showDialog(type, title.Utf8(), message.Utf8(), captions);
  });
}

String ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return CallOnUiThread([&] {
    Deactivate();
    return platform::GetPlugin().imeOnBlock(text.Utf8(), displayMode, inputMode);
  });
}

void ShowToast(const String& text, int duration) {
  CallOnUiThread([&] { platform::GetPlugin().showToast(text.Utf8(), duration); });
}

void Vibrator(const std::vector<int64_t>& /*pattern*/) {}
void CancelNotifications(bool /*notifications*/, bool /*alarms*/) {}
void SetNotificationBackground(bool /*background*/) {}

bool SaveToSd(const String& file, const Bytes& data, String& path) {
  return SavePicture("/pelmotech/", file, data, path);
}

bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String& path) {
  return SavePicture("/capture/", file, data, path);
}

}  // namespace fw::PelmoPlugin
