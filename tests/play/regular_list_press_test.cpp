// The window that tells of a new regular closes on any click and brings up the customer list with
// that customer pointed out, under the pointer of a player who clicks on.
#include <gtest/gtest.h>

#include <optional>

#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/screen_makers.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr const char* kNotice = "SubFormRegularUpSub";
constexpr const char* kList = "SubFormCustomerListSub";
constexpr const char* kCard = "SubFormCustomerCardSub";
constexpr int kCustomer = 1;

class RegularListPressTest : public testing::Test {
 protected:
  // The customer has become a regular; the player reads the notice once to learn where the
  // customer's row comes up in the list.
  void SetUp() override {
    player_.StartNewGame("Regulars");
    Data::customerData()[kCustomer].regular_info = CustomerData::CUSTOMER_ID_REGULAR;
    ShowTheNotice();
    player_.Tap({player_.Size().x / 2, player_.Size().y / 2});
    player_.WaitForTopScreen(kList);
    player_.Run(play::kPauseBeforeAClick);
    const std::optional<NewPlayer::Point> row =
        player_.FindText(Data::customerData()[kCustomer].baseName_);
    ASSERT_TRUE(row) << Data::customerData()[kCustomer].baseName_.Utf8() << player_.Describe();
    row_ = *row;
    player_.Escape();
    player_.ReadOnTo();
  }

  void ShowTheNotice() {
    MainScreen::Push(Screens::RegularUp(kCustomer));
    player_.WaitForTopScreen(kNotice);
    player_.Run(play::kPauseBeforeAClick);
  }

  void ClickRow() { player_.QuickClick(row_.x, row_.y); }

  NewPlayer player_{{.width = 1024, .height = 768}};
  NewPlayer::Point row_;
};

TEST_F(RegularListPressTest, AClickOnThroughTheNoticeOpensNoCardButALaterClickDoes) {
  constexpr int kNextClickFrames[] = {3, 9};  // 0.1 s and 0.3 s after the click that closed it
  for (const int frames : kNextClickFrames) {
    SCOPED_TRACE(frames);
    ShowTheNotice();
    ClickRow();
    player_.Run(frames);
    ClickRow();
    player_.Run(play::kPauseBeforeAClick);
    EXPECT_TRUE(player_.IsOnTop(kList)) << player_.Describe();
    EXPECT_FALSE(player_.IsOpen(kCard));
    player_.Escape();
    player_.ReadOnTo();
  }

  ShowTheNotice();
  ClickRow();
  player_.Run(play::kPauseBeforeAClick);
  ClickRow();
  player_.RunUntil([&] { return player_.IsOnTop(kCard); }, "the customer's card");
}

}  // namespace
}  // namespace game
