#pragma once

#include <optional>

#include "game/screens/runtime/my_math.h"

namespace game {

// One particle of an emitter: its age, and where its curves lead over its life.
struct Particle {
  void Update() { ++passageFrame; }
  bool IsSpent() const { return passageFrame >= maxFrame; }

  int Scale() const { return MyMath::GetPosConstant(maxFrame, passageFrame, 100, maxScale); }
  int Alpha(int startAlpha = 255) const {
    return MyMath::GetPosConstant(maxFrame, passageFrame, startAlpha, maxAlpha);
  }
  int Rotate() const { return MyMath::GetPosByCos(maxFrame, passageFrame, 0, maxRotate); }

  int maxFrame = 0;
  int maxAlpha = 255;
  int maxScale = 100;
  int maxRotate = 0;
  int childId = 0;  // which of the emitter's looks it has
  int passageFrame = 0;
  std::optional<Pos> start;  // chosen when it is first drawn
};

}  // namespace game
