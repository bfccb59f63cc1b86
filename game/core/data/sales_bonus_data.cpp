/*
 * Fills one step of the ladder from a table line, taking its fields in column order.
 */
#include "game/core/data/sales_bonus_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void SalesBonusData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, targetSales_, reward_type_, reward_value_);
}

}  // namespace game
