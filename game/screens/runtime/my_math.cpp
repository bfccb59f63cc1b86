/*
 * Turns a frame counter into a position between two ends, and tests and places rectangles. The
 * first namespace eases along a cubic and the second along half a cosine wave. Both ask HasArrived
 * first and then return the end itself, so that rounding cannot leave a move short of its goal.
 * The Pos and Vector3D forms run a scalar curve on each coordinate through Along. No state is kept
 * here: the caller counts the frames and passes the same two ends throughout a move.
 */
#include "game/screens/runtime/my_math.h"

#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"

namespace game {
namespace {

using std::numbers::pi;

// With a maxFrame of 10 this holds from counter 9 on. For a counter of 0 it also holds when
// maxFrame is 0 or 1, so the curves that ask it first return before they divide by zero.
bool HasArrived(int maxFrame, int counter) { return counter + 1 >= maxFrame; }

// This is 3t² - 2t³ times the distance. Counter 5 of 20 gives t = 0.25, and over a distance of 100
// that is 18.75 - 3.125 = 15.625.
double SmoothStep(int maxFrame, int counter, double start, float distance) {
  const double t = static_cast<float>(counter) / static_cast<float>(maxFrame);
  return start + distance * 3 * (t * t) + distance * -2 * (t * t * t);
}

// The pointer type picks the overload when the bare name GetPosByCos is passed: the int one for
// Pos, the float one for Vector3D.
template <typename Number>
using Curve = Number (*)(int maxFrame, int counter, Number start, Number end);

Pos Along(Curve<int> curve, int maxFrame, int counter, const Pos& start, const Pos& end) {
  return {curve(maxFrame, counter, start.x, end.x), curve(maxFrame, counter, start.y, end.y)};
}

Vector3D Along(Curve<float> curve, int maxFrame, int counter, const Vector3D& start,
               const Vector3D& end) {
  return {curve(maxFrame, counter, start.x_, end.x_), curve(maxFrame, counter, start.y_, end.y_),
          curve(maxFrame, counter, start.z_, end.z_)};
}

}  // namespace

namespace MyFormEditor::MyMath {

int GetPosByCos(int maxFrame, int counter, int startPos, int endPos) {
  if (HasArrived(maxFrame, counter)) return endPos;
  return ToInt(SmoothStep(maxFrame, counter, startPos, endPos - startPos));
}

// The distance passes through a float, so beyond 2^24 the values on the way are approximate, while
// the end is returned exactly.
int64_t GetPosByCos(int maxFrame, int counter, int64_t startPos, int64_t endPos) {
  if (HasArrived(maxFrame, counter)) return endPos;
  return ToLong(SmoothStep(maxFrame, counter, startPos, endPos - startPos));
}

float GetPosByCos(int maxFrame, int counter, float startPos, float endPos) {
  if (HasArrived(maxFrame, counter)) return endPos;
  return static_cast<float>(SmoothStep(maxFrame, counter, startPos, endPos - startPos));
}

Pos GetPosByCos(int maxFrame, int counter, const Pos& startPos, const Pos& endPos) {
  return Along(GetPosByCos, maxFrame, counter, startPos, endPos);
}

Vector3D GetPosByCos(int maxFrame, int counter, const Vector3D& startPos, const Vector3D& endPos) {
  return Along(GetPosByCos, maxFrame, counter, startPos, endPos);
}

int GetPosConstant(int maxFrame, int counter, int startPos, int endPos) {
  if (counter >= maxFrame) return endPos;
  // Multiplying before dividing keeps the fraction: from 0 to 10 in 4 frames, counter 3 gives 30 /
  // 4 = 7, where 10 / 4 * 3 would give 6. The product must fit in an int.
  return startPos + Div((endPos - startPos) * counter, maxFrame);
}

float GetPosConstant(int maxFrame, int counter, float startPos, float endPos) {
  const float distance = endPos - startPos;
  return startPos + (counter < maxFrame ? counter * distance / maxFrame : distance);
}

int GetPosConstSpeed(int maxFrame, int counter, int startPos, int endPos) {
  if (HasArrived(maxFrame, counter)) return endPos;
  // The pace is set by maxFrame although the move ends a frame sooner, so the last step is double:
  // from 0 to 100 in 10 frames, counter 8 gives 80 and counter 9 gives 100.
  return ToInt(startPos + counter * (static_cast<float>(endPos - startPos) / maxFrame));
}

float GetPosConstSpeed(int maxFrame, int counter, float startPos, float endPos) {
  if (HasArrived(maxFrame, counter)) return endPos;
  return startPos + counter * ((endPos - startPos) / maxFrame);
}

int GetPosByCosMaxToMinSpeed(int maxFrame, int counter, float startPos, float endPos) {
  const float distance = endPos - startPos;
  if (HasArrived(maxFrame, counter)) return ToInt(distance + startPos);
  // A quarter of a sine wave: halfway through the frames it has covered sin(45°), about 71% of the
  // distance.
  return ToInt(startPos + distance * std::sin(counter * (pi / 2 / maxFrame)));
}

// Spans of 0 to 10 and 10 to 15 do not hit, but 0 to 10 and 9 to 14 do. A span of size zero still
// hits when it lies strictly inside the other.
bool IsHit(int value1, int size1, int value2, int size2) {
  return value2 < value1 + size1 && value1 < value2 + size2;
}

bool IsHit(int x1, int y1, int width1, int height1, int x2, int y2, int width2, int height2) {
  return IsHit(x1, width1, x2, width2) && IsHit(y1, height1, y2, height2);
}

bool IsHit(const Rect& rect1, int x2, int y2, int width2, int height2) {
  return IsHit(rect1.x, rect1.y, rect1.width, rect1.height, x2, y2, width2, height2);
}

bool IsHit(const Rect& rect1, const Rect& rect2) {
  return IsHit(rect1, rect2.x, rect2.y, rect2.width, rect2.height);
}

Pos GetAnchorPos(int object_w, int object_h, int offSet_x, int offSet_y, int drawArea_w,
                 int drawArea_h, int anchor) {
  // Negative when the object is larger than the area, so a centred object hangs over both sides:
  // 120 in 100 starts at -10.
  const Pos room = {drawArea_w - object_w, drawArea_h - object_h};
  Pos pos;
  if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_WIDTH_CENTER)) pos.x = room.x / 2;
  if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_HEIGHT_CENTER)) pos.y = room.y / 2;
  // Later tests overwrite earlier ones, so the order matters: bottom wins over top, and right over
  // left.
  if (anchor & Graphics::ANCHOR_TOP) pos.y = 0;
  if (anchor & Graphics::ANCHOR_BOTTOM) pos.y = room.y;
  if (anchor & Graphics::ANCHOR_LEFT) pos.x = 0;
  if (anchor & Graphics::ANCHOR_RIGHT) pos.x = room.x;
  return {pos.x + offSet_x, pos.y + offSet_y};
}

}  // namespace MyFormEditor::MyMath

namespace MyLib::MyMath {
namespace {

int HalfCosine(int maxFrame, int counter, double start, double end) {
  if (HasArrived(maxFrame, counter)) return ToInt(end);
  // Counter 2 of 8 over a distance of 100 gives 100 * (0.5 - 0.5 * cos 45°), about 14.6, before
  // the conversion to int.
  return ToInt(start + (end - start) * (0.5 - 0.5 * std::cos(counter * pi / maxFrame)));
}

}  // namespace

int GetPosByCos(int maxFrame, int counter, int startPos, int endPos) {
  return HalfCosine(maxFrame, counter, startPos, endPos);
}

float GetPosByCos(int maxFrame, int counter, float startPos, float endPos) {
  return HalfCosine(maxFrame, counter, startPos, endPos);
}

Pos GetPosByCos(int maxFrame, int counter, const Pos& startPos, const Pos& endPos) {
  // The name finds this namespace's own GetPosByCos, so the coordinates follow the cosine curve.
  return Along(GetPosByCos, maxFrame, counter, startPos, endPos);
}

Vector3D GetPosByCos(int maxFrame, int counter, const Vector3D& startPos, const Vector3D& endPos) {
  return Along(GetPosByCos, maxFrame, counter, startPos, endPos);
}

int GetDistance(const Pos& a, const Pos& b) {
  // The squares are summed as ints, so their sum must fit in one. Differences of 3 and 4 give 5.
  const int dx = a.x - b.x;
  const int dy = a.y - b.y;
  return ToInt(std::sqrt(dx * dx + dy * dy));
}

int GetDistance(const Vector3D& a, const Vector3D& b) {
  const float dx = a.x_ - b.x_;
  const float dy = a.y_ - b.y_;
  const float dz = a.z_ - b.z_;
  return ToInt(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
}

}  // namespace MyLib::MyMath
}  // namespace game
