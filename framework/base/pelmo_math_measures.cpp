// Angles, measures, and the integer utilities.

#include <algorithm>

#include "framework/base/array_util.h"
#include "framework/base/fast_math.h"
#include "framework/base/pelmo_math.h"

namespace fw::PelmoMath {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// A vector that is a unit long but for rounding is left as it is.
PointF Unit(float x, float y) {
  // These bound the squared length, so the length itself may stray from 1 by about 0.00005 before
  // the vector is divided.
  constexpr float kShortest = 0.9999f;
  constexpr float kLongest = 1.0001f;
  const PointF v(x, y, 0);
  return v.Length2() <= kShortest || v.Length2() >= kLongest ? v / v.Length() : v;
}

// Each side is named after the corner opposite.
struct Triangle {
  Triangle(float ax, float ay, float bx, float by, float cx, float cy)
      : cornerA(ax, ay, 0),
        cornerB(bx, by, 0),
        cornerC(cx, cy, 0),
        a(GetDistance(bx, by, cx, cy)),
        b(GetDistance(cx, cy, ax, ay)),
        c(GetDistance(ax, ay, bx, by)),
        area(GetTriangleArea(ax, ay, bx, by, cx, cy)) {}

  PointF WeightedSum(float weightA, float weightB, float weightC) const {
    return cornerA * weightA + cornerB * weightB + cornerC * weightC;
  }

  PointF cornerA, cornerB, cornerC;
  float a, b, c;
  float area;
};

// The difference is taken in 64 bits because two ints can lie further apart than an int can hold:
// -2000000000 less 2000000000 is -4000000000.
auto ByColumn(int target) {
  return
      [target](const Array<int>& x, const Array<int>& y) { return int64_t{x[target]} - y[target]; };
}

int64_t CeilingOfRoot(int64_t c) {
  // Truncation, and the rounding of a c above 2^53 to a double, can leave the root short, so the
  // loop raises it until its square reaches c: 10 gives 3, then 4. The squares are unsigned
  // because the largest c ends at 3037000500, whose square is beyond int64_t.
  auto root = static_cast<uint64_t>(std::sqrt(static_cast<double>(c)));
  while (root * root < static_cast<uint64_t>(c)) ++root;
  return static_cast<int64_t>(root);
}

}  // namespace

float VecToAngle(float x, float z) {
  if (x == 0) return z < 0 ? kHalfTurn : 0;
  const float angle = FastMath::Atan2(z, x);
  // A negative x adds a half turn, and the remainder keeps the sum under a full turn: 200 would
  // become 380 and then 20.
  return x < 0 ? std::fmod(angle + kHalfTurn, kFullTurn) : angle;
}

float VecToAngle(float v1x, float v1y, float v2x, float v2y) {
  const PointF from = Unit(v1x, v1y);
  const PointF to = Unit(v2x, v2y);
  // Rounding can push the dot product just past 1, where an arc cosine is undefined, hence the
  // clamp.
  const float angle = FastMath::Acos(std::clamp(from.Dot(to), -1.0f, 1.0f));
  // An arc cosine covers only 0 to 180, so the sign of the cross product picks the side: 90 with a
  // negative product becomes 270. The remainder turns 360 into 0.
  return from.Cross(to) < 0 ? std::fmod(kFullTurn - angle, kFullTurn) : angle;
}

float GetDifferenceAngle(float angle1, float angle2) {
  const float difference = std::abs(angle2 - angle1);
  if (difference <= kHalfTurn) return difference;
  // The shorter way leads across zero, so angle1 moves one turn towards angle2: for 350 and 10 it
  // becomes -10 and the answer is 20. One turn is enough for angles up to 540 apart.
  return std::abs(angle2 - (angle2 >= angle1 ? angle1 + kFullTurn : angle1 - kFullTurn));
}

std::array<float, 3> TransPoint(float x, float y, float z, Transform& viewMatrix, int viewAngle) {
  constexpr float kHalfScreen = 120;
  // With this focal length a point at the edge of the halved view angle lands 120 from the centre,
  // at 0 or 240. The halving is in whole degrees: 45 counts as 22.
  const float focalLength = 1 / FastMath::Tan(static_cast<float>(viewAngle / 2)) * kHalfScreen;
  // This changes the caller's matrix, which keeps the translation after the return. The origin
  // sent through it is then the point as the view sees it.
  viewMatrix.Translate(x, y, z);
  Vector3D seen;
  viewMatrix.TransVector(Vector3D(), seen);
  const Vector3D projected = seen * focalLength / seen.z_;
  return {projected.x_ + kHalfScreen, projected.y_ + kHalfScreen, seen.z_};
}

float GetDistance(float x1, float y1, float x2, float y2) {
  return std::sqrt(GetDistanceSq(x1, y1, x2, y2));
}

float GetDistanceSq(float x1, float y1, float x2, float y2) {
  return DotProduct(x1, y1, x2, y2, x2, y2);
}

float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
  return std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) * 0.5f;
}

TriangleCircle GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  constexpr int kNoSide = -1;
  // Sides are numbered 0 to 2, so -1 negates no weight: for sides 3, 4 and 5 the radius is 2 * 6 /
  // 12 = 1.
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, kNoSide);
}

TriangleCircle GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  const Triangle t(ax, ay, bx, by, cx, cy);
  const float aa = t.a * t.a;
  const float bb = t.b * t.b;
  const float cc = t.c * t.c;
  // These weights add up to 16 times the squared area, hence the divisor below. For corners (0,
  // 0), (4, 0) and (0, 3) they are 0, 288 and 288, and 16 * 36 is 576, so the centre is (2, 1.5)
  // and the radius 60 / 24 = 2.5.
  const PointF sum = t.WeightedSum(aa * (bb + cc - aa), bb * (aa + cc - bb), cc * (aa + bb - cc));
  const PointF centre = sum / (t.area * (t.area * 16));
  return {centre.X, centre.Y, t.a * t.b * t.c / (t.area * 4)};
}

TriangleCircle GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                 int side) {
  const Triangle t(ax, ay, bx, by, cx, cy);
  // Side 0 joins A and B, 1 joins B and C, 2 joins C and A. The negative weight moves the centre
  // out across that side: with corners (0, 0), (4, 0), (0, 3) and side 1 the weights are -5, 3 and
  // 4, the centre is (6, 6) and the radius 12 / 2 = 6.
  const float weightA = side == 1 ? -t.a : t.a;
  const float weightB = side == 2 ? -t.b : t.b;
  const float weightC = side == 0 ? -t.c : t.c;
  const float total = weightA + weightB + weightC;
  const PointF centre = t.WeightedSum(weightA, weightB, weightC) / total;
  return {centre.X, centre.Y, 2 * t.area / total};
}

Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3) {
  Vector3D normal;
  normal.Cross(p2 - p1, p3 - p1);
  normal.Normalize();
  return normal;
}

PointF GetNormalVector2D(const PointF& v1, const PointF& v2) {
  const PointF direction = (v2 - v1).Normalize();
  // A quarter turn of the direction: a line from (0, 0) to (0, 2) has the normal (1, 0).
  return {direction.Y, -direction.X, 0};
}

std::array<float, 2> GetNormalVector2D(float x1, float y1, float x2, float y2) {
  const PointF normal = GetNormalVector2D({x1, y1, 0}, {x2, y2, 0});
  return {normal.X, normal.Y};
}

float GetArrivalAngle(float speed, float gravity, float distance) {
  const float sine = gravity * distance / (speed * speed);
  // A sine above 1 means that the distance is out of reach at this speed. Half the arc sine is the
  // flatter of the two angles that reach it: a sine of 0.5 gives 15, not 75.
  return sine > 1 ? std::numeric_limits<float>::quiet_NaN() : FastMath::Asin(sine) * 0.5f;
}

float GetArrivalDistance(float speed, float gravity, float angle) {
  return (FastMath::Cos(angle) * speed) * (FastMath::Sin(angle) * speed) * 2 / gravity;
}

float GetArrivalSpeed(float gravity, float angle, float distance) {
  return std::sqrt(distance / (FastMath::Sin(angle + angle) / gravity));
}

int Pow(int x, int y) {
  int power = 1;
  for (int factors = 0; factors < y; ++factors) power *= x;
  return power;
}

int64_t Sqrt(int64_t c) {
  constexpr int kNewtonSteps = 10;
  if (c < 0) throw ArgumentOutOfRangeException("A negative number has no square root.");
  // A root of zero would be a divisor in the steps below.
  if (c == 0) return 0;
  int64_t root = CeilingOfRoot(c);
  // The number of steps matters: for one less than a square the root alternates between two
  // values, and an even count ends on the upper one. So 8 runs 3, 2, 3 and gives 3, while 10 runs
  // 4, 3, 3 and also gives 3.
  for (int step = 0; step < kNewtonSteps; ++step) root = (c / root + root) / 2;
  return root;
}

float Cbrt(float c) { return static_cast<float>(std::cbrt(double{c})); }

void Sort(Array<int>& list) { std::ranges::sort(list); }

// The sort runs on the caller's rows, ascending. A false upOrDown reverses the result, so rows
// with equal keys also come out in the opposite order.
Rows QSort(Rows& data, int target, bool upOrDown) {
  ArrayUtil::QuickSort(data, ByColumn(target));
  Rows sorted = data;
  if (!upOrDown) std::ranges::reverse(sorted);
  return sorted;
}

void QuickSort(Rows& a, int i, int j, int target) {
  // Both i and j belong to the range, hence the count: 2 to 5 is four rows.
  if (i < j) ArrayUtil::QuickSort(a, i, j - i + 1, ByColumn(target));
}

int Pivot(const Rows& a, int i, int j, int target) {
  return ArrayUtil::detail::FindPivot(a, i, j, ByColumn(target));
}

int Partition(Rows& a, int i, int j, int x, int target) {
  const auto isBelow = [=](const Array<int>& row) { return row[target] < x; };
  return ArrayUtil::detail::Partition(a, i, j, isBelow, nullptr);
}

// Bresenham's line. A tie steps the minor axis.
Vector<Point> GetLine(int x1, int y1, int x2, int y2, bool& isXInc) {
  const int spanX = std::abs(x2 - x1);
  const int spanY = std::abs(y2 - y1);
  const Point stepX(x2 < x1 ? -1 : 1, 0, 0);
  const Point stepY(0, y2 < y1 ? -1 : 1, 0);
  isXInc = spanX >= spanY;
  // std::minmax returns references, so both spans have to be named variables that outlive the
  // loop.
  const auto [minorSpan, majorSpan] = std::minmax(spanX, spanY);

  Vector<Point> cells;
  Point cell(x1, y1, 0);
  int error = 2 * minorSpan - majorSpan;
  // Both ends are included, so there is one cell more than the major span. From (0, 0) to (3, 1)
  // the error starts at -1 and the cells are (0, 0), (1, 0), (2, 1), (3, 1).
  while (cells.Size() <= majorSpan) {
    cells.Add(cell);
    cell = cell + (isXInc ? stepX : stepY);
    if (error >= 0) {
      cell = cell + (isXInc ? stepY : stepX);
      error -= 2 * majorSpan;
    }
    error += 2 * minorSpan;
  }
  return cells;
}

Vector<Point> GetLine(int x1, int y1, int x2, int y2) {
  bool isXInc = false;
  return GetLine(x1, y1, x2, y2, isXInc);
}

}  // namespace fw::PelmoMath
