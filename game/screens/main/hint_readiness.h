#pragma once

#include "game/core/data/tutorial_data.h"

// How soon a player can follow a hint, as its table row shows it. The hints that stand at once are
// few, and those that can be followed at once come up first.
namespace game::HintReadiness {

enum class Readiness : int {
  PLACE,    // a shop to place, with its money at hand or bought already
  NOW,      // what a sum at hand pays for: money, hearts or points
  KEEP,     // hearts to keep from the letters that ask for them, which take them at a tap
  IN_TIME,  // something to work towards while the store runs: a goal, a level, a letter
  WAITING,  // advice: a sum to save up or to keep, which the player can only wait for or mind
};

// A hint comes once the store has the sum that it asks to spend (a term of money, hearts or points
// at least so much, or of points that pay a level of a shop it names), or while the store is short
// of a sum (one of them under so much, the hearts that it would keep were it to grant the letters
// that ask for them, or points that do not pay a level): the first can be done now and the second
// only waited for, or minded. One with both asks for something to do while the sum grows, and a
// hint that places a shop can be done now. One that comes with the hearts that letters ask for
// says what to keep from them.
Readiness Of(const TutorialData& hint);

// Whether the first should stand before the second. A shop to place comes first: the player has
// saved for it or bought it, and a level, which the points pay for at any time, waits behind it.
// What can be done now comes next, and stands until it is done; then the hearts to keep, which
// stand as long as the letters could take them at a tap, the next time the player opens the list.
// A sum to save for is the plan for the next shop, which the player keeps in mind as much as a
// goal worked towards, so the two are as ready as each other and take turns on full bars.
bool IsReadier(const TutorialData& first, const TutorialData& second);

// Whether the player can follow the hint at once: a shop to place or a sum at hand.
bool CanBeDoneNow(const TutorialData& hint);

}  // namespace game::HintReadiness
