#pragma once

#include "game/core/prelude.h"

namespace game {

class ClerkData;

// What a clerk is good at, translated.
String ClerkExplanation(const ClerkData& clerk);

}  // namespace game
