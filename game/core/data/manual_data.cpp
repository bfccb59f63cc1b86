/*
 * Reads a page's id, picture tag and text, in that order.
 */
#include "game/core/data/manual_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void ManualData::ReadColumns(StringArrayStream& line) { line.Read(id_, picText_, text_); }

}  // namespace game
