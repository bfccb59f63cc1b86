#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class Tenant;

// Every bonus that a shop has from its place and its neighbours, and their totals.
class SubFormTenantBonusInfoSub : public SubFormEx {
 public:
  explicit SubFormTenantBonusInfoSub(Tenant& tenant);
  explicit SubFormTenantBonusInfoSub(LayoutOnly) {}

 private:
  struct Row {
    String name;
    String result;
  };

  ui::Layout Describe() override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int /*id*/) override { return false; }

  std::vector<Row> rows_;
  String summary_;
};

}  // namespace game
