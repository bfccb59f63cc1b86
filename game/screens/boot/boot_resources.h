#pragma once

// What the boot loads, and where it goes.

#include <array>
#include <memory>

#include "framework/media/media_fwd.h"
#include "game/core/app_constants.h"
#include "game/core/prelude.h"

namespace game::BootResources {

// Every set but the sounds, and the two that the title form owns.
inline constexpr std::array<int, 12> kGroups = {
    RSRES::CHARA,  RSRES::COM,   RSRES::GAME,   RSRES::EVENT,     RSRES::SELECT,     RSRES::XLS,
    RSRES::EFFECT, RSRES::GAUGE, RSRES::TENANT, RSRES::THUMBNAIL, RSRES::FORMEDITOR, RSRES::CLERK};

// Any thread.
std::shared_ptr<ResourceManager> LoadSet(int group);
void ReplaceGroup(int group);
// Gives the number of tables.
int LoadTables();

// UI thread only.
void Release(std::shared_ptr<ResourceManager>& set);
// Also starts the title's opening tune.
void SetUpSounds();
// What depends on the sets and the tables.
void FinishLoading();

}  // namespace game::BootResources
