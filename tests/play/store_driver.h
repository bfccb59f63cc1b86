#pragma once

#include "tests/play/game_driver.h"

namespace play {

// A new game, played from the title up to the moment when the store is the player's to run.
class StoreDriver : public GameDriver {
 public:
  explicit StoreDriver(const Options& options = {});

  // Taps the middle of the view as fast as a player could, through whatever comes first, each
  // window once it can have been seen.
  void TapUntil(const fw::String& topScreen);
  // Turns the calendar to the last tick before a month, counted from 1, begins. 13 ends the year.
  void SkipToEveOf(int month, int ticksEarlier = 0);
};

}  // namespace play
