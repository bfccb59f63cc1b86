#pragma once

#include <optional>
#include <vector>

#include "game/building/address.h"

namespace game {
class ChipModelData;
}  // namespace game

// Where the automatic player puts things. One column of stairs and two elevator shafts run through
// the whole store, and on each floor the shops spread from them without a gap.
namespace play::FloorPlan {

inline constexpr int kStairColumn = 8;
inline constexpr int kShaftColumns[] = {7, 16};

using Row = std::vector<game::ChipModelData*>;  // models that stand side by side, from the left

// The stairs reach it.
bool IsOpen(int floor);
// The best place for the row's first model, on any open floor or on the given one.
std::optional<game::Address> FindSite(const Row& row, std::optional<int> floor = {});
int PriceAt(const Row& row, int floor);

}  // namespace play::FloorPlan
