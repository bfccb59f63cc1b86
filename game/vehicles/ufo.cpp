/*
 * Flies the ufo along a level course, down a curve to the hover point, and out by a mirrored
 * curve. While it cruises in, `stopCnt` stays at zero; it then times the descent, the beam and the
 * climb in turn, starting afresh for each. `direct` decides the side, the tilt and the sign of
 * every movement, so it is part of the save.
 */
#include "game/vehicles/ufo.h"

#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

constexpr int kSpeed = Define::VEHICLE_VX[VEHICLE::UFO];
constexpr int UFO_LAND_CNT = 50;      // The ticks of either curve.
constexpr int UFO_MAX_STOPCNT = 110;  // When the beam is drawn in again.
constexpr int kTicksPerBeamFrame = 5;
constexpr int kCruisingFloors = 3;
constexpr int kHoverPixels = 80;
// Where the curves meet the cruising height, in blocks from the stop.
constexpr int kRightCurveBlock = 4;
constexpr int kLeftCurveBlock = -2;

enum : int { kLevelFrame, kTiltedLeftFrame, kTiltedRightFrame };

int BeamFrames() { return FrameCount(RESCOM_SEB::UFO_TRACTORBEAM); }

void UfoFields(auto& ufo, auto& fields) {
  fields(ufo.pos);
  VisitFields(ufo, fields);
  fields(ufo.direct, ufo.beamFrame);
}

}  // namespace

Ufo::Ufo() : Vehicle(ChipModelData::ID_BUILDING_UFO_STATION) {}

void Ufo::Write(FieldWriter& fields) const { UfoFields(*this, fields); }
void Ufo::Read(FieldReader& fields) { UfoFields(*this, fields); }

void Ufo::MoveToStart() {
  // An odd floor gives 1, LEFT, and an even one 0, RIGHT. Both starting points lie six blocks from
  // the hover point.
  direct = stop.y & 1;
  pos = FromStop(direct == RIGHT ? 7 : -5, kCruisingFloors);
}

void Ufo::Dispatch() {
  Vehicle::Dispatch();
  if (HasHomeArea()) beamFrame = BeamFrames() - 1;
}

void Ufo::Approach() {
  const int block = Locate();
  // Both ends of the descent lie three blocks from the hover point, at block 1, so the curve is
  // the same from either side.
  const bool onCurve = direct == RIGHT ? block < kRightCurveBlock : block >= kLeftCurveBlock;
  if (onCurve) {
    ++stopCnt;
    frame = direct == RIGHT ? kTiltedLeftFrame : kTiltedRightFrame;
    // Eased out: after 25 of the 50 ticks the progress is 0.5 and the share 0.5 * 1.5 = 0.75, so
    // it slows down as it reaches the stop.
    PlaceBetween(CurveEnd(direct), HoverPoint(), CurveProgress() * (2 - CurveProgress()));
  } else {
    pos.x_ += Heading() * kSpeed;
  }
  // PlaceBetween stores whole units, so the target is cut to whole units as well; otherwise a
  // fraction could keep the last tick of the curve from counting as arrival.
  if (Heading() * (ToInt(pos.x_) - ToInt(HoverPoint().x_)) < 0) return;

  stopCnt = 0;
  frame = kLevelFrame;
  mode = VEHICLE_MODE_STOP;
  beamFrame = BeamFrames() - 1;
}

void Ufo::Stand() {
  const int frames = BeamFrames();
  ++stopCnt;
  // Falls by one every five ticks, and stops at 0 because the condition then fails.
  if (beamFrame != 0) beamFrame = frames - 1 - Mod(stopCnt / kTicksPerBeamFrame, frames);
  if (beamFrame == 0 && ReleasesPassengers(1))
    Customers().AppearCustomer_fromUfo(stop.x, stop.y, direct);
  // Comes after the lowering, whose value it replaces: count 110 gives frame 0 and count 120 gives
  // frame 2.
  if (stopCnt >= UFO_MAX_STOPCNT)
    beamFrame = Mod((stopCnt - UFO_MAX_STOPCNT) / kTicksPerBeamFrame, frames);
  // The beam is at this same frame when the stop begins; `drop_customer` tells the end of the stop
  // from its start.
  if (drop_customer && beamFrame == frames - 1) Depart();
}

void Ufo::Leave() {
  Locate();
  if (++stopCnt < UFO_LAND_CNT) {
    frame = direct == RIGHT ? kTiltedRightFrame : kTiltedLeftFrame;
    // Eased in, the reverse of the descent: after 25 ticks it has covered only a quarter of the
    // way.
    PlaceBetween(HoverPoint(), CurveEnd(direct == RIGHT ? LEFT : RIGHT),
                 CurveProgress() * CurveProgress());
  } else {
    frame = kLevelFrame;
    pos.x_ += Heading() * kSpeed;
  }
  if (Heading() * pos.x_ > kGoneX) Vanish(Heading() * Camera::MAP_GLOBAL_RIGHT);
}

Vector3D Ufo::HoverPoint() const {
  return FromStop(1) + Vector3D(0, kHoverPixels * Camera::G_RATE_H, 0);
}

Vector3D Ufo::CurveEnd(int side) const {
  return FromStop(side == RIGHT ? kRightCurveBlock : kLeftCurveBlock, kCruisingFloors);
}

double Ufo::CurveProgress() const { return std::min(stopCnt, UFO_LAND_CNT) / double{UFO_LAND_CNT}; }

void Ufo::PlaceBetween(const Vector3D& from, const Vector3D& to, double share) {
  const auto between = [share](double a, double b) {
    return static_cast<float>(ToInt(a + share * (b - a)));
  };
  pos.x_ = between(from.x_, to.x_);
  pos.y_ = between(from.y_, to.y_);
}

void Ufo::Draw(Graphics& g, int /*tick*/) {
  constexpr int kBeamOverlap = 3;
  const Pixel size = SheetCell(RESCOM_IMG::UFO, 1, 3);
  if (!IsOutAndInView({-size.x / 2, size.x / 2 + size.x, -size.y, 0})) return;
  SetDepth(g, LAYER_VEHICLE);
  DrawLayer(g, dispPos, RESCOM_SEB::UFO, RESCOM_IMG::UFO, 0);
  // On the tick of arrival the count is still zero, so the beam appears with the first tick of
  // Stand.
  if (mode != VEHICLE_MODE_STOP || stopCnt <= 0) return;
  const int beamFoot = dispPos.y + SheetCell(RESCOM_IMG::UFO_TRACTORBEAM, 1, 1).y - kBeamOverlap;
  SetDepth(g, LAYER_VEHICLE);
  Common().DrawSeb(g, dispPos.x, beamFoot, RESCOM_SEB::UFO_TRACTORBEAM, beamFrame);
}

}  // namespace game
