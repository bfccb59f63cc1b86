// A drag moves the store by the pointer's distance and lands where the pointer let go: a sweep
// that comes within one frame, as a scripting tool's drag does, and one that rests before it lets
// go. A pointer still sweeping as it lets go sends the view gliding on past it.
#include <gtest/gtest.h>

#include <string>

#include "game/building/camera.h"
#include "game/core/data/all_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/store/shortcuts.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr float kSweepShare = 0.4f;  // of the view's width: 288 pixels at 720 x 960
constexpr int kGlideFrames = 90;
// Each step of a drag is rounded to a display unit, half a game pixel at the first zoom.
constexpr float kRoundingGamePixels = 2;

using Sweep = NewPlayer::Sweep;

class ViewDragTest : public testing::TestWithParam<play::Options> {
 protected:
  ViewDragTest() : player_(GetParam()) {}

  // With the game's own hints all done, none brings a place that it names into view meanwhile.
  void SetUp() override { player_.StartNewGameWithTheHintsDone("Drag"); }

  // How far the store moved across the view, in game pixels, as the pointer swept leftwards.
  float StoreMovedBy(Sweep sweep) {
    CentreTheView();
    const float before = ViewInGamePixels();
    const NewPlayer::Point middle{player_.Size().x / 2, player_.Size().y / 2};
    const float distance = player_.Size().x * kSweepShare;
    const NewPlayer::Point from{middle.x + distance / 2, middle.y};
    const NewPlayer::Point to{middle.x - distance / 2, middle.y};
    player_.SweepThePointer(sweep, from, to);
    player_.Run(kGlideFrames);
    return before - ViewInGamePixels();
  }

  // The pointer's sweep in game pixels.
  float SweepInGamePixels() const {
    const float gamePixelsPerUnit = Painting::ViewWidth() / player_.Size().x;
    return player_.Size().x * kSweepShare * gamePixelsPerUnit;
  }

  // Halfway between the view's bounds, so that no bound stops a sweep either way.
  static void CentreTheView() {
    const Camera::Bounds bounds = Camera::GetInstance().GetPositionBounds();
    Camera::GetInstance().SetCameraPosition((bounds.lowestX + bounds.highestX) / 2,
                                            Camera::getCurrentCameraPosition().y);
  }

  static float ViewInGamePixels() {
    return Camera::getCurrentCameraPosition().x * SelectForm::selectForm_->scale_ / 100.0f;
  }

  NewPlayer player_;
};

TEST_P(ViewDragTest, TheStoreLandsWhereThePointerLetGo) {
  const float sweep = SweepInGamePixels();
  EXPECT_NEAR(StoreMovedBy(Sweep::InOneFrame), sweep, kRoundingGamePixels) << "in one frame";
  EXPECT_NEAR(StoreMovedBy(Sweep::RestingBeforeTheRelease), sweep, kRoundingGamePixels)
      << "resting before the release";
}

TEST_P(ViewDragTest, APointerLetGoOnTheMoveSendsTheStoreGlidingOn) {
  constexpr float kLeastGlide = 5;  // game pixels past the pointer's sweep
  EXPECT_GT(StoreMovedBy(Sweep::ReleasedOnTheMove), SweepInGamePixels() + kLeastGlide);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewDragTest,
                         testing::ValuesIn(play::TallAndSmallWindowsInBothLanguages()),
                         play::ByLanguageAndWindowSize());

}  // namespace
}  // namespace game
