/*
 * Holds the cycle that the vehicle kinds share: Dispatch restarts a visit, Update passes each tick
 * to the hook of the present mode, and Depart and Vanish move the mode on. The kinds move `pos`
 * themselves and use the helpers here for doors, passengers and drawing. The stop's cell in the
 * tenant map decides whether a vehicle runs, and is asked again at every tick.
 */
#include "game/vehicles/vehicle.h"

#include "game/core/data/area_data.h"
#include "game/core/resource_manager_extension.h"
#include "game/store/store_viewer.h"
#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

constexpr int kDoorFrames = 3;
constexpr int kDoorsStartOpening = 30;
constexpr int kTicksPerClosingFrame = 20;
constexpr int kUnscaled = 100;

}  // namespace

void Vehicle::Start(Address origin) {
  flgExist = true;
  stop = origin;
  mode = VEHICLE_MODE_STANDBY;
  stopCnt = 0;
  frame = 0;
  // Last, because the kinds work out their starting point from `stop`.
  MoveToStart();
}

void Vehicle::Dispatch() {
  if (!HasHomeArea()) return;
  // Start leaves it on standby, so the mode is set afterwards.
  Start(stop);
  mode = VEHICLE_MODE_GOING;
}

void Vehicle::Update(int tick) {
  tick_ = tick;
  if (HasHomeArea()) {
    Step();
  } else {
    mode = VEHICLE_MODE_STANDBY;
  }
}

// Standby has no case: a waiting vehicle does nothing.
void Vehicle::Step() {
  switch (mode) {
    case VEHICLE_MODE_GOING:
      return Approach();
    case VEHICLE_MODE_STOP:
      return Stand();
    case VEHICLE_MODE_RETURN:
      return Leave();
  }
}

bool Vehicle::HasHomeArea() const { return StopCell().vehicle_area != AreaData::AREA_ID_NONE; }

Tenant& Vehicle::StopCell() const { return TenantMap::GetInstance().At(stop); }

Vector3D Vehicle::FromStop(int blocks, int floors) const {
  return TenantMap::GetGlobalPosFromAdress(stop.x + blocks, stop.y + floors);
}

int Vehicle::Locate() {
  address = TenantMap::GetAddressFromGlobal(pos);
  return address.x - stop.x;
}

// This goes on cycling the frame whenever the doors are not fully open, which is also what shuts
// them the last half of the way.
void Vehicle::OpenDoors(int ticksPerFrame) {
  // At 10 ticks a frame, tick 30 gives frame 0, tick 40 frame 1 and tick 50 frame 2, where it
  // holds.
  if (stopCnt >= kDoorsStartOpening && frame != kDoorsOpen)
    frame = stopCnt / ticksPerFrame % kDoorFrames;
}

void Vehicle::CloseDoors() {
  // Open doors, at frame 2, first move at tick 160: 160 / 20 % 3 is 2, while ticks 120 and 140
  // give 0 and 1.
  const bool due =
      stopCnt >= VEHICLE_MAX_STOPCNT && stopCnt / kTicksPerClosingFrame % kDoorFrames == frame;
  if (due && frame != 0) --frame;
}

bool Vehicle::ReleasesPassengers(int blocks) {
  // The flag is raised before the ground is looked at. A cell that cannot be reached therefore
  // uses up the visit's one release, and the vehicle still departs in its turn.
  if (std::exchange(drop_customer, true)) return false;
  TenantMap& map = TenantMap::GetInstance();
  const Tenant& cell = map.At(stop.x + blocks, stop.y);
  return map.At(cell.body_x[0], cell.body_y[0]).ch_movingGround;
}

void Vehicle::Depart() {
  stopCnt = 0;
  drop_customer = false;
  mode = VEHICLE_MODE_RETURN;
}

void Vehicle::Vanish(float x) {
  pos.x_ = x;
  mode = VEHICLE_MODE_STANDBY;
  Tell::BuildingChanged();
}

bool Vehicle::IsOutAndInView(const Bounds& bounds) const {
  return mode != VEHICLE_MODE_STANDBY && dispPos.x + bounds.right >= 0 &&
         dispPos.x + bounds.left <= StoreViewer::Current().VisibleWidth() &&
         dispPos.y + bounds.bottom >= 0 &&
         dispPos.y + bounds.top <= StoreViewer::Current().VisibleHeight();
}

void Vehicle::DrawBody(Graphics& g, Pixel at, int seb, int image) const {
  // The picture is mirrored for a vehicle that came from the left and so travels right.
  DrawLayer(g, at, seb, image, 0, direct == LEFT);
}

void Vehicle::DrawLayer(Graphics& g, Pixel at, int seb, int image, int layer, bool mirrored) const {
  using ResourceManagerExtension::FLIP_MODE;
  ResourceManagerExtension::DrawSebImg(Common(), g, at.x, at.y, seb, frame, image, layer, kUnscaled,
                                       Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                                       mirrored ? FLIP_MODE::HORIZONTAL : FLIP_MODE::NONE);
}

}  // namespace game
