#include "framework/form/form_manager_base.h"
#include "game/core/app_data.h"
#include "game/screens/ending/ending_form.h"
#include "game/screens/ending/rank_form.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

constexpr platform::Key kRightSoftKey = platform::Key::RightShift;

class EndingTest : public test::InStoreTest {
 protected:
  void ShowEnding() {
    ScreenRuntime::Manager().ChangeCurrentForm(App().frmEnding_);
    game_.WaitForTopScreen("EndingForm");
  }
  static bool EndingSeen() { return (App().GetSysInt(SYSSAVEI::FLAG) & AppData::FLAG_ENDING) != 0; }
};

// A tap is swallowed; only OK acts, and a second ending leaves the mark set.
TEST_F(EndingTest, OnlyOkMarksTheEndingAndReturnsToTheStore) {
  App().FlagOff(AppData::FLAG_ENDING);
  ShowEnding();
  game_.Click(120, 160);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("EndingForm"));
  EXPECT_FALSE(EndingSeen());

  for (int round = 0; round < 2; ++round) {
    if (round > 0) ShowEnding();
    game_.Press(kRightSoftKey);
    game_.WaitForTopScreen("SelectForm");
    EXPECT_TRUE(EndingSeen()) << "round " << round;
  }
}

TEST_F(EndingTest, TheScorePagesTurnBothWaysShowNoMoneyAndLetTheirSetGo) {
  App().SetHighScore(4321);
  App().SetSysString(SYSSAVES::MONEY_HIGHSCORE_NAME, "Owl");
  const auto pages = std::make_shared<RankForm>();
  Open(pages);
  game_.WaitForText("4,321");
  ASSERT_NE(pages->resEvent_, nullptr);

  const platform::Key turns[] = {platform::Key::Right, platform::Key::Right, platform::Key::Left};
  const int pageAfter[] = {1, 0, 1};
  for (int i = 0; i < 3; ++i) {
    game_.Press(turns[i]);
    game_.Run(2);
    EXPECT_EQ(pages->page_, pageAfter[i]) << "turn " << i;
  }
  EXPECT_TRUE(game_.Shows("Owl"));
  EXPECT_TRUE(game_.Shows("0G"));
  EXPECT_FALSE(game_.Shows("4,321"));

  game_.Press(kRightSoftKey);
  game_.WaitUntilClosed("RankForm");
  EXPECT_EQ(pages->resEvent_, nullptr);
}

// In a wide window the plate is as tall as the view: it is lifted to fit, with its title on its
// bar and not on the paper below.
TEST_F(EndingTest, TheScorePagesFitAWideWindowWithTheirTitleOnTheBar) {
  constexpr int kBarHeight = 22;
  game_.Resize(1280, 720);
  Open(std::make_shared<RankForm>());
  game_.WaitForText("Best Scores 1/2");
  const std::optional<play::Driver::Point> title = game_.FindText("Best Scores 1/2");
  ASSERT_TRUE(title.has_value());
  EXPECT_GT(title->y, 0);
  EXPECT_LT(title->y, kBarHeight);
}

}  // namespace
}  // namespace game
