// The plug-in's start and end, and its notifications, permissions and advertising id.
#include "framework/native/pelmo_plugin.h"

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/native/ad_mob_plugin.h"
#include "framework/native/bridge.h"
#include "framework/native/fep_panel.h"

namespace fw::PelmoPlugin {

using namespace bridge;

void Init(int language, bool log) {
  ForgetDeviceAnswers();
  AdMobPlugin::Init();
  Tell([&](auto& plugin) { plugin.init(language, log); });
}

void Finish() {
  Tell([](auto& plugin) { plugin.finish(); });
  FepPanel::ForgetCurrent();
  ForgetDeviceAnswers();
}

void LogAndroidOnly(const String& text) {
  if (OnDevice() && Config::PRINT) Log::Info(text);
}

void SendNotification(int64_t delayMillis, const String& text, const String& option) {
  Tell([&](auto& plugin) {
    plugin.sendNotification(JSystem::CurrentTimeMillis() + delayMillis, text.Utf8(), option.Utf8());
  });
}

void CancelNotifications(bool notifications, bool alarms) {
  if (!notifications && !alarms) return;
  Tell([&](auto& plugin) { plugin.cancelNotifications(notifications, alarms); });
}

Array<String> GetNotificationData() {
  return Ask(Array<String>(), [](auto& plugin) {
    const std::vector<std::string> data = plugin.getNotificationData();
    return Array<String>(data.begin(), data.end());
  });
}

void RemoveNotificationData() {
  Tell([](auto& plugin) { plugin.removeNotificationData(); });
}

void SetNotificationFilter(int filterLevel) {
  Tell([&](auto& plugin) { plugin.setNotificationFilter(filterLevel); });
}

int GetNotificationFilter() {
  return Ask(0, [](auto& plugin) { return plugin.getNotificationFilter(); });
}

void SetNotificationBackground(bool background) {
  Tell([&](auto& plugin) { plugin.setNotificationBackground(background); });
}

String GetGCMRegistrationId() {
  return Ask(String(), [](auto& plugin) { return ToString(plugin.getGCMRegistrationId()); });
}

bool CheckPlayServices() {
  return Ask(false, [](auto& plugin) { return plugin.checkPlayServices(); });
}

void LaunchSetting() {
  Tell([](auto& plugin) { plugin.launchSetting(); });
}

void RequestPermission(const String& permissionName, bool changeReboot) {
  if (permissionName.IsEmpty()) return;
  Tell([&](auto& plugin) {
    IApplication::GetCurrentApp().PermissionChangeReboot(changeReboot);
    plugin.requestPermission(permissionName.Utf8());
  });
}

bool HasPermission(const String& permissionName) {
  return permissionName.IsEmpty() ||
         Ask(true, [&](auto& plugin) { return plugin.hasPermission(permissionName.Utf8()); });
}

bool CheckPermissionConfirmAfter(const String& permissionName) {
  return !permissionName.IsEmpty() && Ask(false, [&](auto& plugin) {
    return plugin.checkPermissionConfirmAfter(permissionName.Utf8());
  });
}

void StartAdvertisingId() {
  Tell([](auto& plugin) { plugin.startAdvertisingId(); });
}

int CheckAdvertisingId() {
  return Ask(0, [](auto& plugin) { return plugin.checkAdvertisingId(); });
}

String GetAdvertisingId() {
  return Ask(String(""), [](auto& plugin) { return plugin.getAdvertisingId(); });
}

}  // namespace fw::PelmoPlugin
