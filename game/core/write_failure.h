#pragma once

#include "framework/io/file_errors.h"
#include "game/core/prelude.h"

namespace game {

// What the player is told of a write that the disk refused: that the saves could not be written,
// why when it is known, and where. Lines are separated by "<br>".
String WriteFailureMessage(const WriteFailedException& error);

}  // namespace game
