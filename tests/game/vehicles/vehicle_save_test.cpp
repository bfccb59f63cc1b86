// The vehicles' block of a game save, and what reading it repairs.

#include "framework/codec/stream_util.h"
#include "tests/game/vehicles/vehicle_store.h"
#include "tests/support/byte_literals.h"

namespace game {
namespace {

using ::test::FromHex;
using ::test::ToHex;

constexpr int kHeaderBytes = 12;

class VehicleSave : public VehicleStore {
 protected:
  static Bytes Saved() {
    return test::Written([](OutputStream& out) { Vehicles().Serialize(out); });
  }

  static void Load(const Bytes& block) {
    ByteArrayInputStream in(block);
    Vehicles().Deserialize(in);
  }

  // The int written at `offset`.
  static int IntAt(const Bytes& block, int offset) {
    ByteArrayInputStream in(block, offset, sizeof(int));
    return StreamUtil::ReadInt(in);
  }

  // Every kind on a floor of its own, each serving a slot of an area, sent out and run until each
  // is somewhere in its visit.
  static void SendAllOut() {
    int floor = OFF_GFLOOR + 1;
    int link = 0;
    for (Vehicle* vehicle : AllKinds()) {
      const bool sails = vehicle == &Vehicles().ship;
      const Address stop = BuildStop(*vehicle, sails ? OFF_GFLOOR : floor++);
      VehicleManager::ServeArea(stop, link / AreaData::MAX_VEHICLE, link % AreaData::MAX_VEHICLE);
      ++link;
    }
    Vehicles().Start_vehicle();
    constexpr int kIntoTheVisit = 150;
    for (int tick = 0; tick < kIntoTheVisit; ++tick) Vehicles().Update();
  }

  static Address Pier() { return {FirstBlock() + 1, OFF_GFLOOR}; }
};

constexpr int kBusFloorOffset = 8;

TEST_F(VehicleSave, WithoutVehiclesTheBlockIsItsHeaderAndNineFlags) {
  EXPECT_EQ(ToHex(Saved()), ToHex(FromHex("00000000 00000000 00000000 000000000000000000")));

  // Only a 1 is true: a train flagged 2 is no train, and has no record.
  Load(FromHex("FFFFFFFE 00000001 00000000 020000000000000000"));
  EXPECT_FALSE(Vehicles().train.flgExist);
  EXPECT_EQ(Vehicles().totalVehicle_, -2);
}

TEST_F(VehicleSave, AllNineMidVisitReadBackToTheSameBytes) {
  constexpr int kRecordBytes = 69 + 69 + 113 + 25 + 69 + 69 + 49 + 45 + 69;
  SendAllOut();
  Vehicles().totalVehicle_ = -2;
  const Bytes saved = Saved();
  ASSERT_EQ(saved.Length(), kHeaderBytes + 9 + kRecordBytes);

  Vehicles().Reset();
  Load(saved);
  EXPECT_EQ(ToHex(Saved()), ToHex(saved));
  EXPECT_EQ(Vehicles().totalVehicle_, -2);
}

// The stops index the building, so one outside it fails the load like a block cut short.
TEST_F(VehicleSave, ABlockCutShortOrWithAStopOutsideTheBuildingFailsTheLoad) {
  constexpr int kBusFloor = kHeaderBytes + 2 + 36;  // past the train's flag and the bus's
  BuildStop(Vehicles().bus, OFF_GFLOOR);
  const Bytes saved = Saved();
  ByteArrayInputStream cut(saved, 0, saved.Length() - 1);
  EXPECT_THROW(Vehicles().Deserialize(cut), Exception);

  Bytes misplaced = saved;
  ASSERT_EQ(IntAt(misplaced, kBusFloor), OFF_GFLOOR);
  misplaced[kBusFloor + 3] = FLOOR_MAX;
  EXPECT_THROW(Load(misplaced), IOException);
}

// Only a bus that runs says that the road on the ground floor needs no pillars.
TEST_F(VehicleSave, ABusAboveTheGroundFloorClearsTheGroundFloorMarkOnceItRuns) {
  Bus& bus = Vehicles().bus;
  const Address stop = BuildStop(bus, OFF_GFLOOR);
  ASSERT_EQ(IntAt(Saved(), kBusFloorOffset), 1);
  bus.stop.y = OFF_GFLOOR + 1;  // as a save may hold it
  Vehicles().Update();
  EXPECT_EQ(IntAt(Saved(), kBusFloorOffset), 1);

  Building().At(bus.stop).vehicle_area = kHomeArea;
  Vehicles().Update();
  EXPECT_EQ(IntAt(Saved(), kBusFloorOffset), 0);
  Building().At(bus.stop).vehicle_area = AreaData::AREA_ID_NONE;
  bus.stop = stop;
}

// A time machine whose dock is gone is dropped, and its record skipped, so that the ship's flag
// is read from its own byte. A pier on the ground floor then gets a fresh ship.
TEST_F(VehicleSave, ATimeMachineWithoutItsDockIsDroppedAndTheShipPlacedAfresh) {
  TimeMachine& machine = Vehicles().timeMachine;
  Ship& ship = Vehicles().ship;
  const Address dock = BuildStop(machine, OFF_GFLOOR + 1);
  const Bytes withoutShip = Saved();
  BuildStop(ship, OFF_GFLOOR, Pier().x);
  VehicleManager::ServeArea(Pier(), kHomeArea, 0);
  Vehicles().Start_vehicle();
  for (int tick = 0; tick < 20; ++tick) Vehicles().Update();
  const Bytes withShip = Saved();
  Building().At(dock).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, dock.x, dock.y);

  Load(withShip);
  EXPECT_FALSE(machine.flgExist);
  ASSERT_TRUE(ship.flgExist);
  EXPECT_EQ(ship.mode, Vehicle::VEHICLE_MODE_STANDBY);
  EXPECT_EQ(ship.stop, Pier());
  EXPECT_EQ(ship.pos.x_, TenantMap::GetGlobalPosFromAdress(Pier().x + 10, OFF_GFLOOR).x_);
  EXPECT_EQ(ship.pos.z_, Camera::G_RATE_H * 15);

  Building().At(Pier()).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, Pier().x, Pier().y);
  Load(withoutShip);
  EXPECT_FALSE(machine.flgExist);
  EXPECT_FALSE(ship.flgExist);
}

// Dropping a time machine concerns only the save that held it: a later load keeps its ship.
TEST_F(VehicleSave, AnotherSaveLoadedLaterKeepsItsShipWhereItWas) {
  TimeMachine& machine = Vehicles().timeMachine;
  Ship& ship = Vehicles().ship;
  const Address dock = BuildStop(machine, OFF_GFLOOR + 1);
  const Bytes orphaned = Saved();
  Building().At(dock).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, dock.x, dock.y);
  BuildStop(ship, OFF_GFLOOR, Pier().x);
  VehicleManager::ServeArea(Pier(), kHomeArea, 0);
  Vehicles().Start_vehicle();
  for (int tick = 0; tick < 20; ++tick) Vehicles().Update();
  const Bytes sailing = Saved();

  Load(orphaned);
  Load(sailing);
  EXPECT_EQ(ship.mode, Vehicle::VEHICLE_MODE_GOING);
  EXPECT_EQ(ToHex(Saved()), ToHex(sailing));
}

}  // namespace
}  // namespace game
