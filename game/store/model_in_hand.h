#pragma once

// The model that the player is placing. The build modes set it; the store's rules read it (a shop
// built as the first of its kind on its floor, the direction of a new stair, the balance before
// the first placement), so it is kept by the simulation rather than by a screen.

namespace game {

struct ModelInHand {
  static constexpr int kNoModel = -1;

  int buildId = kNoModel;   // the model being placed
  int buildDirection_ = 0;  // of the next stair or escalator: 0 climbs to the right, 1 to the left
  int totalBuild = 0;       // placements since the build mode was entered
};

ModelInHand& InHand();

}  // namespace game
