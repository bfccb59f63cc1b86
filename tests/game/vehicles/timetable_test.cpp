// Each kind of vehicle alone at a stop of an empty store, run through one visit tick by tick.

#include <map>
#include <set>

#include "game/vehicles/vehicle_kit.h"
#include "tests/game/vehicles/vehicle_store.h"

namespace game {
namespace {

using namespace character_kit;

constexpr int kLongestVisit = 2000;

// What one visit looks like from outside.
struct Visit {
  int idleTicks = 0;  // ticks that began in each mode, STANDBY only before it set out
  int goingTicks = 0;
  int stopTicks = 0;
  int returnTicks = 0;
  int dropTick = 0;  // the tick of the stop on which its passengers were set down
  Address arrivedAt;
  std::vector<Address> passengers;  // where they were set down, or stepped off
};

class VehicleVisit : public VehicleStore {
 protected:
  VehicleVisit() {
    constexpr int kBeyondTheStops = 6;
    OpenAShop(FirstBlock() + kBeyondTheStops, OFF_GFLOOR);
  }

  static std::set<const Character*> Customers(int flags = 0) {
    std::set<const Character*> present;
    for (const Character& person : People().CustomerSlots()) {
      if (person.flg_exist && (person.flg_move & flags) == flags) present.insert(&person);
    }
    return present;
  }
  static std::set<const Character*> Riders() { return Customers(Character::FLG_USE_VEHICLE); }

  // Runs the store as the main screen does until the vehicle has been out and is back in STANDBY.
  static Visit RunVisit(const Vehicle& vehicle) {
    Visit visit;
    bool hasSetOut = false;
    for (int tick = 0; tick < kLongestVisit; ++tick) {
      const std::set<const Character*> aboard = Riders();
      People().Update();
      for (const Character* rider : aboard) {
        if (rider->flg_exist && !Riders().contains(rider))
          visit.passengers.push_back(rider->address);
      }
      const int mode = vehicle.mode;
      const bool dropped = vehicle.drop_customer;
      const std::set<const Character*> before = Customers();
      Vehicles().Update();
      hasSetOut = hasSetOut || mode != Vehicle::VEHICLE_MODE_STANDBY;
      if (mode == Vehicle::VEHICLE_MODE_STANDBY) {
        if (hasSetOut) break;
        ++visit.idleTicks;
      }
      if (mode == Vehicle::VEHICLE_MODE_GOING) ++visit.goingTicks;
      if (mode == Vehicle::VEHICLE_MODE_RETURN) ++visit.returnTicks;
      if (mode != Vehicle::VEHICLE_MODE_STOP) {
        if (vehicle.mode == Vehicle::VEHICLE_MODE_STOP) visit.arrivedAt = vehicle.address;
        continue;
      }
      ++visit.stopTicks;
      if (dropped || !vehicle.drop_customer) continue;
      visit.dropTick = visit.stopTicks;
      std::vector<const Character*> passengers;
      std::ranges::set_difference(Customers(), before, std::back_inserter(passengers));
      for (const Character* passenger : passengers) visit.passengers.push_back(passenger->address);
    }
    return visit;
  }

  static void ExpectInside(Address at, Address stop, int width) {
    EXPECT_EQ(at.y, stop.y);
    EXPECT_GE(at.x, stop.x);
    EXPECT_LT(at.x, stop.x + width);
  }
};

// Ticks on the way in and out, where the rules fix them rather than the distance.
constexpr int kByDistance = -1;

struct Timetable {
  int stopTicks = 0;
  int dropTick = 0;
  int goingTicks = kByDistance;
  int returnTicks = kByDistance;
};

// The stops of each kind, as the vehicles' rules give them.
Timetable TimetableOf(const Vehicle& vehicle) {
  const VehicleManager& all = VehicleManager::GetInstance();
  // The beam comes down a frame every 5 ticks, and goes up again from tick 110.
  const int beamDown = 5 * (vehicle_kit::FrameCount(RESCOM_SEB::UFO_TRACTORBEAM) - 1);
  // The mooring plays forward one frame a tick. The tick of its last frame is also the first of
  // the 120 ticks moored, and the last of those plays the first frame back.
  const int moored = vehicle_kit::FrameCount(RESCOM_SEB::SHIP) - 1;
  const std::map<const Vehicle*, Timetable> timetables = {
      {&all.train, {168, 32}},
      {&all.bus, {165, 40}},
      {&all.heli, {165, 40}},
      {&all.portal, {120, 1, 60, 0}},
      {&all.carpet, {120, 30}},
      {&all.cable, {165, 40}},
      {&all.ufo, {110 + beamDown, beamDown}},
      {&all.timeMachine, {157 - 85, 91 - 85, 85, 85}},
      {&all.ship, {moored + 118 + moored, moored}},
  };
  return timetables.at(&vehicle);
}

class EachKind : public VehicleVisit, public testing::WithParamInterface<int> {
 protected:
  Vehicle& Kind() { return *AllKinds()[GetParam()]; }
};

TEST_P(EachKind, ComesSetsItsPassengersDownInsideItsStopAndLeavesOnTime) {
  Vehicle& vehicle = Kind();
  const Address stop = BuildStop(vehicle, OFF_GFLOOR);
  const int width = Data::chipModelData()[vehicle.ModelId()].size_yoko_;
  ASSERT_TRUE(Building().At(stop).ch_movingGround);
  VehicleManager::ServeArea(stop, kHomeArea, 0);
  Vehicles().Start_vehicle();
  const std::set<const Character*> riders = Riders();

  const Visit visit = RunVisit(vehicle);
  const Timetable expected = TimetableOf(vehicle);
  EXPECT_EQ(vehicle.mode, Vehicle::VEHICLE_MODE_STANDBY);
  EXPECT_GT(visit.goingTicks, 0);
  EXPECT_EQ(visit.stopTicks, expected.stopTicks);
  EXPECT_EQ(visit.dropTick, expected.dropTick);
  if (expected.goingTicks != kByDistance) {
    EXPECT_EQ(visit.goingTicks, expected.goingTicks);
    EXPECT_EQ(visit.returnTicks, expected.returnTicks);
  }
  EXPECT_FALSE(vehicle.drop_customer);

  // The carpet's riders board when it sets out, and all of them step off at the stop.
  const bool boardsAtHome = &vehicle == &Vehicles().carpet;
  EXPECT_EQ(riders.empty(), !boardsAtHome);
  if (boardsAtHome) {
    EXPECT_EQ(visit.passengers.size(), riders.size());
  }
  ASSERT_FALSE(visit.passengers.empty());
  for (const Address at : visit.passengers) ExpectInside(at, stop, width);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, testing::Range(0, 9));

// From the right on even floors: each vehicle that runs along its floor halts in the block that its
// rules give, and waits off the map.
TEST_F(VehicleVisit, LineVehiclesHaltAtTheirStopAndParkOffTheMap) {
  struct Case {
    Vehicle* vehicle;
    int arrivalBlock;
    float parkedX;
  };
  VehicleManager& all = Vehicles();
  const Case cases[] = {
      {&all.train, 0, Camera::MAP_GLOBAL_RIGHT},
      {&all.bus, 0, Camera::MAP_GLOBAL_LEFT},
      {&all.carpet, 0, Camera::MAP_GLOBAL_LEFT},
      {&all.cable, 1, Camera::MAP_GLOBAL_LEFT},
  };
  for (const Case& c : cases) {
    const Address stop = BuildStop(*c.vehicle, OFF_GFLOOR);
    VehicleManager::ServeArea(stop, kHomeArea, 0);
    Vehicles().Start_vehicle();
    const Visit visit = RunVisit(*c.vehicle);
    EXPECT_EQ(visit.arrivedAt.x - stop.x, c.arrivalBlock) << c.vehicle->ModelId();
    EXPECT_EQ(c.vehicle->pos.x_, c.parkedX) << c.vehicle->ModelId();
    Building().At(stop).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, stop.x, stop.y);
  }
}

// On an odd floor a train comes from the left. Its station cannot be reached on foot, so nobody
// gets out, but the doors keep their time.
TEST_F(VehicleVisit, ATrainFromTheLeftKeepsItsTimetableAtAStationNobodyCanReach) {
  constexpr int kUpperFloor = 21;
  Train& train = Vehicles().train;
  const Address stop = BuildStop(train, kUpperFloor);
  ASSERT_FALSE(Building().At(stop).ch_movingGround);
  EXPECT_EQ(train.direct, Vehicle::LEFT);
  EXPECT_EQ(train.pos.x_, TenantMap::GetGlobalPosFromAdress(stop.x - 5, kUpperFloor).x_);
  EXPECT_GT(train.v.x_, 0);
  VehicleManager::ServeArea(stop, kHomeArea, 0);
  Vehicles().Start_vehicle();

  const Visit visit = RunVisit(train);
  EXPECT_EQ(visit.arrivedAt.x - stop.x, 3);
  EXPECT_EQ(visit.stopTicks, 168);
  EXPECT_EQ(visit.dropTick, 32);
  EXPECT_TRUE(visit.passengers.empty());
  EXPECT_EQ(train.pos.x_, Camera::MAP_GLOBAL_LEFT);
}

// A visit starts only with a dispatch, which skips a stop that serves no area, and a vehicle whose
// stop stops serving one halts where it is.
TEST_F(VehicleVisit, OnlyAVehicleWhoseStopServesAnAreaRuns) {
  Bus& bus = Vehicles().bus;
  const Address stop = BuildStop(bus, OFF_GFLOOR);
  Vehicles().Start_vehicle();
  EXPECT_EQ(bus.mode, Vehicle::VEHICLE_MODE_STANDBY);

  VehicleManager::ServeArea(stop, kHomeArea, 0);
  Vehicles().Start_vehicle();
  for (int tick = 0; tick < 10; ++tick) Vehicles().Update();
  EXPECT_EQ(bus.mode, Vehicle::VEHICLE_MODE_GOING);
  VehicleManager::DeleteVehicleAreaData(stop.x, stop.y);
  const Vector3D halted = bus.pos;
  Vehicles().Update();
  EXPECT_EQ(bus.mode, Vehicle::VEHICLE_MODE_STANDBY);
  EXPECT_EQ(bus.pos.x_, halted.x_);
}

// A portal needs no dispatch for its first visit: it opens as soon as it serves an area.
TEST_F(VehicleVisit, APortalOpensAMomentAfterItIsLinked) {
  Portal& portal = Vehicles().portal;
  const Address stop = BuildStop(portal, OFF_GFLOOR);
  VehicleManager::ServeArea(stop, kHomeArea, 0);
  const Visit first = RunVisit(portal);
  EXPECT_EQ(first.idleTicks, 60);
  EXPECT_EQ(first.goingTicks, 0);
  EXPECT_EQ(first.stopTicks, 120);
  EXPECT_FALSE(first.passengers.empty());
  EXPECT_EQ(portal.movePoint, Portal::OPENED);

  Vehicles().Start_vehicle();
  EXPECT_EQ(RunVisit(portal).goingTicks, 60);
}

}  // namespace
}  // namespace game
