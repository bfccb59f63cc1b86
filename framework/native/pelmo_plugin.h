// The bridge to the platform's native services. Any thread may call it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"

namespace fw {

// A side of the screen.
enum class Alignment { None, Left, Top, Right, Bottom };

namespace PelmoPlugin {

void Init(int language, bool log);
void Finish();

// The device.
int GetSDK();
int GetZarnuVarsion();
bool IsTablet();
bool SupportsDepth24();
String GetModel();
String GetPackageName();
bool IsInstalledApplication(const String& packageName);
String GetLaunchArguments();
// The charging status (2 while charging), then the level.
Array<int> GetBatteryInfo();
// 0 or 1 once the id is settled.
int CheckAdvertisingId();
String GetAdvertisingId();

// The screen, in pixels.
int GetWidth();
int GetHeight();
int GetAppWidth();
int GetAppHeight();
void UpdateAppSize();
void ResetAppSize();
void ResetResolution();
// The percentage at which a design of this size fits the screen.
float GetScaleRatio(int width, int height);
void Fullscreen(bool enable);
bool IsFullscreen();
int GetSystemBarHeight();
int GetStatusBarHeight();
int GetStatusBarPosition();  // 0 is the top
bool IsBezelless();
Alignment GetSensorHousing();
std::optional<Padding> GetSafeArea(bool asymmetrical);

// The player. Null `buttons` means the standard ones.
int ShowDialog(int type, const String& title, const String& message, const String& buttons);
String ImeOnBlock(const String& text, int displayMode, int inputMode);
void ShowToast(const String& text, int duration = 0);
void Vibrator(const std::vector<int64_t>& pattern);
void CancelNotifications(bool notifications, bool alarms);
void SetNotificationBackground(bool background);

// Pictures. "{date}" in the name becomes the date and time; `path` tells where the file went.
bool SaveToSd(const String& file, const Bytes& data, String& path);
bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String& path);

}  // namespace PelmoPlugin
}  // namespace fw
