/*
 * Fills a service from a table line in column order; flag_ here is the service's own field, not
 * the base's.
 */
#include "game/core/data/service_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void ServiceData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, name_, kind_, quality_, topic_, serving_, romance_, income_, upkeep_, stockMax_,
            buy_price_, explain_, challenge_cost_, challenge_difficult_, flag_, reward_money_);
}

}  // namespace game
