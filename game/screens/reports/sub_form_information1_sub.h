#pragma once

#include "game/screens/reports/statistics_page.h"

namespace game {

// The store's achievements and figures, as they were when the page was opened.
class SubFormInformation1Sub : public StatisticsPage {
 public:
  SubFormInformation1Sub();
  explicit SubFormInformation1Sub(LayoutOnly) : StatisticsPage(kInformation) {}

 private:
  ui::Layout Describe() override;
  ui::Widget Achievements() const;
  ui::Widget Figures() const;

  String departName_;
  int vipNum_ = 0;
  int raivalWinCnt_ = 0;
  int questFinishNum_ = 0;
  int tenantNum_ = 0;
  int totalProfit_ = 0;  // of this month
  int departTopic_ = 0;
  String avgIncome_ = "0";
  int hireableClerkNum_ = 0;
  int nowFNum_ = 0;
  int nowBFNum_ = 0;
  int topIncome_ = 0;
  int saleRankWinNum_ = 0;
};

}  // namespace game
