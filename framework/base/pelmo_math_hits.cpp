// The hit tests and crossings. Each is written once, for points; the other forms convert.

#include <algorithm>

#include "framework/base/pelmo_math.h"

namespace fw::PelmoMath {
namespace {

PointF Flat(float x, float y) { return {x, y, 0}; }
// Ground z becomes the plane's Y and the height is dropped; OnGround reverses this with a height
// of 0.
PointF Flat(const Vector3D& v) { return {v.x_, v.z_, 0}; }
Vector3D OnGround(const PointF& p) { return {p.X, 0, p.Y}; }

template <typename T>
bool StrictlyInside(const BasicPoint<T>& p, const BasicRect<T>& rc) {
  // All four comparisons are strict, so a rectangle whose opposite sides coincide holds no point.
  return rc.Left() < p.X && p.X < rc.Right() && rc.Top() < p.Y && p.Y < rc.Bottom();
}

template <typename T>
bool Touches(const BasicRect<T>& a, const BasicRect<T>& b) {
  // The rectangles are apart only if one ends before the other begins on some axis; sharing a
  // single corner is enough to touch.
  return a.Left() <= b.Right() && a.Top() <= b.Bottom() && a.Right() >= b.Left() &&
         a.Bottom() >= b.Top();
}

bool ExtentsTouch(float a1, float a2, float b1, float b2) {
  // minmax returns references, which stay valid here because they refer to the parameters. b1 and
  // b2 need no sorting, as both must lie beyond the same end for the extents to be apart: 0..5 and
  // 9..5 still touch at 5.
  const auto [low, high] = std::minmax(a1, a2);
  return !(high < b1 && high < b2) && !(low > b1 && low > b2);
}

// Its sign tells on which side of the line from `from` to `to` the point lies.
float SideOf(const PointF& p, const PointF& from, const PointF& to) {
  // Zero when the point is on the line, and also when `from` and `to` coincide.
  return (to - from).Cross(p - from);
}

// Exact where either segment is parallel to the axis.
template <typename T>
float CrossingCoordinate(T a, T b, T c, T d, float t) {
  // When c equals d the crossing must have that coordinate, so it is taken directly rather than
  // through the rounded t. When a equals b the product is 0 and a comes back unchanged.
  return c == d ? static_cast<float>(c) : static_cast<float>(a) + static_cast<float>(b - a) * t;
}

// Solves a + s(b - a) = c + t(d - c) by cross products, with s as alongAb and t as alongCd. For
// (0,0)-(4,4) against (0,4)-(4,0) both fractions are 0.5 and the crossing is (2,2).
template <typename T>
std::optional<PointF> CrossSegments(const BasicPoint<T>& a, const BasicPoint<T>& b,
                                    const BasicPoint<T>& c, const BasicPoint<T>& d) {
  const auto denominator = static_cast<float>((b - a).Cross(d - c));
  // Zero for parallel segments and for one of no length. Overlapping segments on one line
  // therefore report no crossing here, though CheckHitLinePlane accepts them.
  if (denominator == 0) return std::nullopt;
  const float alongCd = static_cast<float>((c - a).Cross(b - a)) / denominator;
  const float alongAb = static_cast<float>((c - a).Cross(d - c)) / denominator;
  // Fractions of exactly 0 and 1 pass, so meeting at an end point counts.
  if (alongCd < 0 || alongCd > 1 || alongAb < 0 || alongAb > 1) return std::nullopt;
  return PointF(CrossingCoordinate(a.X, b.X, c.X, d.X, alongAb),
                CrossingCoordinate(a.Y, b.Y, c.Y, d.Y, alongAb), static_cast<float>(a.H));
}

template <typename T>
bool ReportCrossing(const std::optional<PointF>& crossing, std::span<T> cross) {
  // Without a crossing the caller's span keeps its old contents; a span of one element receives
  // just x.
  if (!crossing) return false;
  const BasicPoint<T> point(*crossing);
  if (cross.size() > 0) cross[0] = point.X;
  if (cross.size() > 1) cross[1] = point.Y;
  return true;
}

// Solves |start + t * move - centre| = radius as a quadratic in t and takes the smaller root, the
// point of entry. From (-5,0) moving (10,0) toward a circle of radius 3 at the origin, a = 100, b
// = -100, c = 16, the discriminant is 3600 and t = 0.2, which is the point (-3,0).
Hit EnterCircle(const PointF& start, const PointF& move, const CircleF& circle) {
  // No movement would make a zero and the division below meaningless.
  if (move.X == 0 && move.Y == 0) return false;
  const PointF fromCentre = start - circle.Position;
  const float a = move.Length2();
  const float b = 2 * fromCentre.Dot(move);
  const float c = fromCentre.Length2() - circle.Radius * circle.Radius;
  const float discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return false;
  const float t = (-b - std::sqrt(discriminant)) / (2 * a);
  // From inside the circle the smaller root is negative, so leaving it is no hit; a value above 1
  // means the move ends before reaching it.
  if (t < 0 || t > 1) return false;
  return {start + move * t, t};
}

// Takes the side of the first edge as the reference and requires the other edges to agree, so
// either winding works but a concave outline does not. With no vertices the loop does not run and
// the answer is true.
template <typename Vertex>
bool PolygonContains(std::span<const Vertex> vertices, const PointF& p) {
  float firstSide = 0;
  for (size_t i = 0; i < vertices.size(); ++i) {
    const PointF fromVertex = p - PointF(vertices[i]);
    // The remainder joins the last vertex to the first, closing the outline.
    const PointF fromNext = p - PointF(vertices[(i + 1) % vertices.size()]);
    const float side = fromVertex.Cross(fromNext - fromVertex);
    if (i == 0) firstSide = side;
    // A firstSide of 0 satisfies both halves, so a point on the first edge's line fails at the
    // next nonzero side. A later side of 0 fails neither half, which is why the other edges count
    // as inside.
    if ((firstSide >= 0 && side < 0) || (firstSide <= 0 && side > 0)) return false;
  }
  return true;
}

}  // namespace

bool CheckHitPointRect(const Point& p, const Rect& rc) { return StrictlyInside(p, rc); }

bool CheckHitPointRect(const PointF& p, const RectF& rc) { return StrictlyInside(p, rc); }

bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
  // The type must be spelled out, because it cannot be deduced from braced lists.
  return StrictlyInside<int>({x, y, 0}, {rcx, rcy, rcw, rch});
}

bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch) {
  return StrictlyInside<float>({x, y, 0}, {rcx, rcy, rcw, rch});
}

bool CheckHitPointCircle(const PointF& p, const CircleF& circle) {
  // Comparing squares spares the root and makes the sign of the radius irrelevant.
  return (circle.Position - p).Length2() <= circle.Radius * circle.Radius;
}

bool CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r) {
  return CheckHitPointCircle(Flat(pos1), CircleF(Flat(pos2), r));
}

bool CheckHitCircle(const CircleF& c1, const CircleF& c2) {
  // Two circles touch when one centre lies within the summed radii of the other: radii 2 and 3
  // with centres 5 apart compare 25 <= 25.
  return CheckHitPointCircle(c1.Position, CircleF(c2.Position, c1.Radius + c2.Radius));
}

bool CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2) {
  return CheckHitPointCircle(pos1, pos2, rad1 + rad2);
}

bool CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max) {
  return min.X <= point.X && point.X <= max.X && min.Y <= point.Y && point.Y <= max.Y &&
         min.H <= point.H && point.H <= max.H;
}

bool CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max) {
  // Flat would not do here: it sets H to 0 in all three points, and the height test would then
  // pass for any point.
  return CheckHitPointBox(PointF(point), PointF(min), PointF(max));
}

// The point is inside when it sees the three edges turn the same way, whatever the winding. For
// corners (0,0), (4,0), (0,4) and the point (1,1) the magnitudes are 4, 8 and 4, all of one sign.
// Zero fits both cases, so edges and corners are inside.
bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3) {
  const float ab = SideOf(v2, p, v1);
  const float bc = SideOf(v3, p, v2);
  const float ca = SideOf(v1, p, v3);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2,
                           const Vector3D& v3) {
  return CheckHitPointTriangle(Flat(p), Flat(v1), Flat(v2), Flat(v3));
}

bool CheckHitRect(const RectF& rect1, const RectF& rect2) { return Touches(rect1, rect2); }

bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return Touches<int>({x1, y1, w1, h1}, {x2, y2, w2, h2});
}

bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  return Touches<float>({x1, y1, w1, h1}, {x2, y2, w2, h2});
}

bool CheckHitRect(const Array<int>& rect1, const Array<int>& rect2) {
  return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2],
                      rect2[3]);
}

Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle) {
  return EnterCircle(p1, p2 - p1, circle);
}

bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                        Vector3D* cross) {
  const Hit hit = EnterCircle(Flat(pos1), Flat(vec1), CircleF(Flat(pos2), r));
  // Written only on a hit, so the caller's vector otherwise keeps its value; the height stored is
  // 0.
  if (hit && cross != nullptr) *cross = OnGround(hit.CrossPoint);
  return hit.IsHit();
}

Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
  const auto crossing = CrossSegments(a, b, c, d);
  // The 1 is a fixed value, not the fraction along the segment that EnterCircle stores in the same
  // place.
  return crossing ? Hit(*crossing, 1) : Hit(false);
}

bool CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy,
                  std::span<int> cross) {
  return ReportCrossing(CrossSegments<int>({ax, ay, 0}, {bx, by, 0}, {cx, cy, 0}, {dx, dy, 0}),
                        cross);
}

bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                  std::span<float> cross) {
  return ReportCrossing(CrossSegments(Flat(ax, ay), Flat(bx, by), Flat(cx, cy), Flat(dx, dy)),
                        cross);
}

bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw,
                      float rch) {
  const RectF rc(rcx, rcy, rcw, rch);
  const PointF topLeft = Flat(rc.Left(), rc.Top());
  const PointF topRight = Flat(rc.Right(), rc.Top());
  const PointF bottomLeft = Flat(rc.Left(), rc.Bottom());
  const PointF bottomRight = Flat(rc.Right(), rc.Bottom());
  // The inside tests catch a segment that lies wholly within and meets no edge. They leave out the
  // border, which the edge tests cover since touching counts there.
  return StrictlyInside(p1, rc) || StrictlyInside(p2, rc) ||
         CheckHitLinePlane(p1, p2, topLeft, topRight) ||
         CheckHitLinePlane(p1, p2, bottomLeft, bottomRight) ||
         CheckHitLinePlane(p1, p2, topLeft, bottomLeft) ||
         CheckHitLinePlane(p1, p2, topRight, bottomRight);
}

bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw,
                      float rch) {
  return CheckHitLineRect(Flat(p1), Flat(p2), rcx, rcy, rcw, rch);
}

bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  // Neither test is enough alone. (0,0)-(1,0) and (2,0)-(3,0) lie on one line, so every side is 0
  // and only the rough test parts them; (0,0)-(4,4) and (3,0)-(4,1) have overlapping extents, and
  // only the side test parts them.
  return CheckLineCrossRough(a1, a2, b1, b2) && CheckLineCrossLeftRight(a1, a2, b1, b2);
}

bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                       const Vector3D& b2) {
  return CheckHitLinePlane(Flat(a1), Flat(a2), Flat(b1), Flat(b2));
}

bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                       float b2y) {
  return CheckHitLinePlane(Flat(a1x, a1y), Flat(a2x, a2y), Flat(b1x, b1y), Flat(b2x, b2y));
}

bool CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  return ExtentsTouch(a1.X, a2.X, b1.X, b2.X) && ExtentsTouch(a1.Y, a2.Y, b1.Y, b2.Y);
}

bool CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                         float b2x, float b2y) {
  return CheckLineCrossRough(Flat(a1x, a1y), Flat(a2x, a2y), Flat(b1x, b1y), Flat(b2x, b2y));
}

bool CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1,
                             const PointF& b2) {
  // The product is positive only when both ends lie strictly on the same side; an end on the line
  // gives 0 and passes. The second line repeats this with the roles exchanged, because one segment
  // can straddle the other's line far beyond its ends.
  if (SideOf(b1, a1, a2) * SideOf(b2, a1, a2) > 0) return false;
  return SideOf(a1, b1, b2) * SideOf(a2, b1, b2) <= 0;
}

bool CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                             float b2x, float b2y) {
  return CheckLineCrossLeftRight(Flat(a1x, a1y), Flat(a2x, a2y), Flat(b1x, b1y), Flat(b2x, b2y));
}

Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p) {
  const PointF direction = a2 - a1;
  if (direction.Length2() == 0) return false;
  // The fraction is not limited to 0..1, so the foot may lie beyond the end points: for
  // (0,0)-(4,0) and the point (6,3) it is 24 / 16 = 1.5, which gives (6,0).
  return {a1 + direction * ((p - a1).Dot(direction) / direction.Length2()), 1};
}

std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p) {
  const Hit foot = GetCrossPlane(Flat(a1), Flat(a2), Flat(p));
  if (!foot) return std::nullopt;
  return OnGround(foot.CrossPoint);
}

// Works on endless lines, so unlike CheckHitLine the crossing may lie outside both pairs of
// points.
PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4) {
  // a x + b y + c = 0
  const auto equationOf = [](const PointF& from, const PointF& to) {
    const float a = to.Y - from.Y;
    const float b = from.X - to.X;
    return std::array{a, b, -a * from.X - b * from.Y};
  };
  const auto [a1, b1, c1] = equationOf(v1, v2);
  const auto [a2, b2, c2] = equationOf(v3, v4);
  // The pair of equations is solved by determinants. (0,0)-(4,4) gives 4, -4, 0 and (0,4)-(4,0)
  // gives -4, -4, 16; the denominator is 32 and both numerators are 64, so the lines cross at
  // (2,2).
  const float denominator = b1 * a2 - a1 * b2;
  return Flat((c1 * b2 - b1 * c2) / denominator, (a1 * c2 - c1 * a2) / denominator);
}

Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3,
                      const Vector3D& v4) {
  return OnGround(GetCrossLine(Flat(v1), Flat(v2), Flat(v3), Flat(v4)));
}

Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                      float v4y) {
  return OnGround(GetCrossLine(Flat(v1x, v1y), Flat(v2x, v2y), Flat(v3x, v3y), Flat(v4x, v4y)));
}

void GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                  float v4y, float& cx, float& cy) {
  const Vector3D crossing = GetCrossLine(v1x, v1y, v2x, v2y, v3x, v3y, v4x, v4y);
  cx = crossing.x_;
  // OnGround has put the plane's second coordinate into z_.
  cy = crossing.z_;
}

bool IsContainPoint(std::span<const Vector3D> v, float x, float z) {
  return PolygonContains(v, Flat(x, z));
}

bool IsContainPoint(std::span<const PointF> v, float x, float z) {
  return PolygonContains(v, Flat(x, z));
}

int GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
  // This is the cross product of the line's direction with the offset of the point from (x1, y1),
  // multiplied out. For the line (0,0)-(4,0) and the point (1,2) it is 8, so the result is 1.
  const float side = (py - y1) * x2 + ((y1 - y2) * px + (y2 - py) * x1);
  // Subtracting the two comparisons gives 1, -1 or 0, and a NaN also yields 0.
  return (side > 0) - (side < 0);
}

}  // namespace fw::PelmoMath
