// The notices of a first build, for a model that the store already has when it opens.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/store/define.h"
#include "res/models.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr int kDrinks = MODEL::VENDING;  // one stands on the ground floor from the start
constexpr Address kBareGroundFloorCell{7, OFF_GFLOOR};  // left of the stairs
constexpr int kBuildFrames = 600;                       // a week, more than any build waits

String NameOf(int model) { return Data::chipModelData()[model].name_; }

// The store's own copy was laid out, not built, so the player's first one still earns the bonus;
// and the notices speak of what the player built, for the store and its ground floor had one
// before.
TEST(FirstBuildNoticeTest, ThePlayersFirstCopyOfAStartingModelEarnsTheBonusInTrueWords) {
  NewPlayer player({.seed = 3});
  player.StartNewGame("Mart 24");
  player.PickFromBuildMenu(play::kFacilitiesTab, NameOf(kDrinks));
  player.PlaceAt(kBareGroundFloorCell);
  player.LeaveMode();
  const int pointsBefore = App().GetDPoint();

  const String modelText = "Your first " + NameOf(kDrinks) + "!";
  const String floorText = "Your first facility on 1F";
  player.WatchUntil([&] { return player.Shows(modelText) && player.Shows(floorText); },
                    "the first build's notices", kBuildFrames);
  player.WatchUntil(
      [&] { return App().GetDPoint() >= pointsBefore + Define::DPOINT_INIT_BUILD_BONUS; },
      "the first build's points", kBuildFrames);
}

}  // namespace
}  // namespace game
