/*
 * Runs the short life of an icon. SetInitData turns a distance and a time into a starting velocity
 * and an acceleration; Advance then counts down the wait, moves the icon, lets it rest and clears
 * `flg_exist`. The whole state is saved, so a loaded icon goes on from the same tick.
 */
#include "game/customers/effect_obj.h"

#include "game/core/util.h"
#include "game/store/save_fields.h"

namespace game {
namespace {

void SavedFields(auto&& fields, auto& effect) {
  fields(effect.flg_exist);
  // A vanished icon takes up only its flag. When loading, the flag just read decides whether more
  // follows.
  if (!effect.flg_exist) return;
  fields(effect.img_id, effect.ef_id, effect.wait, effect.stop_time);
  fields(effect.pos.x, effect.pos.y, effect.v.x, effect.v.y, effect.a.x, effect.a.y, effect.time);
  fields(effect.DIS.x, effect.DIS.y, effect.END_TIME, effect.START_POS.x, effect.START_POS.y);
}

}  // namespace

EffectObj::IconCell EffectObj::GetEffectParam(int img_id, int ef_id) {
  constexpr int kIconSize = 14;
  constexpr int kIconsPerRow = 16;
  // An ef_id of 18 is column 2 of row 1, at x 28 and y 14.
  return {ef_id % kIconsPerRow * kIconSize, ef_id / kIconsPerRow * kIconSize, kIconSize, kIconSize,
          img_id};
}

void EffectObj::SetInitData(const Setup& setup) {
  flg_exist = true;
  time = 0;
  img_id = setup.img_id;
  ef_id = setup.ef_id;
  DIS = setup.distance;
  END_TIME = setup.end_time;
  wait = setup.wait;
  stop_time = setup.stop_time;
  pos = {};
  START_POS = setup.start;

  if (setup.move_mode == EFMODE_VELOCITY) {
    // With no time to move, the icon stays at its start and nothing is divided by zero.
    v = END_TIME == 0 ? Pixel{} : Pixel{DIS.x / END_TIME, DIS.y / END_TIME};
    a = {};
  } else if (setup.move_mode == EFMODE_V0) {
    v = {ToInt(Util::SetVStop(DIS.x, END_TIME)), ToInt(Util::SetVStop(DIS.y, END_TIME))};
    a = {ToInt(Util::SetAStop(DIS.x, END_TIME)), ToInt(Util::SetAStop(DIS.y, END_TIME))};
  }
}

void EffectObj::Advance() {
  if (wait >= 1) {
    --wait;
    return;
  }
  if (time < END_TIME) {
    v = {v.x + a.x, v.y + a.y};
    pos = {pos.x + v.x, pos.y + v.y};
  }
  // With END_TIME 10 and stop_time 5, ten calls move the icon and the fifteenth after the wait
  // ends it.
  if (++time >= END_TIME + stop_time) flg_exist = false;
}

void EffectObj::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void EffectObj::Deserialize(InputStream& in) { SavedFields(FieldReader(in), *this); }

}  // namespace game
