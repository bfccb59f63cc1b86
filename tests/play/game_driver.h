#pragma once

#include "framework/app/application.h"
#include "tests/play/driver.h"

namespace play {

std::unique_ptr<fw::IApplication> MakeGame();

// Plays Vendoria from its boot screen on. The game keeps its state in singletons, so use one of
// these to a process; ctest gives each test its own.
// A window that has only just come unasked has not been seen yet and takes no input, and one that
// came as another closed takes no press where that one's last press came down until the hand has
// rested: a person waits for it, as they look before they click or press a key. Every player of
// the game's windows waits here.
void SeeTheWindowOnTop(Driver& driver);

class GameDriver : public Driver {
 public:
  explicit GameDriver(const Options& options = {}) : Driver(MakeGame, options) {}

  void SeeTheWindowOnTop();
  // Whether the screen is on top; for the store, once the windows of its own that wait for the
  // player's rest have come. A window on top has been seen when this answers.
  bool IsOnTopAtRest(const fw::String& screen);
  // The store is on top in its main state and a window of its own waits to come.
  bool StoreHoldsAWindow() const;
};

}  // namespace play
