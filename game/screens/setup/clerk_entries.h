#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

// A row of the clerk lists: a group of floors with its clerk, or a clerk alone.
struct ClerkEntry {
  static constexpr int kNone = -1;

  int clerkId = kNone;
  int slot = kNone;  // in PlayerData::clerk_id: the one that the clerk holds, or would be hired for
  String floors;     // translated; null for a clerk alone
};
using ClerkEntries = std::vector<ClerkEntry>;

// Every group of four floors that the store reaches into, from the top down.
ClerkEntries ListFloorGroups();
// The found clerks that manage no floors, as candidates for a slot.
ClerkEntries ListCandidates(int slot);
// Every clerk found so far, those that the store's level has just brought included.
ClerkEntries ListFoundClerks();

}  // namespace game
