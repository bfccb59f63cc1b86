/*
 * Draws random numbers, chances and weighted choices from one generator that is created on first
 * use. The other draws build on Rand, so a seed set beforehand makes their whole sequence
 * repeatable.
 */
#include "framework/entities/math/random.h"

#include <array>
#include <cstdlib>
#include <memory>

#include "framework/base/numbers.h"

namespace ecs::math {
namespace {

constexpr int kDistributionSize = 256;
constexpr int kDistributionFilled = 255;  // the last entry is never filled
constexpr int kPercent = 100;
constexpr int kPerMille = 1000;

std::unique_ptr<fw::JRandom> random_;
std::array<int, kDistributionSize> rateDistribution_;

}  // namespace

fw::JRandom& Random::Generator() {
  if (!random_) random_ = std::make_unique<fw::JRandom>();
  return *random_;
}

void Random::SetSeed(int64_t seed) { Generator().SetSeed(seed); }

int Random::Rand() { return Generator().NextInt(); }

int Random::Rand(int n) { return fw::Mod(std::abs(Generator().NextInt()), n); }

int Random::Rand(int min, int max) { return min + fw::Mod(Generator().NextInt(), max - min + 1); }

// The draw is 0 to 99, so a rate of 0 never hits and 100 always does.
bool Random::Hits(int rate) { return Rand(kPercent) < rate; }

bool Random::Hits1000(int rate) { return Rand(kPerMille) < rate; }

int Random::Choose(int rate, int hit, int miss) { return Hits(rate) ? hit : miss; }

int Random::Lot(std::span<const int> rates) {
  if (rates.empty()) return -1;
  rateDistribution_.fill(-1);
  int filled = 0;
  for (int index = 0; index < static_cast<int>(rates.size()); ++index) {
    // Each index fills as many entries as its weight: rates {2, 0, 3} give 0, 0, 2, 2, 2, and one
    // of those five is drawn. A weight of 0 or less takes no entry.
    for (int share = 0; share < rates[index] && filled < kDistributionFilled; ++share) {
      rateDistribution_[filled++] = index;
    }
    if (filled >= kDistributionFilled) break;
  }
  return rateDistribution_[Rand(filled)];
}

}  // namespace ecs::math
