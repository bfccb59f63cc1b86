#pragma once

#include "game/core/prelude.h"

namespace game {

// The words that go with a shared screenshot, translated.
String ShareText();

}  // namespace game
