#pragma once

namespace game {

// Presses on the store that come right after a window over it has closed were meant for that
// window: a player who clicks or presses Return through a talk goes on a beat after its last
// page. Such presses pick, place and confirm nothing until the hand has rested for a moment, so
// that they neither open a shop nor spend anything. The buttons over the store are not held.
class PressSettle {
 public:
  // A window over the store has just closed.
  void Restart() { framesLeft_ = kRestFrames; }
  // Once an update.
  void CountFrame();
  // Whether a press that came in this update is to be dropped; each one dropped holds the store
  // for the whole rest again.
  bool Drops();

 private:
  static constexpr int kRestFrames = 12;  // 0.4 s

  int framesLeft_ = 0;
};

}  // namespace game
