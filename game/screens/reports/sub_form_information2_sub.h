#pragma once

#include "game/screens/reports/statistics_page.h"

namespace game {

// How strong the store is in each kind of shop, beside its strongest. A tap on a row closes it.
class SubFormInformation2Sub : public StatisticsPage {
 public:
  SubFormInformation2Sub();
  explicit SubFormInformation2Sub(LayoutOnly) : StatisticsPage(kBalance) {}

 private:
  static constexpr int kKindsShown = 6;  // all but "other"

  ui::Layout Describe() override;

  FixedArray<float, kKindsShown> gauge_;
  FixedArray<String, kKindsShown> topicPoint_;
};

}  // namespace game
