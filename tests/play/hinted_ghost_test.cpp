// Placing a shop that a hint names starts with its ghost on the hint's spot, and a player who
// chooses the row with a quick double click, as a scripting tool or a quick hand clicks, finds it
// still there: the second click comes down on the store where the row was.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/placement.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

// Long enough for the clicks to have done all they do.
constexpr int kSettle = 30;

// The cell just left of the first shop of that model, from the lowest floor and the left.
Address LeftOfTheFirst(int modelId) {
  for (const Tenant& cell : Building().Cells()) {
    if (cell.flg_exist && cell.chip_tenantId == modelId && cell.IsOrigin()) {
      return {cell.house_number - 1, cell.floor};
    }
  }
  throw std::runtime_error("no such shop");
}

// The menu buttons leave while a shop is placed, and come back once the view has arrived.
void WaitForTheHammer(NewPlayer& player) {
  const fw::String hammer = MainMenuBar::PictureName(MainMenuBar::BUILD);
  player.RunUntil([&] { return !player.FindPictures(hammer).empty(); }, "the hammer");
}

// Builds the shop where its hint puts it, by the mouse, with money enough for its price.
void BuildWhereTheHintSays(NewPlayer& player, const char* tab, int modelId) {
  WaitForTheHammer(player);
  ChipModelData& model = Data::chipModelData()[modelId];
  const std::optional<Address> origin = HintedPlace::For(model);
  ASSERT_TRUE(origin) << model.name_.Utf8();
  App().AddMoney(Placement::GetTenantCost(model, origin->y));
  player.PickFromBuildMenu(tab, model.name_);
  player.PlaceAt(*origin);
  player.LeaveMode();
}

// The tab opens with the Toy Capsule's row chosen, so the first click of the two takes it in hand
// and closes the list; the second, a moment later, is pressed and released within one frame.
TEST(HintedGhostTest, ADoubleClickOnTheRowLeavesTheGhostWhereTheHintSays) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Ghosts");
  BuildWhereTheHintSays(player, play::kFoodTab, MODEL::BAKERY);
  BuildWhereTheHintSays(player, play::kFoodTab, MODEL::GREENGROCER);
  BuildWhereTheHintSays(player, play::kFunTab, MODEL::GOLDFISH);
  BuildWhereTheHintSays(player, play::kLifeTab, MODEL::GENERAL_STORE);
  const Address hinted = LeftOfTheFirst(MODEL::GREENGROCER);
  ASSERT_EQ(HintedPlace::For(Data::chipModelData()[MODEL::CAPSULE_TOYS]), hinted);
  WaitForTheHammer(player);
  player.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
  player.Choose(FormTexts::LT(play::kFunTab).Trim());
  const std::optional<NewPlayer::Point> row =
      player.FindText(Data::chipModelData()[MODEL::CAPSULE_TOYS].name_);
  ASSERT_TRUE(row);

  player.QuickClick(row->x, row->y);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD) << player.Describe();
  EXPECT_EQ(SelectForm::selectForm_->target_address, hinted) << "the mode opens on it";
  player.QuickClick(row->x, row->y);
  player.Run(kSettle);
  EXPECT_EQ(SelectForm::selectForm_->target_address, hinted) << "the second click moved it";
}

}  // namespace
}  // namespace game
