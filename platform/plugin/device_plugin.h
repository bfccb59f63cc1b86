#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

using OptionalText = std::optional<std::string>;

// A request to another application.
struct Intent {
  static constexpr const char* ACTION_MAIN = "android.intent.action.MAIN";
  static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
  static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
  static constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";
  static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x1;
  static constexpr int FLAG_ACTIVITY_CLEAR_TASK = 0x8000;
  static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

  std::string action{};
  std::string type{};
  std::string package{};
  std::string className{};
  int flags = 0;
  std::map<std::string, std::string> extras{};
};

// Work that the plug-in does in the background.
class AsyncResult {
 public:
  virtual ~AsyncResult() = default;
  virtual bool isRunning() = 0;
  virtual OptionalText getResult() = 0;
};

// The native services that show nothing, with the answers of a desktop: it has no bars, battery,
// notifications, permissions, other packages or advertising id. Texts are UTF-8; a list is one text
// in the form of list_text.h. UI thread only.
class DevicePlugin {
 public:
  using Data = std::vector<uint8_t>;

  virtual ~DevicePlugin() = default;

  virtual void init(int /*language*/, bool /*log*/) {}
  virtual void finish() {}

  // The device. The level is one at which the framework neither lowers the resolution nor forces
  // rotation or full screen.
  virtual int sdkLevel() { return 21; }
  virtual std::string release() { return "5.0"; }
  virtual std::string model() { return "Desktop"; }
  virtual std::string engineVersion() { return "5.6.5f1"; }
  virtual std::string getPackageName() { return "pelmotech.vendoria2"; }
  virtual int64_t getSerialNumberForUser() { return 0; }
  virtual bool supportsDepth24() { return true; }
  virtual bool isTablet() { return false; }
  virtual std::array<int, 2> getBatteryInfo() { return {}; }
  virtual void vibrator(std::span<const int64_t> /*pattern*/) {}

  // The screen, in pixels.
  virtual int getSystemBarHeight() { return 0; }
  virtual int getStatusBarHeight() { return 0; }
  virtual int getStatusBarPosition() { return 1; }  // 0 would be the top
  virtual int getAppWidth();
  virtual int getAppHeight();
  // The percentage at which the design fits the window, once that has grown by the last two.
  virtual float getScaleRatio(int width, int height, int extraWidth, int extraHeight);

  // The device's own preference store. A desktop keeps all its records in files.
  virtual void putPreference(const std::string& /*key*/, std::span<const uint8_t> /*data*/) {}
  virtual bool existPreference(const std::string& /*key*/) { return false; }
  virtual Data getPreference(const std::string& /*key*/) { return {}; }
  virtual void removePreference(const std::string& /*key*/) {}
  virtual OptionalText getPreferenceKeys() { return std::nullopt; }

  // A clock that runs on from the given milliseconds, whatever happens to the system's.
  virtual void setClockTime(int64_t time, int precision);
  virtual int64_t getClockTime();

  // Text as pictures. A desktop draws its glyphs directly, and gives no data.
  virtual Data makeFontTexture(const std::string& /*text*/, int /*color*/, int /*size*/) {
    return {};
  }
  virtual Data makeFontTextureBold(const std::string& /*text*/, int /*color*/, int /*size*/,
                                   int /*outlineWidth*/, int /*outlineQuality*/) {
    return {};
  }
  virtual Data getFontTextureSize(const std::string& /*text*/, int /*size*/) { return {}; }

  // Other applications.
  virtual bool isInstalledApplication(const std::string& /*package*/) { return false; }
  virtual OptionalText installedApplicationList() { return std::nullopt; }
  virtual bool launchApplication(const std::string& /*package*/, const std::string& /*args*/) {
    return false;
  }
  virtual std::shared_ptr<AsyncResult> launchBonusFlowAsync(const std::string& data,
                                                            int requestCode);
  virtual bool closePelmoClub() { return false; }
  virtual OptionalText getInstallReferrer() { return std::nullopt; }
  virtual std::string getLaunchArguments() { return ""; }
  virtual bool hasActivityFor(const Intent& /*intent*/) { return false; }
  virtual void startActivity(const Intent& /*intent*/) {}
  virtual void launchMailer(const std::string& subject, const std::string& text);

  // Notifications and permissions.
  virtual void sendNotification(int64_t /*time*/, const std::string& /*text*/,
                                const std::string& /*option*/) {}
  virtual void cancelNotifications(bool /*notifications*/, bool /*alarms*/) {}
  virtual std::vector<std::string> getNotificationData() { return {}; }
  virtual void removeNotificationData() {}
  virtual void setNotificationFilter(int /*level*/) {}
  virtual int getNotificationFilter() { return 0; }
  virtual void setNotificationBackground(bool /*background*/) {}
  virtual OptionalText getGCMRegistrationId() { return std::nullopt; }
  virtual bool checkPlayServices() { return false; }
  virtual void launchSetting() {}
  virtual void requestPermission(const std::string& /*name*/) {}
  virtual bool hasPermission(const std::string& /*name*/) { return true; }
  virtual bool checkPermissionConfirmAfter(const std::string& /*name*/) { return false; }
  virtual void startAdvertisingId() {}
  virtual int checkAdvertisingId() { return 0; }
  virtual std::string getAdvertisingId() { return ""; }

  // Ads: one banner view and full-screen ads, each known by a handle, 0 standing for none. A
  // desktop makes neither. An ad's state is -1 none, 0 loading, 1 loaded, 2 showing, 3 closed.
  virtual int createAdView(int /*adSize*/, const std::string& /*unitId*/, bool /*fullscreen*/,
                           int /*location*/) {
    return 0;
  }
  virtual void removeAdView() {}
  virtual void startAdView(int /*view*/) {}
  virtual bool isAdViewStarted(int /*view*/) { return false; }
  virtual bool isAdViewLoaded(int /*view*/) { return false; }
  virtual int getAdViewHeight(int /*view*/) { return 0; }
  virtual int startInterstitialAd(const std::string& /*unitId*/) { return 0; }
  virtual int getInterstitialAdState(int /*ad*/) { return -1; }
  virtual void showInterstitialAd(int /*ad*/) {}
  virtual void releaseInterstitialAd(int /*ad*/) {}

  // The older in-app web view, shown over the game at a rectangle in pixels. A desktop has none:
  // its load answers false, and the page is then opened in the system's browser.
  virtual bool webBoxCreate() { return true; }
  virtual void webBoxSetViewRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  virtual bool webBoxLoadUrl(const std::string& /*url*/) { return false; }
  virtual void webBoxDispose() {}
  virtual bool webBoxVisible() { return false; }
  virtual void webBoxSetVisible(bool /*visible*/) {}

  // Files. saveToSd writes into PictureFolder.
  virtual bool saveToSd(const std::string& name, std::span<const uint8_t> data);
  virtual bool fileExists(const std::string& path);
  virtual std::optional<Data> readFile(const std::string& path);

 private:
  std::optional<int64_t> clockOffsetMillis_;
};

// Where the player's screenshots go, with its final slash.
std::string PictureFolder();

// The installed plug-in, or else one that gives the answers above.
DevicePlugin& GetDevicePlugin();

}  // namespace platform
