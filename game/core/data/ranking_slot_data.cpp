/*
 * Reads a symbol's reel, name, floor rule and required step after its id.
 */
#include "game/core/data/ranking_slot_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void RankingSlotData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, type_, name_, floor_, floor_condition_, require_lv_);
}

}  // namespace game
