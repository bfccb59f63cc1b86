#pragma once

#include <cstdint>

namespace game {

// Presses on the store that come right after a window over it has closed were meant for that
// window: a player who clicks or presses Return through a talk goes on a beat after its last
// page. Such presses pick, place and confirm nothing until the hand has rested for a moment, so
// that they neither open a shop nor spend anything. The buttons over the store are not held.
//
// The rest is a player's beat of the platform's clock, not a count of frames: on a slow machine
// the frames come far apart, and a rest of frames would drop the deliberate press that follows.
// It covers the update that uncovers the store and the next one too, whatever their length, for
// a press that came as the window closed is only taken then.
class PressSettle {
 public:
  // A window over the store has just closed.
  void Restart();
  // Once an update.
  void CountFrame();
  // Whether a press that came in this update is to be dropped; each one dropped holds the store
  // for the whole rest again.
  bool Drops();

 private:
  static constexpr int64_t kRestNanos = 400'000'000;  // 0.4 s
  static constexpr int kLeastRestUpdates = 2;

  bool IsResting() const;

  bool resting_ = false;
  int64_t restStartNanos_ = 0;  // of the platform's monotonic clock
  int updatesLeft_ = 0;
};

}  // namespace game
