/*
 * Lets the automatic player run a store for a year, then clicks at random in it for 10,000 frames.
 */
#include "tests/play/random_clicker.h"

#include <gtest/gtest.h>

#include "tests/play/auto_player.h"

namespace {

class RandomClickerTest : public testing::TestWithParam<unsigned> {};

TEST_P(RandomClickerTest, BreaksNothingInAYoungStore) {
  constexpr int kFrames = 10'000;
  play::StoreDriver game({.seed = GetParam(), .keepGoing = true});
  play::AutoPlayer(game, play::Strategy::Sensible).PlayYear();

  // The game's seed drives the clicker too, so the test's parameter names the whole run.
  play::RandomClicker(game, GetParam()).Play(kFrames);

  for (const std::string& fault : play::FaultsOf(game)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClickerTest, testing::Values(1, 2));

}  // namespace
