#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class SpFloorData;

// The merchant who calls once a year to sell the recipes of special floors. Opening the screen
// pushes the greeting.
class SubFormMerchantSPFloorSub : public SubFormEx {
 public:
  static constexpr int kPurchasesPerVisit = 3;

  SubFormMerchantSPFloorSub();
  explicit SubFormMerchantSPFloorSub(LayoutOnly) {}

  bool Init() override;

 private:
  ui::Layout Describe() override;
  bool OnSelectedScrollList(int id) override;
  bool OnSelectBack() override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  void InitSpFloorList();
  void OnPurchaseConfirmed(const SpFloorData& book);
  void ShowPurchase(const SpFloorData& book);
  void LeaveIfDone();

  Vector<const SpFloorData*> sp_v;  // the books on sale, by id
  int bought_ = 0;
  bool greeted_ = false;
};

}  // namespace game
