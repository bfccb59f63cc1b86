#include <fmt/format.h>

#include "game/building/camera.h"
#include "game/building/cell_painting.h"
#include "game/screens/main/camera_flight.h"
#include "game/screens/main/camera_keys.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/tenant_popup.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/gauge.h"
#include "tests/play/new_player.h"
#include "tests/play/store_words.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

constexpr Address kDrinks{10, OFF_GFLOOR};
constexpr int kNormalZoom = 100;

class StoreCameraTest : public test::InStoreTest {
 protected:
  static SelectForm& Screen() { return *SelectForm::selectForm_; }
  static const Tenant& Drinks() { return Deref(OriginAt(kDrinks)); }

  void TapTheMiddle() {
    game_.Click(game_.Size().x / 2, game_.Size().y / 2);
    game_.Run(2);
  }

  static Camera& TheCamera() { return Camera::GetInstance(); }
  float DriverUnitsPerGamePixel() const {
    return game_.Size().x / static_cast<float>(Painting::ViewWidth());
  }
  // The middle of a cell, in the driver's units.
  play::Driver::Point CentreOf(Address cell) const {
    const Pixel corner = Building().At(cell).disp_pos;
    const float scale = DriverUnitsPerGamePixel();
    return {Screen().ToGamePixels(corner.x + CELL_W / 2) * scale,
            Screen().ToGamePixels(corner.y + CELL_H / 2) * scale};
  }
  static Vector3D ViewMiddle() {
    const StoreViewer& view = StoreViewer::Current();
    return {static_cast<float>(view.VisibleWidth() / 2),
            static_cast<float>(view.VisibleHeight() / 2), 0};
  }
};

TEST_F(StoreCameraTest, AFirstTapOnAShopShowsItsBubbleAndASecondOpensIt) {
  play::FocusOnModel(Drinks().chip_tenantId, 0, kNormalZoom);
  game_.Run(2);
  TapTheMiddle();
  EXPECT_EQ(TheCamera().cursor_address, kDrinks);
  EXPECT_EQ(Screen().shopPicker().Selected(), &Drinks());
  EXPECT_TRUE(Screen().showTenantInfo);
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));

  TapTheMiddle();
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormTenantInfoSub"));
  EXPECT_EQ(Screen().shopPicker().Selected(), nullptr);
  EXPECT_FALSE(Screen().showTenantInfo);
}

TEST_F(StoreCameraTest, TheSelectKeyOpensTheShopUnderTheCursorAtOnce) {
  TheCamera().cursor_address = kDrinks;
  game_.Press(platform::Key::Return);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormTenantInfoSub"));
}

// The card of a customer whose quality rose stands at the left edge over the store for a moment,
// as a picture only: the taps on a shop under it reach the shop.
TEST_F(StoreCameraTest, TheTapsOnAShopUnderALevelUpCardOpenIt) {
  constexpr int kCustomer = 0;
  constexpr int kCards = 4;  // each stands for two seconds, which the taps take less than
  play::FocusOnModel(Drinks().chip_tenantId, 0, kNormalZoom);
  for (int card = 0; card < kCards; ++card) Store().qLvUp_customerId_l.Add(kCustomer);
  game_.Run(kSettle);
  const int cardTop =
      Deref(HudGauges::GaugesTop()) + Painting::HeightOf(RESGAUGE_IMG::TENANT_BALANCE_GAUGE) / 2;
  const BoxI card = {Painting::SafeArea().Left, cardTop,
                     Painting::WidthOf(RESCOM_IMG::QUALITY_LV_REWARD),
                     Painting::HeightOf(RESCOM_IMG::QUALITY_LV_REWARD)};
  const Pixel cardMiddle = {card.x + card.width / 2, card.y + card.height / 2};
  const Pixel shop = Drinks().disp_pos;
  const Pixel shopMiddle = {Screen().ToGamePixels(shop.x + CELL_W / 2),
                            Screen().ToGamePixels(shop.y + CELL_H / 2)};
  const Pixel view = Camera::getCurrentCameraPosition();
  TheCamera().SetCameraPosition(view.x - Screen().ToDisplayUnits(shopMiddle.x - cardMiddle.x),
                                view.y - Screen().ToDisplayUnits(shopMiddle.y - cardMiddle.y));
  game_.Run(2);
  ASSERT_FALSE(Store().qLvUp_customerId_l.IsEmpty());
  const Pixel shopNow = {Screen().ToGamePixels(Drinks().disp_pos.x + CELL_W / 2),
                         Screen().ToGamePixels(Drinks().disp_pos.y + CELL_H / 2)};
  ASSERT_EQ(shopNow, cardMiddle) << "the shop lies under the card";

  const float toDriver = game_.Size().x / static_cast<float>(Painting::ViewWidth());
  const auto tapTheCard = [&] {
    game_.Click(cardMiddle.x * toDriver, cardMiddle.y * toDriver);
    game_.Run(2);
  };
  tapTheCard();
  EXPECT_EQ(TheCamera().cursor_address, kDrinks);
  ASSERT_FALSE(Store().qLvUp_customerId_l.IsEmpty()) << "the card stands over the second tap";
  tapTheCard();
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormTenantInfoSub"));
}

// While the monthly report stands in the middle, a tap skips it ahead and opens no shop, once the
// report has been up long enough to be seen.
TEST_F(StoreCameraTest, ATapDuringTheMonthlyReportSkipsItAhead) {
  constexpr int kSeenFrames = 15;
  play::FocusOnModel(Drinks().chip_tenantId, 0, kNormalZoom);
  Screen().monthlyReport().Regist_middleWindow();
  game_.Run(kSeenFrames);
  const int tickBefore = Store().cnt_middleWindow;
  ASSERT_LT(tickBefore, ReportPages::kTotalsTick);
  TapTheMiddle();
  EXPECT_GE(Store().cnt_middleWindow, ReportPages::kTotalsTick);
  EXPECT_EQ(Screen().shopPicker().Selected(), nullptr);
  EXPECT_FALSE(Screen().touch().TakeTap());
}

TEST_F(StoreCameraTest, FocusOnAShopZoomsOutFliesThereAndReturnsToMain) {
  Screen().SetScale(kNormalZoom);
  Screen().flight().FocusOn(Deref(Drinks().tenantData));
  EXPECT_EQ(Screen().scale_, 50);
  EXPECT_EQ(MainScreen::State(), MainState::FOCUS);
  EXPECT_EQ(TheCamera().cursor_address, kDrinks);
  ASSERT_EQ(Screen().focus_cam_pos_list.size(), 1u);
  const Vector3D target = Screen().focus_cam_pos_list[0];

  game_.Run(Camera::TIME_AUTOFOCUS + kSettle);
  EXPECT_EQ(MainScreen::State(), MainState::MAIN);
  EXPECT_TRUE(Screen().focus_cam_pos_list.empty());
  const Camera::Bounds bounds = TheCamera().GetPositionBounds();
  const Pixel landed = Camera::getCurrentCameraPosition();
  // A negative target is missed by a pixel.
  EXPECT_NEAR(landed.x, std::clamp(ToInt(target.x_), bounds.lowestX, bounds.highestX), 1);
  EXPECT_NEAR(landed.y, std::clamp(ToInt(target.y_), bounds.lowestY, bounds.highestY), 1);
  EXPECT_EQ(TheCamera().cursor_pos, ViewMiddle());
}

// The keys are not read by the main screen; the keypad's cursor is driven here directly.
TEST_F(StoreCameraTest, HeldKeysSpeedUpTheCursorAndScrollTheViewAtTheEdge) {
  Canvas& canvas = Canvas::GetInstance();
  const auto hold = [&](int keys) {
    canvas.KeyDown(keys);
    canvas.DecideKeyState();
  };
  const auto release = [&](int keys) {
    canvas.KeyUp(keys);
    canvas.DecideKeyState();
  };
  CameraKeys keys;
  const int zoom = Screen().scale_;
  keys.Update(zoom);
  EXPECT_EQ(TheCamera().cursor_pos, ViewMiddle());

  hold(Canvas::KEY_RIGHT);
  const auto stepsOfRightKey = [&](int frames) {
    const float before = TheCamera().cursor_pos.x_;
    for (int i = 0; i < frames; ++i) keys.Update(zoom);
    return TheCamera().cursor_pos.x_ - before;
  };
  EXPECT_EQ(stepsOfRightKey(10), 10 * 3);
  EXPECT_EQ(stepsOfRightKey(20), 20 * 5);
  EXPECT_EQ(stepsOfRightKey(1), 9);
  release(Canvas::KEY_RIGHT);
  keys.Update(zoom);

  // At the left edge the view scrolls, 3 pixels a frame at first, while the cursor waits there.
  const Camera::Bounds bounds = TheCamera().GetPositionBounds();
  const int middleX = (bounds.lowestX + bounds.highestX) / 2;
  TheCamera().SetCameraPosition(middleX, Camera::getCurrentCameraPosition().y);
  TheCamera().cursor_pos.x_ = Camera::CURSOR_PAD;
  hold(Canvas::KEY_LEFT);
  keys.Update(zoom);
  EXPECT_EQ(Camera::getCurrentCameraPosition().x, middleX + 3);
  EXPECT_EQ(TheCamera().cursor_pos.x_, Camera::CURSOR_PAD);
  release(Canvas::KEY_LEFT);

  keys.CentreCursorNext();
  keys.Update(zoom);
  EXPECT_EQ(TheCamera().cursor_pos, ViewMiddle());
  const Pixel corner = Building().GetTenantDispPos(0, OFF_GFLOOR);
  EXPECT_EQ(TheCamera().cursor_address.x, (ToInt(ViewMiddle().x_) - corner.x) / CELL_W);
}

// The card over a tapped shop stands centred over it, and where the shop stands at an edge of the
// view the card moves along that edge instead of reaching past it.
TEST_F(StoreCameraTest, TheCardOverAShopAtTheViewsEdgeStandsWhollyInside) {
  constexpr float kShifts[] = {-0.5f, 0,
                               0.5f};  // of the view's width, the shop's middle at an edge
  play::FocusOnModel(Drinks().chip_tenantId, 0, kNormalZoom);
  game_.Run(kSettle);
  const Pixel middle = Camera::getCurrentCameraPosition();
  const int viewWidth = Screen().GetGameWidth();
  for (const float shift : kShifts) {
    TheCamera().SetCameraPosition(middle.x + ToInt(shift * viewWidth), middle.y);
    game_.Run(2);
    const BoxI card = TenantPopup::CardBox(Screen(), Drinks());
    const int centred = CellPainting::CentredX(Drinks(), Drinks().disp_pos, card.width);
    const std::string where = "the view moved by " + std::to_string(shift) + " of its width";
    EXPECT_GE(card.x, 0) << where;
    EXPECT_LE(card.x + card.width, viewWidth) << where;
    if (shift == 0) {
      EXPECT_EQ(card.x, centred) << where;
    }
  }
}

// A drag at a player's pace, from a shop that a tap has chosen or from the walkway above it, pans
// the view by the finger's way and is no tap: the chosen shop stays chosen and its window does not
// open, even after a nudge short enough for the surface to report a click. The press shows the cell
// that it came down on, as every press on the store does. A tap on the shop afterwards still opens
// it. No hint comes to slide the view meanwhile.
TEST_F(StoreCameraTest, ADragPansTheViewAndChoosesOrOpensNothing) {
  constexpr Address kAboveTheDrinks{10, OFF_GFLOOR + 1};
  constexpr float kSwipe = 100;   // driver units across, in two moves
  constexpr float kNudge = 10;    // past the few pixels that a tap may stray, short of a swipe
  constexpr int kHoldFrames = 9;  // 0.3 s before the first move and before the release
  constexpr int kBetweenFrames = 3;
  struct Drag {
    Address start;
    float way;  // driver units across, from where the press comes down
  };
  // Left from the shop, then back right from the walkway, which the first drag brings to the edge.
  constexpr Drag kDrags[] = {{kDrinks, -kSwipe}, {kAboveTheDrinks, kSwipe}, {kDrinks, -kNudge}};
  play::DoAllTheHints();
  play::FocusOnModel(Drinks().chip_tenantId, 0, kNormalZoom);
  game_.Run(kSettle);
  TapTheMiddle();
  ASSERT_EQ(Screen().shopPicker().Selected(), &Drinks());

  for (const Drag& drag : kDrags) {
    SCOPED_TRACE(fmt::format("from {},{}", drag.start.x, drag.start.y));
    const play::Driver::Point from = CentreOf(drag.start);
    const int viewBefore = Camera::getCurrentCameraPosition().x;
    game_.MouseDown(from);
    game_.Run(kHoldFrames);
    game_.MouseMove({from.x + drag.way / 2, from.y});
    game_.Run(kBetweenFrames);
    game_.MouseMove({from.x + drag.way, from.y});
    game_.Run(kHoldFrames);
    game_.MouseUp();
    game_.Run(kSettle);

    const int panned = Screen().ToDisplayUnits(ToInt(drag.way / DriverUnitsPerGamePixel()));
    EXPECT_EQ(Camera::getCurrentCameraPosition().x, viewBefore + panned);
    EXPECT_EQ(TheCamera().cursor_address, drag.start);
    EXPECT_EQ(Screen().shopPicker().Selected(), &Drinks());
    EXPECT_TRUE(game_.IsOnTop("SelectForm")) << game_.Describe();
  }
  game_.Click(CentreOf(kDrinks).x, CentreOf(kDrinks).y);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormTenantInfoSub"));
}

}  // namespace
}  // namespace game
