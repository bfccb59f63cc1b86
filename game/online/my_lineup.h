// The game's lineup of the maker's other apps, which picks one entry to show.
#pragma once

#include "framework/online/lineup_manager.h"
#include "game/core/prelude.h"

namespace game {

class MyLineup final : public fw::LineupManager {
 public:
  // Makes the lineup on the first call.
  static MyLineup& GetInstance();

  void Start() { LineupManager::Start(1); }
};

}  // namespace game
