#pragma once

#include "game/core/prelude.h"
#include "game/screens/runtime/rect.h"

namespace fw {
class Graphics;
}

namespace game {

// The panel at the foot of the action menu: when the half-year ranking closes, what it measures,
// where the store stands and what the first place wins. It shows the store as it was when made.
class NextRankingPanel {
 public:
  NextRankingPanel();

  bool HasCondition() const { return hasCondition_; }
  void Draw(Graphics& g) const;

 private:
  void DrawStanding(Graphics& g, Pos corner) const;
  void DrawReward(Graphics& g, int panelTop) const;

  bool hasCondition_ = false;
  int measure_ = 0;
  String deadline_;
  String condition_;
  String value_;
  String reward_;
};

}  // namespace game
