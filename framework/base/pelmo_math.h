// Plane and space geometry: hit tests, crossings, angles (in degrees) and measures.
// The Vector3D forms work on the ground plane (x and z); the PointF forms on X and Y.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "framework/base/geometry.h"
#include "framework/base/transform.h"

namespace fw::PelmoMath {

inline constexpr float PI = 3.1415927f;

// ---- Hit tests ----

// A point on the border is outside.
bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch);
bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch);
bool CheckHitPointRect(const Point& p, const Rect& rc);
bool CheckHitPointRect(const PointF& p, const RectF& rc);

// In all the following, touching counts.
bool CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r);
bool CheckHitPointCircle(const PointF& p, const CircleF& circle);
bool CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2);
bool CheckHitCircle(const CircleF& c1, const CircleF& c2);
bool CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max);
bool CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max);
bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2,
                           const Vector3D& v3);
bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3);
bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
bool CheckHitRect(const Array<int>& rect1, const Array<int>& rect2);  // {x, y, width, height}
bool CheckHitRect(const RectF& rect1, const RectF& rect2);

// Where a segment enters a circle; one that starts inside does not hit. vec1 is a displacement.
bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                        Vector3D* cross = nullptr);
Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle);

// Segment a-b against c-d; parallel segments never meet. `cross` receives {x, y}, as far as it
// fits.
bool CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy,
                  std::span<int> cross = {});
bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                  std::span<float> cross = {});
Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d);

bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw,
                      float rch);
bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw,
                      float rch);

// Whether two segments cross, overlapping ones included: their extents meet (Rough), and neither
// lies wholly on one side of the other (LeftRight).
bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                       const Vector3D& b2);
bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                       float b2y);
bool CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
bool CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                         float b2x, float b2y);
bool CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1,
                             const PointF& b2);
bool CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                             float b2x, float b2y);

// The foot of the perpendicular from p on the line through a1 and a2.
std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p);
Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p);

// Where the lines v1-v2 and v3-v4 cross; not finite when they are parallel.
Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3,
                      const Vector3D& v4);
PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4);
Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                      float v4y);
void GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                  float v4y, float& cx, float& cy);

// For convex polygons of either winding. The first edge is outside, the others are inside.
bool IsContainPoint(std::span<const Vector3D> v, float x, float z);
bool IsContainPoint(std::span<const PointF> v, float x, float z);

// 1, -1, or 0 on the line.
int GetLineSide(float px, float py, float x1, float y1, float x2, float y2);

// ---- Angles and measures ----

// 0 along +z, 90 along +x; below 360.
float VecToAngle(float x, float z);

// From v1 to v2, where (1, 0) to (0, 1) is 90. NaN for a zero vector.
float VecToAngle(float v1x, float v1y, float v2x, float v2y);

float GetDifferenceAngle(float angle1, float angle2);

// {screen x, screen y, depth}, with the view axis at (120, 120). Leaves viewMatrix translated.
std::array<float, 3> TransPoint(float x, float y, float z, Transform& viewMatrix, int viewAngle);

// AB . CD
template <typename T>
constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

// AB . AC
template <typename T>
constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy) {
  return DotProduct(ax, ay, bx, by, ax, ay, cx, cy);
}

constexpr float DotProduct(float v1x, float v1y, float v2x, float v2y) {
  return v1x * v2x + v1y * v2y;
}

float GetDistance(float x1, float y1, float x2, float y2);
float GetDistanceSq(float x1, float y1, float x2, float y2);
float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);

struct TriangleCircle {
  float x = 0;
  float y = 0;
  float radius = 0;
};

TriangleCircle GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
TriangleCircle GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);

// Side 0 gives the circle opposite C, 1 opposite A, 2 opposite B; any other the inscribed circle.
TriangleCircle GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                 int side = 0);

Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3);
std::array<float, 2> GetNormalVector2D(float x1, float y1, float x2, float y2);
PointF GetNormalVector2D(const PointF& v1, const PointF& v2);

// A throw over flat ground. The angle is NaN when the distance is out of reach.
float GetArrivalAngle(float speed, float gravity, float distance);
float GetArrivalDistance(float speed, float gravity, float angle);
float GetArrivalSpeed(float gravity, float angle, float distance);

// ---- Numbers, sorting and grids ----

int Pow(int x, int y);

// Rounded down, except one below a square, where it gives that square's root.
int64_t Sqrt(int64_t c);

float Cbrt(float c);

void Sort(Array<int>& list);

using Rows = Array<Array<int>>;

// Sorts `data` ascending by the column `target`; returns the rows so, or reversed.
Rows QSort(Rows& data, int target, bool upOrDown);
void QuickSort(Rows& a, int i, int j, int target);
int Pivot(const Rows& a, int i, int j, int target);
int Partition(Rows& a, int i, int j, int x, int target);

// The cells of a straight line, both ends included. isXInc: x is the major axis.
Vector<Point> GetLine(int x1, int y1, int x2, int y2, bool& isXInc);
Vector<Point> GetLine(int x1, int y1, int x2, int y2);

}  // namespace fw::PelmoMath
