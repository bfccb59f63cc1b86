#pragma once

// Short names for what nearly every rule of the store reaches for.

#include "game/core/app_data.h"
#include "game/store/player_data.h"

namespace game {

inline PlayerData& Store() { return PlayerData::GetInstance(); }
inline const CElapsedTime& Calendar() { return CElapsedTime::GetInstance(); }
inline String StoreName() { return App().Save().GetString(SAVES::NAME); }

}  // namespace game
