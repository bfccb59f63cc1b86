// A character's save record.

#include "game/core/data/clerk_data.h"
#include "game/customers/character_kit.h"
#include "game/store/save_fields.h"

namespace game {
namespace {

// Serves both directions. When saving, the route is const, so the stored length is its size and
// the SetSize branch is compiled away. When loading, length is replaced by the stored number, and
// the route must take that size before the loop can fill its steps.
void SavedRoute(auto& fields, auto& route) {
  int length = route.Size();
  fields.Shorts(length);
  if constexpr (!std::is_const_v<std::remove_reference_t<decltype(route)>>) route.SetSize(length);
  for (auto& step : route) fields.Shorts(step.x, step.y, step.flg_connect);
}

// The order of these calls is the layout of the record. Saving and loading share it and so stay in
// step, but moving, adding or removing a field makes existing saves read wrongly.
void SavedFields(auto&& fields, auto& c) {
  fields(c.flg_exist, c.flg_inDepart);
  fields.Shorts(c.id);
  fields(c.frame_, c.script_);
  SavedRoute(fields, c.route_data);
  fields(c.pos, c.old_pos, c.g_pos, c.screen_pos, c.v, c.a, c.elevatorOut_pos);

  fields(c.flg_anime);
  fields.Shorts(c.cnt_anime);
  fields(c.flg_move);
  fields.Shorts(c.seb_id, c.img_id);
  fields.Shorts(c.address.x, c.address.y, c.goal_address.x, c.goal_address.y, c.goal_tenantId);
  fields.Shorts(c.wait_elevatorOut, c.item_bag, c.mpoint_index, c.entrance_direct);
  fields.Shorts(c.flg_fukidashi, c.cnt_fukidashi, c.wait_fukidashi, c.id_fukidashi);

  fields(c.flg_effect, c.getHappyPoint, c.cnt_getHappyPoint);
  fields(c.disp_heartEfPoint, c.cnt_getHeartPoint, c.heart_getNum, c.heart_overLine);
  fields(c.heart_screenPos.x, c.heart_screenPos.y);
  fields(c.disp_dPointEfPoint, c.cnt_getDPoint, c.getQualityPoint, c.cnt_getQualityPoint);

  fields.Shorts(c.c_data_id, c.clerk_id, c.clerk_afterActBonus);
  fields.Shorts(c.inTenant_buyNum, c.inTenant_buyList, c.inTenant_buyIndex);
  fields.Shorts(c.hashigo_cnt, c.hashigo_useCommonFlor, c.hashigo_rate);
  fields(c.layerDepth, c.useSpace_id, c.alpha, c.clerk_monthly_stock, c.tmp_direct, c.tmp_offset_z);
  fields(c.useStep_count, c.jump_obj);
}

// Whether the numbers that will index tables all name something, and the frame, which picks the
// pose, counts from 0.
bool HasValidIds(const Character& c) {
  // A clerk_id of -1 stands for no clerk and passes. The balloon's id is looked up only while
  // flg_fukidashi is set, so a stale one does not fail the check.
  return (c.clerk_id == -1 || Data::clerkData().Find(c.clerk_id)) &&
         (c.flg_fukidashi == 0 || Data::balloonData().Find(c.id_fukidashi)) &&
         c.goal_address.InGrid() && c.useSpace_id >= 0 &&
         c.useSpace_id < TenantData::MAX_USERSPACE && c.inTenant_buyIndex >= 0 &&
         c.inTenant_buyIndex <= Character::INTENANT_BUYITEM_MAX && c.frame_ >= 0;
}

}  // namespace

void Character::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void Character::Deserialize(InputStream& in) {
  SavedFields(FieldReader(in), *this);
  // The record holds only the index, so the pointer is found again from it.
  c_data = &Data::customerData()[c_data_id];
  // The character already holds the values read when this throws.
  if (!HasValidIds(*this)) throw FormatException(String("Damaged record of character ") + id);
}

}  // namespace game
