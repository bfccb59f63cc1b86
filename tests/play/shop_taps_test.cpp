// A player's clicks and drags on a shop, as a scripting tool makes them on a busy machine: the two
// clicks of a double click may come within one frame, and a drag may sweep in one jump. A double
// click opens the shop's window however its clicks fall between the frames, and a drag that starts
// on a shop only moves the view: the click after it is a first click, which shows the shop's card.
#include <gtest/gtest.h>

#include "game/building/camera.h"
#include "game/screens/main/select_form.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;
using play::windows::kShopWindow;

constexpr float kSweep = 40;  // game pixels, 150 pixels of the window
constexpr int kGlideFrames = 60;

Address CellAt(NewPlayer::Point at) {
  const SelectForm& screen = *SelectForm::selectForm_;
  return Building().GetAddressFromScreen(screen.ToDisplayUnits(static_cast<int>(at.x)),
                                         screen.ToDisplayUnits(static_cast<int>(at.y)));
}

class ShopTapsTest : public testing::Test {
 protected:
  ShopTapsTest() : player_({.width = 1600, .height = 900}) {}

  // With the hints all done, none moves the view meanwhile.
  void SetUp() override {
    player_.StartNewGameWithTheHintsDone("Taps");
    shop_ = CellAt({player_.Size().x / 2, player_.Size().y * 0.45f});
    const Tenant* origin = OriginAt(shop_);
    ASSERT_TRUE(origin && origin->tenantData) << "a shop stands in the middle of the view";
  }

  // The view moves the shop with it.
  NewPlayer::Point Shop() const {
    const Pixel corner = Building().At(shop_).disp_pos;
    const float zoom = SelectForm::selectForm_->scale_ / 100.0f;
    return {(corner.x + CELL_W / 2) * zoom, (corner.y + CELL_H / 2) * zoom};
  }

  // A click on the sky chooses nothing, so that the next click on the shop is a first one.
  void ChooseNothing() {
    player_.QuickClick(player_.Size().x / 2, player_.Size().y * 0.1f);
    player_.Run(play::kPauseBeforeAClick);
  }

  NewPlayer player_;
  Address shop_;
};

TEST_F(ShopTapsTest, ADoubleClickWithinOneFrameOpensTheShop) {
  ChooseNothing();
  player_.DoubleClickInOneFrame(Shop());
  EXPECT_TRUE(player_.IsOnTop(kShopWindow)) << player_.Describe();
}

using Sweep = NewPlayer::Sweep;

TEST_F(ShopTapsTest, ADragFromAShopOnlyMovesTheView) {
  float across = -kSweep;
  for (const Sweep sweep : {Sweep::InOneFrame, Sweep::InOneJump, Sweep::ReleasedOnTheMove}) {
    SCOPED_TRACE(static_cast<int>(sweep));
    ChooseNothing();
    const Pixel before = Camera::getCurrentCameraPosition();
    const NewPlayer::Point from = Shop();
    const NewPlayer::Point to{from.x + across, from.y};
    player_.SweepThePointer(sweep, from, to);
    player_.Run(kGlideFrames);
    EXPECT_NE(Camera::getCurrentCameraPosition(), before) << "the view stood still";
    ASSERT_TRUE(player_.IsOnTop("SelectForm")) << player_.Describe();

    const NewPlayer::Point shop = Shop();
    player_.QuickClick(shop.x, shop.y);
    player_.Run(play::kPauseBeforeAClick);
    EXPECT_FALSE(player_.IsOnTop(kShopWindow)) << "the drag chose the shop";
    EXPECT_TRUE(SelectForm::selectForm_->showTenantInfo) << player_.Describe();
    across = -across;  // back and forth, so that no edge of the view stops a sweep
  }
}

}  // namespace
}  // namespace game
