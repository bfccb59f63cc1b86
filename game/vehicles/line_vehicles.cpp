/*
 * Drives the train, bus, carpet and cable car along a floor to their stop and off the map again.
 * LineVehicle does the driving from a Line of speeds and block positions, with one Run for each
 * side of entry. Approach and Leave choose the acceleration a, and Advance turns it into v and
 * pos. The subclasses supply the line, the stand at the stop and the drawing, and override arrival
 * or leaving where theirs differs.
 */
#include "game/vehicles/line_vehicles.h"

#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

// Run positions are blocks from the stop, negative to the left. From the right, the train enters
// at block 9, brakes from block 4, aims for a crawl 3 blocks later, at block 1, and halts at block
// 0.
constexpr LineVehicle::Line kTrainLine{
    .speed = Define::VEHICLE_VX[VEHICLE::TRAIN],
    .brakingBlocks = 3,
    .leavingBlocks = 2,
    .fromRight = {.start = 9, .brakesAt = 4, .slowsFrom = 4, .speedsFrom = 1},
    .fromLeft = {.start = -5, .brakesAt = -1, .slowsFrom = 0, .speedsFrom = 3}};

constexpr LineVehicle::Run kCoachFromLeft{
    .start = -5, .brakesAt = -1, .slowsFrom = -1, .speedsFrom = 1};

constexpr LineVehicle::Line CoachLine(int kind) {
  return {.speed = Define::VEHICLE_VX[kind],
          .brakingBlocks = 2,
          .leavingBlocks = 2,
          .fromRight = {.start = 7, .brakesAt = 2, .slowsFrom = 1, .speedsFrom = 1},
          .fromLeft = kCoachFromLeft};
}

constexpr LineVehicle::Line kCableLine{
    .speed = Define::VEHICLE_VX[VEHICLE::CABLECAR],
    .brakingBlocks = 2.5f,
    .leavingBlocks = 2.5f,
    .fromRight = {.start = 7, .brakesAt = 4, .slowsFrom = 4, .speedsFrom = 1},
    .fromLeft = kCoachFromLeft};

constexpr int kTrainTicksPerDoorFrame = 4;
constexpr int kCoachTicksPerDoorFrame = 5;
// Pixels above a vehicle's position.
constexpr int kRoadLevel = Camera::MAP_SCREEN_PASSAGE_LEN + 4;
constexpr int kCarpetLevel = 8;

// The Line isn't stored, as the constructor supplies it; direct is, and with it the side of entry.
void LineFields(auto& vehicle, auto& fields) {
  fields(vehicle.pos, vehicle.v, vehicle.a);
  VisitFields(vehicle, fields);
  fields(vehicle.direct);
}

}  // namespace

void LineVehicle::Write(FieldWriter& fields) const { LineFields(*this, fields); }
void LineVehicle::Read(FieldReader& fields) { LineFields(*this, fields); }

void LineVehicle::MoveToStart() {
  // The floor's parity fixes the side, so neighbouring floors run in opposite directions. & 1 also
  // works below zero, where -1 % 2 would give -1.
  direct = stop.y & 1;
  pos = FromStop(CurrentRun().start);
  v = Vector3D(static_cast<float>(Heading() * line_.speed), 0, 0);
  a = {};
}

void LineVehicle::Approach() {
  const Run& run = CurrentRun();
  // Heading() makes one test serve both directions: from the right with brakesAt 4, block 5 gives
  // -1 and block 4 gives 0, where braking starts.
  if (Heading() * (Locate() - run.brakesAt) >= 0) {
    const float distance = std::abs(pos.x_ - FromStop(run.slowsFrom).x_);
    const float target =
        Ramp(distance, 0, line_.brakingBlocks * kBlock, line_.speed, Crawl(line_.speed));
    // Slows by 1 per tick while faster than the target, and otherwise holds its speed.
    a.x_ = static_cast<float>(Heading() * v.x_ > target ? -Heading() : 0);
  }
  Advance();
  if (!HasArrived(Locate())) return;
  a = v = {};
  mode = VEHICLE_MODE_STOP;
}

bool LineVehicle::HasArrived(int blocksFromStop) const {
  // An exact match, so the vehicle has to come in slowly enough not to skip this block within one
  // tick.
  return blocksFromStop == (direct == LEFT ? 1 : 0);
}

void LineVehicle::Leave() {
  const int from = CurrentRun().speedsFrom;
  // v is 0 after the stop, so speedsFrom must not lie ahead of the halt, or the vehicle would stay
  // there. From the right, a bus halts at 0 with speedsFrom 1: -1 * (0 - 1) = 1, and it pulls
  // away.
  if (Heading() * (Locate() - from) >= 0) {
    const float offset = pos.x_ - FromStop(from).x_;
    PullAway(direct == LEFT ? offset : std::abs(offset));
  }
  Advance();
  if (Heading() * pos.x_ > kGoneX) Vanish(Camera::MAP_GLOBAL_LEFT);
}

void LineVehicle::Advance() {
  v.Add(a);
  pos.Add(v);
}

void LineVehicle::PullAway(float distance) {
  const float target = Ramp(distance, 0, line_.leavingBlocks * kBlock,
                            Heading() * Crawl(line_.speed), Heading() * line_.speed);
  // Multiplying by Heading() lets both speeds compare as magnitudes. The crawl at distance 0 gets
  // a standing vehicle going.
  a.x_ = static_cast<float>(Heading() * v.x_ < Heading() * target ? Heading() : 0);
}

bool LineVehicle::WorkDoors(int ticksPerFrame, int doorBlock) {
  ++stopCnt;
  OpenDoors(ticksPerFrame);
  const bool alight = frame == kDoorsOpen && ReleasesPassengers(doorBlock);
  CloseDoors();
  // frame is 0 before the doors open too, so drop_customer is needed to tell a finished stop from
  // one just begun.
  if (drop_customer && frame == 0) Depart();
  return alight;
}

bool LineVehicle::IsCoachInView(Pixel size) const {
  return IsOutAndInView({-size.x / 2, size.x / 2 + size.x, -kRoadLevel - size.y, -kRoadLevel});
}

Train::Train() : LineVehicle(ChipModelData::ID_BUILDING_STATION, kTrainLine) {}

bool Train::HasArrived(int blocksFromStop) const {
  // Coming from the left, the train halts 2 blocks further on than the base class would.
  return blocksFromStop == (direct == LEFT ? 3 : 0);
}

void Train::Stand() {
  if (WorkDoors(kTrainTicksPerDoorFrame, 2))
    Customers().AppearCustomer_fromTrain(stop.x, stop.y, direct);
}

void Train::Leave() {
  // Its rear car needs longer to leave the map.
  constexpr float kTrainGoneX = 7000;
  Locate();
  // Without a test of speedsFrom, the train pulls away from the first tick.
  PullAway(std::abs(pos.x_ - FromStop(CurrentRun().speedsFrom).x_));
  Advance();
  if (Heading() * pos.x_ > kTrainGoneX) Vanish(Heading() * Camera::MAP_GLOBAL_LEFT);
}

void Train::Draw(Graphics& g, int /*tick*/) {
  constexpr int kSetBack = 5;
  constexpr int kCarSpacing = 115;
  constexpr int kLevel = Camera::MAP_SCREEN_REGISTER_LEN;
  const Pixel car = SheetCell(RESCOM_IMG::TRAIN, 3, 2);
  const int rear = car.x + kSetBack;
  // The rear car trails on the side the train comes from, so only that side makes room for it.
  const Bounds bounds{.left = -car.x / 2 - (direct == LEFT ? rear : 0),
                      .right = car.x / 2 + (direct == RIGHT ? rear : 0) + car.x,
                      .top = -kLevel - car.y,
                      .bottom = -kLevel};
  if (!IsOutAndInView(bounds)) return;

  const Pixel front{dispPos.x - Heading() * kSetBack, dispPos.y - kLevel};
  SetDepth(g, LAYER_VEHICLE);
  DrawBody(g, front, RESCOM_SEB::TRAIN_FRONT, RESCOM_IMG::TRAIN);
  // With heading 1 and dispPos.x at 400, the front is drawn at 395 and the rear at 280.
  DrawBody(g, {front.x - Heading() * kCarSpacing, front.y}, RESCOM_SEB::TRAIN_BACK,
           RESCOM_IMG::TRAIN);
}

Bus::Bus() : LineVehicle(ChipModelData::ID_BUILDING_BUS_TERMINAL, CoachLine(VEHICLE::BUS)) {}

void Bus::Stand() {
  if (WorkDoors(kCoachTicksPerDoorFrame, 1))
    Customers().AppearCustomer_fromBus(stop.x, stop.y, direct);
}

void Bus::Draw(Graphics& g, int /*tick*/) {
  if (!IsCoachInView(SheetCell(RESCOM_IMG::BUS, 3, 1))) return;
  SetDepth(g, LAYER_VEHICLE);
  DrawBody(g, {dispPos.x, dispPos.y - kRoadLevel}, RESCOM_SEB::BUS, RESCOM_IMG::BUS);
}

Carpet::Carpet()
    : LineVehicle(ChipModelData::ID_BUILDING_CARPET_STATION, CoachLine(VEHICLE::CARPET)) {}

void Carpet::Dispatch() {
  LineVehicle::Dispatch();
  // Riders appear at the dispatch and not at the stop, which is why Stand creates no customers.
  if (HasHomeArea() && StopCell().ch_movingGround)
    Customers().AppearCustomer_fromCarpet(stop.x, stop.y, 0, direct);
}

void Carpet::Step() {
  constexpr int kRippleFrames = 3;
  constexpr int kTicksPerRipple = 3;
  if (mode == VEHICLE_MODE_GOING || mode == VEHICLE_MODE_RETURN)
    frame = tick_ / kTicksPerRipple % kRippleFrames;
  LineVehicle::Step();
}

void Carpet::Stand() {
  constexpr int kRidersStepOff = 30;
  frame = 0;
  // There are no doors to work, so time alone lets the riders off, after 30 ticks.
  if (++stopCnt >= kRidersStepOff) drop_customer = true;
  if (stopCnt >= VEHICLE_MAX_STOPCNT) Depart();
}

void Carpet::Draw(Graphics& g, int /*tick*/) {
  const Pixel size = SheetCell(RESCOM_IMG::JYUUTAN, 1, 4);
  if (!IsOutAndInView({-size.x / 2, size.x / 2 + size.x, -kCarpetLevel - size.y, -kCarpetLevel}))
    return;
  SetDepth(g, LAYER_VEHICLE);
  DrawBody(g, {dispPos.x, dispPos.y - kCarpetLevel}, RESCOM_SEB::JYUUTAN, RESCOM_IMG::JYUUTAN);
}

CableCar::CableCar() : LineVehicle(ChipModelData::ID_BUILDING_CABLE_CAR, kCableLine) {}

bool CableCar::HasArrived(int /*blocksFromStop*/) const {
  // Pixels into the stop's second block.
  const int halt = direct == LEFT ? 40 : 24;
  // Compares positions instead of blocks, as the halt lies inside a block. Heading() flips the
  // test: from the left the car has to be at least 40 pixels into the block, from the right at
  // most 24.
  return Heading() * pos.x_ >= Heading() * (FromStop(1).x_ + halt * Camera::G_RATE_W);
}

void CableCar::Stand() {
  if (WorkDoors(kCoachTicksPerDoorFrame, 1))
    Customers().AppearCustomer_fromCableCar(stop.x, stop.y, direct);
}

void CableCar::Draw(Graphics& g, int /*tick*/) {
  if (!IsCoachInView(SheetCell(RESCOM_IMG::CABLECAR, 3, 1))) return;
  SetDepth(g, LAYER_VEHICLE);
  DrawBody(g, {dispPos.x, dispPos.y - Camera::MAP_SCREEN_CALBLECAR_LEN}, RESCOM_SEB::CABLECAR,
           RESCOM_IMG::CABLECAR);
}

}  // namespace game
