/*
 * Draws a turning ring of dots and, after a short wait, sparks that burst out to it and fall back.
 * Each draw also advances the animation, so its speed follows the number of draws. SpringOut and
 * DrawBack hand over to each other through nowState and share sparks_ and burstCounter_, which
 * counts passes on the way out and draws on the way back.
 */
#include "game/screens/setup/dot_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "game/screens/runtime/layout.h"

namespace game {
namespace {

using namespace ui;

constexpr int ANIM_TIME = 30;     // draws before the sparks begin
constexpr int MAX_ANIM_CNT = 60;  // their cycle
constexpr float MAXRADIUS = 45;
constexpr int totalDot = 21;  // also the sparks' steps in one draw
// 21 dots at 17 degrees make 357, so the ring closes almost evenly.
constexpr int kDegreesPerDot = 17;
constexpr float kSparkStep = 0.1f;

constexpr FixedArray colors{Rgb(128, 0, 255), Rgb(0, 0, 255),   Rgb(0, 255, 255), Rgb(0, 255, 0),
                            Rgb(255, 255, 0), Rgb(255, 128, 0), Rgb(255, 0, 0)};

// Around the origin.
void DrawDot(Graphics& g, int index, float degrees, float distance, int size) {
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  g.DrawRect(distance * std::cos(angle) - 1, distance * std::sin(angle) - 1, size, size,
             colors[index % colors.Length()]);
}

// A spark speeds up during its first moments.
float OutwardDistance(float time) { return (1 + 1.5f * std::min(time, 1.0f)) * time; }

}  // namespace

void DotRing::Grow(float by) { radius = std::clamp(radius + by, 0.0f, MAXRADIUS); }

void DotRing::Draw(Graphics& g, int centerX, int centerY) {
  g.PushOrigin(centerX, centerY, /*concat=*/true);
  DrawRing(g);
  // Stops at 30, so the ring turns alone for 29 draws and the sparks join on the 30th.
  introCounter_ = std::min(introCounter_ + 1, ANIM_TIME);
  if (introCounter_ == ANIM_TIME) nowState == Burst::OUT ? SpringOut(g) : DrawBack(g);
  g.PopOrigin();
}

void DotRing::DrawRing(Graphics& g) {
  constexpr int kTicksPerDegree = 5;
  for (int dot = 0; dot < totalDot; ++dot) {
    DrawDot(g, dot, kDegreesPerDot * dot + rotation_ / kTicksPerDegree, radius, 2);
    // Counts fifths of a degree and moves on with each dot: 21 steps, or 4.2 degrees, in one draw.
    // It wraps after a full turn.
    rotation_ = (rotation_ + 1) % (360 * kTicksPerDegree);
  }
}

void DotRing::DrawSpark(Graphics& g, int index, int pass, float distance) const {
  // A spark drifts 1.5 degrees sideways for each unit of its time.
  const float twist = sparks_[index] * 90 / MAX_ANIM_CNT;
  DrawDot(g, index, kDegreesPerDot * pass + twist, distance, 1);
}

void DotRing::SpringOut(Graphics& g) {
  constexpr int kSparkEvery = 10;
  // Each pass moves every spark by 0.1 and draws it in the next direction, so one draw spreads a
  // spark over the whole circle.
  for (int pass = 0; pass < totalDot; ++pass) {
    if (burstCounter_++ % kSparkEvery == 0) sparks_.push_back(0);
    for (int i = 0; i < std::ssize(sparks_); ++i) {
      sparks_[i] = std::min<float>(sparks_[i] + kSparkStep, MAX_ANIM_CNT);
      DrawSpark(g, i, pass, OutwardDistance(sparks_[i]));
    }
    // At radius 22 a spark is gone once its time passes 8.8, since 2.5 times 8.8 is 22.
    std::erase_if(sparks_, [this](float time) { return OutwardDistance(time) > radius; });
  }
  // Tested once per draw, after 21 passes. Counting from 0, the first multiple of 60 comes at 420,
  // after 20 draws.
  if (burstCounter_ % MAX_ANIM_CNT != 0) return;
  // From here the counter runs down by one for each draw, so the way back lasts 60 draws and
  // leaves 0 for the next burst.
  burstCounter_ = MAX_ANIM_CNT;
  nowState = Burst::IN;
}

void DotRing::DrawBack(Graphics& g) {
  for (int pass = 0; pass < totalDot; ++pass) {
    for (int i = 0; i < std::ssize(sparks_); ++i) {
      // Sparks that are back wait at the centre until the phase ends.
      sparks_[i] = std::max(sparks_[i] - kSparkStep, 0.0f);
      DrawSpark(g, i, pass, 2 * sparks_[i]);
    }
  }
  if (--burstCounter_ > 0) return;
  nowState = Burst::OUT;
  sparks_.clear();
}

}  // namespace game
