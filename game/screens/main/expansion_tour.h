#pragma once

#include <deque>

#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"
#include "game/store/simulation.h"

namespace game {

class SelectForm;

// The state EXPAND: the camera visits each side of the store that grows, and returns. While it
// rests at a side, the contractor's work there plays on once a frame; when the work on a kind of
// the order has ended, the store builds that kind.
class ExpansionTour {
 public:
  static constexpr int EXPAND_SCALE = 50;

  explicit ExpansionTour(SelectForm& screen) : screen_(screen) {}

  // Takes the order that the store has been paid for, and the store as it stands.
  void Start();
  void StateExpand();  // each step
  // Once a frame, before the steps: the camera leaves a side whose work ended in the frame before,
  // and the store is told when that ends a kind of the order.
  void LeaveFinishedSide();
  // Once a frame, after the steps: the work at the side goes on while the camera rests there.
  void Work();
  void DrawExpandEffect(Graphics& g) const;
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
  void WidenCameraLimit(Side side) const;
  void DrawGrowth(Graphics& g, Side side, bool working) const;
  void LeaveStop();
  CellArea Widened(int left, int right) const;

  SelectForm& screen_;
  ExpansionUnits extendSize;   // the order that the tour shows
  CellArea currentTenantSize;  // the store before it
  std::deque<Side> sides_;     // still to do
  FixedArray<Growth, kSideCount> growth_;
  int effect_frame = 0;
  bool working_ = false;  // the camera rests at the first side, and the work there went on
};

}  // namespace game
