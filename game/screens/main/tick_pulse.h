#pragma once

namespace game {

// The tick that confirms a place swells for a moment when a click lands on the ghost itself,
// which only moves the ghost there: it shows the player where the click that builds goes.
class TickPulse {
 public:
  void Start();
  // How much larger than its picture the tick is drawn in this frame: 1 outside a pulse.
  float Scale() const;

 private:
  static constexpr int kNotStarted = -1;
  int startFrame_ = kNotStarted;  // of the application, when the last pulse began
};

}  // namespace game
