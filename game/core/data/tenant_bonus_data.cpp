/*
 * Fills a bonus condition from a table line in column order; the target values arrive together as
 * one array.
 */
#include "game/core/data/tenant_bonus_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void TenantBonusData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, bonusCondition_, bonus_duration_, bonus_condition_value_, bonusText_);
}

}  // namespace game
