#include "game/screens/main/tick_pulse.h"

#include <cmath>

#include "framework/app/application.h"

namespace game {
namespace {

constexpr int kPulseFrames = 12;    // about 0.4 s
constexpr float kMostSwell = 0.5f;  // of the picture's size, at the middle of the pulse

}  // namespace

void TickPulse::Start() { startFrame_ = fw::IApplication::TotalFrames(); }

float TickPulse::Scale() const {
  if (startFrame_ == kNotStarted) return 1;
  const int elapsed = fw::IApplication::TotalFrames() - startFrame_;
  if (elapsed < 0 || elapsed >= kPulseFrames) return 1;
  // It swells evenly to its largest at the middle of the pulse and shrinks back as evenly.
  const float share = static_cast<float>(elapsed) / kPulseFrames;
  const float fromTheMiddle = std::abs(2 * share - 1);
  return 1 + kMostSwell * (1 - fromTheMiddle);
}

}  // namespace game
