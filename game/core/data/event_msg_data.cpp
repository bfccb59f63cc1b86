/*
 * Reads a message's id, type and text, in that column order.
 */
#include "game/core/data/event_msg_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void EventMsgData::ReadColumns(StringArrayStream& line) { line.Read(id_, type_, text_); }

}  // namespace game
