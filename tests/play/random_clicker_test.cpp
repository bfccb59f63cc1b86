#include <gtest/gtest.h>

#include <array>
#include <random>

#include "tests/play/auto_player.h"

namespace {

using platform::Key;
using Point = play::Driver::Point;

// Uses the mouse and the keys with no regard for what is on the screen.
class RandomClicker {
 public:
  RandomClicker(play::Driver& game, unsigned seed) : game_(game), chance_(seed) {}

  // Ends early when it happens to quit the game.
  void Play(int frames) {
    const int lastFrame = game_.Frame() + frames;
    try {
      while (game_.Frame() < lastFrame) {
        Act();
        game_.Run(OneOf(kPauses));
      }
    } catch (const play::Failure&) {
      if (game_.IsRunning()) throw;
    }
  }

 private:
  enum Action { kClick, kClickMenuBar, kKey, kDrag, kWheel, kResize };
  static constexpr std::array kActionWeights = {100, 24, 56, 10, 6, 1};
  static constexpr std::array kPauses = {1, 1, 3, 8, 15};
  static constexpr std::array kKeys = {Key::Up,     Key::Down,      Key::Left,      Key::Right,
                                       Key::Return, Key::Backspace, Key::LeftShift, Key::RightShift,
                                       Key{'0'},    Key{'1'},       Key{'8'},       Key{'9'}};
  static constexpr std::array kWindowSides = {480, 720, 960};
  static constexpr float kMenuBarInset = 18;
  static constexpr int kDragFrames = 4;

  void Act() {
    const Point at = Somewhere();
    switch (std::discrete_distribution(kActionWeights.begin(), kActionWeights.end())(chance_)) {
      case kClick:
        return game_.Click(at.x, at.y);
      case kClickMenuBar:
        return game_.Click(game_.Size().x - kMenuBarInset, at.y);
      case kKey:
        return game_.Press(OneOf(kKeys));
      case kDrag:
        return game_.Drag(at, Somewhere(), kDragFrames);
      case kWheel:
        return game_.Wheel(at, OneOf(std::array{-1, 1}));
      case kResize:
        const int width = OneOf(kWindowSides);
        return game_.Resize(width, OneOf(kWindowSides));
    }
  }

  Point Somewhere() {
    std::uniform_real_distribution<float> share;
    return {share(chance_) * game_.Size().x, share(chance_) * game_.Size().y};
  }

  template <typename T, size_t N>
  T OneOf(const std::array<T, N>& choices) {
    return choices[chance_() % N];
  }

  play::Driver& game_;
  std::mt19937 chance_;
};

class RandomClickerTest : public testing::TestWithParam<unsigned> {};

TEST_P(RandomClickerTest, BreaksNothingInAYoungStore) {
  constexpr int kFrames = 10'000;
  play::StoreDriver game({.seed = GetParam(), .keepGoing = true});
  play::AutoPlayer(game, play::Strategy::Sensible).PlayYear();

  RandomClicker(game, GetParam()).Play(kFrames);

  for (const std::string& problem : game.Problems()) {
    const bool isCancelledBox = problem.find("no answer queued") != std::string::npos;
    EXPECT_TRUE(isCancelledBox) << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomClickerTest, testing::Values(1, 2));

}  // namespace
