// A plug-in that answers as a phone's would, installed for as long as it lives: notifications it
// has been given and has received, and a record of every call of the promotion services, so that
// a test can see what the game asked of the phone. Its boxes and panels answer at once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/plugin/plugin.h"

namespace test {

class PhonePlugin : public platform::Plugin {
 public:
  struct Notification {
    int64_t time = 0;
    std::string text;
    std::string option;
  };
  struct Cancel {
    bool notifications = false;
    bool alarms = false;
  };

  PhonePlugin();
  ~PhonePlugin() override;
  PhonePlugin(const PhonePlugin&) = delete;
  PhonePlugin& operator=(const PhonePlugin&) = delete;

  // ---- What a test sets ----

  std::vector<std::string> receivedData;  // notifications that arrived, until removed
  int notificationFilter = 3;
  platform::OptionalText installReferrer;
  // What the install-bonus activity answers: the response code, a message and the packed bonus.
  std::vector<platform::OptionalText> bonusAnswer = {"-2", "", std::nullopt};
  bool clubOpen = false;  // the companion club's screen, which closePelmoClub closes
  // The states that a full-screen ad reports, one a question; the last one stays.
  std::vector<int> adStates = {1, 2, 3};
  bool adViewLoaded = false;
  int adViewHeight = 0;

  // ---- What the game did ----

  struct BonusRequest {
    std::string data;
    int requestCode = 0;
  };
  std::vector<BonusRequest> bonusRequests;
  std::vector<platform::Intent> started;
  std::vector<std::string> adUnits;  // of every full-screen ad made
  int adShows = 0;
  int adsReleased = 0;
  int adViews = 0;  // banner views made and not removed
  bool adViewStarted = false;
  std::vector<Notification> scheduled;
  std::vector<Cancel> cancels;
  std::vector<bool> backgrounds;
  int removals = 0;

  // ---- Notifications ----

  void sendNotification(int64_t time, const std::string& text, const std::string& option) override;
  void cancelNotifications(bool notifications, bool alarms) override;
  std::vector<std::string> getNotificationData() override { return receivedData; }
  void removeNotificationData() override;
  void setNotificationFilter(int level) override { notificationFilter = level; }
  int getNotificationFilter() override { return notificationFilter; }
  void setNotificationBackground(bool background) override { backgrounds.push_back(background); }
  platform::OptionalText getInstallReferrer() override { return installReferrer; }

  // ---- Other applications ----

  std::shared_ptr<platform::AsyncResult> launchBonusFlowAsync(const std::string& data,
                                                              int requestCode) override;
  bool closePelmoClub() override { return std::exchange(clubOpen, false); }
  void startActivity(const platform::Intent& intent) override { started.push_back(intent); }

  // ---- Ads ----

  int createAdView(int adSize, const std::string& unitId, bool fullscreen, int location) override;
  void removeAdView() override { --adViews; }
  void startAdView(int /*view*/) override { adViewStarted = true; }
  bool isAdViewStarted(int /*view*/) override { return adViewStarted; }
  bool isAdViewLoaded(int /*view*/) override { return adViewLoaded; }
  int getAdViewHeight(int /*view*/) override { return adViewHeight; }
  int startInterstitialAd(const std::string& unitId) override;
  int getInterstitialAdState(int ad) override;
  void showInterstitialAd(int /*ad*/) override { ++adShows; }
  void releaseInterstitialAd(int /*ad*/) override { ++adsReleased; }

  // ---- Boxes and panels: answered at once ----

  void setJapanese(bool /*japanese*/) override {}
  int showDialog(int /*type*/, const std::string& /*title*/, const std::string& /*message*/,
                 const std::optional<std::string>& /*buttons*/) override {
    return kOk;
  }
  std::string imeOnBlock(const std::string& text, int /*displayMode*/, int /*inputMode*/) override {
    return text;
  }
  void showToast(const std::string& /*text*/, int /*duration*/) override {}
  std::string showInputPanel(const platform::InputRequest& /*request*/) override { return ""; }
  void startInputPanel(const platform::InputRequest& /*request*/) override {}
  bool isInputPanelFinish() override { return true; }
  platform::OptionalText getInputPanelResult() override { return std::nullopt; }
  void startLanguagePanel(const std::vector<std::string>& /*languages*/, int /*index*/,
                          const std::string& /*customPackLocation*/, int /*mode*/) override {}
  bool isLanguagePanelFinish() override { return true; }
  platform::OptionalText getLanguagePanelResult() override { return std::nullopt; }
};

}  // namespace test
