/*
 * Chooses and draws the piece of rail, road, cable or channel that belongs in one block of a
 * floor. The getters turn a floor and the state of the stops into a status, and the drawing
 * methods take that status back and pick a depth and an image for it. Train and bus share one
 * drawing method, so their status ranges must stay apart.
 */
#include "game/vehicles/vehicle_kit.h"
#include "game/vehicles/vehicle_manager.h"
#include "res/tenant.h"

namespace game {
namespace {

void DrawPiece(Graphics& g, auto image, int x, int y, int height = CELL_H) {
  g.DrawImage(Res::GetImage(image), x, y, 0, 0, CELL_W, height);
}

// A line above the ground stands on a deck, which hangs into the floor below.
void DrawRaisedLine(Graphics& g, auto image, int x, int y, bool onPillars) {
  DrawPiece(g, image, x, y);
  if (onPillars) DrawPiece(g, RESTENANT_IMG::TRAIN_RAIL_BOARD, x, y + CELL_H);
}

}  // namespace

// Below the ground floor only the train counts, from there up only the bus, so a raised train line
// has to be asked for through GetTrainDrawStatus.
int VehicleManager::GetRailDrawStatus(int floor) const {
  if (floor < OFF_GFLOOR) return GetTrainDrawStatus(floor);
  if (!bus.flgExist) return BUS_DRAW_STATUS_NONE;
  if (floor == OFF_GFLOOR)
    return bus.StopsOn(floor) ? BUS_DRAW_STATUS_RAIL_ONLY : BUS_DRAW_STATUS_1F;
  if (bus.StopsOn(floor)) return BUS_DRAW_STATUS_RAIL;
  return floor > bus.stop.y ? BUS_DRAW_STATUS_NONE : BUS_DRAW_STATUS_AMONG;
}

int VehicleManager::GetTrainDrawStatus(int floor) const {
  if (train.StopsOn(floor))
    return floor < OFF_GFLOOR ? TRAIN_DRAW_STATUS_RAIL_UNDERG : TRAIN_DRAW_STATUS_RAIL;
  // Where the train does not stop: with stop.y three floors above the ground floor, the ground
  // floor gets the foot, the two between get pillars and those above nothing. With a stop below
  // ground, every floor from the ground up lies above stop.y and stays empty.
  if (!train.flgExist || floor < OFF_GFLOOR || floor > train.stop.y) return TRAIN_DRAW_STATUS_NONE;
  return floor == OFF_GFLOOR ? TRAIN_DRAW_STATUS_1F : TRAIN_DRAW_STATUS_AMONG;
}

int VehicleManager::GetCableRailDrawStatus(int floor) const {
  return floor >= OFF_GFLOOR && cable.StopsOn(floor) ? CABLE_DRAW_STATUS_RAIL
                                                     : CABLE_DRAW_STATUS_RAIL_NONE;
}

int VehicleManager::GetShipRailDrawStatus(int floor) const {
  if (floor < OFF_GFLOOR || !ship.StopsOn(floor)) return SHIP_DRAW_STATUS_RAIL_NONE;
  return bus.StopsOn(floor) ? DRAW_BUS_SHIP_RAIL : SHIP_DRAW_STATUS_RAIL;
}

void VehicleManager::Draw_rail(Graphics& g, int status, int x, int y) const {
  // Statuses below 10 are the train's, the others the bus's. A flag of 1 takes away that line's
  // decks, feet and pillars alike.
  const bool onPillars = (status < BUS_DRAW_STATUS_NONE ? flg_train1F : flg_bus1F) == 0;
  vehicle_kit::SetDepth(g, LAYER_VEHICLE_PATH);
  switch (status) {
    case TRAIN_DRAW_STATUS_RAIL_UNDERG:
    case BUS_DRAW_STATUS_RAIL_UNDERG:
      return DrawPiece(g, RESTENANT_IMG::TRAIN_RAIL_UNDERG, x, y);
    case TRAIN_DRAW_STATUS_RAIL:
      return DrawRaisedLine(g, RESTENANT_IMG::TRAIN_RAIL, x, y, onPillars);
    case BUS_DRAW_STATUS_RAIL:
      return DrawRaisedLine(g, RESTENANT_IMG::BUS_ROUTE, x, y, onPillars);
    case BUS_DRAW_STATUS_RAIL_ONLY:
      return DrawPiece(g, RESTENANT_IMG::BUS_ROUTE, x, y);
    case TRAIN_DRAW_STATUS_1F:
    case BUS_DRAW_STATUS_1F:
      if (onPillars) DrawPiece(g, RESTENANT_IMG::TRAIN_RAIL_FOOTBASE, x, y);
      return;
    case TRAIN_DRAW_STATUS_AMONG:
    case BUS_DRAW_STATUS_AMONG:
      if (onPillars) DrawPiece(g, RESTENANT_IMG::TRAIN_RAIL_FOOT, x, y);
      return;
  }
}

void VehicleManager::Draw_CableRail(Graphics& g, int status, int x, int y) const {
  constexpr int kCableLift = 5;
  vehicle_kit::SetDepth(g, LAYER_VEHICLE);
  if (status == CABLE_DRAW_STATUS_RAIL)
    DrawPiece(g, RESTENANT_IMG::CABLECAR_LINE, x, y - kCableLift);
}

void VehicleManager::Draw_ShipRail(Graphics& g, int status, int x, int y) const {
  // The road of a bus on the same floor takes the rest.
  constexpr int kChannelBesideRoad = 29;
  vehicle_kit::SetDepth(g, LAYER_VEHICLE_PATH);
  if (status == SHIP_DRAW_STATUS_RAIL) DrawPiece(g, RESTENANT_IMG::SHIP_RAIL, x, y);
  if (status == DRAW_BUS_SHIP_RAIL)
    DrawPiece(g, RESTENANT_IMG::SHIP_RAIL, x, y, kChannelBesideRoad);
}

}  // namespace game
