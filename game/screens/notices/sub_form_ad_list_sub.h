#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class Tenant;

// A list of things to switch on and off: the store's advertisements, or the services of one shop.
// Switching costs nothing; the upkeep is charged with the accounts.
class SubFormAdListSub : public SubFormEx {
 public:
  enum class SERVICE_TYPE { AD, SERVICE_CHANGE };

  // `tenant` is null for the advertisements.
  SubFormAdListSub(SERVICE_TYPE type, Tenant* tenant);
  explicit SubFormAdListSub(LayoutOnly) {}

 private:
  struct Row {
    static constexpr int kNone = -1;

    String name;
    String explain;
    String buttonText;
    bool isOn = false;
    bool showButton = true;  // otherwise the slot is still being discovered
    int discoverPercent = 0;
    int serviceIcon = kNone;  // only a developed service has one
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnTouch(Key::ID key) override;
  bool OnTouchCustom(CUSTOM_KEY_ID key) override;
  bool OnSelectedScrollList(int /*id*/) override { return false; }

  bool ShowsAds() const { return serviceType_ == SERVICE_TYPE::AD; }
  void Refresh();
  Row AdRow(int adId) const;
  Row ServiceRow(int slot);
  String AdSummary() const;
  String ServiceSummary() const;
  void PressService(int slot);
  void OnDrawIcon(Graphics& g, int x, int y, int row);

  SERVICE_TYPE serviceType_ = SERVICE_TYPE::AD;
  Tenant* tmp_tenant = nullptr;
  Vector<int> adUnlockIdList;  // by row
  Vector<Row> rows_;
  String titleName_;
  String subTitleName_;
  String summary_;
  bool hasPressed_ = false;  // in this update
};

}  // namespace game
