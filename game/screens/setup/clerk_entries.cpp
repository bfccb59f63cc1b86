/*
 * Builds the rows of the clerk lists from the store's slots and its flags of found clerks. Floor
 * groups map to slots by height: the ground group has slot 4, those above count up and the
 * basements count down from 3. The candidates are the found clerks less those who hold a slot.
 */
#include "game/screens/setup/clerk_entries.h"

#include <algorithm>

#include "game/core/data/clerk_data.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

constexpr int kGroupSize = PlayerData::COVER_FLOOR;
constexpr int kGroundSlot = 4;

// Rounds up: with groups of four, 9 floors make 3 groups and no floors make none.
int GroupsOf(int floors) { return (floors + kGroupSize - 1) / kGroupSize; }

// Groups count from 0 at the ground, upwards or downwards.
String FloorsText(int group, int floors, const char* single, const char* range) {
  // With 9 floors, group 1 reads 5 to 8, while group 2 holds only floor 9 and takes the single
  // form.
  const int first = group * kGroupSize + 1;
  const int last = std::min(first + kGroupSize - 1, floors);
  if (first == last) return FormTexts::LT(single, first);
  return FormTexts::LT(range, String("") + first + "\t" + last);
}

ClerkEntries FoundClerks(int slot) {
  ClerkEntries entries;
  for (int id = ClerkData::OFFSET_CLERK; id <= ClerkData::MAX_HIREABLE_CLERK; ++id) {
    if (Store().clerk_find[id]) entries.push_back({id, slot, String()});
  }
  return entries;
}

}  // namespace

ClerkEntries ListFloorGroups() {
  ClerkEntries entries;
  const auto add = [&](int slot, const String& floors) {
    entries.push_back({Store().clerk_id[slot], slot, floors});
  };
  const int above = PlayerData::now_FNum;
  const int below = PlayerData::now_BFNum;
  for (int group = GroupsOf(above) - 1; group >= 0; --group) {
    add(kGroundSlot + group, FloorsText(group, above, "<0>F", "<0>F ～ <1>F"));
  }
  for (int group = 0; group < GroupsOf(below); ++group) {
    add(kGroundSlot - 1 - group, FloorsText(group, below, "B<0>F", "B<0>F ～ B<1>F"));
  }
  return entries;
}

ClerkEntries ListCandidates(int slot) {
  ClerkEntries entries = FoundClerks(slot);
  // A clerk in any slot drops out, the one asked for included.
  std::erase_if(entries, [](const ClerkEntry& entry) {
    return std::ranges::count(Store().clerk_id, entry.clerkId) > 0;
  });
  return entries;
}

ClerkEntries ListFoundClerks() {
  Store().UpdateHireableClerk();
  return FoundClerks(ClerkEntry::kNone);
}

}  // namespace game
