/*
 * Plays by chance: until enough frames have gone by, it draws an action by weight, aims it at a
 * random point of the window and lets a short random pause run. Each draw comes from chance_, so
 * the order in which values are drawn is part of what a seed stands for. FaultsOf then sifts the
 * problems that the driver gathered meanwhile.
 */
#include "tests/play/random_clicker.h"

namespace play {
namespace {

using platform::Key;

// In the order of the enum Action, whose values are the indices drawn. The weights add up to 197,
// so a click comes 100 times in 197 and a resize once.
constexpr std::array kActionWeights = {100, 24, 56, 10, 6, 1};
constexpr std::array kPauses = {1, 1, 3, 8, 15};
constexpr std::array kKeys = {Key::Up,     Key::Down,      Key::Left,      Key::Right,
                              Key::Return, Key::Backspace, Key::LeftShift, Key::RightShift,
                              Key{'0'},    Key{'1'},       Key{'8'},       Key{'9'}};
constexpr std::array kWindowSides = {480, 720, 960};
constexpr float kMenuBarInset = 18;
constexpr int kDragFrames = 4;

}  // namespace

void RandomClicker::Play(int frames) {
  const int lastFrame = game_.Frame() + frames;
  try {
    while (game_.Frame() < lastFrame) {
      Act();
      game_.Run(OneOf(kPauses));
    }
  } catch (const Failure&) {
    // A Failure after the game has quit just ends the play; from a running game it goes on to the
    // caller.
    if (game_.IsRunning()) throw;
  }
}

void RandomClicker::Act() {
  const Driver::Point at = Somewhere();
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
      // Drawn in a statement of its own: the order in which arguments are evaluated is
      // unspecified, and the same seed could otherwise swap width and height.
      const int width = OneOf(kWindowSides);
      return game_.Resize(width, OneOf(kWindowSides));
  }
}

Driver::Point RandomClicker::Somewhere() {
  std::uniform_real_distribution<float> share;
  return {share(chance_) * game_.Size().x, share(chance_) * game_.Size().y};
}

std::vector<std::string> FaultsOf(const Driver& game) {
  std::vector<std::string> faults;
  for (const std::string& problem : game.Problems()) {
    const bool isCancelledBox = problem.find("no answer queued") != std::string::npos;
    if (!isCancelledBox) faults.push_back(problem);
  }
  return faults;
}

}  // namespace play
