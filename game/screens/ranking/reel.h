#pragma once

#include <optional>
#include <vector>

#include "game/screens/runtime/area.h"

namespace fw {
class Graphics;
class JRandom;
}  // namespace fw

namespace game {

class RankingSlotData;

// One reel of the machine that draws a ranking's theme: a strip of symbols that spins, and stops
// with a given one in its middle row.
class Reel {
 public:
  static constexpr int FRAME_HEIGHT = 23;     // of a cell
  static constexpr int MAIN_SPIN_FRAME = 60;  // updates before it looks for its symbol
  static constexpr int SPIN_BREAK_FRAME = 30;

  // The symbols of `type` that the ranking step allows, shuffled. Throws when there are none.
  Reel(int type, int rankingStep, fw::JRandom& shuffler);

  // The symbol to stop on, which the store has drawn. Throws when the reel does not hold it.
  void StopOn(int symbolId);
  // One update of its turn, at `frame` of the machine's count, which starts again from 0 whenever
  // a reel comes to rest. True once this one has.
  bool Turn(int frame);
  int SymbolInMiddle() const;

  void Draw(fw::Graphics& g, const Area& box) const;

 private:
  struct Braking {
    int frame = 0;
    int from = 0;
    int to = 0;
  };

  int Count() const { return static_cast<int>(cells_.size()); }
  Braking StartBraking(int frame) const;

  std::vector<const RankingSlotData*> cells_;
  int target_ = 0;  // a cell
  int offset_ = 0;  // of the strip, downwards
  std::optional<Braking> braking_;
};

}  // namespace game
