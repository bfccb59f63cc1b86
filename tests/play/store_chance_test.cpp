// The store's chance is its own: how many of its steps each update of the screen carries, and so
// how often the sky and the street move, changes nothing of what the store does.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/app_data.h"
#include "game/customers/character_manager.h"
#include "game/store/player_data.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

// Past the first passing car at either pace, and long enough for shoppers to come and buy.
constexpr int64_t kFirstStepLookedAt = 1200;
constexpr int64_t kLastStepLookedAt = 1300;

int64_t StepsSoFar() { return App().Save().GetLong(SAVEL::ELAPSED_TIME); }

// The money and where each shopper in the store is.
std::string Fingerprint() {
  std::string store = fmt::format("{}G;", App().GetMoney());
  for (const Character& shopper : CharacterManager::GetInstance().CustomerSlots()) {
    if (shopper.c_data) {
      store += fmt::format(" {}@{},{}", shopper.c_data_id, shopper.pos.x_, shopper.pos.z_);
    }
  }
  return store;
}

// The store as it stood after each step that an update ended on, from the first looked at.
std::map<int64_t, std::string> StoreAt(int stepsPerUpdate) {
  NewPlayer player({.settings = fmt::format("debug.steps_per_frame = {}\n", stepsPerUpdate)});
  std::map<int64_t, std::string> store;
  bool inTheStore = false;  // the steps are counted from the first frame there
  player.WatchEachFrame([&] {
    if (!inTheStore) return;
    const int64_t step = StepsSoFar();
    if (step >= kFirstStepLookedAt && step <= kLastStepLookedAt) store[step] = Fingerprint();
  });
  player.StartNewGame("Even Pace");
  inTheStore = true;
  const auto isPast = [] { return StepsSoFar() > kLastStepLookedAt; };
  player.WatchUntil(isPast, "the store's steps", 2 * kLastStepLookedAt);
  return store;
}

TEST(StoreChanceTest, TheStorePlaysTheSameWhateverTheStepsOfAnUpdate) {
  const std::map<int64_t, std::string> oneAtATime = StoreAt(1);
  int compared = 0;
  for (const auto& [step, store] : StoreAt(2)) {
    if (!oneAtATime.contains(step)) continue;
    EXPECT_EQ(store, oneAtATime.at(step)) << "at step " << step;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace game
