/*
 * Fills a special customer from a table line; id_ is stored without ID_OFFSET.
 */
#include "game/core/data/special_customer_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void SpecialCustomerData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, res_, img_);
}

}  // namespace game
