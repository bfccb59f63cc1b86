#include "game/building/camera.h"

#include <fmt/core.h>

#include "framework/codec/streams.h"
#include "game/building/tenant_map.h"
#include "game/store/tenant_data.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

// The stand-in game view is 240 x 320 at zoom 50, so 480 x 640 display pixels are visible.
class CameraTest : public test::RulesTest {
 protected:
  CameraTest() { camera.SetCameraLimit(0, 0); }
  ~CameraTest() override { camera.Init(); }

  Camera& camera = Camera::GetInstance();
  MainScreenFields& screen = test::StandIns().fields;
};

TEST_F(CameraTest, LimitsFollowTheStoreAndTheLowerBoundWins) {
  PlayerData::now_HNNum = 8;
  PlayerData::now_BFNum = 1;
  camera.SetCameraLimit(0, 0);
  EXPECT_EQ(camera.limit_left_camera, 60);
  EXPECT_EQ(camera.limit_right_camera, 1380);
  EXPECT_EQ(camera.limit_top_camera, 5 * 64 + 120);
  EXPECT_EQ(camera.limit_bottom_camera, 2 + 120);  // one basement fits in the margin

  camera.SetCameraPosition(10000, -10000);
  EXPECT_EQ(camera.getCurrentCameraPosition().y, 640 - 122 - 320);
  camera.SetCameraPosition(-10000, 10000);
  EXPECT_EQ(camera.getCurrentCameraPosition().y, 440);

  screen.scale_ = 10;  // 2400 pixels wide: more than the limits allow
  camera.SetCameraPosition(0, 0);
  EXPECT_EQ(camera.getCurrentCameraPosition().x, 2400 - 1380);

  PlayerData::now_BFNum = 2;
  camera.SetCameraLimit(0, 0);
  EXPECT_EQ(camera.limit_bottom_camera, 2 * 64 + 120);

  // A view wider than high may show the whole width of the grid.
  test::StandIns().viewWidth = 400;
  camera.SetCameraLimit(30, 0);
  EXPECT_EQ(camera.limit_left_camera, -30 - 4 * 60 - 120);
  EXPECT_EQ(camera.limit_right_camera, 30 + 4 * 60 + 1560);
}

// A view has room beside the store, for the grid in a wide one and for the cursor in a tall one,
// but a pan stops where an edge of the store reaches the view's middle, whatever the shape and
// the zoom.
TEST_F(CameraTest, APanStopsWhereAnEdgeOfTheStoreReachesTheViewsMiddle) {
  constexpr int kStoreLeft = 720 - 4 * 60;  // eight blocks about the grid's middle
  constexpr int kStoreRight = 720 + 4 * 60;
  constexpr int kViewHeight = 320;
  PlayerData::now_HNNum = 8;
  for (const int width : {400, 240}) {
    test::StandIns().viewWidth = width;
    camera.SetCameraLimit(0, 0);
    for (const int scale : {50, 100}) {
      screen.scale_ = scale;
      const int middle = width * 100 / scale / 2;
      const std::string shape = fmt::format("{} x {} at {} %", width, kViewHeight, scale);
      camera.SetCameraPosition(10000, 0);
      EXPECT_EQ(camera.getCurrentCameraPosition().x + kStoreLeft, middle) << shape;
      camera.SetCameraPosition(-10000, 0);
      EXPECT_EQ(camera.getCurrentCameraPosition().x + kStoreRight, middle) << shape;
    }
  }
}

TEST_F(CameraTest, TheOlderFocusGlidesTheCursorOntoItsGoal) {
  camera.cursor_pos = {100, 100, 0};
  camera.SetAutoFocusMode({280, 400, 0});
  EXPECT_EQ(camera.camera_mode, Camera::CAMERA_MODE_AUTO_FOCUS);
  camera.Update_autoFocusOld();
  const float firstStep = camera.cursor_pos.x_ - 100;
  for (int i = 1; i < Camera::TIME_AUTOFOCUS - 1; ++i) camera.Update_autoFocusOld();
  EXPECT_GT(firstStep, (280 - camera.cursor_pos.x_) * 2);  // it slows down
  camera.Update_autoFocusOld();
  EXPECT_EQ(camera.cursor_pos, (Vector3D{280, 400, 0}));
  EXPECT_EQ(camera.camera_mode, Camera::CAMERA_MODE_TENANTCUSTOMER);
}

TEST_F(CameraTest, ADraggedViewIsGivenASpeedBackToItsBounds) {
  const Camera::Bounds bounds = camera.GetPositionBounds();
  camera.SetModosuSpeed(bounds.highestX + 50, bounds.lowestY - 20);
  EXPECT_EQ(camera.modosuSpeed_, (Vector3D{-5, 2, 0}));
  camera.SetModosuSpeed(bounds.lowestX, bounds.highestY);
  EXPECT_EQ(camera.modosuSpeed_, Vector3D());

  camera.pos = {static_cast<float>(bounds.highestX + 50), 0, 0};
  camera.SetModosuSpeed2();
  EXPECT_LT(camera.modosuSpeed_.x_, -5);  // faster at first, then slower
  EXPECT_GT(camera.modosuDeceleration_.x_, 0);
  camera.ResetOffscreen();
  EXPECT_EQ(camera.old_pos.x_, 2147483648.0f);
}

TEST_F(CameraTest, ItsSaveBlockIsTwentyFourBytesThatComeBackExactly) {
  camera.pos = {-123, 456, 0};
  camera.cursor_pos = {0.1f, -7.25f, 3};
  ByteArrayOutputStream bytes;
  camera.Serialize(bytes);
  ASSERT_EQ(bytes.Size(), 24);

  camera.Init();
  ByteArrayInputStream in(bytes.ToByteArray());
  camera.Deserialize(in);
  EXPECT_EQ(camera.pos, (Vector3D{-123, 456, 0}));
  EXPECT_EQ(camera.cursor_pos, (Vector3D{0.1f, -7.25f, 3}));
}

}  // namespace
}  // namespace game
