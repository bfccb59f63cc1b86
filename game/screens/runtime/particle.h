#pragma once

// One particle of an emitter: its age, and where its curves of scale, opacity and rotation lead
// over its life. The emitter places, moves and draws it.

#include "game/screens/runtime/my_math.h"

namespace game {

class Particle {
 public:
  static constexpr int kNotPlaced = -1;

  // It always starts unplaced, whatever start is given. An alpha is 0 to 255.
  Particle(int startX, int startY, float radian, int maxFrame, int maxRotate, int maxScale,
           int maxAlpha, int childId, int endX, int endY);

  // Ages by a frame, without limit.
  void Update() { ++passageFrame_; }
  void SetStartPos(int startX, int startY) {
    startX_ = startX;
    startY_ = startY;
  }

  int PassageFrame() const { return passageFrame_; }
  int StartX() const { return startX_; }
  int StartY() const { return startY_; }
  int EndX() const { return endX_; }
  int EndY() const { return endY_; }
  float Radian() const { return radian_; }
  int ChildId() const { return childId_; }
  int RandomForImageId() const { return randomForImageId_; }

  // Percent, from 100.
  int Scale() const;
  // Opacity from 0 to 1, from fully opaque or from `startAlpha`.
  float Alpha() const { return GetAlpha(1); }
  float GetAlpha(float startAlpha) const;
  // Eases from 0; arrives a frame early.
  int Rotate() const { return MyMath::GetPosByCos(maxFrame_, passageFrame_, 0, maxRotate_); }

 private:
  int passageFrame_ = 0;
  int startX_ = kNotPlaced;
  int startY_ = kNotPlaced;
  int endX_ = 0;
  int endY_ = 0;
  float radian_ = 0;
  int maxFrame_ = 0;
  int maxScale_ = 100;
  float maxAlpha_ = 1;
  int childId_ = 0;  // which of the emitter's looks it has
  int maxRotate_ = 0;
  int randomForImageId_ = 0;
};

}  // namespace game
