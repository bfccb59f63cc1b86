/*
 * Counts how often a place in the ranking meets the two conditions of the current rung, and moves
 * the store up the ladder. A new place goes to `UpdateCompleteCount`, after which
 * `CheckCompleteCondition` tells whether the rung is done. `GetReward` has to come before
 * `LevelUp`, which moves to another rung and clears the counts.
 */
#include "game/store/special_ranking_manager.h"

#include "framework/base/log.h"
#include "game/core/data/all_data.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

constexpr int kRepeatedRungs = 3;  // the top of the ladder goes round for ever

const RankingSpecialData& CurrentRung() {
  return Data::rankingSpecialData()[Store().specialRankingLv];
}

// Place 1 is the best, so GREATER asks for a smaller number, and both directions include the rank
// itself: with rank 3, GREATER takes 1 to 3 and LESS takes 3 and beyond.
bool Hits(int place, int rank, int direction) {
  if (direction == RankingSpecialData::CONDITION_GREATER) return place <= rank;
  return direction == RankingSpecialData::CONDITION_LESS && place >= rank;
}

}  // namespace

void SpecialRankingManager::UpdateCompleteCount(int place) {
  const RankingSpecialData& rung = CurrentRung();
  auto& counts = Store().specialRankCompletedCount;
  if (Hits(place, rung.condition_1_rank_, rung.condition_1_specific_)) ++counts[0];
  if (Hits(place, rung.condition_2_rank_, rung.condition_2_specific_)) ++counts[1];
  Log::Info(String("Now Special ranking Lv : ") + rung.id_ + " Count1 : " + counts[0] +
            " Count2 : " + counts[1]);
}

bool SpecialRankingManager::CheckCompleteCondition() const {
  const RankingSpecialData& rung = CurrentRung();
  const auto& counts = Store().specialRankCompletedCount;
  // One of the two conditions is enough.
  return counts[0] >= rung.condition_1_complete_num_ || counts[1] >= rung.condition_2_complete_num_;
}

void SpecialRankingManager::GetReward() {
  const RankingSpecialData& rung = CurrentRung();
  ScriptEvent::ExecEvent(EventData::EVENT_COMPLETE_SPECIAL_RANKING);
  Log::Info(String("GET SPECIAL RANKING LV :") + rung.id_);
  const bool isModel = rung.reward_type_ == RankingSpecialData::REWARD_TENANT;
  const int value = isModel ? rung.rewardId_ : rung.reward_value_;
  Tell::WindowOnTop({.kind = StoreNotice::Kind::REWARD, .id = rung.reward_type_, .amount = value});
}

void SpecialRankingManager::LevelUp() {
  int& level = Store().specialRankingLv;
  // With 10 rungs, level 9 steps to 10 and falls back to 7, so 7, 8 and 9 repeat.
  if (++level >= Data::rankingSpecialData().Length()) level -= kRepeatedRungs;
  Store().specialRankCompletedCount.Fill(0);
  Log::Info(String("Special ranking Lv : ") + level);
}

}  // namespace game
