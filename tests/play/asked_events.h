#pragma once

// Events that a test has the store run in its next step, as the game's own scripts would.

#include "game/core/app_data.h"

namespace play {

inline void AskForAnEventLineInTheNextStep(int event, int line) {
  game::App().delayEvents_.AddElement({.delayId_ = event, .line_ = line, .wait_ = 1});
}

// The opening's event whose first line is a talk of the guide's.
inline void AskForATalk() {
  constexpr int kEvent = 0;
  constexpr int kTalkLine = 1;
  AskForAnEventLineInTheNextStep(kEvent, kTalkLine);
}

// "You received 50 D-points!", as the first regular brings.
inline void AskForAMessageThatGivesPoints() {
  constexpr int kEvent = 61;
  constexpr int kMessageLine = 0;
  AskForAnEventLineInTheNextStep(kEvent, kMessageLine);
}

}  // namespace play
