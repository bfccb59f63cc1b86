// The living store through a month: visits, takings, saving, demolition and vehicles.

#include "tests/game/customers/living_store.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "platform/gpu/gpu.h"

namespace game {
namespace {

TEST_F(LivingStore, EveryKindOfShopIsVisitedAndBooksWhatWasPaid) {
  RunUntil(MONTH_TICKS - 2);
  ASSERT_EQ(std::ssize(shops), VISIT_KINDS);
  for (const Tenant* shop : shops) {
    EXPECT_GT(shop->tenantData->tenant_numCustomer, 0) << shop->tenantData->Model().proc_id_;
  }
  int64_t booked = 0;
  for (const auto& shop : Store().tenantData_v) {
    for (int takings : shop->report_month_plus[0]) booked += takings;
  }
  EXPECT_GT(booked, 0);
  EXPECT_EQ(booked, Paid());
}

TEST_F(LivingStore, PeopleSavedInTheRushLoadUnchangedAndCarryOn) {
  RunUntil(RUSH_TICKS);
  ASSERT_GT(Inside(), 0);
  const Bytes saved = SavedPeople();
  People().Reset();
  ByteArrayInputStream in(saved);
  People().Deserialize(in);
  EXPECT_TRUE(SavedPeople() == saved);

  const int64_t paidBefore = Paid();
  RunUntil(MONTH_TICKS - 2);
  EXPECT_GT(Paid(), paidBefore);
}

// As a damaged save can leave them: the error reaches the error dialog, and ends no process.
TEST_F(LivingStore, ALineAtAShopWithNoWidthIsAnError) {
  for (Tenant* shop : shops) shop->size_yoko[Tenant::ID_TENANT] = 0;
  EXPECT_THROW(RunUntil(RUSH_TICKS), DivideByZeroException);
}

TEST_F(LivingStore, PeopleClimbStairsRideEscalatorsAndElevators) {
  // The top floor can then be reached only on foot, by the escalator and the stairs above it.
  RemoveElevatorFloor(9);
  RemoveElevatorFloor(10);
  Reconnect();
  FixedArray<int, 3> mostSteps;
  mostSteps.Fill(0);
  int walkingOnEscalators = 0;
  RunUntil(MONTH_TICKS - 2, [&] {
    for (const Character& customer : People().CustomerSlots()) {
      if (!customer.flg_exist) continue;
      for (int kind = 0; kind < mostSteps.Length(); ++kind) {
        mostSteps[kind] = std::max(mostSteps[kind], customer.useStep_count[kind]);
      }
      const bool riding = customer.flg_move & Character::FLG_ESCALATOR_USE;
      if (riding && (customer.flg_anime & Character::ANIME_WALK)) ++walkingOnEscalators;
    }
  });
  EXPECT_GT(mostSteps[Character::USE_STAIR], 0);
  EXPECT_GT(mostSteps[Character::USE_ESCALATOR], 0);
  EXPECT_GT(mostSteps[Character::USE_ELEVATOR], 0);
  EXPECT_EQ(walkingOnEscalators, 0);
}

TEST_F(LivingStore, ADiverIsDrawnOnlyByThePool) {
  ChipModelData& model = Data::chipModelData()[ChipModelData::ID_BUILDING_POOL];
  model.size_tate_ = 1;
  Tenant& pool = BuildShop(model.id_, left + 6, 10);
  Reconnect();
  constexpr int kDiverSlot = 0;  // the pool's only place
  int dives = 0;
  int bodiesShown = 0;
  RunUntil(MONTH_TICKS - 2, [&] {
    const bool diving = pool.flg_anim[kDiverSlot] && pool.animWait[kDiverSlot] < 1;
    if (!diving) return;
    ++dives;
    for (const Character& customer : People().CustomerSlots()) {
      const bool inPool = customer.script_.StartsWith(Command::SCR_TENANT_USE_POOL);
      if (customer.flg_exist && inPool && customer.flg_disp) ++bodiesShown;
    }
  });
  EXPECT_GT(dives, 0);
  EXPECT_EQ(bodiesShown, 0);
}

// With nothing drawn, the shop's own tick swings a booth's doors, a step a tick.
TEST_F(LivingStore, ABoothsDoorsOpenAndShutInTheShopsTick) {
  constexpr int kOpen = TenantData::MAXTIME_OPEN_CLOSE_DOOR;
  ChipModelData& model = Data::chipModelData()[ChipModelData::ID_BUILDING_BATTING];
  model.size_tate_ = 1;
  Tenant& cage = BuildShop(model.id_, left + 6, 10);
  Reconnect();
  FixedArray<int, Tenant::MAX_DOOR> before = cage.door_frame;
  int widest = 0;
  int opening = 0;
  int closing = 0;
  int leaps = 0;
  RunUntil(MONTH_TICKS - 2, [&] {
    for (int door = 0; door < Tenant::MAX_DOOR; ++door) {
      const int step = cage.door_frame[door] - before[door];
      widest = std::max(widest, cage.door_frame[door]);
      if (step == 1) ++opening;
      if (step == -1 && cage.door_close_anim[door]) ++closing;
      // A door is shut at once as its customer leaves.
      if (std::abs(step) > 1 && cage.door_frame[door] != 0) ++leaps;
    }
    before = cage.door_frame;
  });
  EXPECT_EQ(widest, kOpen);
  EXPECT_GE(opening, kOpen);
  EXPECT_GT(closing, 0);
  EXPECT_EQ(leaps, 0);
}

// People who are using a part of the building when it goes find their way on or are taken out at
// the month change; nobody is left waiting inside with nothing to do.
class WhileInUse;
struct Removal {
  const char* name;
  void (*apply)(WhileInUse& store);
};

class WhileInUse : public LivingStore, public testing::WithParamInterface<Removal> {
 public:
  static void RemoveShops(WhileInUse& store) {
    for (const Tenant* shop : store.shops) RemoveShop(*shop);
  }

  static void RebuildShops(WhileInUse& store) {
    for (const Tenant* shop : store.shops) {
      const Address origin = AddressOf(*shop);
      const int model = shop->chip_tenantId;
      RemoveShop(*shop);
      BuildShop(model, origin.x, origin.y);
    }
  }

  // The shops of the lowest floor go one floor up, clear of the stair.
  static void MoveShops(WhileInUse& store) {
    constexpr int kShift = 3;
    for (const Tenant* shop : store.shops) {
      if (shop->floor != LOWEST_FLOOR) continue;
      const Address origin = AddressOf(*shop);
      const int model = shop->chip_tenantId;
      RemoveShop(*shop);
      BuildShop(model, origin.x + kShift, origin.y + 1);
    }
  }

  static void RemoveEscalator(WhileInUse& store) { RemoveStep({store.left + 4, 8}); }

  static void RemoveStairs(WhileInUse& store) {
    RemoveStep({store.left, 7});
    RemoveStep({store.left + 3, 10});
  }

  static void RemoveElevatorFloors(WhileInUse& store) {
    store.RemoveElevatorFloor(9);
    store.RemoveElevatorFloor(LOWEST_FLOOR);
  }

  static void RemoveAllAtOnce(WhileInUse& store) {
    RemoveShops(store);
    RemoveEscalator(store);
    RemoveStairs(store);
    RemoveElevatorFloors(store);
  }

 protected:
  static int IdleInside() {
    int idle = 0;
    for (const Character& customer : People().CustomerSlots()) {
      if (customer.flg_exist && customer.flg_inDepart && customer.script_.IsEmpty()) ++idle;
    }
    return idle;
  }
};

TEST_P(WhileInUse, NobodyIsStrandedPastTheMonthChange) {
  RunUntil(RUSH_TICKS);
  ASSERT_GT(Inside(), 0);
  GetParam().apply(*this);
  Reconnect();
  RunUntil(MONTH_TICKS - 2);
  EXPECT_EQ(IdleInside(), 0);
  RunUntil(MONTH_TICKS + 1);
  EXPECT_EQ(Inside(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, WhileInUse,
    testing::Values(Removal{"Shops", WhileInUse::RemoveShops},
                    Removal{"ShopsRebuilt", WhileInUse::RebuildShops},
                    Removal{"ShopsMoved", WhileInUse::MoveShops},
                    Removal{"Escalator", WhileInUse::RemoveEscalator},
                    Removal{"Stairs", WhileInUse::RemoveStairs},
                    Removal{"ElevatorFloors", WhileInUse::RemoveElevatorFloors},
                    Removal{"AllAtOnce", WhileInUse::RemoveAllAtOnce}),
    [](const testing::TestParamInfo<Removal>& info) { return std::string(info.param.name); });

TEST_F(LivingStore, AHiredClerkWhoWasLostComesBack) {
  constexpr int SLOT = 4;
  People().SetClerkData(SLOT, Data::clerkData()[0]);
  Character& clerk = People().chara_[SLOT];
  clerk.flg_exist = false;
  RunUntil(RUSH_TICKS);
  EXPECT_TRUE(clerk.flg_exist);
  EXPECT_TRUE(clerk.flg_inDepart);
}

class EachVehicle : public LivingStore, public testing::WithParamInterface<int> {};

TEST_P(EachVehicle, ComesSetsDownItsPassengersAndLeaves) {
  Vehicle& vehicle = OpenStop(GetParam());
  ASSERT_NE(vehicle.mode, Vehicle::VEHICLE_MODE_STANDBY);

  VehicleManager& all = VehicleManager::GetInstance();
  int passengers = 0;
  for (; tick < MONTH_TICKS && vehicle.mode != Vehicle::VEHICLE_MODE_STANDBY; ++tick) {
    all.Update();
    passengers = People().GetCustomerNum(CharacterManager::ANY_KIND);
  }
  EXPECT_GT(passengers, 0);
  EXPECT_EQ(vehicle.mode, Vehicle::VEHICLE_MODE_STANDBY);
}

// Passengers who are still getting out, or riding the carpet, when their stop is pulled down.
TEST_P(EachVehicle, PassengersOfAStopThatGoesAreNotLeftBehind) {
  VehicleManager& all = VehicleManager::GetInstance();
  const auto passengersOnBoard = [] {
    return std::ranges::count_if(People().CustomerSlots(), [](const Character& customer) {
      const bool arriving = customer.script_.StartsWith(Command::SCR_WAIT);
      const bool riding = customer.flg_move & Character::FLG_USE_VEHICLE;
      return customer.flg_exist && (arriving || riding);
    });
  };
  const Vehicle& vehicle = OpenStop(GetParam());
  // As in the test above, the store stands still until the passengers are set down.
  for (int wait = 0; wait < MONTH_TICKS && passengersOnBoard() == 0; ++wait) all.Update();
  ASSERT_GT(passengersOnBoard(), 0);

  RemoveShop(Building().At(stop));
  Reconnect();
  RunUntil(MONTH_TICKS + 1);
  EXPECT_EQ(Inside(), 0);
  EXPECT_EQ(passengersOnBoard(), 0);
  EXPECT_FALSE(vehicle.flgExist && vehicle.mode != Vehicle::VEHICLE_MODE_STANDBY);
}

// A carpet that loses its area in flight waits at home, and its riders with it.
TEST_F(LivingStore, RidersOfACarpetWhoseStopIsUnlinkedInFlightAreTakenOff) {
  constexpr int kCarpet = 4;
  const auto riders = [] {
    return std::ranges::count_if(People().CustomerSlots(), [](const Character& customer) {
      return customer.flg_exist && (customer.flg_move & Character::FLG_USE_VEHICLE);
    });
  };
  const Vehicle& carpet = OpenStop(kCarpet);
  ASSERT_GT(riders(), 0);
  VehicleManager::DeleteVehicleAreaData(stop.x, stop.y);
  RunUntil(MONTH_TICKS / 4);
  EXPECT_EQ(carpet.mode, Vehicle::VEHICLE_MODE_STANDBY);
  EXPECT_EQ(riders(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachVehicle, testing::Range(0, 9));

// Drawing only shows the store: the people and the vehicles save the same after they are drawn as
// before, so a save does not depend on whether the store was on screen.
TEST_F(LivingStore, DrawingThePeopleAndTheVehiclesChangesNothingThatIsSaved) {
  constexpr int kHelicopter = 2;
  constexpr int kScreenWidth = 240;
  constexpr int kScreenHeight = 320;
  platform::InstallGpu(platform::MakeNullGpu(kScreenWidth, kScreenHeight));
  const ScopeExit restoreGpu([] { platform::InstallGpu(nullptr); });
  App().resGauge_ = LoadSet(RSRES::GAUGE);
  App().InitSystemSaveData();
  App().SetSysInt(SYSSAVEI::QUALITY, AppData::PRIORITY_DRAW);  // thoughts come only then
  Graphics screen;
  VehicleManager& vehicles = VehicleManager::GetInstance();
  const auto saved = [&] {
    ByteArrayOutputStream out;
    People().Serialize(out);
    vehicles.Serialize(out);
    return out.ToByteArray();
  };
  OpenStop(kHelicopter);

  int changedByDrawing = 0;
  int thoughtsDrawn = 0;
  RunUntil(RUSH_TICKS, [&] {
    const Bytes before = saved();
    People().UpdateDispPos();
    vehicles.UpdateDispPos();
    People().DrawCharacter(screen);
    vehicles.Draw_vehicle(screen);
    if (saved() != before) ++changedByDrawing;
    for (const Character& customer : People().CustomerSlots()) {
      const int thoughts = Character::FLG_EFF_SHOWMINIHEART | Character::FLG_EFF_SHOWIDEA;
      if (customer.flg_exist && (customer.flg_effect & thoughts)) ++thoughtsDrawn;
    }
  });
  EXPECT_GT(thoughtsDrawn, 0);
  EXPECT_EQ(changedByDrawing, 0);
}

}  // namespace
}  // namespace game
