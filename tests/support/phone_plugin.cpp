/*
 * Stands in for the phone's side of the plug-in interface by recording calls and returning
 * prepared answers. The constructor installs the object and the destructor uninstalls it, so it
 * must outlive the game code that calls it. Nothing runs in the background.
 */
#include "tests/support/phone_plugin.h"

#include "platform/plugin/list_text.h"

namespace test {
namespace {

// Work that has finished by the time it is asked about.
class Finished final : public platform::AsyncResult {
 public:
  explicit Finished(std::string result) : result_(std::move(result)) {}
  bool isRunning() override { return false; }
  platform::OptionalText getResult() override { return result_; }

 private:
  std::string result_;
};

}  // namespace

PhonePlugin::PhonePlugin() { platform::InstallPlugin(this); }

// Leaves no plug-in installed rather than the one before, so two of these should not overlap.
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

namespace test {

std::shared_ptr<platform::AsyncResult> PhonePlugin::launchBonusFlowAsync(const std::string& data,
                                                                         int requestCode) {
  bonusRequests.push_back({.data = data, .requestCode = requestCode});
  // The answer is packed now, so a later change to bonusAnswer does not alter a result already
  // handed out.
  return std::make_shared<Finished>(platform::ListText(bonusAnswer));
}

}  // namespace test

namespace test {

int PhonePlugin::createAdView(int /*adSize*/, const std::string& /*unitId*/, bool /*fullscreen*/,
                              int /*location*/) {
  return ++adViews;
}

int PhonePlugin::startInterstitialAd(const std::string& unitId) {
  adUnits.push_back(unitId);
  // Ads are numbered from 1, in the order they were started.
  return static_cast<int>(adUnits.size());
}

int PhonePlugin::getInterstitialAdState(int /*ad*/) {
  // With {1, 2, 3} the answers are 1, 2, 3, 3 and so on. The list is shared by all ads and must
  // hold at least one state.
  const int state = adStates.front();
  if (adStates.size() > 1) adStates.erase(adStates.begin());
  return state;
}

}  // namespace test
