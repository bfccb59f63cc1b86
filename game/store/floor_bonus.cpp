/*
 * Answers questions about a floor: its height tier, the best topic of a facility there, and how
 * often a model likes it.
 */
#include "game/store/floor_bonus.h"

#include <algorithm>

#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/player_data.h"
#include "game/store/tenant_data.h"

namespace game::FloorBonus {

Tier TierOf(int floor) {
  constexpr int kFirstMiddleFloor = 12;
  constexpr int kFirstHighFloor = 17;
  // Tested from the top down, so floor 17 is HIGH and never reaches the MIDDLE test.
  if (floor >= kFirstHighFloor) return HIGH;
  if (floor >= kFirstMiddleFloor) return MIDDLE;
  return floor < OFF_GFLOOR ? BASEMENT : STREET_LEVEL;
}

int BestTopicOf(const ChipModelData& facility, int floor) {
  int best = 0;
  for (const TenantDataPtr& shop : PlayerData::GetInstance().tenantData_v) {
    // Models are compared by address, so the caller must pass the shared model object, not a copy.
    if (shop->parent->floor != floor || shop->parent->chip_tenant != &facility) continue;
    best = std::max(best, shop->GetTopic());
  }
  return best;
}

int TimesLiked(const ChipModelData& model, int floor) {
  return static_cast<int>(
      std::ranges::count(model.like_floor_text, floor, ChipModelData::GetLikeFloor));
}

}  // namespace game::FloorBonus
