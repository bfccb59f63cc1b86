/*
 * Copies the store's figures into members when the page is made, and builds the page from these
 * copies. Achievements and Figures turn the numbers into finished texts while the widgets are
 * described, so later changes in the store do not reach them. Describe lays both boxes over the
 * ribbon in the page window that StatisticsPage supplies, which also provides the arrows for
 * turning the page.
 */
#include "game/screens/reports/sub_form_information1_sub.h"

#include <fmt/format.h>

#include "game/screens/reports/accounts.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"
#include "game/store/vip_manager.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr int kPanelEdge = Rgb(142, 220, 255);

String Counted(const char* pattern, int count) {
  return FormTexts::LT(pattern, FormTexts::Comma(count));
}

// A caption at the left of the box and its value at the right.
Widget Entry(Place place, const char* caption, const String& value, int valueWidth,
             int color = kBlack) {
  // The caption gets the width that the value leaves: a place of 154 with a value of 50 leaves
  // 104. So valueWidth has to stay below the width of the place.
  return Group(place).With({
      TextBox(Left(0, 0, place.w - valueWidth, 10), caption, {.font = 10, .anchor = Anchor::Left}),
      TextBox(Right(0, 0, valueWidth, 10), value,
              {.font = 10, .color = color, .anchor = Anchor::Right}),
  });
}

Widget Achievement(int line, const Widget& icon, const char* caption, const String& value) {
  return Box(TopLeft(23, 8 + line * 15, 154, 10), {line % 2 == 0 ? Rgb(213, 253, 255) : kWhite})
      .With({icon, Entry(TopLeft(0, 0, 154, 10), caption, value, 50)});
}

}  // namespace

SubFormInformation1Sub::SubFormInformation1Sub() : StatisticsPage(kInformation) {
  PlayerData& store = Store();
  // Comes before any field is copied, so the page shows the store as this call leaves it.
  store.SetDapartData();
  departName_ = StoreName();
  vipNum_ = VipManager::GetInstance().GetUnlockVipNum();
  raivalWinCnt_ = store.rivalWin_cnt;
  questFinishNum_ = store.questionnaire_finish_num;
  tenantNum_ = store.tenantData_v.Size();
  // REPORT_BENEFIT ends the loop and is not added itself; the sum takes the balance of each
  // category before it, for the current month of this year.
  for (int category = 0; category < PlayerData::REPORT_BENEFIT; ++category) {
    totalProfit_ +=
        Accounts::OfMonth(PlayerData::THIS_YEAR, category, Calendar().GetMonth()).Balance();
  }
  departTopic_ = store.depart_topic;
  // Keeps one decimal, so 12.34 becomes 12.3; Figures adds the unit.
  avgIncome_ = fmt::format("{:.1f}", store.depart_averageIncome);
  hireableClerkNum_ = store.GetCandidateListSize(/*withEmployed=*/true);
  nowFNum_ = store.now_FNum;
  nowBFNum_ = store.now_BFNum;
  topIncome_ = store.depart_topMonthIncome;
  saleRankWinNum_ = store.saleRankWin_cnt;
}

Widget SubFormInformation1Sub::Achievements() const {
  const Place icon = Left(-18, 0, 12, 12);
  Widget list = Box(TopLeft(13, 6, 187, 74), {kPanelEdge, kWhite});
  list.With({
      Achievement(0, Picture(Left(-21, 1, 20, 10), RESCOM_IMG::VIP_SMALL, {0, 0, kFull, 10}),
                  "VIP制覇数", Counted("<0>人", vipNum_)),
      Achievement(1, Picture(icon, RESCOM_IMG::ICON_RIVAL02), "ライバル撃退数",
                  Counted("<0>回", raivalWinCnt_)),
      Achievement(2, Picture(icon, RESCOM_IMG::ICON_PITOGRAPH7), "おたより達成数",
                  Counted("<0>回", questFinishNum_)),
      Achievement(3, Picture(icon, RESCOM_IMG::ICON_PITOGRAPH, {48, 0, 12, kFull}),
                  "テナント設置数", Counted("<0>店", tenantNum_)),
  });
  return Box(TopLeft(10, 28, 220, 142), {kFrameBlue, kWhite})
      .Shadow()
      .Add(
          Picture(TopLeft(2, 2, 216, 138), RESCOM_IMG::WINDOW_SERVICE_CHALLENGE, {0, 0, 204, kFull})
              .Add(list));
}

Widget SubFormInformation1Sub::Figures() const {
  // Reaches from y -7 to 10, across the upper edge of the box, and the first entries start below
  // it at 13.
  Widget balance = Box(TopLeft(48, -7, 112, 17), {kTextBlue, kWhite});
  balance.Add(Entry(Center(0, 0, 104, 10), "収支合計", YEN(totalProfit_), 60,
                    Accounts::BalanceColor(totalProfit_)));
  return Box(TopLeft(15, 111, 210, 55), {kPanelEdge, kWhite})
      .Shadow()
      .With({
          balance,
          Entry(TopLeft(11, 13, 93, 10), "総合評価", YEN("P", departTopic_), 48),
          Entry(TopLeft(11, 26, 93, 10), "平均単価", avgIncome_ + "G", 48),
          Entry(TopLeft(118, 13, 84, 10), "店員候補", Counted("<0>人", hireableClerkNum_), 30),
          TextBox(TopLeft(118, 26, 88, 10), Filled("地上<0>階/地下<1>階", {nowFNum_, nowBFNum_}),
                  {.font = 10, .anchor = Anchor::Left}),
          Box(TopLeft(8, 39, 196, 1), {kTextBlue}),
          Picture(TopLeft(2, 39, 20, 16), RESGAME_IMG::C_STATUS_ICON, {60, 0, 20, kFull}),
          Entry(TopLeft(22, 42, 169, 10), "月間の最高売上", YEN(topIncome_), 69, kTextBlue),
      });
}

Layout SubFormInformation1Sub::Describe() {
  const TextStyle onRibbon = {.color = kWhite, .border = kBlack};
  Widget ribbon = Picture(TopLeft(11, 160, 220, 30), RESCOM_IMG::ANNUAL_TOP);
  ribbon.With({
      Picture(TopLeft(13, 13, 12, 11), RESCOM_IMG::COMPANY_SCORE, {0, 11, kFull, 11}),
      TextBox(TopLeft(27, 12, 110, 14), "全国ランキング1位", onRibbon),
      TextBox(TopLeft(144, 13, 40, 12), Counted("<0> 回", saleRankWinNum_), onRibbon),
  });
  Widget namePlate = Box(TopLeft(64, 24, 119, 16), {kTextBlue, kWhite});
  namePlate.With({
      TextBox(Center(1, 0, 104, 12), &departName_, {.font = 11, .color = Rgb(29, 29, 29)}),
      Picture(TopLeft(-14, -3, 21, 19), RESCOM_IMG::DEPA_ICON1),
  });
  Widget window = PageWindow();
  // These overlap, so their order matters: the ribbon starts at y 160, inside the achievements box
  // that runs from 28 to 170, and the figures lie within that box, from 111 to 166.
  window.With({
      ribbon,
      Achievements(),
      Figures(),
      Picture(TopLeft(190, 163, 48, 32), RESGAME_IMG::T_ICON_00).Flip(),
      namePlate,
      Arrows(),
  });
  return {.widgets = {window}};
}

}  // namespace game
