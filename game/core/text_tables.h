#pragma once

namespace game {

// Hands the soft-key labels and the translations of the table archive to Language. A table that
// the archive lacks stays as it is.
void LoadTextTables();

}  // namespace game
