#pragma once

// What a year of the store is worth: six of its figures, each worth its own points. The annual
// report shows them, and their total may become the high score.

#include "game/core/prelude.h"

namespace game {

struct YearScore {
  enum Figure : int { SALES, HEARTS, RANK, REQUESTS, FLOORS, MODELS, FIGURES };

  // The year so far; the rank is the step reached on the ranking's ladder.
  static YearScore OfThisYear();

  FixedArray<int, FIGURES> figures;
  FixedArray<int, FIGURES> points;
  int total = 0;
};

}  // namespace game
