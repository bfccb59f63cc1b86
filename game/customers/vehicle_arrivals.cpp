// The customers whom a vehicle sets down. They appear one after another, already inside the store.

#include <functional>

#include "game/core/data/area_data.h"
#include "game/customers/character_kit.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {

using namespace character_kit;

namespace {

constexpr float kPlatformDepth = Camera::MAP_GLOBAL_Z_DIS * 18 / 16;
constexpr int kDoorWidth = 15;  // in pixels, like the other measures of the stops

// How one kind of vehicle empties.
struct Drop {
  int most = 0;
  std::function<void(Character&)> place;  // sets the position and the address
  std::optional<Command::CommandId> wayOut = std::nullopt;
  // From a stop that is a building, people walk out of its inside, and a gap ends nothing.
  bool fromInside = false;
};

// Null while the stop serves no area.
AreaData* HomeArea(Address stop) {
  const int area = CellAt(stop).vehicle_area;
  return area == AreaData::AREA_ID_NONE ? nullptr : &Data::areaData()[area];
}

void SetDown(Address stop, const Drop& drop) {
  AreaData* area = HomeArea(stop);
  if (!area) return;
  const int count = std::min(area->GetNowAppearNum(), drop.most);
  for (int turn = 0; turn < count; ++turn) {
    Character* passenger = area->Appear();
    if (!passenger && drop.fromInside) continue;
    if (!passenger) return;

    drop.place(*passenger);
    passenger->flg_disp = false;
    const int wait = Ramp(turn, 0, count, 1, VehicleManager::customerWaitMax);
    passenger->script_.Add(Command::Wait(wait, false));
    if (!passenger->StartVisitByVehicle()) continue;
    if (drop.fromInside) passenger->layerDepth = LAYER_USETENANT;
    if (drop.wayOut) passenger->InsertCommand(1, *drop.wayOut, stop);
  }
}

// So many pixels right of a cell's left edge.
void PlaceAt(Character& passenger, Address cell, int pixels, float depth) {
  passenger.pos = PointIn(cell, pixels * Camera::G_RATE_W, depth);
  passenger.Locate();
}

// The doors are measured from the end of the stop at which the coach came in.
void SetDownFromCoach(Address stop, int direct, int most, int length, std::span<const int> doors,
                      float depth) {
  const auto place = [&](Character& passenger) {
    const int door = doors[AppData::Random(static_cast<int>(doors.size()))];
    const int along = door + AppData::Random(kDoorWidth);
    if (direct == Vehicle::LEFT) {
      PlaceAt(passenger, {stop.x + length, stop.y}, -along, depth);
    } else {
      PlaceAt(passenger, stop, along, depth);
    }
  };
  SetDown(stop, {most, place});
}

void TraceLoad(const char* vehicle, Address stop) {
  if (const AreaData* area = HomeArea(stop)) {
    Trace(">>>>>> human_cnt from ", vehicle, " ", area->GetNowAppearNum());
  }
}

}  // namespace

void CharacterManager::AppearCustomer_fromTrain(int x, int y, int direct) {
  constexpr int kStationBlocks = 4;
  SetDownFromCoach({x, y}, direct, MAX_FROM_TRAIN, kStationBlocks, VehicleManager::TRAIN_DOOR_POS,
                   Camera::MAP_GLOBAL_Z_REGISTER);
}

void CharacterManager::AppearCustomer_fromBus(int x, int y, int direct) {
  constexpr int kTerminalBlocks = 2;
  SetDownFromCoach({x, y}, direct, MAX_FROM_BUS, kTerminalBlocks, VehicleManager::BUS_DOOR_POS,
                   kPlatformDepth);
}

void CharacterManager::AppearCustomer_fromHeli(int x, int y) {
  constexpr float kSpread = VehicleManager::heli_customerW * kBlock / 100;
  const auto place = [=](Character& passenger) {
    const float aside = Ramp(Util::Random(101), 0, 100, -kSpread, kSpread);
    passenger.pos = PointIn({x + 1, y}, aside, Camera::MAP_GLOBAL_Z_REGISTER);
    passenger.Locate();
  };
  SetDown({x, y}, {MAX_FROM_HELI, place});
}

void CharacterManager::AppearCustomer_fromPortal(int x, int y) {
  constexpr int kGate = 16;
  const auto place = [=](Character& passenger) {
    PlaceAt(passenger, {x, y}, kGate, Camera::MAP_GLOBAL_Z_IN_TENANT_MAX);
  };
  SetDown({x, y}, {MAX_FROM_PORTAL, place, Command::SCR_PORTAL_OUT, true});
}

void CharacterManager::AppearCustomer_fromCableCar(int x, int y, int /*direct*/) {
  constexpr int kDoor = 20;
  const auto place = [=](Character& passenger) {
    PlaceAt(passenger, {x + 1, y}, kDoor + AppData::Random(kDoorWidth), kPlatformDepth);
  };
  TraceLoad("CABLE CAR", {x, y});
  SetDown({x, y}, {MAX_FROM_CABLE, place});
}

void CharacterManager::AppearCustomer_fromUfo(int x, int y, int /*direct*/) {
  constexpr float kTopOfBeam = 60 * Camera::G_RATE_H;
  const auto place = [=](Character& passenger) {
    PlaceAt(passenger, {x + 1, y}, 0, 0);
    passenger.pos.z_ = kTopOfBeam;
    passenger.cnt_anime = 0;  // the descent counts on from here
  };
  SetDown({x, y}, {MAX_FROM_UFO, place, Command::SCR_DESCEND_FROM_UFO});
}

void CharacterManager::AppearCustomer_fromTimeMachine(int x, int y) {
  constexpr int kHatch = 3;
  constexpr int kHatchWidth = 12;
  const auto place = [=](Character& passenger) {
    PlaceAt(passenger, {x + 2, y}, kHatch + AppData::Random(kHatchWidth),
            Camera::MAP_GLOBAL_Z_IN_TENANT_MAX);
  };
  TraceLoad("TIME MACHINE CAR", {x, y});
  SetDown({x, y}, {MAX_FROM_TIMEMACHINE, place});
}

void CharacterManager::AppearCustomer_fromShip(int x, int y) {
  constexpr int kPierBlocks = 3;
  constexpr int kCabinDoor = -8;
  const auto place = [=](Character& passenger) {
    PlaceAt(passenger, {x + kPierBlocks, y}, kCabinDoor, Camera::MAP_GLOBAL_Z_SHIP);
  };
  SetDown({x, y}, {MAX_FROM_CRUISE, place, Command::SCR_SHIP_OUT, true});
}

// These only board. The ride carries them, and begins their visit when they step off.
void CharacterManager::AppearCustomer_fromCarpet(int x, int y, int carpetIndex, int /*direct*/) {
  AreaData* area = HomeArea({x, y});
  if (!area) return;
  const int seats = std::min(area->GetNowAppearNum(), MAX_FROM_CARPET);
  for (int seat = 0; seat < seats; ++seat) {
    Character* rider = area->Appear();
    if (!rider) continue;
    rider->flg_move |= Character::FLG_USE_VEHICLE;
    rider->script_.Add(Command::RideCarpet(carpetIndex, seat));
    rider->alpha = Character::OPAQUE;
  }
}

}  // namespace game
