/*
 * Reads an expansion's texts, image number and prices in the table's column order.
 */
#include "game/core/data/gorrax_shop_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void GorraxShopData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, itemName_, res_, img_, description_, cost_, mainCost_, addition_);
}

}  // namespace game
