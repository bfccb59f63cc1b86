/*
 * Reads one advertisement's columns from a table line, in the order the line holds them.
 */
#include "game/core/data/ad_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void AdData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, business_value_, upkeep_, appear_lv_, adIcon_id_, gender_condition_,
            age_condition_, bonus_param);
}

}  // namespace game
