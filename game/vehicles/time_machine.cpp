/*
 * Drives the time machine by one count that runs up to 157 while it arrives and stands, then from
 * 85 back down to 0 while it leaves. Approach, Stand and Leave turn `stopCnt` into a position, a
 * body frame and a gate frame, mostly through Ramp, which holds its end values outside a phase.
 * Draw clips the body to the space between the gates, so it seems to pass through them.
 */
#include "game/vehicles/time_machine.h"

#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

constexpr float TIMEMACHINE_START_Z = Camera::G_RATE_H * 10;

// When each phase ends. On the way out the count runs back down from TIMEMACHINE_LAND_CNT.
constexpr int GATE_ANIM_CNT = 10;
// The sums give 70 for the end of the glide, 85 landed, 91 doors open, 151 end of the wait and 157
// doors shut.
constexpr int TIMEMACHINE_COME_CNT = GATE_ANIM_CNT + 60;
constexpr int TIMEMACHINE_LAND_CNT = TIMEMACHINE_COME_CNT + 15;
constexpr int TIMEMACHINE_DOOR_OPEN_CNT = TIMEMACHINE_LAND_CNT + 6;
constexpr int TIMEMACHINE_STOP_CNT = TIMEMACHINE_DOOR_OPEN_CNT + 60;
constexpr int TIMEMACHINE_DOOR_CLOSE_CNT = TIMEMACHINE_STOP_CNT + 6;
constexpr int kGateTicks = 5;

// Frames 1 and 2 alternate while it moves in depth; the rest open the door.
constexpr int kGlidingFrame = 0;
constexpr int kShutFrame = 2;
constexpr int kFirstDoorFrame = 3;

// Pixels from the stop's left edge.
constexpr int kExitGateX = 23;
constexpr int kEntryGateX = 218;

// Changes every second tick: counts 70 and 71 give 1, 72 and 73 give 0.
int Flicker(int count) { return count / 2 % 2; }
int OpenGateFrame() { return FrameCount(RESCOM_SEB::TIME_MACHINE_GATE) - 1; }

void TimeMachineFields(auto& machine, auto& fields) {
  fields(machine.pos);
  VisitFields(machine, fields);
  fields(machine.gateFrame);
}

}  // namespace

TimeMachine::TimeMachine() : Vehicle(ChipModelData::ID_BUILDING_TIME_MACHINE) {}

void TimeMachine::Write(FieldWriter& fields) const { TimeMachineFields(*this, fields); }
void TimeMachine::Read(FieldReader& fields) { TimeMachineFields(*this, fields); }

void TimeMachine::MoveToStart() {
  pos = FromStop(6);
  pos.z_ = TIMEMACHINE_START_Z;
}

// The base class ignores a stop without an area, so the gate is reset only when a visit really
// begins.
void TimeMachine::Dispatch() {
  Vehicle::Dispatch();
  if (HasHomeArea()) gateFrame = 0;
}

void TimeMachine::Approach() {
  if (++stopCnt < GATE_ANIM_CNT) {
    gateFrame = Ramp(stopCnt, 0, kGateTicks, 0, OpenGateFrame());
    return;
  }
  Locate();
  const float berthX = FromStop(2).x_;
  // Ramp starts from the present x, so each tick covers a share of what is left: at count 40 it is
  // 30/60, half the remaining way. At 70 the share is whole, which puts it exactly on the berth
  // and lets the landing below begin.
  pos.x_ = Ramp(stopCnt, GATE_ANIM_CNT, TIMEMACHINE_COME_CNT, pos.x_, berthX);
  frame = kGlidingFrame;
  if (pos.x_ > berthX) return;

  frame = 1 + Flicker(stopCnt);
  pos.z_ =
      Ramp(stopCnt, TIMEMACHINE_COME_CNT, TIMEMACHINE_LAND_CNT, pos.z_, TIMEMACHINE_START_Z * 0.5f);
  gateFrame =
      Ramp(stopCnt, TIMEMACHINE_COME_CNT, TIMEMACHINE_COME_CNT + kGateTicks, OpenGateFrame(), 0);
  if (stopCnt >= TIMEMACHINE_LAND_CNT) mode = VEHICLE_MODE_STOP;
}

void TimeMachine::Stand() {
  const int openFrame = FrameCount(RESCOM_SEB::TIME_MACHINE) - 1;
  ++stopCnt;
  if (stopCnt <= TIMEMACHINE_DOOR_OPEN_CNT && frame != openFrame) {
    frame =
        Ramp(stopCnt, TIMEMACHINE_LAND_CNT, TIMEMACHINE_DOOR_OPEN_CNT, kFirstDoorFrame, openFrame);
  }
  // The last two door frames alternate during the wait. Passengers are let out on the first tick
  // that shows the fully open one.
  if (stopCnt > TIMEMACHINE_DOOR_OPEN_CNT && stopCnt <= TIMEMACHINE_STOP_CNT)
    frame = openFrame - 1 + Flicker(stopCnt);
  if (frame == openFrame && ReleasesPassengers(1))
    Customers().AppearCustomer_fromTimeMachine(stop.x, stop.y);
  if (stopCnt >= TIMEMACHINE_STOP_CNT && frame != kShutFrame) {
    frame = Ramp(stopCnt, TIMEMACHINE_STOP_CNT, TIMEMACHINE_DOOR_CLOSE_CNT, openFrame, kShutFrame);
  }
  // `drop_customer` is set by the release above, so it cannot leave before its passengers have had
  // their turn.
  if (!drop_customer || frame != kShutFrame) return;
  Depart();
  // Has to follow Depart, which zeroes the count that Leave runs down from here.
  stopCnt = TIMEMACHINE_LAND_CNT;
}

void TimeMachine::Leave() {
  --stopCnt;
  // The range runs backwards, as the count does: closed at 85, fully open at 79.
  gateFrame = Ramp(stopCnt, TIMEMACHINE_LAND_CNT, TIMEMACHINE_LAND_CNT - kGateTicks - 1, 0,
                   OpenGateFrame());
  if (pos.z_ < TIMEMACHINE_START_Z) {
    frame = 1 + Flicker(stopCnt);
    // Depth comes first: at count 70 it is back at its starting value, and from then on the other
    // branch moves it sideways.
    pos.z_ = Ramp(stopCnt, TIMEMACHINE_LAND_CNT, TIMEMACHINE_COME_CNT, pos.z_, TIMEMACHINE_START_Z);
  } else {
    frame = kGlidingFrame;
    pos.x_ = Ramp(stopCnt, TIMEMACHINE_COME_CNT, GATE_ANIM_CNT, pos.x_, FromStop(-1).x_);
  }
  // Overrides the opening ramp above, which would hold the gate open, and closes it over the last
  // ten counts.
  if (stopCnt <= GATE_ANIM_CNT) gateFrame = Ramp(stopCnt, GATE_ANIM_CNT, 0, OpenGateFrame(), 0);
  if (stopCnt < 1) mode = VEHICLE_MODE_STANDBY;
}

void TimeMachine::Draw(Graphics& g, int /*tick*/) {
  const Pixel size = SheetCell(RESCOM_IMG::TIME_MACHINE, 5, 2);
  if (!IsOutAndInView({-size.x / 2, size.x / 2 + size.x, -size.y, 0})) return;
  const Pixel room = StopCell().disp_pos;
  SetDepth(g, LAYER_VEHICLE);
  if (mode == VEHICLE_MODE_GOING) DrawGate(g, {room.x + kEntryGateX, room.y}, Graphics::FLIP_NONE);
  if (mode == VEHICLE_MODE_RETURN)
    DrawGate(g, {room.x + kExitGateX, room.y}, Graphics::FLIP_HORIZONTAL);

  // It exists only between the gates.
  g.PushImageClip(room.x + kExitGateX, room.y, kEntryGateX - kExitGateX, CELL_H);
  SetDepth(g, LAYER_VEHICLE);
  DrawLayer(g, dispPos, RESCOM_SEB::TIME_MACHINE, RESCOM_IMG::TIME_MACHINE, 0);
  g.PopImageClip();
}

void TimeMachine::DrawGate(Graphics& g, Pixel at, int flipMode) const {
  // The flip mode belongs to the shared Graphics, so it is put back before anything else is drawn.
  g.SetFlipMode(flipMode);
  Common().DrawSeb(g, at.x, at.y, RESCOM_SEB::TIME_MACHINE_GATE, gateFrame);
  g.SetFlipMode(Graphics::FLIP_NONE);
}

}  // namespace game
