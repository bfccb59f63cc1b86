#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/screens/runtime/binding.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

// A table of built shops from the lowest floor up, over three counts. Choosing a row closes it and
// sends the camera to that shop.
class ShopListScreen : public SubFormEx {
 protected:
  static constexpr int kAnyModel = -1;

  struct Count {
    const char* name = "";
    String value = "0";
  };

  // Brings every shop's parameters up to date on the way.
  void ListShops(int modelId);
  const TenantData& ShopAt(int row) const { return *shops_.at(row); }
  // `columns` are placed in each row, after its floor and name.
  ui::Widget Table(ui::Text title, ui::Text heading, std::initializer_list<ui::Widget> columns);

  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int id) override;
  virtual void OnShopChosen() {}

  std::vector<std::shared_ptr<TenantData>> shops_;
  std::vector<Count> counts_;

 private:
  ui::Widget CountBar() const;
};

}  // namespace game
