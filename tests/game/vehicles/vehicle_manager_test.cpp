// Placing and removing vehicles, the areas that they serve, their dispatch, and the track that
// their floors show.

#include "tests/game/vehicles/vehicle_store.h"

namespace game {
namespace {

using VehicleManagerTest = VehicleStore;

// Has to stay three, as the test below lists three kinds: a larger value would leave null pointers
// that its loop dereferences, and a smaller one would not compile.
constexpr int kAreaSlots = AreaData::MAX_VEHICLE;

TEST_F(VehicleManagerTest, RemovingAStopFreesItsSlotAndMovesTheOtherStopsOfItsAreaUp) {
  const Vehicle* kinds[kAreaSlots] = {&Vehicles().bus, &Vehicles().heli, &Vehicles().cable};
  Address stops[kAreaSlots];
  for (int slot = 0; slot < kAreaSlots; ++slot) {
    stops[slot] = BuildStop(*kinds[slot], OFF_GFLOOR + 1 + slot);
    VehicleManager::ServeArea(stops[slot], kHomeArea, slot);
  }
  const int counted = Vehicles().totalVehicle_;
  const Address bus = stops[0];

  // The address must match as well as the model: one block beside the stop's own, nothing is
  // removed.
  Vehicles().DeleteVehicle(ChipModelData::ID_BUILDING_BUS_TERMINAL, bus.x + 1, bus.y);
  EXPECT_EQ(Vehicles().totalVehicle_, counted) << "no bus stops there";
  // Removing the tenant takes its vehicle along, with no separate call to DeleteVehicle.
  Building().At(bus).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, bus.x, bus.y);
  EXPECT_EQ(Vehicles().totalVehicle_, counted - 1);
  EXPECT_EQ(Vehicles().GetVehicleExistNum(ChipModelData::ID_BUILDING_BUS_TERMINAL), 0);
  EXPECT_EQ(Vehicles().GetVehicleExistNum(ChipModelData::ID_BUILDING_HELIPORT), 1);
  EXPECT_EQ(Vehicles().GetVehicleExistNum(ChipModelData::ID_BUILDING_ENTRANCE), 0);
  // StopServing returns the stop that held the slot. The heliport has moved from slot 1 to 0 and
  // the cable car from 2 to 1. Emptying slot 0 here does not move the rest up again, or the next
  // call would not find stops[2] in slot 1.
  EXPECT_EQ(VehicleManager::StopServing(kHomeArea, 0), stops[1]);
  EXPECT_EQ(VehicleManager::StopServing(kHomeArea, 1), stops[2]);
  EXPECT_FALSE(VehicleManager::StopServing(kHomeArea, 2).InGrid());
  // Read after StopServing, which leaves the cell's own slot number as it was; 0 and 1 come from
  // the move up.
  EXPECT_EQ(Building().At(stops[1]).vehicle_area_slot, 0);
  EXPECT_EQ(Building().At(stops[2]).vehicle_area_slot, 1);
}

TEST_F(VehicleManagerTest, AStopOnAnOddFloorIsApproachedFromTheLeft) {
  struct Case {
    Vehicle* vehicle;
    int floor;
    // Counted in blocks from the stop's address, negative to the left. On the ground floor the
    // train waits 9 blocks to the right and its speed is -25; one floor up it waits 5 blocks to
    // the left and the speed is 25.
    int startBlock;
    float speed;
  };
  VehicleManager& all = Vehicles();
  const Case cases[] = {
      {&all.train, OFF_GFLOOR + 1, -5, 25}, {&all.train, OFF_GFLOOR, 9, -25},
      {&all.bus, OFF_GFLOOR + 2, 7, -20},   {&all.carpet, OFF_GFLOOR + 3, -5, 20},
      {&all.ship, OFF_GFLOOR, 10, -25},
  };
  for (const Case& c : cases) {
    const Address stop = BuildStop(*c.vehicle, c.floor);
    // The ship is not a LineVehicle, so the cast gives null and its speed is read from the ship
    // directly. A new case of another such kind would wrongly read the ship's speed too.
    const auto* line = dynamic_cast<const LineVehicle*>(c.vehicle);
    const float speed = line ? line->v.x_ : Vehicles().ship.v.x_;
    EXPECT_EQ(c.vehicle->pos.x_,
              TenantMap::GetGlobalPosFromAdress(stop.x + c.startBlock, c.floor).x_)
        << c.vehicle->ModelId() << " on " << c.floor;
    EXPECT_EQ(speed, c.speed) << c.vehicle->ModelId() << " on " << c.floor;
    EXPECT_EQ(c.vehicle->mode, Vehicle::VEHICLE_MODE_STANDBY);
    // The train comes twice in the table, so its first stop is taken away before the second is
    // built.
    Building().At(stop).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, stop.x, stop.y);
  }
}

// A dispatch in the middle of a stop starts the visit again. Its passengers have been set down,
// so at the next stop nobody gets out, and the train leaves at once.
TEST_F(VehicleManagerTest, ATrainSentOutAgainMidStopLeavesItsNextStopAtOnce) {
  Train& train = Vehicles().train;
  const Address stop = BuildStop(train, OFF_GFLOOR);
  VehicleManager::ServeArea(stop, kHomeArea, 0);
  Vehicles().Start_vehicle();
  while (!train.drop_customer) Vehicles().Update();
  ASSERT_EQ(train.mode, Vehicle::VEHICLE_MODE_STOP);

  // The dispatch resets the mode, the counters and the position, but drop_customer stays true from
  // the stop that was cut short.
  Vehicles().Start_vehicle();
  EXPECT_EQ(train.mode, Vehicle::VEHICLE_MODE_GOING);
  EXPECT_EQ(train.stopCnt, 0);
  EXPECT_EQ(train.frame, 0);
  EXPECT_EQ(train.pos.x_, TenantMap::GetGlobalPosFromAdress(stop.x + 9, OFF_GFLOOR).x_);
  while (train.mode == Vehicle::VEHICLE_MODE_GOING) Vehicles().Update();
  // One tick at the stop is enough: with drop_customer already set the train turns to RETURN
  // without waiting out its stop, and the flag is cleared for the next visit.
  Vehicles().Update();
  EXPECT_EQ(train.mode, Vehicle::VEHICLE_MODE_RETURN);
  EXPECT_FALSE(train.drop_customer);
}

TEST_F(VehicleManagerTest, EachFloorShowsTheTrackOfTheLinesThatRunAlongOrAboveIt) {
  struct Case {
    int busFloor;  // -1 for none
    int shipFloor;
    int floor;
    int rail;
    int channel;
  };
  using M = VehicleManager;
  constexpr int kNone = -1;
  // With the bus on floor 12, floor 10 below it shows AMONG, floor 12 the rail itself and floor 13
  // above it nothing. When bus and ship share a floor, the channel has a value of its own for the
  // pair.
  const Case cases[] = {
      {OFF_GFLOOR, kNone, OFF_GFLOOR, M::BUS_DRAW_STATUS_RAIL_ONLY, M::SHIP_DRAW_STATUS_RAIL_NONE},
      {12, kNone, OFF_GFLOOR, M::BUS_DRAW_STATUS_1F, M::SHIP_DRAW_STATUS_RAIL_NONE},
      {12, kNone, 10, M::BUS_DRAW_STATUS_AMONG, M::SHIP_DRAW_STATUS_RAIL_NONE},
      {12, kNone, 12, M::BUS_DRAW_STATUS_RAIL, M::SHIP_DRAW_STATUS_RAIL_NONE},
      {12, kNone, 13, M::BUS_DRAW_STATUS_NONE, M::SHIP_DRAW_STATUS_RAIL_NONE},
      {kNone, kNone, 20, M::BUS_DRAW_STATUS_NONE, M::SHIP_DRAW_STATUS_RAIL_NONE},
      {kNone, OFF_GFLOOR, OFF_GFLOOR, M::BUS_DRAW_STATUS_NONE, M::SHIP_DRAW_STATUS_RAIL},
      {OFF_GFLOOR, OFF_GFLOOR, OFF_GFLOOR, M::BUS_DRAW_STATUS_RAIL_ONLY, M::DRAW_BUS_SHIP_RAIL},
      {kNone, kNone, 3, M::TRAIN_DRAW_STATUS_NONE, M::SHIP_DRAW_STATUS_RAIL_NONE},
  };
  Bus& bus = Vehicles().bus;
  Ship& ship = Vehicles().ship;
  for (const Case& c : cases) {
    // The fields are set by hand instead of building stops, so a case can put a line on any floor.
    // Both flags are written each time, so nothing carries over from the case before.
    bus.flgExist = c.busFloor != kNone;
    bus.stop.y = c.busFloor;
    ship.flgExist = c.shipFloor != kNone;
    ship.stop.y = c.shipFloor;
    EXPECT_EQ(Vehicles().GetRailDrawStatus(c.floor), c.rail) << c.busFloor << " " << c.floor;
    EXPECT_EQ(Vehicles().GetShipRailDrawStatus(c.floor), c.channel) << c.busFloor << " " << c.floor;
  }
  // The last case left neither bus nor ship, so the train alone decides here. Floor 3, which
  // showed no track in that case, now shows the underground rail, while floor 2 below it still
  // shows none.
  Train& train = Vehicles().train;
  train.flgExist = true;
  train.stop.y = 3;
  EXPECT_EQ(Vehicles().GetRailDrawStatus(3), M::TRAIN_DRAW_STATUS_RAIL_UNDERG);
  EXPECT_EQ(Vehicles().GetRailDrawStatus(2), M::TRAIN_DRAW_STATUS_NONE);
}

}  // namespace
}  // namespace game
