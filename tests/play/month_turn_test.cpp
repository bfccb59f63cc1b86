// The month's end comes at its own time, whatever the player is doing: its report opens over the
// store a while before the month turns, and the month's windows come as it turns. A click that
// comes down in their first moments was aimed at the store as it stood: it never pages the report
// on nor answers a window that the player has not seen.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/elapsed_time.h"
#include "game/store/shortcuts.h"
#include "game/store/store_flags.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::kDoubleTapGap;
using play::NewPlayer;
using namespace play::windows;

constexpr int kSeen = 20;  // frames after which a player has seen what came

struct ClickAtTheMonthsEnd {
  const char* what;
  int framesLater;  // after the report opened, or after the month turned
};

// Right after the report opens, and a tenth and a third of a second later.
const ClickAtTheMonthsEnd kUnseenMoments[] = {
    {"AtOnce", 0}, {"ATenthOfASecondLater", 3}, {"AThirdOfASecondLater", 9}};

// A player in the running store, who has opened the build menu once for the talk it brings.
template <typename Click = ClickAtTheMonthsEnd>
class MonthsEndTest : public testing::TestWithParam<Click> {
 protected:
  void SetUp() override {
    player_.StartNewGame("Month End");
    player_.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
    player_.Escape();
    player_.ReadOnTo();
  }

  NewPlayer::Point Shop() const { return {player_.Size().x / 2, player_.Size().y * 0.45f}; }

  // The report falls due in the next step, as it does a while before the month's end.
  void OpenTheReport() {
    const int64_t opening = CElapsedTime::MONTH_FRAME - Store().MonthlyReportLength() - 1;
    App().Save().SetLong(SAVEL::ELAPSED_TIME, opening);
    player_.RunUntil([] { return Store().flg_middleWindow; }, "the month's report");
  }

  NewPlayer player_{{.width = 1600, .height = 900}};
};

class ReportsFirstMomentsTest : public MonthsEndTest<> {};

// A click on the report as it opens comes down on its first page, which stays; a click once the
// player has seen it pages on.
TEST_P(ReportsFirstMomentsTest, AClickAsTheReportOpensLeavesItsFirstPage) {
  OpenTheReport();
  player_.Run(GetParam().framesLater);
  const NewPlayer::Point report{player_.Size().x / 2, player_.Size().y / 2};
  player_.QuickClick(report.x, report.y);
  player_.Run(kDoubleTapGap);
  EXPECT_LT(Store().cnt_middleWindow, ReportPages::kTotalsTick) << player_.Describe();

  player_.Run(kSeen);
  player_.QuickClick(report.x, report.y);
  player_.Run(kDoubleTapGap);
  EXPECT_GE(Store().cnt_middleWindow, ReportPages::kTotalsTick) << "a later click pages on";
}

INSTANTIATE_TEST_SUITE_P(Clicks, ReportsFirstMomentsTest, testing::ValuesIn(kUnseenMoments),
                         [](const testing::TestParamInfo<ClickAtTheMonthsEnd>& info) {
                           return info.param.what;
                         });

// The third month of the first year begins in the next step: the guide tells of the ranks, with
// a talk, the Rank Up window and another talk, which come as the month turns.
void TurnToTheRanksMonth() {
  constexpr int kRanksMonth = 2;  // counted from 0
  App().Save().SetLong(SAVEL::ELAPSED_TIME, kRanksMonth * CElapsedTime::MONTH_FRAME - 1);
}

bool TheRanksMonthBegan() { return (Store().flg_eventAct2 & PlayerData::EVENT_ACT2_GO_1STAR) != 0; }

class MonthsTurnTest : public MonthsEndTest<> {};

// The hammer clicked as the month turns opens the build menu; the month's windows follow it, the
// first of them, the guide's talk, on top.
TEST_P(MonthsTurnTest, TheHammerClickedAsTheMonthTurnsOpensTheBuildMenu) {
  const std::vector<NewPlayer::Point> hammers =
      player_.FindPictures(MainMenuBar::PictureName(MainMenuBar::BUILD));
  ASSERT_FALSE(hammers.empty()) << player_.Describe();
  TurnToTheRanksMonth();
  player_.RunUntil(TheRanksMonthBegan, "the third month");
  player_.Run(GetParam().framesLater);
  player_.QuickClick(hammers.front().x, hammers.front().y);
  player_.Run(play::kPauseBeforeAClick);
  ASSERT_TRUE(player_.IsOnTop(kBuildMenu)) << player_.Describe();

  player_.Escape();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kTalkWindow)) << player_.Describe();
  EXPECT_TRUE(player_.IsOpen(kRankUpWindow));
}

// A double click on a shop as the month turns opens the shop; the month's windows follow it.
TEST_P(MonthsTurnTest, AShopsDoubleClickAsTheMonthTurnsOpensTheShop) {
  TurnToTheRanksMonth();
  player_.RunUntil(TheRanksMonthBegan, "the third month");
  player_.Run(GetParam().framesLater);
  player_.QuickDoubleClick(Shop());
  ASSERT_TRUE(player_.IsOnTop(kShopWindow)) << player_.Describe();

  player_.Escape();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kTalkWindow)) << player_.Describe();
  EXPECT_TRUE(player_.IsOpen(kRankUpWindow));
}

INSTANTIATE_TEST_SUITE_P(Clicks, MonthsTurnTest, testing::ValuesIn(kUnseenMoments),
                         [](const testing::TestParamInfo<ClickAtTheMonthsEnd>& info) {
                           return info.param.what;
                         });

// A double click on the report's last page, which ends it or comes as it ends by itself, was
// aimed at the report: it picks no shop under it.
class ReportsEndTest : public MonthsEndTest<> {};

TEST_P(ReportsEndTest, ADoubleClickAsTheReportEndsOpensNothingUnderIt) {
  OpenTheReport();
  const int lastTicks = Store().MonthlyReportLength() - GetParam().framesLater;
  player_.RunUntil([&] { return Store().cnt_middleWindow >= lastTicks; }, "the report's end");
  player_.QuickDoubleClick(Shop());
  EXPECT_FALSE(player_.IsOpen(kShopWindow)) << player_.Describe();
  EXPECT_FALSE(SelectForm::selectForm_->showTenantInfo) << "the shop's card shows";
}

// Frames before the report's end: the clicks end it, or come as it ends.
INSTANTIATE_TEST_SUITE_P(Clicks, ReportsEndTest,
                         testing::Values(ClickAtTheMonthsEnd{"AMomentBeforeItsEnd", 15},
                                         ClickAtTheMonthsEnd{"AsItEnds", 2}),
                         [](const testing::TestParamInfo<ClickAtTheMonthsEnd>& info) {
                           return info.param.what;
                         });

// A click on the report as its last page ends, whether it skips the rest of that page, comes in
// the step in which the report ends by itself, or comes a moment after the report has gone, was
// aimed at the report: it picks no shop under it.
struct ClickByTheReportsEnd {
  const char* what;
  int framesBeforeItsEnd;  // negative: after the report has closed by itself
};

class ReportsLastClickTest : public MonthsEndTest<ClickByTheReportsEnd> {
 protected:
  static Address CellAt(NewPlayer::Point at) {
    const SelectForm& screen = *SelectForm::selectForm_;
    return Building().GetAddressFromScreen(screen.ToDisplayUnits(static_cast<int>(at.x)),
                                           screen.ToDisplayUnits(static_cast<int>(at.y)));
  }

  void RunToTheClick() {
    const int framesBefore = GetParam().framesBeforeItsEnd;
    if (framesBefore >= 0) {
      const int tick = Store().MonthlyReportLength() - framesBefore;
      player_.RunUntil([&] { return Store().cnt_middleWindow >= tick; }, "the report's end");
      return;
    }
    player_.RunUntil([] { return !Store().flg_middleWindow; }, "the report's end");
    player_.Run(-framesBefore);
  }
};

TEST_P(ReportsLastClickTest, AClickAsTheReportEndsPicksNoShopUnderIt) {
  const NewPlayer::Point shop = Shop();
  ASSERT_TRUE(IsBuilt(CellAt(shop))) << "a shop stands under the click";
  OpenTheReport();
  RunToTheClick();
  player_.QuickClick(shop.x, shop.y);
  player_.Run(kDoubleTapGap);
  EXPECT_FALSE(Store().flg_middleWindow) << "the click ends the report, or comes after its end";
  EXPECT_FALSE(SelectForm::selectForm_->showTenantInfo) << player_.Describe();
  EXPECT_FALSE(player_.IsOpen(kShopWindow));
}

INSTANTIATE_TEST_SUITE_P(Clicks, ReportsLastClickTest,
                         testing::Values(ClickByTheReportsEnd{"SkippingItsLastPage", 15},
                                         ClickByTheReportsEnd{"InItsLastStep", 1},
                                         ClickByTheReportsEnd{"ATenthOfASecondAfter", -3},
                                         ClickByTheReportsEnd{"AThirdOfASecondAfter", -9}),
                         [](const testing::TestParamInfo<ClickByTheReportsEnd>& info) {
                           return info.param.what;
                         });

}  // namespace
}  // namespace game
