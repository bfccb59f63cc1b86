/*
 * Reads a notice's text, icon, type and reward type after its id.
 */
#include "game/core/data/popup_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void PopupData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, text_, iconId_, type_, rewardType_);
}

}  // namespace game
