#include "game/screens/runtime/particle.h"

#include "game/screens/runtime/random.h"

namespace game {
namespace {

constexpr float kOpaque = 255;

}  // namespace

Particle::Particle(int /*startX*/, int /*startY*/, float radian, int maxFrame, int maxRotate,
                   int maxScale, int maxAlpha, int childId, int endX, int endY)
    : endX_(endX),
      endY_(endY),
      radian_(radian),
      maxFrame_(maxFrame),
      maxScale_(maxScale),
      maxAlpha_(maxAlpha / kOpaque),
      childId_(childId),
      maxRotate_(maxRotate) {
  randomForImageId_ = MyFormEditor::Random::Get();
  // A second number is drawn and dropped, so that the screens' chances follow the same sequence.
  MyFormEditor::Random::Get();
}

int Particle::Scale() const {
  constexpr int kOwnSize = 100;
  return MyMath::GetPosConstant(maxFrame_, passageFrame_, kOwnSize, maxScale_);
}

float Particle::GetAlpha(float startAlpha) const {
  if (passageFrame_ >= maxFrame_) return maxAlpha_;
  return startAlpha + passageFrame_ * (maxAlpha_ - startAlpha) / maxFrame_;
}

}  // namespace game
