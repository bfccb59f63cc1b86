#pragma once

#include "game/screens/reports/accounts.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Income and expenses by category, of this month or of this year.
class SubFormInformation5Sub : public SubFormEx {
 public:
  SubFormInformation5Sub() { CreateSumList(); }
  explicit SubFormInformation5Sub(LayoutOnly) {}

 private:
  static constexpr int kCategories = 4;

  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void CreateSumList();

  bool showsYear_ = false;
  FixedArray<Accounts::Sums, kCategories> sums_;
  Accounts::Sums total_;
  int totalCustomer_ = 0;
};

}  // namespace game
