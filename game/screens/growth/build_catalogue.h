#pragma once

#include <vector>

namespace game {

class ChipModelData;
using ModelList = std::vector<const ChipModelData*>;

// The found models of one tab of the build menu, in the order in which it shows them. What the
// store does not have yet comes before what it has.
ModelList ListBuildableModels(int category);

}  // namespace game
