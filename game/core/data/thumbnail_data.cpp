/*
 * Fills a catalogue entry from a table line in column order.
 */
#include "game/core/data/thumbnail_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void ThumbnailData::ReadColumns(StringArrayStream& line) { line.Read(id_, name_, res_, img_); }

}  // namespace game
