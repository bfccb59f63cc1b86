// A press on a notice or a hint over the store is the notice's, not the store's.
#include <gtest/gtest.h>

#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/shortcuts.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using play::windows::kShopWindow;

constexpr int kStep = 4;         // game pixels between the spots tried along a bar
constexpr float kDragStep = 12;  // game pixels the view is pulled down at a time
constexpr int kMostDrags = 8;
constexpr int kGlideFrames = 40;

// A spot on a shown bar that has a built shop under it.
std::optional<NewPlayer::Point> SpotOverAShop() {
  const SelectForm& screen = *SelectForm::selectForm_;
  for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes()) {
    const int y = bar.y + bar.height / 2;
    for (int x = bar.x + kStep; x < bar.x + bar.width; x += kStep) {
      const Address cell =
          Building().GetAddressFromScreen(screen.ToDisplayUnits(x), screen.ToDisplayUnits(y));
      if (IsInStore(cell) && IsBuilt(cell)) {
        return NewPlayer::Point{static_cast<float>(x), static_cast<float>(y)};
      }
    }
  }
  return std::nullopt;
}

TEST(NoticePressTest, TapsOnAHintOverAShopOpenNothing) {
  NewPlayer player({.width = 960, .height = 960});
  player.StartNewGame("Notices");
  // Where the view has room, the hints stand clear of the store's shops; a square one has none
  // beside them. The hints stand beside the store at first; the view is pulled down until a shop
  // is under one.
  const NewPlayer::Point middle{player.Size().x / 2, player.Size().y / 2};
  player.RunUntil([] { return !InfoBarController::GetInstance().ShownBoxes().empty(); },
                  "the first hint");
  std::optional<NewPlayer::Point> spot = SpotOverAShop();
  for (int drags = 0; !spot && drags < kMostDrags; ++drags) {
    player.Drag(middle, {middle.x, middle.y + kDragStep});
    player.Run(kGlideFrames);
    spot = SpotOverAShop();
  }
  ASSERT_TRUE(spot) << "no hint lies over a shop:\n" << player.Describe();

  player.Tap(*spot);
  player.Tap(*spot);
  EXPECT_FALSE(player.IsOpen(kShopWindow)) << player.Describe();
  EXPECT_TRUE(player.IsOnTop("SelectForm"));
}

}  // namespace
}  // namespace game
