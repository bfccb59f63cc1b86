// Placing a shop with the select key alone, as a keyboard's player does after choosing it.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/screens/main/shortcuts.h"
#include "res/models.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

// The shop is picked by name and the spot comes from the mode itself; no cell is named here, so
// the checks follow whichever one it offers.
TEST(KeyPlacementTest, TheModeOpensShowingASpotThatTakesTheShopWhereReturnBuilds) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Keys");
  player.PickFromBuildMenu(play::kFoodTab, Data::chipModelData()[MODEL::BAKERY].name_);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD);
  // Copied before the key press, so that the later checks look at the cell first offered whatever
  // the form's target becomes.
  const std::optional<Address> shown = SelectForm::selectForm_->target_address;
  ASSERT_TRUE(shown) << "a spot is offered, with its ghost and price";
  EXPECT_TRUE(Building().At(*shown).flg_build) << "where the shop can stand";
  EXPECT_TRUE(SelectForm::selectForm_->priceLabel) << "the price is on show";
  // Read before Return: the strict comparison below fails if the shop is built for nothing.
  const int64_t money = App().GetMoney();

  player.Press(platform::Key::Return);
  player.ReadOnTo();
  EXPECT_EQ(Building().At(*shown).chip_tenantId, MODEL::BAKERY);
  EXPECT_LT(App().GetMoney(), money);
}

}  // namespace
}  // namespace game
