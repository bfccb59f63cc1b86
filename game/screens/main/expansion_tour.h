#pragma once

#include <deque>

#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// The state EXPAND: the camera visits each side of the store that grows, and returns. The work goes
// on as it is drawn, and the store grows when a side is done.
class ExpansionTour {
 public:
  static constexpr int EXPAND_SCALE = 50;

  explicit ExpansionTour(SelectForm& screen) : screen_(screen) {}

  // Takes the order from the screen's extendSize and currentTenantSize.
  void Start();
  void StateExpand();
  void DrawExpandEffect(Graphics& g);
  // In the other states, the arrows that invite the player to expand.
  void DrawExpandArrow(Graphics& g);

  // The store with the columns that the work has reached, and with all that were ordered.
  CellArea ReachedArea() const;
  CellArea OrderedArea() const;

 private:
  enum Side : int { TOP, LEFT, RIGHT, BOTTOM, kSideCount };

  // The white patch that grows out of a side.
  struct Growth {
    int length = 0;
    int alpha = 0;
  };

  static int KindOf(Side side);
  int Ordered(Side side) const;
  int FullLength(Side side) const;
  void AddStop(Side side, Address cell, int shiftX);
  void DrawGrowth(Graphics& g, Side side, bool working) const;
  void FinishSide(Side side);
  void LeaveStop();
  CellArea Widened(int left, int right) const;

  SelectForm& screen_;
  std::deque<Side> sides_;  // still to do
  FixedArray<Growth, kSideCount> growth_;
  int effect_frame = 0;
};

}  // namespace game
