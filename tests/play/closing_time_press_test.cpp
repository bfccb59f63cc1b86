// At closing time the chime's notice comes onto the bar, the shops bring their shutters down one
// by one and each shows the day's profit on a board over it. None of that takes a click from the
// player: the hammer opens the build list, and a second tap on the shop that a first tap chose
// opens its window, whenever around the closing they come, on a busy machine too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>

#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shop_picker.h"
#include "game/store/elapsed_time.h"
#include "game/store/player_data.h"
#include "game/store/shortcuts.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

constexpr int kTicksOfAWeek = CElapsedTime::FRAME_NUM;
constexpr int kPercent = 100;
// The store's times of day are a week and a percentage of it.
constexpr int kClosingTick = PlayerData::RETURNHOUR / kPercent * kTicksOfAWeek +
                             PlayerData::RETURNHOUR % kPercent * kTicksOfAWeek / kPercent;
constexpr int kMostFramesToTheClosing = 3 * CElapsedTime::MONTH_FRAME;
// The first tap on the shop comes this long before the second, so that the two fall on either
// side of the closing for the moments near it.
constexpr int kTicksBetweenTheTaps = 60;

int TickOfTheMonth() {
  const CElapsedTime& calendar = CElapsedTime::GetInstance();
  return calendar.GetWeek() * kTicksOfAWeek + calendar.GetTickOfWeek();
}

// Ticks from the closing: before the chime, the chime's own tick, the closing itself as the
// boards come, and later as the shutters come down one by one. The month's report opens later
// still.
constexpr int kMoments[] = {-30, -1, 0, 5, 30, 120};

struct Pace {
  const char* name;
  int extraFrameMillis;
};

constexpr Pace kPaces[] = {{"AtTheGamesPace", 0}, {"OnABusyMachine", 170}};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

using Case = std::tuple<Pace, int>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  const auto& [pace, moment] = info.param;
  const std::string side = moment < 0 ? "Before" : "After";
  return std::string(pace.name) + side + std::to_string(std::abs(moment));
}

// A player with the hints done, who has opened the build list once for the talk that it brings,
// in the first month of a new store.
class ClosingTimePressTest : public testing::TestWithParam<Case> {
 protected:
  ClosingTimePressTest()
      : player_({.language = play::Language::Japanese, .width = 1600, .height = 900}) {}

  void SetUp() override {
    player_.StartNewGameWithTheHintsDone("Closing");
    player_.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
    player_.Escape();
    player_.ReadOnTo();
    player_.SlowDown(std::get<Pace>(GetParam()).extraFrameMillis);
  }

  int Moment() const { return kClosingTick + std::get<int>(GetParam()); }

  void RunToTick(int tick) {
    const std::string what = "tick " + std::to_string(tick) + " of the month";
    player_.RunUntil([&] { return TickOfTheMonth() >= tick; }, what, kMostFramesToTheClosing);
    ASSERT_TRUE(player_.IsOnTop("SelectForm")) << player_.Describe();
    ASSERT_FALSE(Store().flg_middleWindow) << "the month's report takes the taps";
  }

  NewPlayer::Point Shop() const { return {player_.Size().x / 2, player_.Size().y * 0.45f}; }

  void TapTheShop() {
    const NewPlayer::Point shop = Shop();
    player_.QuickClick(shop.x, shop.y);
    player_.Run(play::kPauseBeforeAClick);
  }

  NewPlayer player_;
};

TEST_P(ClosingTimePressTest, TheHammerOpensTheBuildList) {
  RunToTick(Moment());
  const NewPlayer::Point hammer = player_.FindTheHammer();
  player_.QuickClick(hammer.x, hammer.y);
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kBuildMenu)) << player_.Describe();
}

TEST_P(ClosingTimePressTest, ASecondTapOnTheChosenShopOpensIt) {
  RunToTick(Moment() - kTicksBetweenTheTaps);
  TapTheShop();
  ASSERT_FALSE(player_.IsOnTop(kShopWindow)) << "the first tap opened the shop";
  ASSERT_TRUE(SelectForm::selectForm_->shopPicker().Selected()) << "the first tap chose no shop\n"
                                                                << player_.Describe();
  RunToTick(Moment());
  TapTheShop();
  EXPECT_TRUE(player_.IsOnTop(kShopWindow)) << player_.Describe();
}

INSTANTIATE_TEST_SUITE_P(Moments, ClosingTimePressTest,
                         testing::Combine(testing::ValuesIn(kPaces), testing::ValuesIn(kMoments)),
                         NameOf);

}  // namespace
}  // namespace game
