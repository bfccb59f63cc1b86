#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "tests/play/driver.h"

namespace play {

// Uses the mouse and the keys with no regard for what is on the screen: clicks, drags, the wheel,
// keys and resizes of the window.
class RandomClicker {
 public:
  RandomClicker(Driver& game, unsigned seed) : game_(game), chance_(seed) {}

  // Ends early when it happens to quit the game.
  void Play(int frames);

 private:
  enum Action { kClick, kClickMenuBar, kKey, kDrag, kWheel, kResize };

  void Act();
  Driver::Point Somewhere();

  template <typename T, size_t N>
  T OneOf(const std::array<T, N>& choices) {
    return choices[chance_() % N];
  }

  Driver& game_;
  std::mt19937 chance_;
};

// The clicker cancels every message box; any other problem of the driver's is a fault.
std::vector<std::string> FaultsOf(const Driver& game);

}  // namespace play
