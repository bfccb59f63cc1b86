#pragma once

#include "game/building/address.h"
#include "game/screens/main/fever_effects.h"

namespace game {

// The strip at the top left: rank, date, currencies, weather, the rival and VIP icons, and the
// fever gauge.
class StatusBarTop {
 public:
  void Draw(Graphics& g);
  Pixel GetFeverDispPos() const { return feverPos_; }

 private:
  void DrawPointGauge(Graphics& g, int left);
  void DrawAddedPoints(Graphics& g);
  void DrawDurationGauge(Graphics& g);

  FeverEffects effects_;
  Pixel feverPos_;  // of the fever gauge that was drawn last
  int addPoint_cnt = 0;
};

}  // namespace game
