#pragma once

#include "framework/app/application.h"
#include "tests/play/driver.h"

namespace play {

std::unique_ptr<fw::IApplication> MakeGame();

// Plays Vendoria from its boot screen on. The game keeps its state in singletons, so use one of
// these to a process; ctest gives each test its own.
class GameDriver : public Driver {
 public:
  explicit GameDriver(const Options& options = {}) : Driver(MakeGame, options) {}
};

}  // namespace play
