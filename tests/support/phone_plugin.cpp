#include "tests/support/phone_plugin.h"

namespace test {

PhonePlugin::PhonePlugin() { platform::InstallPlugin(this); }

PhonePlugin::~PhonePlugin() { platform::InstallPlugin(nullptr); }

void PhonePlugin::sendNotification(int64_t time, const std::string& text,
                                   const std::string& option) {
  scheduled.push_back({.time = time, .text = text, .option = option});
}

void PhonePlugin::cancelNotifications(bool notifications, bool alarms) {
  cancels.push_back({.notifications = notifications, .alarms = alarms});
}

void PhonePlugin::removeNotificationData() {
  receivedData.clear();
  ++removals;
}

}  // namespace test
