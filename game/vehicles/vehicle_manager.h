#pragma once

#include "game/core/singleton.h"

namespace fw {
class Graphics;
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

// The vehicles that bring customers to their stops in the store.
class VehicleManager : public Singleton<VehicleManager> {
 public:
  void Start_vehicle();
  int GetVehicleExistNum(int modelId) const;
  // Removes the vehicle whose stop, of model `modelId`, has its origin at (x, y).
  void DeleteVehicle(int modelId, int x, int y);

  // Which piece of road or rail belongs on a floor, and the drawing of one block of it.
  int GetRailDrawStatus(int floor) const;
  int GetCableRailDrawStatus(int floor) const;
  int GetShipRailDrawStatus(int floor) const;
  void Draw_rail(fw::Graphics& g, int status, int x, int y) const;
  void Draw_CableRail(fw::Graphics& g, int status, int x, int y) const;
  void Draw_ShipRail(fw::Graphics& g, int status, int x, int y) const;

  void Reset();  // back to the state after boot
  void Serialize(fw::OutputStream& out) const;
  void Deserialize(fw::InputStream& in);

  int totalVehicle_ = 0;
};

}  // namespace game
