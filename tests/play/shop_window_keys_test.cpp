// The Shift keys press the captioned buttons in the bottom corners of a shop's window: Left Shift
// its "Bonuses", Right Shift its Back. Back from the shop's bonuses goes back to the shop's window,
// as a click on it does. A tool that types keys on X types Right Shift with Left Shift held as its
// modifier, and that too is Right Shift alone.
#include <gtest/gtest.h>

#include <functional>

#include "game/store/cells.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using platform::Key;
using play::NewPlayer;
using play::windows::kShopWindow;

constexpr const char* kBonusesWindow = "SubFormTenantBonusInfoSub";
constexpr const char* kStore = "SelectForm";
constexpr Address kLeftStairs{8, OFF_GFLOOR};
constexpr int kSettleFrames = 60;

struct RightShiftPress {
  const char* name;
  std::function<void(NewPlayer&)> press;
};

const RightShiftPress kRightShiftPresses[] = {
    {"on its own", [](NewPlayer& player) { player.Press(Key::RightShift); }},
    {"behind Left Shift",
     [](NewPlayer& player) { player.PressBehind(Key::LeftShift, Key::RightShift); }},
};

class ShopWindowKeysTest : public testing::Test {
 protected:
  ShopWindowKeysTest() : player_({.width = 1024, .height = 768}) {}

  void SetUp() override {
    player_.StartNewGame("Shift Keys");
    player_.BuildAndSeeItOpen(play::kFoodTab, MODEL::BAKERY, kLeftStairs);
  }

  void OpenTheShop() {
    player_.TapCell(kLeftStairs);
    player_.TapCell(kLeftStairs);
    player_.ReadOnTo(kShopWindow);
  }

  void Settle() { player_.Run(kSettleFrames); }

  NewPlayer player_;
};

TEST_F(ShopWindowKeysTest, RightShiftIsBackInTheShopAndInItsBonuses) {
  for (const RightShiftPress& rightShift : kRightShiftPresses) {
    SCOPED_TRACE(rightShift.name);
    OpenTheShop();
    rightShift.press(player_);
    Settle();
    EXPECT_FALSE(player_.IsOpen(kBonusesWindow)) << "Right Shift opened the bonuses";
    ASSERT_TRUE(player_.IsOnTop(kStore)) << player_.Describe();

    OpenTheShop();
    player_.Press(Key::LeftShift);
    Settle();
    ASSERT_TRUE(player_.IsOnTop(kBonusesWindow)) << player_.Describe();
    rightShift.press(player_);
    Settle();
    EXPECT_TRUE(player_.IsOnTop(kShopWindow)) << "Back from the bonuses\n" << player_.Describe();
    player_.Press(Key::RightShift);
    Settle();
    ASSERT_TRUE(player_.IsOnTop(kStore)) << player_.Describe();
  }
}

}  // namespace
}  // namespace game
