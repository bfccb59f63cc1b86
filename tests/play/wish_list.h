#pragma once

#include "tests/play/floor_plan.h"

namespace play {

// Something that the automatic player would like to build.
struct Wish {
  FloorPlan::Row row;
  std::optional<int> floor{};
  bool isUrgent = false;  // worth saving up for
};

// The next rank has a goal of this kind that has not been met.
bool RankAwaits(int condition);

// What the broker asks for the copies that are missing; nothing when one cannot be had at all.
std::optional<int> HeartsNeeded(const FloorPlan::Row& row);
bool HasCopy(const game::ChipModelData& model);
bool IsAtBroker(const game::ChipModelData& model);

// What can be had at present, the most wanted first.
std::vector<Wish> ListWishes();

}  // namespace play
