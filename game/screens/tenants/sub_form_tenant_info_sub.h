#pragma once

#include "game/screens/runtime/opening_press.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

class Tenant;

// One shop's details. Here the player raises its level, goes on to its services, and collects the
// bonus level that it has earned.
class SubFormTenantInfoSub : public SubFormEx {
 public:
  explicit SubFormTenantInfoSub(Tenant& tenant);
  explicit SubFormTenantInfoSub(LayoutOnly) {}

 private:
  static constexpr Key::ID kLevelUp = Key::_0;
  static constexpr Key::ID kServices = Key::_1;
  static constexpr int kFireworkFrames = 28;
  static constexpr int kNoReward = -1;

  // sub_form_tenant_info_layout.cpp
  ui::Layout Describe() override;
  ui::Widget RoomAndFigures();
  ui::Widget ActionPanel();
  ui::Widget BonusLevels();

  void OnUpdate() override;
  bool OnClick(Key::ID /*key*/) override { return false; }
  bool OnTouch(Key::ID key) override;
  void OnFinish() override { GetBonusReWard(); }

  TenantData& Shop() const;
  void ReadShop();
  void ReadFigures();
  void LevelUp();
  void StepFirework();
  void GetBonusReWard();

  Tenant* tmp_tenant_ = nullptr;
  OpeningPress openingPress_;  // the tap on the store that opened the window, if a tap did
  bool showEffect = false;     // a bonus level has been raised, and its reward is still due
  int fireworkFrame_ = 0;

  String tenantName_;
  int type_imgID_ = 0;
  int compatFrame_ = 0;
  String income_;
  String quality_;
  String topic_;
  int currentStock_ = 0;
  int maxStock_ = 0;
  int upkeep_ = 0;
  String infoText1_;  // visitors
  String infoText2_;  // this month's sales

  bool showQualify_ = false;
  bool showButton_ = false;  // construction has finished
  String requireDPoint_;
  bool canPayDPoint_ = true;
  String totalUsingService_;
  bool showNewSlot_ = false;

  String explain_;
  int bonusLevel_ = 0;
  int rewardType_ = kNoReward;
  int rewardAmount_ = 0;
  int ticketImage_ = -1;
};

}  // namespace game
