/*
 * Loads a VIP's terms from the table and keeps the months until the return in the game save. Only
 * that counter is progress here; the columns are not written.
 */
#include "game/core/data/vip_data.h"

#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"

namespace game {

void VipData::ReadColumns(StringArrayStream& line) {
  // The order is that of the columns, and many neighbours are ints, so a swap would compile and
  // mix up the conditions.
  line.Read(id_, chara_type_, vip_charaId_, vip_delay_month_, appear_rank_, appear_areaLv_,
            appear_year_, appear_month_, appear_week_, appear_money_, appear_heart_,
            appear_completeQuestNum_, appear_customerNum_, appear_profit_, appear_requireTenant_,
            appear_requireTenantLv_, challenge_num_, require_money_, offset_money_, require_heart_,
            offset_heart_, require_dPoint_, offset_dPoint_, complete_condition_, complete_value_,
            init_hospitality_rate, hint_);
}

void VipData::ResetProgress() {
  BaseData::ResetProgress();
  reAppear_time = -1;
}

void VipData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  WriteProgress(stream, reAppear_time);
}

// Must read in the order in which Serialize writes: the base's part, then the counter.
void VipData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  ReadProgress(stream, reAppear_time);
}

}  // namespace game
