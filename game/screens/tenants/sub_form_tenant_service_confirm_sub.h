#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

class Tenant;

// What an attempt at a service would cost and bring. Its button pays, and starts the attempt. The
// slot must not be released yet, and the shop's floor must have a clerk.
class SubFormTenantServiceConfirmSub : public SubFormEx {
 public:
  SubFormTenantServiceConfirmSub(Tenant& tenant, int selectIndex);
  explicit SubFormTenantServiceConfirmSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  ui::Widget Stage();
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  void OnDrawSuccessRate(Graphics& g, int x, int y);
  void StartAttempt();

  Tenant* tmp_tenant_ = nullptr;
  int selectIndex_ = 0;
  int difficulty_ = 0;

  String tenantName_;
  String serviceName_;
  String clerkname_;
  int clerkImg_ = -1;
  int clerkCare_ = 0;
  int topic_ = 0;
  int quality_ = 0;
  int stock_ = 0;
  int upkeep_ = 0;
  int completedPercent_ = 0;
  String challageCost_;
};

}  // namespace game
