// Elevators: boarding, riding floor by floor out of sight, and getting out.

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kLayerInCar = LAYER_USETENANT;
constexpr float kSteppedOutDepth = Camera::MAP_GLOBAL_Z_DIS * 8 / 10;
// Riders stand between these two, from the cell's left edge.
constexpr float kCarLeft = kBlock * 30 / 100;
constexpr float kCarRight = kBlock * 70 / 100;

Vector3D DoorPoint(Address cell) {
  return PointIn(cell, kBlock * 0.5f, Camera::MAP_GLOBAL_Z_ELEVATOR);
}

// Gives the place, or -1 when the line is full.
int JoinLine(auto& line, int id) {
  const int place = PlaceInLine(line, id);
  if (place >= 0) line[place] = id;
  return place;
}

}  // namespace

bool Character::Move_elevatorIn(Address cell) {
  Tenant& landing = CellAt(cell);
  if (!landing.chip_tenant) {
    flg_move &= ~FLG_ELEVATOR_IN;
    Replan(kHome, cell);
    return false;
  }
  if (landing.elevator && !(flg_move & FLG_ELEVATOR_IN) && !TryToBoard(landing)) return false;

  Locate();
  const bool inside = MoveToward(DoorPoint(cell), GET_TYPE_SPD_VX);
  if (pos.z_ > Camera::MAP_GLOBAL_Z_DIS) flg_move |= FLG_ELEVATOR_HIDE_BACK;
  if (!inside) return false;

  layerDepth = kLayerInCar;
  if (landing.elevator && landing.elevator->mode != Elevator::MODE_CLOSE) return false;
  flg_move &= ~FLG_ELEVATOR_IN;
  return true;
}

bool Character::TryToBoard(Tenant& landing) {
  Elevator& car = *landing.elevator;
  const int place = JoinLine(landing.procession, id);
  if (place < 0 || place >= car.num_inElevator) return false;
  if (car.mode != Elevator::MODE_OPEN || car.wait_cnt > 0) return false;

  LeaveLine(landing.procession, place);
  flg_move |= FLG_ELEVATOR_IN;
  --car.num_inElevator;
  car.door_cnt = 0;  // holds the door
  return true;
}

bool Character::Move_elevatorUse(Address cell) {
  flg_disp = false;
  const Tenant& landing = CellAt(cell);
  if (!landing.chip_tenant) {
    GetStuck(SCR_MOVE_IMPOSSIBLE, cell);
    return false;
  }

  Locate();
  const Vector3D to = DoorPoint(cell);
  const float ticks = ToInt(GetHumanSpeed(GET_TYPE_SPD_ELEVATOR));
  v = (to - DoorPoint(address)) / ticks;
  v.y_ = (pos.y_ > to.y_ ? -Camera::DEPART_GLOBAL_BLOCK_H : Camera::DEPART_GLOBAL_BLOCK_H) / ticks;
  AdvanceToward(to);
  layerDepth = kLayerInCar;
  if (pos != to) return false;

  if (landing.elevator) return landing.elevator->mode == Elevator::MODE_CLOSE;
  flg_exist = false;
  layerDepth = LAYER_DEFAULT;
  return false;
}

bool Character::Move_elevatorOut(Address cell) {
  Locate();
  Tenant& landing = CellAt(address);
  if (!landing.chip_tenant || !landing.elevator) {
    flg_move &= ~(FLG_ELEVATOR_OUT_CLO | FLG_ELEVATOR_OUT_GO);
    Replan(kHome, cell);
    return false;
  }

  if (pos.z_ > Camera::MAP_GLOBAL_Z_DIS) {
    flg_move |= FLG_ELEVATOR_HIDE_BACK;
    if (!(flg_move & FLG_ELEVATOR_OUT_CLO)) flg_disp = false;
  }
  if (flg_move & FLG_ELEVATOR_OUT_GO) return StepOutOfElevator();
  WaitBehindDoor(landing);
  return false;
}

// Being on the riders' list makes the door open.
void Character::WaitBehindDoor(Tenant& landing) {
  Elevator& car = *landing.elevator;
  const int place = JoinLine(car.pro_inElevator, id);
  if (place < 0) return;

  if (flg_move & FLG_ELEVATOR_OUT_CLO) {
    if (car.mode != Elevator::MODE_OPEN) return;
    flg_move |= FLG_ELEVATOR_OUT_GO;
    LeaveLine(car.pro_inElevator, place);
  } else if (car.mode == Elevator::MODE_CLOSE) {
    flg_move |= FLG_ELEVATOR_OUT_CLO;
    pos.x_ = PointIn(address, Ramp(Util::Random(101), 0, 100, kCarLeft, kCarRight), 0).x_;
  }
}

bool Character::StepOutOfElevator() {
  if (wait_elevatorOut >= 1) {
    --wait_elevatorOut;
    return false;
  }
  flg_anime |= ANIME_WALK;
  if (!MoveToward({pos.x_, pos.y_, kSteppedOutDepth}, GET_TYPE_SPD_VX)) return false;

  layerDepth = LAYER_DEFAULT;
  flg_move &= ~(FLG_ELEVATOR_OUT_CLO | FLG_ELEVATOR_OUT_GO);
  ++useStep_count[USE_ELEVATOR];
  return true;
}

}  // namespace game
