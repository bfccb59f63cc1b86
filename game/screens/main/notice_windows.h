#pragma once

// The windows that the store's notices open. The test stand-ins for the screens make their own
// windows behind the same factories, so this mapping is shared by the game and the tests.

#include "game/core/screen_bridge.h"
#include "game/store/store_notice.h"

namespace game::Screens {

// Null for a notice that opens no window.
FormPtr WindowFor(const StoreNotice& notice);

// Opens the window above the main screen or above the running screen, as the notice says.
void Open(const FormPtr& window, StoreNotice::Over over);

}  // namespace game::Screens
