/*
 * Fills a line of talk from the table: its id, the character's type and index, and the text.
 */
#include "game/core/data/talk_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void TalkData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, charaType_, charaIndex_, text);
}

}  // namespace game
