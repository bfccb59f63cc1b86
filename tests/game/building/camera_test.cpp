#include "game/building/camera.h"
#include "framework/app/canvas.h"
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
  ~CameraTest() override {
    Canvas::DestroyInstance();
    camera.Init();
  }

  static void Press(int keys) {
    Canvas& canvas = Canvas::GetInstance();
    canvas.KeyDown(keys);
    canvas.DecideKeyState();
  }
  static void Release(int keys) {
    Canvas& canvas = Canvas::GetInstance();
    canvas.KeyUp(keys);
    canvas.DecideKeyState();
  }

  void Tap(Address cell) {
    camera.cursor_address = cell;
    camera.select_touch = true;
    Canvas::GetInstance().KeyClickImmediate(Canvas::KEY_SELECT);
    camera.PushSelectKey();
    camera.select_touch = false;
  }

  Camera& camera = Camera::GetInstance();
  MainScreenFields& screen = MainScreen::Fields();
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
  EXPECT_EQ(camera.getCurrentCameraPosition(), (Pixel{-60, 640 - 122 - 320}));
  camera.SetCameraPosition(-10000, 10000);
  EXPECT_EQ(camera.getCurrentCameraPosition(), (Pixel{480 - 1380, 440}));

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

TEST_F(CameraTest, FocusOnAShopZoomsOutAndLandsOnTheClampedTarget) {
  Tenant& shop = BuildShop(test::kBakery, 7, OFF_GFLOOR);
  screen.scale_ = 100;
  camera.SetAutoFocusTenant(*shop.tenantData);
  EXPECT_EQ(screen.scale_, 50);
  EXPECT_EQ(MainScreen::State(), MainState::FOCUS);
  EXPECT_EQ(camera.cursor_address, (Address{7, OFF_GFLOOR}));
  // The shop's corner is map (420, 116); its middle goes to the middle of 480 visible pixels.
  ASSERT_EQ(screen.focus_cam_pos_list.size(), 1u);
  EXPECT_NEAR(screen.focus_cam_pos_list[0].x_, -420 - 30 + 240, 1);
  EXPECT_NEAR(screen.focus_cam_pos_list[0].y_, 116, 1);

  // The first step covers a thirtieth of the way from the start, (-360, 200).
  camera.Update_move();
  EXPECT_NEAR(camera.getCurrentCameraPosition().x, -360 + 150 / 30, 1);
  for (int step = 2; step < Camera::TIME_AUTOFOCUS; ++step) camera.Update_move();
  camera.Update_move();
  const Pixel landed = camera.getCurrentCameraPosition();
  EXPECT_EQ(landed.y, 640 - 122 - 320);  // the lowest the view may go
  EXPECT_EQ(landed.x, -211);             // a negative target is missed by a pixel
  camera.Update_move();
  EXPECT_EQ(camera.getCurrentCameraPosition(), landed);

  screen.focus_cam_pos_list.clear();
  camera.Update_move();
  EXPECT_EQ(MainScreen::State(), MainState::MAIN);
  EXPECT_EQ(camera.cursor_pos, (Vector3D{240, 320, 0}));
}

TEST_F(CameraTest, AFirstTapShowsTheBubbleAndASecondOpensTheShop) {
  Tenant& first = BuildShop(test::kBakery, 7, OFF_GFLOOR);
  Tenant& second = BuildShop(test::kGrocer, 16, OFF_GFLOOR);
  Tap({7, OFF_GFLOOR});
  EXPECT_EQ(camera.select_obj, &first);
  EXPECT_TRUE(screen.showTenantInfo);
  Tap({16, OFF_GFLOOR});
  EXPECT_EQ(camera.select_obj, &second);
  EXPECT_TRUE(test::StandIns().calls.empty());

  Tap({16, OFF_GFLOOR});
  EXPECT_EQ(camera.select_obj, nullptr);
  EXPECT_FALSE(screen.showTenantInfo);
  EXPECT_EQ(test::StandIns().calls, std::vector<std::string>{"TenantInfo"});

  Tap({7, OFF_GFLOOR});
  Tap({3, 20});  // nothing built there
  EXPECT_EQ(camera.select_obj, nullptr);
  Tap(ROAD_ADDRESS);
  EXPECT_EQ(test::StandIns().calls.size(), 1u);
}

TEST_F(CameraTest, HeldKeysSpeedUpTheCursorAndScrollTheViewAtTheEdge) {
  camera.Update_normal();
  EXPECT_EQ(camera.cursor_pos, (Vector3D{240, 320, 0}));  // centred at the start

  Press(Canvas::KEY_RIGHT);
  const auto stepsOfRightKey = [&](int frames) {
    const float before = camera.cursor_pos.x_;
    for (int i = 0; i < frames; ++i) camera.Update_normal();
    return camera.cursor_pos.x_ - before;
  };
  EXPECT_EQ(stepsOfRightKey(10), 10 * 3);
  EXPECT_EQ(stepsOfRightKey(20), 20 * 5);
  EXPECT_EQ(stepsOfRightKey(1), 9);
  Release(Canvas::KEY_RIGHT);
  camera.Update_normal();

  // At the left edge the view scrolls, 3 pixels a frame at first, while the cursor waits there.
  camera.SetCameraPosition(-500, 300);
  camera.cursor_pos.x_ = 30;
  Press(Canvas::KEY_LEFT);
  camera.Update_normal();
  EXPECT_EQ(camera.getCurrentCameraPosition().x, -497);
  EXPECT_EQ(camera.cursor_pos.x_, 30);
  Release(Canvas::KEY_LEFT);

  camera.cursor_pos = {120, 320, 0};
  camera.Update_normal();
  const Pixel corner = TenantMap::GetInstance().GetTenantDispPos(0, OFF_GFLOOR);
  EXPECT_EQ(camera.cursor_address.x, (120 - corner.x) / CELL_W);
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
