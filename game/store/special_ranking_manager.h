#pragma once

#include "game/core/singleton.h"

namespace game {

// The ladder of goals over several half-year rankings. Its position and counters live in
// `PlayerData`.
class SpecialRankingManager : public Singleton<SpecialRankingManager> {
 public:
  void UpdateCompleteCount(int place);
  bool CheckCompleteCondition() const;
  void GetReward();
  void LevelUp();
};

}  // namespace game
