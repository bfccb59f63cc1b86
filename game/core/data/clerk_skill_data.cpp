/*
 * Reads a skill's row, the id first and then the name.
 */
#include "game/core/data/clerk_skill_data.h"

#include "game/core/string_array_stream.h"

namespace game {

void ClerkSkillData::ReadColumns(StringArrayStream& line) { line.Read(id_, name_); }

}  // namespace game
