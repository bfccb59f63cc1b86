// In each mode that picks a cell of the store, a first tap marks the cell and a click on it (or on
// the tick that stands for it) confirms it once; the player's select key confirms the marked cell
// the same way. Where a second confirmation would act, the case shows it: a picked-up shop would be
// put down again, and a walkway's end taken for a new start.
#include <tuple>

#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "res/models.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

constexpr Address kDrinks{10, OFF_GFLOOR};
constexpr Address kWalkway{9, OFF_GFLOOR};
constexpr Address kRouteStart{6, OFF_GFLOOR + 1};  // in the air, beside the first floor
constexpr Address kRouteEnd{7, OFF_GFLOOR + 1};
constexpr int kSale = 2;  // reaches all nine cells around its centre
constexpr int kTickets = 2;

SelectForm& Screen() { return *SelectForm::selectForm_; }

int ModelAt(Address cell) { return Building().At(cell).chip_tenantId; }

play::Driver::Point ToUnits(int displayX, int displayY) {
  const float zoom = Screen().scale_ / 100.0f;
  return {displayX * zoom, displayY * zoom};
}

play::Driver::Point CentreOf(Address cell) {
  const Pixel corner = Building().At(cell).disp_pos;
  return ToUnits(corner.x + CELL_W / 2, corner.y + CELL_H / 2);
}

enum class Confirm { ByClick, ByKey };

class BuildModesTest;

struct ModeCase {
  const char* name;
  void (*run)(BuildModesTest&);  // enters the mode, marks a cell, confirms it and checks
};

class BuildModesTest : public test::InStoreTest,
                       public testing::WithParamInterface<std::tuple<ModeCase, Confirm>> {
 public:
  void Enter(MainState state, int model = SelectForm::kNoModel) {
    Screen().changeState(state, model);
    ReadTalks();
  }

  void PressSelect() {
    game_.Press(platform::Key::Return);
    game_.Run(kSettle);
  }

  // Marks the cell with a tap, and confirms it as the test's parameter says. A click confirms on
  // the tick where the mode shows one.
  void MarkAndConfirm(Address cell) {
    Tap(CentreOf(cell));
    if (std::get<Confirm>(GetParam()) == Confirm::ByKey) return PressSelect();
    if (SelectForm::GetState() != MainState::BUILD) return Tap(CentreOf(cell));
    const std::optional<BoxI>& tick = Screen().build_rect_tmp;
    ASSERT_TRUE(tick) << "no tick confirms the marked cell";
    Tap(ToUnits(tick->x + tick->width / 2, tick->y + tick->height / 2));
  }

 private:
  void Tap(play::Driver::Point at) {
    game_.Click(at.x, at.y);
    game_.Run(kSettle);
  }
};

void Build(BuildModesTest& test) {
  test.Enter(MainState::BUILD, MODEL::GREENGROCER);
  const int64_t money = App().GetMoney();
  test.MarkAndConfirm(kWalkway);
  EXPECT_EQ(ModelAt(kWalkway), MODEL::GREENGROCER);
  const int price = Placement::GetTenantCost(Data::chipModelData()[MODEL::GREENGROCER], kWalkway.y);
  EXPECT_EQ(App().GetMoney(), money - price);
}

// The start is chosen by the key; the end is what is marked and confirmed.
void LayRoute(BuildModesTest& test) {
  test.Enter(MainState::BUILD_ROUTE, ChipModelData::ID_BUILDING_ROUTE);
  Cursor() = kRouteStart;
  test.PressSelect();
  ASSERT_EQ(Screen().buildRoadStart_, kRouteStart);
  test.MarkAndConfirm(kRouteEnd);
  EXPECT_EQ(ModelAt(kRouteEnd), ChipModelData::ID_BUILDING_ROUTE);
  EXPECT_FALSE(Screen().buildRoadStart_) << "the end was taken for a new start";
}

void Destroy(BuildModesTest& test) {
  test.Enter(MainState::DESTROY);
  test.MarkAndConfirm(kDrinks);
  EXPECT_EQ(ModelAt(kDrinks), ChipModelData::ID_BUILDING_ROUTE);
}

void PickUp(BuildModesTest& test) {
  const int drinks = ModelAt(kDrinks);
  test.Enter(MainState::MOVE);
  test.MarkAndConfirm(kDrinks);
  EXPECT_EQ(InHand().buildId, drinks) << "the shop was not picked up, or was put down again";
}

void PlaceSale(BuildModesTest& test) {
  Store().saleType_num[kSale] = kTickets;
  Screen().saleId_ = kSale;
  test.Enter(MainState::EVENT);
  test.MarkAndConfirm(kDrinks);
  EXPECT_EQ(Store().saleType_num[kSale], kTickets - 1);
  EXPECT_GT(Store().GetTotalTenantOnSale(), 0);
}

const ModeCase kModes[] = {
    {"Build", Build}, {"Route", LayRoute}, {"Destroy", Destroy},
    {"Move", PickUp}, {"Sale", PlaceSale},
};

TEST_P(BuildModesTest, AConfirmationActsOnce) { std::get<ModeCase>(GetParam()).run(*this); }

// Each runs in a new game of its own, as the modes change the store.
INSTANTIATE_TEST_SUITE_P(Modes, BuildModesTest,
                         testing::Combine(testing::ValuesIn(kModes),
                                          testing::Values(Confirm::ByClick, Confirm::ByKey)),
                         [](const testing::TestParamInfo<BuildModesTest::ParamType>& info) {
                           const bool byKey = std::get<Confirm>(info.param) == Confirm::ByKey;
                           return std::string(std::get<ModeCase>(info.param).name) +
                                  (byKey ? "ByKey" : "ByClick");
                         });

class PlacingTest : public test::InStoreTest {
 protected:
  void PlaceAGreengrocer() {
    Screen().changeState(MainState::BUILD, MODEL::GREENGROCER);
    ReadTalks();
  }
  void Tap(Address cell) {
    game_.Click(CentreOf(cell).x, CentreOf(cell).y);
    game_.Run(kSettle);
  }
};

// A press on the sky pans the view; in a mode that places a shop the shop's ghost stays where it
// could stand meanwhile, and the cell marked before is marked again when the finger lifts on the
// open sky. A cell in the air that joins the building is on offer, and a tap marks it.
class PlacingOverTheSkyTest : public PlacingTest {};

TEST_F(PlacingOverTheSkyTest, APressOnTheOpenSkyLeavesTheGhostWhereItWas) {
  constexpr float kPan = 10;
  constexpr Address kOpenSky{kRouteStart.x, kRouteStart.y + 2};  // above the cells that join
  PlaceAGreengrocer();
  ASSERT_FALSE(Building().At(kOpenSky).flg_build);
  Tap(kWalkway);
  ASSERT_EQ(Cursor(), kWalkway);
  const play::Driver::Point sky = CentreOf(kOpenSky);
  game_.Drag(sky, {sky.x + kPan, sky.y});
  game_.Run(kSettle);
  EXPECT_EQ(Cursor(), kWalkway);
  EXPECT_EQ(Screen().target_address, kWalkway);
}

TEST_F(PlacingOverTheSkyTest, ATapOnACellBesideTheBuildingMarksIt) {
  PlaceAGreengrocer();
  ASSERT_TRUE(Building().At(kRouteStart).flg_build) << "on offer, joined to the first floor";
  Tap(kRouteStart);
  EXPECT_EQ(Screen().target_address, kRouteStart);
}

// Only the tick builds. A click on the ghost itself builds nothing, and the tick swells for a
// moment to show where the click that builds goes; a click that moves the ghost to another cell,
// or one on the tick, leaves it as it is.
class GhostClickTest : public PlacingTest {
 protected:
  // The largest the tick is drawn over the frames that a click takes to settle.
  float LargestTickAfterAClickAt(play::Driver::Point at) {
    float largest = 0;
    game_.WatchEachFrame(
        [&] { largest = std::max(largest, Screen().touch().tickPulse().Scale()); });
    game_.Click(at.x, at.y);
    game_.Run(kSettle);
    game_.WatchEachFrame(nullptr);
    return largest;
  }
};

TEST_F(GhostClickTest, AClickOnTheGhostBuildsNothingAndTheTickSwells) {
  // The tick stands over the lower half of the cell, and a tap there confirms.
  const auto aboveTheTick = [](Address cell) {
    const Pixel corner = Building().At(cell).disp_pos;
    return ToUnits(corner.x + CELL_W / 2, corner.y + CELL_H / 4);
  };
  PlaceAGreengrocer();
  Tap(kRouteStart);
  EXPECT_EQ(LargestTickAfterAClickAt(aboveTheTick(kWalkway)), 1.0f)
      << "the ghost came from elsewhere";
  ASSERT_EQ(Screen().target_address, kWalkway);

  EXPECT_GT(LargestTickAfterAClickAt(aboveTheTick(kWalkway)), 1.0f);
  EXPECT_EQ(ModelAt(kWalkway), ChipModelData::ID_BUILDING_ROUTE);
  EXPECT_EQ(Screen().touch().tickPulse().Scale(), 1.0f) << "the swell is over";

  const BoxI tick = Deref(Screen().build_rect_tmp);
  const play::Driver::Point onTick = ToUnits(tick.x + tick.width / 2, tick.y + tick.height / 2);
  EXPECT_EQ(LargestTickAfterAClickAt(onTick), 1.0f);
  EXPECT_EQ(ModelAt(kWalkway), MODEL::GREENGROCER);
}

}  // namespace
}  // namespace game
