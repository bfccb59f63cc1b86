/*
 * Fills a combination from a table line; the three model ids arrive together as the array in the
 * third field.
 */
#include "game/core/data/sp_floor_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void SpFloorData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, spFloorId_, quality_, topic_, income_, buy_price_, store_lv_, flag_);
}

}  // namespace game
