/*
 * Reads the row of a placeable model, saves the player's progress with it, and works out level
 * costs, level bonuses and how many copies can still be bought. Only flag2_ and additionBuildTotal
 * are progress here; all else comes from the table. Reset, save and load each run the base's step
 * first, so a new progress field has to be added to all three.
 */
#include "game/core/data/chip_model_data.h"

#include "framework/base/boxed_values.h"
#include "game/building/address.h"
#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"
#include "game/store/player_data.h"

namespace game {

void ChipModelData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, kind_, name_, category_, clerkId_, quality_, topic_, serving_, romance_, income_,
            upkeep_, stock_, heart_, dPoint_, build_cost_, buy_price_, init_buildable_num_,
            max_buildable_num_, store_lv_, necess_lvUpNum, bonus_lvUp, num_itemEquip, service_id,
            like_floor_text, season_id_, res_, img_, seb_, res2_, iconId_, type_, size_yoko_,
            size_tate_, line_procession_, explain_, proc_id_, seat_direct_, move_point_,
            regiIcon_id_, num_itemIcon_, getItemIcon_id_, num_fukidashi_, fukidashi_id_,
            num_fukidashi2_, fukidashi2_id_, getHeart_min_, getHeart_max_, buildWait_, bonusId_,
            rewardType_, rewardValue_, reward_saleId_, flag_, nameOrder_);
}

void ChipModelData::ResetProgress() {
  BaseData::ResetProgress();
  flag2_ = 0;
  additionBuildTotal = 0;
}

void ChipModelData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  WriteProgress(stream, flag2_, additionBuildTotal);
}

void ChipModelData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  ReadProgress(stream, flag2_, additionBuildTotal);
}

int ChipModelData::GetNumNextLvUp(int now_lv) const {
  // Linear growth up to a cap: with {10, 5, 40}, level 2 needs 10 + 2 * 5 = 20, and level 8 would
  // need 50 but gets 40.
  return std::min(necess_lvUpNum[2], necess_lvUpNum[0] + now_lv * necess_lvUpNum[1]);
}

int ChipModelData::GetLvUpBonus(int now_lv) const {
  // Counts from level 1, which earns the bare base: {3, 2, 10} gives 7 at level 3.
  return std::min(bonus_lvUp[2], bonus_lvUp[0] + bonus_lvUp[1] * (now_lv - 1));
}

int ChipModelData::GetLikeFloor(const String& floor_str) {
  if (floor_str.Length() == 0) return -1;
  // A basement text must start with its B, since Substring(1) drops the first character. "B1"
  // gives OFF_GFLOOR - 1.
  if (floor_str.IndexOf("B") >= 0) {
    return OFF_GFLOOR - JInteger::ParseInt(floor_str.Substring(1));
  }
  // Floors above ground count from 1, so "1" is OFF_GFLOOR itself and "3" is OFF_GFLOOR + 2.
  return OFF_GFLOOR + JInteger::ParseInt(floor_str) - 1;
}

int ChipModelData::GetBuyableNum() const {
  // The entrance counts as known without a look at chipModel_find. With a maximum of 10, 2 initial
  // and 3 added copies, a known model leaves 5 and an unknown one the full 10.
  const bool known = id_ == ID_BUILDING_ENTRANCE || PlayerData::GetInstance().chipModel_find[id_];
  return known ? max_buildable_num_ - GetMaxBuildableNum() : max_buildable_num_;
}

}  // namespace game
