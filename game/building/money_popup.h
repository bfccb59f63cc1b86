#pragma once

#include "game/core/prelude.h"

namespace game {

// The amount that jumps out of a shop when a customer pays: it rises, drops a little and rests.
// Heights are in 1/10000 pixel, upwards.
struct MoneyPopup {
  static constexpr int MONEY_INITPY = 320000;
  static constexpr int MONEY_UP_DIS = 100000;
  static constexpr int MONEY_UP_TIME = 6;
  static constexpr int MONEY_DOWN_DIS = 30000;
  static constexpr int MONEY_DOWN_TIME = 6;
  static constexpr int MONEY_STOP_TIME = 22;
  static constexpr int CENTRED = -1;

  void Start(int amount, int delay, int offsetX);
  // Every cell updates its popups each tick, and nearly all of them are idle.
  void Update() {
    if (active) Advance();
  }
  bool IsVisible() const { return active && wait < 1; }

  bool active = false;
  int age = 0;
  int wait = 0;
  int off_px = CENTRED;  // from the cell's left edge
  int off_py = 0;
  int speed = 0;
  int value = 0;
  String value_str;

 private:
  void Advance();
};

}  // namespace game
