#pragma once

#include <filesystem>

#include "tests/play/driver.h"

namespace play {

// Data folders that hold a game, and the way from the title back into one.

// From the title, continues the automatic save of the slot that the slot screen shows first.
void ContinueTheAutomaticSave(Driver& game);

// In a process of its own, lets the automatic player run a new store for a year and save it, and
// answers the data folder, under `folder`.
std::filesystem::path SaveAYoungStore(const std::filesystem::path& folder);

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace play
