/*
 * Flies the helicopter in, lands it, lets passengers out and flies it off. The mode tells the leg
 * (Approach, Stand or Leave) and movePoint the phase within a flight. Both flights steer for
 * goalPos: MoveToStart sets it to the pad, and Stand replaces it with the exit point and keeps the
 * pad in startPos. stopCnt times the waits and the stop, and frame belongs to the rotor in flight
 * and to the doors during the stop.
 */
#include "game/vehicles/helicopter.h"

#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

constexpr int kSpeed = Define::VEHICLE_VX[VEHICLE::HELI];
// Negative is down; Climb flips the sign.
constexpr float HELI_VY = -20;
constexpr int HELI_INIT_ADD_ADDRESS_Y = 3;
constexpr float kCruisingHeight = HELI_INIT_ADD_ADDRESS_Y * kFloor;
constexpr float kCruisingDepth = 0.5f * Camera::MAP_GLOBAL_Z_DIS;
constexpr int kHoverTicks = 5;
constexpr int kPadTicks = 30;
constexpr int kTicksPerDoorFrame = 5;

void HelicopterFields(auto& heli, auto& fields) {
  fields(heli.pos, heli.oldPos, heli.goalPos, heli.startPos, heli.v, heli.a, heli.direct);
  fields(heli.address.x, heli.address.y, heli.stop.x, heli.stop.y);
  fields(heli.mode, heli.stopCnt, heli.movePoint, heli.frame, heli.drop_customer, heli.direct);
}

int RotorFrame(int phase, int tick) {
  switch (phase) {
    case Helicopter::LEVEL_FLIGHT:
      // Each picture lasts 3 ticks: tick 7 gives 7 / 3 % 3 = 2.
      return tick / 3 % 3;
    case Helicopter::HOVER:
      return tick / 8 % 3;
    case Helicopter::VERTICAL_FLIGHT:
      return tick / 2 % 2;
    default:
      return tick / 10 % 2;
  }
}

}  // namespace

Helicopter::Helicopter() : Vehicle(ChipModelData::ID_BUILDING_HELIPORT) {}

void Helicopter::Write(FieldWriter& fields) const { HelicopterFields(*this, fields); }
void Helicopter::Read(FieldReader& fields) { HelicopterFields(*this, fields); }

void Helicopter::MoveToStart() {
  direct = AppData::GetInstance().Random(2);
  // RIGHT means coming from the right, so it starts 7 blocks to the right of the stop and flies
  // left.
  pos = FromStop(direct == RIGHT ? 7 : -5, HELI_INIT_ADD_ADDRESS_Y);
  v = Vector3D(static_cast<float>(Heading() * kSpeed), 0, 0);
  a = {};
  movePoint = LEVEL_FLIGHT;
  goalPos = FromStop(0) + Vector3D(kBlock * 11 / 10, 0, Camera::MAP_GLOBAL_Z_REGISTER);
}

void Helicopter::Step() {
  Vehicle::Step();
  Locate();
  TurnRotor();
}

// In flight the frame is the rotor's; on the pad the doors work it.
void Helicopter::TurnRotor() {
  // The waits on the pad before and after the stop still belong to these modes, so the rotor keeps
  // turning there.
  const bool flying = mode == VEHICLE_MODE_GOING || mode == VEHICLE_MODE_RETURN;
  if (flying) frame = RotorFrame(movePoint, tick_);
}

void Helicopter::Approach() {
  // Kept before moving, so that the goal tests can see the goal lying between two positions.
  oldPos = pos;
  switch (movePoint) {
    case LEVEL_FLIGHT:
      FlyLevel(goalPos);
      if (!HasPassedGoalX()) return;
      pos.x_ = goalPos.x_;
      movePoint = HOVER;
      StopCell().flg_use_tenant = true;
      return;
    case HOVER:
      if (!HasWaited(kHoverTicks)) return;
      movePoint = VERTICAL_FLIGHT;
      direct = RIGHT;
      return;
    case VERTICAL_FLIGHT:
      return Descend();
    case ON_PAD:
      if (!HasWaited(kPadTicks)) return;
      movePoint = VERTICAL_FLIGHT;
      direct = RIGHT;
      mode = VEHICLE_MODE_STOP;
      // Hands frame from the rotor to the doors, which start out closed at 0.
      frame = 0;
      StopCell().flg_use_tenant = false;
      return;
  }
}

void Helicopter::Stand() {
  ++stopCnt;
  OpenDoors(kTicksPerDoorFrame);
  if (frame == kDoorsOpen && ReleasesPassengers(0)) {
    Customers().AppearCustomer_fromHeli(StopCell().body_x[0], StopCell().body_y[0]);
  }
  CloseDoors();
  // Waits for closed doors as well as for the time, because the rotor takes frame over once the
  // stop ends.
  if (stopCnt < VEHICLE_MAX_STOPCNT || frame != 0) return;

  Depart();
  startPos = pos;
  const float exitX = Util::Random(2) == 1 ? Camera::MAP_GLOBAL_RIGHT : Camera::MAP_GLOBAL_LEFT;
  // goalPos.y_ on the right is still the pad's height, so the exit lies three floors above the
  // pad.
  goalPos = Vector3D(exitX, goalPos.y_ + kCruisingHeight, kCruisingDepth);
  movePoint = ON_PAD;
}

// oldPos is not renewed on this leg. It stays at the pad, on the near side of the exit both in
// height and in x, so the goal tests turn true once pos has crossed over.
void Helicopter::Leave() {
  switch (movePoint) {
    case ON_PAD:
      if (HasWaited(kPadTicks)) movePoint = VERTICAL_FLIGHT;
      return;
    case VERTICAL_FLIGHT:
      return Climb();
    case HOVER:
      if (HasWaited(kHoverTicks)) movePoint = LEVEL_FLIGHT;
      return;
    case LEVEL_FLIGHT:
      FlyLevel(startPos);
      if (HasPassedGoalX()) mode = VEHICLE_MODE_STANDBY;
      return;
  }
}

// slowestAt is the goal on the way in and the take-off point on the way out, so one ramp both
// brakes and accelerates. Its low end is a crawl, since a speed of 0 at the take-off point would
// leave the helicopter hanging there.
void Helicopter::FlyLevel(const Vector3D& slowestAt) {
  const float speed = Ramp(std::abs(pos.x_ - slowestAt.x_), kBlock, 0, kSpeed, Crawl(kSpeed));
  direct = pos.x_ > goalPos.x_ ? RIGHT : LEFT;
  v = Vector3D(Heading() * speed, 0, 0);
  pos.Add(v);
}

// True when it has reached the height of its goal.
bool Helicopter::FlyVertically(float speed) {
  v = Vector3D(0, speed, 0);
  pos.Add(v);
  if (mode == VEHICLE_MODE_GOING) {
    pos.z_ = Ramp(pos.y_, goalPos.y_ + kCruisingHeight, goalPos.y_, kCruisingDepth, goalPos.z_);
  } else {
    pos.z_ = Ramp(pos.y_, startPos.y_, goalPos.y_ + kFloor + 3, startPos.z_, kCruisingDepth);
  }
  // Two positions on the same side of the goal give a positive product. With the goal at 0, a step
  // from 0.5 to -0.5 gives -0.25, so it has arrived and pos snaps to the goal.
  if ((oldPos.y_ - goalPos.y_) * (pos.y_ - goalPos.y_) > 0) return false;
  pos.y_ = goalPos.y_;
  v = {};
  return true;
}

bool Helicopter::HasPassedGoalX() const {
  return (oldPos.x_ - goalPos.x_) * (pos.x_ - goalPos.x_) <= 0;
}

bool Helicopter::HasWaited(int ticks) {
  // Meant for one call per tick: a wait of 5 ends on the fifth call, and the reset readies stopCnt
  // for the next wait.
  if (++stopCnt < ticks) return false;
  stopCnt = 0;
  return true;
}

void Helicopter::Descend() {
  if (FlyVertically(Ramp(std::abs(pos.y_ - goalPos.y_), kFloor, 0, HELI_VY, -1)))
    movePoint = ON_PAD;
}

// Speeds up through the first floor of the climb, and slows through the last.
void Helicopter::Climb() {
  const float climbed = std::abs(pos.y_ - startPos.y_);
  // The nearer end sets the pace, so a climb of three floors runs at full speed through the middle
  // one.
  const float distance = climbed <= kFloor ? climbed : std::abs(pos.y_ - goalPos.y_);
  if (!FlyVertically(Ramp(distance, kFloor, 0, -HELI_VY, 1))) return;
  stopCnt = 0;
  movePoint = HOVER;
}

void Helicopter::Draw(Graphics& g, int /*tick*/) {
  if (mode == VEHICLE_MODE_STANDBY) return;
  const bool flying = mode != VEHICLE_MODE_STOP;
  const Pixel size = SheetCell(RESCOM_IMG::HELI, 3, 2);
  SetDepth(g, LAYER_HELI);
  if (Camera::ChDisplayable(dispPos.x - size.x / 2, dispPos.y - size.y, size.x, size.y)) {
    DrawBody(g, dispPos, flying ? RESCOM_SEB::HELI_FLY : RESCOM_SEB::HELI_LAND, RESCOM_IMG::HELI);
  }
  if (flying && (address.x == stop.x || address.x == stop.x + 1)) DrawShadow(g);
}

// The shadow lies on the pad, and creeps toward the back wall as the helicopter comes down.
void Helicopter::DrawShadow(Graphics& g) const {
  constexpr int kFarthestLevel = 11;
  constexpr int kNearestLevel = 19;
  constexpr Pixel kOffset{-8, 7};
  constexpr int kHalfWidth = 10;
  constexpr int kColour = Graphics::GetColorOfRGB(39, 39, 39);

  // Stand moves the pad from goalPos to startPos, so where its height is found depends on the leg.
  const float padY = mode == VEHICLE_MODE_RETURN ? startPos.y_ : goalPos.y_;
  const int level =
      ToInt(Ramp(pos.y_, goalPos.y_ + kCruisingHeight, padY, kFarthestLevel, kNearestLevel));
  const int x = dispPos.x + kOffset.x;
  const int y = Camera::ConvertGlobalToDispPos(FromStop(0)).y + kOffset.y - level;
  g.SetColor(kColour);
  g.DrawLine(x - kHalfWidth, y, x + kHalfWidth, y);
  g.DrawLine(x - kHalfWidth - 1, y - 1, x + kHalfWidth + 1, y - 1);
}

}  // namespace game
