// The bridge to the platform's native services. Any thread may call it: the work is done on the UI
// thread, for which the caller waits.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/media/media_fwd.h"

namespace platform {
struct Intent;
}

namespace fw {

// A side of the screen.
enum class Alignment { None, Left, Top, Right, Bottom };

namespace PelmoPlugin {

// The elements of a panel's answer, any of which may be null. Nothing when there is no answer.
using Answer = std::optional<Array<String>>;

void Init(int language, bool log);
void Finish();
void LogAndroidOnly(const String& text);

// ---- The device ----

int GetSDK();
String GetRelease();
String GetReleaseNumber();  // only digits and points, and never empty
int GetZarnuVarsion();
bool IsTablet();
bool SupportsDepth24();
String GetModel();
String GetPackageName();
int64_t GetSerialNumberForUser();
inline bool IsOwner() { return GetSerialNumberForUser() == 0; }
inline float Get_iOSVersionF() { return 0; }
inline String Get_iOSVersionS() { return "Unknown"; }
inline bool IsWeakDrawDevice(const Array<String>& /*models*/ = {}) { return false; }
inline int IsPB() { return 0; }
// The charging status (2 while charging), then the level.
Array<int> GetBatteryInfo();
void Vibrator(const std::vector<int64_t>& pattern);

// ---- The screen, in pixels ----

// While a text panel is open these two stay as they were before it.
int GetWidth();
int GetHeight();
// Read once; UpdateAppSize follows a turn of the screen, and the resets any other change.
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
// The editor plays a phone without a bezel when the screen has that phone's size.
bool IsBezelless();
Alignment GetSensorHousing();
std::optional<Padding> GetSafeArea(bool asymmetrical);
inline Alignment sensorHousingAlignment_ = Alignment::Left;

// ---- The player ----

// Blocks. `buttons` are captions between commas; null means the standard ones.
int ShowDialog(int type, const String& title, const String& message, const String& buttons);
String ImeOnBlock(const String& text, int displayMode, int inputMode);
void ShowToast(const String& text, int duration = 0);

// The text panel, blocking or polled. Element 0 is null when the player backed out; 1 is the text.
Answer ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                    const String& negative, int maxLength);
void StartFepPanel(const String& title, const String& text, int mode, const String& positive,
                   const String& negative, int maxLength);
bool IsFepPanelFinish();
Answer GetFepPanelResult();

// The language list; platform/plugin/plugin.h has its modes and answers.
void StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation,
                        int mode);
bool IsLanguagePanelFinish();
Answer GetLanguagePanelResult();

// ---- Preferences, the clock and font textures ----

// Keys get Config::ROOT_FOLDER in front, and are listed with it.
void PutPreference(const String& key, const Bytes& data);
std::optional<Bytes> GetPreference(const String& key);
void RemovePreference(const String& key);
Array<String> GetPreferenceKeys();

// True when the plug-in keeps the time from now on. All in milliseconds.
bool SetClockTime(int64_t time, int precision);
int64_t GetClockTime();

// Null when the plug-in renders no text.
ImagePtr MakeFontTexture(const String& text, int color, int size);
ImagePtr MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                             int outlineQuality);
// From a width, a height and ARGB pixels from the top row down, all big-endian ints.
ImagePtr MakeFontTexture(const Bytes& data);
SizeF GetFontTextureSize(const String& text, int size);

// ---- Other applications ----

bool IsInstalledApplication(const String& packageName);
String InstalledApplicationList();
bool LaunchApplication(const String& package, const String& args, bool notInstalledMarket);
String GetLaunchArguments();
// A response code (0 for success), a message, and the bonus's description or null.
Answer LaunchBonusFlow(const String& data, int requestCode);
bool ClosePelmoClub();
// The value of `key` in the referrer; all of it for a null key.
String GetInstallReferrer(const String& key);
// Type 0 is the chat and 1 the ranking. Without the application, its web page opens.
void LaunchLobi(const String& data, int type, int number);
platform::Intent CreateLobiIntent(const String& data, int type, int number);
void ShowShareChooser(const String& text, const String& url, const String& imagePath);

// ---- Files ----

// "{date}" in the name becomes the date and time, and a name without a point is the extension of
// such a stamp. `save` gets the name used, or null.
bool SaveToSd(const String& file, const Bytes& data, String& save);
bool SaveToSd(const String& file, const Bytes& data);
// Only the editor keeps these, and no name comes back.
bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String& save);
void DeleteTmpCaptureDirectory();
bool ExistsSaveDirectory(const String& dirName);
// Replaces `dst`. Does nothing when `src` is missing.
void CopyDirectory(const String& src, const String& dst);
bool FileExists(const String& path);
std::optional<Bytes> ReadFile(const String& path);

// ---- Notifications, permissions and the advertising id ----

void SendNotification(int64_t delayMillis, const String& text, const String& option);
void CancelNotifications(bool notifications, bool alarms);
Array<String> GetNotificationData();
void RemoveNotificationData();
void SetNotificationFilter(int filterLevel);
int GetNotificationFilter();
void SetNotificationBackground(bool background);
inline bool CheckNotification() { return true; }
String GetGCMRegistrationId();
bool CheckPlayServices();

void LaunchSetting();
// With `changeReboot`, the player's answer ends the application.
void RequestPermission(const String& permissionName, bool changeReboot);
bool HasPermission(const String& permissionName);
bool CheckPermissionConfirmAfter(const String& permissionName);

void StartAdvertisingId();
int CheckAdvertisingId();  // 0 or 1 once the id is settled
String GetAdvertisingId();

// ---- What only other platforms act on ----

inline void startInputPanel(const String& /*title*/, const String& /*text*/, int /*maxLength*/) {}
inline bool isEndInputPanel() { return true; }
inline String getResultInputPanel() { return nullptr; }
inline void QuestionDialog_PushNotify() {}
inline void SetWindowTitle(const String& /*title*/) {}
inline int CopySaveDirectory(const String& /*src*/, const String& /*dst*/) { return 0; }
inline void jumpStore(const String& /*id*/) {}
inline void JumpStore(int64_t /*appId*/) {}
inline void jumpStorePelmotech() {}
inline void jumpNotificationSettings() {}
inline bool IsTapjoyRestriction() { return false; }

}  // namespace PelmoPlugin
}  // namespace fw
