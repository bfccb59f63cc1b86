// The tick that confirms a spot stays where the player can see and press it, also for a spot on the
// ground floor when the player has moved the view so that the floor lies behind the bars below;
// and the price over the ghost at a spot that the notices at the top covered before building
// began is not left under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/data/data.h"
#include "game/core/data/popup_data.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/shortcuts.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

constexpr int kStairs = ChipModelData::ID_BUILDING_STAIR;
constexpr int kLiftFrames = 60;

float ToUnits(int display) { return display * SelectForm::selectForm_->scale_ / 100.0f; }

// The ground floor's stairs furthest to the right, clear of the bars at the bottom left.
Address RightmostStairsDownstairs() {
  Address found{-1, OFF_GFLOOR};
  for (const Tenant& cell : Building().Cells()) {
    const bool isStairs = cell.flg_exist && cell.chip_stepId == kStairs;
    if (isStairs && cell.floor == OFF_GFLOOR) found.x = std::max(found.x, cell.house_number);
  }
  if (found.x < 0) throw std::runtime_error("no stairs on the ground floor");
  return found;
}

NewPlayer::Point CentreOf(Address cell) {
  const Pixel corner = Building().At(cell).disp_pos;
  return {ToUnits(corner.x + CELL_W / 2), ToUnits(corner.y + CELL_H / 2)};
}

float BarsTop() { return static_cast<float>(SelectForm::selectForm_->bottomBars().Top()); }

// Drags the store down until the floor of the cell lies just above the bars.
void LowerTheViewTo(NewPlayer& player, Address cell) {
  constexpr float kAboveTheBars = 6;
  constexpr int kSlowDrag = 60;
  constexpr int kGlideFrames = 60;
  const float drop = BarsTop() - kAboveTheBars - CentreOf(cell).y;
  const NewPlayer::Point from{player.Size().x / 2, player.Size().y / 4};
  player.Drag(from, {from.x, from.y + drop}, kSlowDrag);
  player.Run(kGlideFrames);
}

bool IsUnder(const BoxI& box, const BoxI& cover) {
  const bool across = cover.x < box.x + box.width && box.x < cover.x + cover.width;
  const bool down = cover.y < box.y + box.height && box.y < cover.y + cover.height;
  return across && down;
}

BoxI InUnits(const BoxI& display) {
  return {static_cast<int>(ToUnits(display.x)), static_cast<int>(ToUnits(display.y)),
          static_cast<int>(ToUnits(display.width)), static_cast<int>(ToUnits(display.height))};
}

TEST(BuildPriceTest, ASpotUnderTheNoticesShowsItsPriceOnceBuildingBegins) {
  constexpr int kHints = InfoBarController::MAX_HINTS;
  constexpr int kBarFrames = 60;
  constexpr Address kTopFloor{9, OFF_GFLOOR + 2};
  NewPlayer player(play::Options{});  // a tall window: the notices reach across the store
  player.StartNewGame("High View");
  InfoBarController& notices = InfoBarController::GetInstance();
  for (int hint = 1; hint <= kHints; ++hint) notices.AddTutorial(hint);
  notices.AddInfo(PopupData::ID_NEW_QUEST, "1", -1);  // and one more bar below the hints
  player.Run((kHints + 1) * kBarFrames);
  const BoxI lowest = notices.ShownBoxes().back();
  const BoxI cell = {Building().At(kTopFloor).disp_pos.x, Building().At(kTopFloor).disp_pos.y,
                     2 * CELL_W, CELL_H};
  ASSERT_TRUE(IsUnder(InUnits(cell), lowest)) << "the spot lies clear of the notices";
  player.PickFromBuildMenu(play::kFoodTab, Data::chipModelData()[MODEL::BAKERY].name_);

  player.Tap(CentreOf(kTopFloor));
  player.Run(kLiftFrames);
  const auto price = SelectForm::selectForm_->priceLabel;
  ASSERT_TRUE(price);
  for (const BoxI& notice : notices.ShownBoxes()) EXPECT_FALSE(IsUnder(InUnits(*price), notice));
  const auto tick = SelectForm::selectForm_->build_rect_tmp;
  ASSERT_TRUE(tick);
  player.Tap({ToUnits(tick->x + tick->width / 2), ToUnits(tick->y + tick->height / 2)});
  EXPECT_EQ(Building().At(kTopFloor).chip_tenantId, MODEL::BAKERY);
}

// The game names the pictures without words for what plays through its window: a flight of stairs
// by the cell that it climbs from, and the tick by where a tap confirms the place.
TEST(NamedPicturesTest, TheTickIsNamedWhereATapBuildsAndTheStairsWhereTheyStand) {
  constexpr float kSlack = 1;  // in units, for the rounding to pixels
  NewPlayer player(play::Options{.width = 1600, .height = 900});
  player.StartNewGame("Named Places");
  const Address site = RightmostStairsDownstairs();
  const NewPlayer::Point foot = CentreOf(site);
  const std::vector<NewPlayer::Point> flights = player.FindPictures("stairs");
  EXPECT_TRUE(std::ranges::any_of(flights, [&](const NewPlayer::Point& flight) {
    return std::abs(flight.x - foot.x) <= kSlack && std::abs(flight.y - foot.y) <= kSlack;
  })) << player.Describe();
  EXPECT_TRUE(player.FindPictures("tick").empty()) << "a tick outside the placing modes";

  player.PickFromBuildMenu(play::kFoodTab, Data::chipModelData()[MODEL::BAKERY].name_);
  player.Tap(foot);
  player.Run(kLiftFrames);
  const std::vector<NewPlayer::Point> ticks = player.FindPictures("tick");
  ASSERT_EQ(ticks.size(), 1u);
  player.Tap(ticks.front());
  EXPECT_EQ(Building().At(site).chip_tenantId, MODEL::BAKERY);
}

// The buttons at the bottom right have pictures for faces: each is named where a tap opens its
// menu.
TEST(NamedPicturesTest, EachMenuButtonIsNamedWhereATapOpensItsMenu) {
  NewPlayer player(play::Options{.width = 1024, .height = 768});
  player.StartNewGame("Named Buttons");
  for (const auto& [button, screen] : {std::pair{"hammer", kBuildMenu},
                                       {"info", "SubFormMenuInfoSub"},
                                       {"system", "SubFormMenuSelectSub"}}) {
    SCOPED_TRACE(button);
    player.ReadOnTo();
    const std::vector<NewPlayer::Point> named = player.FindPictures(button);
    ASSERT_EQ(named.size(), 1u) << player.Describe();
    player.Tap(named.front());
    player.ReadOnTo(screen);
    player.Escape();
  }
  player.ReadOnTo();
  for (const char* locked : {"letters", "actions"}) {
    EXPECT_TRUE(player.FindPictures(locked).empty()) << locked << " before it is unlocked";
  }
}

class BuildTickTest : public testing::TestWithParam<play::Options> {};

TEST_P(BuildTickTest, AGroundFloorSpotLowInTheViewIsConfirmedByItsTick) {
  NewPlayer player(GetParam());
  player.StartNewGame("Low View");
  player.PickFromBuildMenu(play::kFoodTab, Data::chipModelData()[MODEL::BAKERY].name_);
  const Address site = RightmostStairsDownstairs();
  LowerTheViewTo(player, site);
  const float floorLine = ToUnits(Building().At(site).disp_pos.y + CELL_H);
  ASSERT_GT(floorLine, BarsTop()) << "the spot's tick would not reach the bars";

  player.Tap(CentreOf(site));
  player.Run(kLiftFrames);
  const auto tick = SelectForm::selectForm_->build_rect_tmp;
  ASSERT_TRUE(tick);
  EXPECT_LE(ToUnits(tick->y + tick->height), BarsTop());
  player.Tap({ToUnits(tick->x + tick->width / 2), ToUnits(tick->y + tick->height / 2)});
  EXPECT_EQ(Building().At(site).chip_tenantId, MODEL::BAKERY);
}

INSTANTIATE_TEST_SUITE_P(WideWindows, BuildTickTest,
                         testing::Values(play::Options{.width = 1600, .height = 900},
                                         play::Options{.width = 1280, .height = 720}),
                         play::ByWindowSize());

}  // namespace
}  // namespace game
