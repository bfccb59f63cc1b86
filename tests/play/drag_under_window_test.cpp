// A window that the store opens in the middle of a drag over it waits until the finger lifts.
#include <gtest/gtest.h>

#include "game/building/camera.h"
#include "game/store/store_viewer.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr int kTalk = 61;
constexpr float kStep = 10;  // game pixels the finger moves at a time
constexpr int kSteps = 4;
constexpr int kRest = 30;
constexpr const char* kTalkWindow = "SubFormTalkSub";

TEST(DragUnderWindowTest, ATalkThatComesMidDragOpensWhenTheFingerLifts) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Dragging");
  NewPlayer::Point finger{player.Size().x / 2, player.Size().y / 2};
  player.MouseDown(finger);
  finger.x += kStep;
  player.MouseMove(finger);
  player.Run();  // the view has begun to follow the finger

  Tell::TalkOnTop(kTalk, "");
  player.Run();
  const int viewBefore = Camera::getCurrentCameraPosition().x;
  for (int step = 0; step < kSteps; ++step) {
    finger.x += kStep;
    player.MouseMove(finger);
  }
  EXPECT_NE(Camera::getCurrentCameraPosition().x, viewBefore) << "the drag goes on panning";
  EXPECT_FALSE(player.IsOpen(kTalkWindow)) << player.Describe();

  player.MouseUp();
  player.Run(kRest);
  EXPECT_TRUE(player.IsOnTop(kTalkWindow)) << player.Describe();
}

}  // namespace
}  // namespace game
