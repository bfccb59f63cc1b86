/*
 * Fills a competing store's record from its id and name columns.
 */
#include "game/core/data/opponent_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void OpponentData::ReadColumns(StringArrayStream& line) { line.Read(id_, name_); }

}  // namespace game
