#pragma once

#include "framework/base/jrandom.h"
#include "game/core/singleton.h"

namespace game {

// A generator of chance that lasts one game, as the game's other single instances do: each game
// seeds it afresh from the run's seed at its first draw, so that a game played after another in
// the same process draws what it would have drawn alone. Each `Owner`, a type that names who
// draws, has a generator of its own.
template <typename Owner>
fw::JRandom& ChanceOf() {
  struct Generator : fw::JRandom {};
  return Singleton<Generator>::GetInstance();
}

}  // namespace game
