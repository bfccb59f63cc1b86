/*
 * Fills a balloon record from its row, taking id_, text_ and flag_ in column order.
 */
#include "game/core/data/balloon_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void BalloonData::ReadColumns(StringArrayStream& line) { line.Read(id_, text_, flag_); }

}  // namespace game
