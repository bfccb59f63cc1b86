#include "game/screens/runtime/screen_makers.h"

namespace game::Screens {}  // namespace game::Screens
