#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

class ChipModelData;

// The broker's shop: the models of which more copies can be bought, for hearts.
class SubFormMerchantShopSub : public SubFormEx {
 public:
  // From FOOD on, a mode shows one kind of shop.
  struct SORT {
    enum : int { STOCK, SIZE, FOOD, DAILY, ELECTRIC, BEAUTY, ENTERTAINMENT, FACITYTY, MAX };
  };

  SubFormMerchantShopSub();
  explicit SubFormMerchantShopSub(LayoutOnly) {}

  bool Init() override;

 private:
  // sub_form_merchant_shop_layout.cpp
  ui::Layout Describe() override;
  ui::Widget OfferCell();

  void OnUpdate() override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int id) override;
  void OnFinish() override;

  void InitModelBuyList();
  void Restock();
  void HandOver(int modelId);

  std::vector<ChipModelData*> model_l;
  int selectTenantId_ = -1;  // the model last bought during this visit
  String sortType_;
};

}  // namespace game
