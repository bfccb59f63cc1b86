// A shop whose goal has been met carries a mark until its window is opened. A tap on it shows its
// bubble and a second tap opens its window, as for any shop: the window collects the mark, and the
// talk that explains the first sale ticket comes over it. Once that talk is read the window stands
// with its Level Up, so that "Double-tap the Bakery, then Level Up" still works as written.
#include <gtest/gtest.h>

#include "game/core/data/data.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/cells.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

constexpr Address kLeftStairs{8, OFF_GFLOOR};

TEST(MarkedShopTest, TheSecondTapOpensItsWindowWhichCollectsTheMarkBeforeLevelUp) {
  NewPlayer player(play::Options{.width = 720, .height = 960});
  player.StartNewGame("Marked Shop");
  player.BuildAndSeeItOpen(play::kFoodTab, MODEL::BAKERY, kLeftStairs);
  TenantData& bakery = Deref(Deref(OriginAt(kLeftStairs)).tenantData);
  bakery.flag_ |= TenantData::FLG_BONUS_LV_UP;  // its goal is met: the mark shows over it
  const int markedLevel = bakery.bonus_lv;

  player.TapCell(kLeftStairs);
  ASSERT_TRUE(player.IsOnTop("SelectForm")) << "one tap opened something\n" << player.Describe();
  EXPECT_TRUE(bakery.Check(TenantData::FLG_BONUS_LV_UP)) << "the first tap took the mark";
  player.TapCell(kLeftStairs);

  EXPECT_TRUE(player.IsOpen(kShopWindow)) << player.Describe();
  EXPECT_EQ(bakery.bonus_lv, markedLevel + 1);
  EXPECT_FALSE(bakery.Check(TenantData::FLG_BONUS_LV_UP));
  // The window pays the mark once its firework has played, and then explains the ticket.
  player.WaitForTopScreen(kTalkWindow);
  player.WaitForText("A sale ticket!");  // the line breaks after "Sales,"
  player.ReadOnTo(kShopWindow);
  EXPECT_TRUE(player.Shows("レベルアップ")) << player.Describe();
}

}  // namespace
}  // namespace game
