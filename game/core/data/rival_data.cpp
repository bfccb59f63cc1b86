/*
 * Fills one record per table line; the arguments follow the order of the columns, so the two must
 * change together.
 */
#include "game/core/data/rival_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void RivalData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, difficulty_, explain_, specialty_, share_customer_, strong_area_);
}

}  // namespace game
