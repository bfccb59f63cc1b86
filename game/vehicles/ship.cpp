/*
 * Runs the ship's visit through the hooks that Vehicle::Step calls. Approach and Leave choose `a`
 * from the distance covered and Sail applies it; Stand plays the mooring animation forwards,
 * waits, and plays it back. `stopCnt` is the clock of the swell under way and the waiting time at
 * the pier.
 */
#include "game/vehicles/ship.h"

#include "game/store/store_viewer.h"
#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

constexpr int kSpeed = Define::VEHICLE_VX[VEHICLE::SHIP];
constexpr int SHIP_W = 224;
constexpr int SHIP_H = 103;
constexpr float SHIP_START_Z = Camera::G_RATE_H * 15;
constexpr float kBrakingDistance = 4 * kBlock;
// Beyond this frame of the mooring, the gangway lies on the pier.
constexpr int kGangwayFrame = 6;

// Write and Read share this list, so its order is the order of the record in a save.
void ShipFields(auto& ship, auto& fields) {
  fields(ship.pos, ship.v, ship.a);
  VisitFields(ship, fields);
  fields(ship.bridgeFrame);
}

}  // namespace

Ship::Ship() : Vehicle(ChipModelData::ID_BUILDING_SHIP) {}

void Ship::Write(FieldWriter& fields) const { ShipFields(*this, fields); }
void Ship::Read(FieldReader& fields) { ShipFields(*this, fields); }

void Ship::MoveToStart() {
  pos = FromStop(10);
  pos.z_ = SHIP_START_Z;
  v = Vector3D(-kSpeed, 0, 0);
  a = {};
  bridgeFrame = 0;
}

void Ship::Approach() {
  constexpr int kBrakingBlock = 6;
  if (RideSwell() <= kBrakingBlock) {
    const float distance = std::abs(pos.x_ - FromStop(kBrakingBlock).x_);
    // The wanted speed falls from kSpeed at block 6 to a tenth of it four blocks on. `v.x_` is
    // negative on this course, so 1 brakes and 0 coasts.
    a.x_ = v.x_ < -Ramp(distance, 0, kBrakingDistance, kSpeed, Crawl(kSpeed)) ? 1 : 0;
  }
  Sail();
  if (pos.x_ > FromStop(4).x_ - SHIP_W / 2 * Camera::G_RATE_W) return;
  stopCnt = 0;
  a = v = {};
  pos.z_ = SHIP_START_Z;
  mode = VEHICLE_MODE_STOP;
}

void Ship::Stand() {
  const int mooredFrame = FrameCount(RESCOM_SEB::SHIP) - 1;
  if (!drop_customer && frame < mooredFrame) ++frame;
  if (frame > kGangwayFrame) MarkPier(true);
  if (frame == mooredFrame && ReleasesPassengers(2))
    Customers().AppearCustomer_fromShip(stop.x, stop.y);
  if (drop_customer && stopCnt < VEHICLE_MAX_STOPCNT) ++stopCnt;
  // `stopCnt` is held at 120, so a frame goes back each tick. The step from frame 7 to 6 clears
  // the pier, and lower frames skip the marking above, so it stays clear.
  if (stopCnt >= VEHICLE_MAX_STOPCNT && frame > 0) {
    --frame;
    if (frame <= kGangwayFrame) MarkPier(false);
  }
  if (drop_customer && frame == 0) Depart();
}

void Ship::Leave() {
  if (RideSwell() <= 3) {
    const float distance = std::abs(pos.x_ - FromStop(2).x_);
    a.x_ = v.x_ > Ramp(distance, 0, kBrakingDistance, -Crawl(kSpeed), -kSpeed) ? -1 : 0;
  }
  Sail();
  if (pos.x_ >= -kGoneX) return;
  stopCnt = 0;
  Vanish(Camera::MAP_GLOBAL_LEFT);
}

// Bobs in depth, and gives the blocks from the stop to where it is.
int Ship::RideSwell() {
  constexpr double kRadiansPerTick = 0.25;
  constexpr double kPhaseLimit = 360;
  constexpr double kSwell = 5;
  const double phase = std::fmod(++stopCnt * kRadiansPerTick, kPhaseLimit);
  // Worked out from the base depth each time, so the swell adds up to no drift. One wave takes
  // about 25 ticks.
  pos.z_ = static_cast<float>(SHIP_START_Z - kSwell * std::sin(phase));
  return Locate();
}

void Ship::Sail() {
  v.Add(a);
  pos.Add(v);
}

void Ship::MarkPier(bool inUse) {
  // Stand calls this tick after tick; only a real change is announced.
  if (std::exchange(StopCell().flg_use_tenant, inUse) != inUse) Tell::BuildingChanged();
}

void Ship::Draw(Graphics& g, int /*tick*/) {
  // The hull's near side, and the ropes, lie in front of the pier.
  constexpr int kFirstFrontLayer = 3;
  constexpr int kFirstRopeLayer = 4;
  const int halfWidth = SheetCell(RESCOM_IMG::SHIP, 2, 1).x;
  if (!IsOutAndInView({-halfWidth, halfWidth, -SHIP_H, 0})) return;
  const int layers = LayerCount(RESCOM_SEB::SHIP);
  for (int layer = 0; layer < layers; ++layer) {
    SetDepth(g, layer < kFirstFrontLayer ? LAYER_VEHICLE + layer : LAYER_USETENANT_DOOR);
    DrawLayer(g, dispPos, RESCOM_SEB::SHIP,
              layer < kFirstRopeLayer ? RESCOM_IMG::SHIP : RESCOM_IMG::SHIP_ROPE, layer);
  }
}

}  // namespace game
