#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

class TenantData;

// One reason why a shop does better where it stands.
struct BonusSource {
  struct Gain {
    int parameter = 0;  // a TenantData::PID_
    int value = 0;
  };

  String name;
  std::vector<Gain> gains;
};

// Special floors, the floor's clerk, a sale, facilities, liked floors and height, in this order.
// The shop's parameters must be up to date.
std::vector<BonusSource> ListBonusSources(const TenantData& shop);

}  // namespace game
