#pragma once

#include "game/screens/reports/statistics_page.h"

namespace game {

// The profit of each month of this year or the last as a bar, with one month spelled out.
class SubFormInformation4Sub : public StatisticsPage {
 public:
  SubFormInformation4Sub();
  explicit SubFormInformation4Sub(LayoutOnly) : StatisticsPage(kProfitChart) {}

 private:
  static constexpr int MAXMONTH = 12;

  ui::Layout Describe() override;
  // The ledger may change under an open page, so the chart is read again for every frame.
  void DrawBefore(Graphics& /*g*/) override { ReadYear(); }
  // Here left and right move among the bars, and turn no page.
  bool OnClick(Key::ID key) override { return SubFormEx::OnClick(key); }
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int id) override;

  void ReadYear();
  void ExplainMonth();

  int nowType = 0;  // this year or the last
  int currentMonth = 0;
  FixedArray<float, MAXMONTH> gauge_;
  int profit_ = 0;
  String explainText_;
  int explainColor_ = 0;
};

}  // namespace game
