/*
 * Computes a hop one tick at a time: after a pause, Update adds the acceleration to the velocity
 * and the velocity to the height, and when the hop is over it starts the next one.
 */
#include "game/customers/jump_obj.h"

#include "game/core/util.h"
#include "game/store/save_fields.h"

namespace game {
namespace {

void SavedFields(auto&& fields, auto& jump) {
  fields(jump.py, jump.init_py, jump.vy, jump.ay, jump.DIS);
  fields.Shorts(jump.TIME, jump.frame, jump.wait);
}

}  // namespace

void JumpObj::SetInitData(int startHeight, int height, int ticksToTop, int pause) {
  init_py = startHeight;
  DIS = height;
  TIME = ticksToTop;
  wait = pause;
  Init();
}

void JumpObj::Init() {
  py = init_py;
  vy = ToInt(Util::SetVStop(DIS, TIME));
  ay = ToInt(Util::SetAStop(DIS, TIME));
  frame = -wait;
}

bool JumpObj::Update() {
  // With wait 3 and TIME 5, three calls pass without motion, the next ten move, and the last of
  // them returns true.
  if (++frame <= 0) return false;
  vy += ay;
  py += vy;
  if (frame < 2 * TIME) return false;
  // Resetting the height keeps rounding errors from adding up over many hops.
  Init();
  return true;
}

bool JumpObj::ChAir() const { return Mod(frame, GetAllTime()) >= wait; }

void JumpObj::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void JumpObj::Deserialize(InputStream& in) { SavedFields(FieldReader(in), *this); }

}  // namespace game
