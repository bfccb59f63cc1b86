/*
 * Reads a clerk's row; the argument order is the column order, from id_ to flag_.
 */
#include "game/core/data/clerk_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void ClerkData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, res_, img_, job_, tender_, sharp_, contract_, salary_, bonus_tenantKind_,
            bonus_param_, explain_, skill_, appear_lv_, flag_);
}

}  // namespace game
