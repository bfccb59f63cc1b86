/*
 * Reads a menu entry's columns, ending with its category and flags.
 */
#include "game/core/data/menu_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void MenuData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, titleName_, res_, img_, category_, flag_);
}

}  // namespace game
