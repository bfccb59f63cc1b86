// The maker's companion club app, which the install bonus and the chat-and-ranking launcher hand
// the player to.
#pragma once

#include "game/core/prelude.h"

namespace game::PelmoClub {

inline constexpr const char* APP_NAME = "ペル";
inline constexpr const char* PACKAGE_NAME = "net.pelmotech.android.pelmoclub";
inline constexpr const char* CLASS_NAME = "net.pelmotech.android.pelmoclub.Main";
inline constexpr const char* LOBI_CLASS_NAME = "net.pelmotech.android.pelmoclub.LobiMain";

// The club's guide page in the player's language, under the setting "server.club_site"; empty
// while that is not set. Chosen once, at the first call.
const String& SITE_URL();
// Closes the club's activity; true when one was open.
bool FinishActivity();

}  // namespace game::PelmoClub
