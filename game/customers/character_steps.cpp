// Stairs and escalators. One is a list of way points, half of them on each floor, and
// `mpoint_index` is the last point passed.

#include "game/customers/character_kit.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kUp = 1;
constexpr int kDown = -1;
constexpr int kLayerOnSteps = LAYER_STAIR + 1;
constexpr int kLastLowerPoint = 1;
constexpr int kFirstUpperPoint = 2;

// Gives positions for the way points of one flight. The first half of the list belongs to the
// lower cell and the second half to the upper one: of four points, 0 and 1 are below, 2 and 3
// above. It keeps a reference into the model of `chip_step`, which therefore must not be null;
// TakeSteps checks that first.
class WayPoints {
 public:
  WayPoints(const Tenant& lower, Address upper)
      : points_(lower.floor == OFF_GFLOOR - 1 ? lower.chip_step->mpoint_data_u
                                              : lower.chip_step->mpoint_data),
        lower_(AddressOf(lower)),
        upper_(upper),
        mirrored_(lower.direct == 1) {}

  int Count() const { return points_.Length(); }
  bool IsUpstairs(int index) const { return index >= Count() / 2; }

  // An index just outside the list gives the corner of its floor's cell.
  Vector3D operator[](int index) const {
    // Index -1 falls to the lower cell and index Count() to the upper one, which are the starting
    // values for climbing and descending.
    const Address cell = IsUpstairs(index) ? upper_ : lower_;
    if (!points_.HasIndex(index)) return PointIn(cell, 0, 0);
    const int x = mirrored_ ? CELL_W - points_[index][0] : points_[index][0];
    const int depth = points_[index][1];
    return PointIn(cell, x * kBlock / CELL_W,
                   depth * Camera::MAP_GLOBAL_Z_DIS / Camera::MAP_SCREEN_PASSAGE_LEN);
  }

 private:
  const Array<Array<int>>& points_;
  Address lower_;
  Address upper_;
  bool mirrored_;
};

bool IsEscalator(const ChipModelData& model) { return model.type_ == Tenant::TYPE_ESCALATOR; }

// Stairs can be entered from any cell, an escalator only from the column in `body_x[ID_STEP]`.
bool CanBeTakenFrom(Address start, const Tenant& lower) {
  if (!lower.chip_step) return false;
  return !IsEscalator(*lower.chip_step) || start.x == lower.body_x[Tenant::ID_STEP];
}

}  // namespace

// Starts one before the list, so that the first target is point 0.
bool Character::Move_toStepUp(Address lower) {
  mpoint_index = -1;
  if (CellAt(lower).chip_step) return true;
  Replan(kNextShop, lower);
  return false;
}

bool Character::Move_toStepDown(Address upper) {
  const ChipModelData* model = CellAt(CellAt(upper).move_point.downer_address).chip_step;
  if (!model) {
    Replan(kNextShop, upper);
    return false;
  }
  // One past the last point, so that the first target on the way down is the last point: from 4 to
  // 3 in a list of four.
  mpoint_index = model->mpoint_data.Length();
  return true;
}

bool Character::Move_StepUpMain(Address lower) {
  return TakeSteps(lower, lower, CellAt(lower).move_point.upper_address, kUp);
}

bool Character::Move_StepDownMain(Address upper) {
  return TakeSteps(upper, CellAt(upper).move_point.downer_address, upper, kDown);
}

// Moves one tick along the current leg and returns true once the last point is reached.
bool Character::TakeSteps(Address start, Address lower, Address upper, int heading) {
  const bool climbing = heading == kUp;
  const Tenant& foot = CellAt(lower);
  if (!CanBeTakenFrom(start, foot)) {
    // The steps are gone. Between points 1 and 2 there is no floor underfoot to plan a route from;
    // elsewhere the person still stands on one floor and can replan.
    const bool inMidAir = mpoint_index == (climbing ? kLastLowerPoint : kFirstUpperPoint);
    if (inMidAir) {
      GetStuck(SCR_MOVE_IMPOSSIBLE, start);
    } else {
      Replan(kNextShop, start);
    }
    return false;
  }

  const bool escalator = IsEscalator(*foot.chip_step);
  const WayPoints points(foot, upper);
  const int next = mpoint_index + heading;
  const Vector3D from = points[mpoint_index];
  const Vector3D to = points[next];
  if (points.IsUpstairs(mpoint_index) == points.IsUpstairs(next)) {
    v = VelocityToward(to, GetHumanSpeed(GET_TYPE_SPD_VX));
  } else {
    // Between floors the tuned value is a number of ticks, not a speed. At 20 ticks each call
    // covers a twentieth of the leg. GetHumanSpeed returns at least 1, so the divisor is not zero.
    v = (to - from) / ToInt(GetHumanSpeed(escalator ? GET_TYPE_SPD_ESCALATOR : GET_TYPE_SPD_STAIR));
    flg_move |= escalator ? FLG_ESCALATOR_USE : FLG_STAIR_USE;
  }
  AdvanceToward(to);
  layerDepth = ToInt(climbing ? Ramp(pos.z_, from.z_, to.z_, LAYER_DEFAULT, kLayerOnSteps)
                              : Ramp(pos.z_, from.z_, to.z_, kLayerOnSteps, LAYER_DEFAULT));
  if (!IsAt(to)) return false;

  // Changes only on arrival, so both ends of the leg stay fixed while it is under way.
  mpoint_index = next;
  if (next != (climbing ? points.Count() - 1 : 0)) return false;
  ++useStep_count[escalator ? USE_ESCALATOR : USE_STAIR];
  layerDepth = LAYER_DEFAULT;
  mpoint_index = 0;
  return true;
}

}  // namespace game
