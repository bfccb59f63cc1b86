/*
 * Reads a news item's id, subject and text, in that order.
 */
#include "game/core/data/news_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void NewsData::ReadColumns(StringArrayStream& line) { line.Read(id_, subject_, text_); }

}  // namespace game
