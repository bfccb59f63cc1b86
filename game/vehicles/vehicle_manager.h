#pragma once

#include "game/core/singleton.h"
#include "game/vehicles/helicopter.h"
#include "game/vehicles/line_vehicles.h"
#include "game/vehicles/portal.h"
#include "game/vehicles/ship.h"
#include "game/vehicles/time_machine.h"
#include "game/vehicles/ufo.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

// The vehicles that bring customers from the areas around the store: at most one of each kind,
// known by the model of its stop. Only a vehicle whose stop serves an area runs.
class VehicleManager : public Singleton<VehicleManager> {
 public:
  enum : int {
    VEHICLE_NONE,
    VEHICLE_BUS,
    VEHICLE_TRAIN,
    VEHICLE_HELI,
    VEHICLE_PORTAL,
    VEHICLE_CARPET,
    VEHICLE_CABLE,
    VEHICLE_UFO,
    VEHICLE_TIMEMACHINE,
    VEHICLE_SHIP
  };

  // What a floor shows of the lines that run along it or above it.
  enum : int {
    TRAIN_DRAW_STATUS_NONE = 0,
    TRAIN_DRAW_STATUS_RAIL_UNDERG,
    TRAIN_DRAW_STATUS_RAIL,
    TRAIN_DRAW_STATUS_1F,     // The foot of a pillar.
    TRAIN_DRAW_STATUS_AMONG,  // A pillar.
    BUS_DRAW_STATUS_NONE = 10,
    BUS_DRAW_STATUS_RAIL_UNDERG,
    BUS_DRAW_STATUS_RAIL,
    BUS_DRAW_STATUS_1F,
    BUS_DRAW_STATUS_AMONG,
    BUS_DRAW_STATUS_RAIL_ONLY,
    CABLE_DRAW_STATUS_RAIL_NONE = 20,
    CABLE_DRAW_STATUS_RAIL,
    SHIP_DRAW_STATUS_RAIL_NONE,
    SHIP_DRAW_STATUS_RAIL,
    DRAW_BUS_SHIP_RAIL
  };

  // Where passengers get out: pixels along the stop, and hundredths of a block beside the pad.
  static constexpr FixedArray TRAIN_DOOR_POS{20, 58, 96, 135, 175, 213};
  static constexpr FixedArray BUS_DOOR_POS{32, 66};
  static constexpr int heli_customerW = 8;
  // The longest that a passenger waits before walking off, in ticks.
  static constexpr int customerWaitMax = 60;

  // A stop of model `modelId` has been built with its origin at (x, y), or is being removed.
  void StartVehicle(int modelId, int x, int y);
  void DeleteVehicle(int modelId, int x, int y);
  // The origin of the stop in one of an area's slots; outside the grid for a free slot.
  static Address StopServing(int areaId, int slot);
  // Moves a stop from the area that it serves, if any, to a free slot of another.
  static void ServeArea(Address origin, int areaId, int slot);
  // Frees the stop at (x, y) of the area that it serves.
  static void DeleteVehicleAreaData(int x, int y);
  // Moves the free slot among an area's stops to the end.
  static void ReArrangeVehicleSlot(int areaId);
  // Null for a model that is no stop.
  const Vehicle* Find(int modelId) const;
  int GetVehicleExistNum(int modelId) const;

  // Sends every vehicle out.
  void Start_vehicle();
  void Update();
  void UpdateDispPos();
  void Draw_vehicle(Graphics& g);

  // Which piece of road or rail belongs on a floor, and the drawing of one block of it.
  int GetRailDrawStatus(int floor) const;
  int GetTrainDrawStatus(int floor) const;
  int GetCableRailDrawStatus(int floor) const;
  int GetShipRailDrawStatus(int floor) const;
  void Draw_rail(Graphics& g, int status, int x, int y) const;
  void Draw_CableRail(Graphics& g, int status, int x, int y) const;
  void Draw_ShipRail(Graphics& g, int status, int x, int y) const;

  void Reset() { *this = VehicleManager(); }
  void Serialize(OutputStream& out) const;
  // The building is loaded first.
  void Deserialize(InputStream& in);

  int totalVehicle_ = 0;  // Stops standing, for the conditions of events. The builder counts up.
  Train train;
  Bus bus;
  Helicopter heli;
  Portal portal;
  Carpet carpet;
  CableCar cable;
  Ufo ufo;
  TimeMachine timeMachine;
  Ship ship;

 private:
  static constexpr int kKinds = 9;

  // In the order in which they move, are drawn and are saved.
  template <typename Self,
            typename Base = std::conditional_t<std::is_const_v<Self>, const Vehicle, Vehicle>>
  static FixedArray<Base*, kKinds> All(Self& m) {
    return {&m.train, &m.bus, &m.heli,        &m.portal, &m.carpet,
            &m.cable, &m.ufo, &m.timeMachine, &m.ship};
  }
  void DropTimeMachineWithoutStop();

  // 1 once that line has run on the ground floor, where it needs no pillars.
  int flg_train1F = 0;
  int flg_bus1F = 0;
  int temp_cnt = 0;  // Ticks, for idle animations.
};

}  // namespace game
