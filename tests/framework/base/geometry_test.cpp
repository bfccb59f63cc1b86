/*
 * Checks the geometry types, matrix transforms, hit tests and measures against small inputs whose
 * results can be worked out by hand. Three helpers carry the shared checks: one compares vectors
 * with a tolerance, one applies a transform to a copy of a point, and one tests a byte form in
 * both directions. The tests keep their values local, but inside the transform tests the order of
 * calls matters, since steps build on the matrix left by earlier ones.
 */
#include "framework/base/geometry.h"

#include <gtest/gtest.h>

#include "framework/base/fast_math.h"
#include "framework/base/fixed_float.h"
#include "framework/base/pelmo_math.h"
#include "framework/codec/streams.h"

namespace fw {
namespace {

using namespace PelmoMath;

// The squared distance must stay below 1e-8, which means a distance below 1e-4. A NaN component
// fails as well, because no comparison with NaN is true.
void ExpectNear(const Vector3D& actual, const Vector3D& expected) {
  const Vector3D error = actual - expected;
  EXPECT_LT(error.Dot(error), 1e-8f) << actual.x_ << " " << actual.y_ << " " << actual.z_;
}

Vector3D Apply(const Transform& transform, Vector3D point) {
  transform.TransVector(point, point);
  return point;
}

// Reads from the expected bytes and not from the ones just written, so a mistake in Serialize
// cannot be hidden by the same mistake in Deserialize.
template <typename Value>
void ExpectStreamForm(const Value& value, const Bytes& bytes) {
  ByteArrayOutputStream out;
  value.Serialize(out);
  EXPECT_EQ(out.ToByteArray(), bytes);
  ByteArrayInputStream in(bytes);
  Value read;
  read.Deserialize(in);
  EXPECT_TRUE(read == value);
}

TEST(GeometryValues, KeepOrLoseTheirEmptyFlag) {
  EXPECT_NE(Point(), Point::Null);
  EXPECT_EQ(Rect(1, 2, 3, 4, true), Rect::Null);
  Point point = Point::Null;
  point.Set(1, 2, 3);
  EXPECT_TRUE((++point).IsEmpty());
  // Set and ++ keep the flag, but a sum drops it: (1, 2, 3) went to (2, 3, 4), and twice that is a
  // plain (4, 6, 8).
  EXPECT_EQ(point + point, Point(4, 6, 8));
  EXPECT_TRUE(PointF(point).IsEmpty());
  EXPECT_TRUE(Location(point).IsEmpty());
  EXPECT_FALSE(Point(PointF::Null).IsEmpty());
  EXPECT_TRUE(Rect(RectF::Null).IsEmpty());
  EXPECT_FALSE(Rect(0, 0, 9, 9, true).Contains(1, 1));
}

TEST(GeometryValues, ConvertAndCompute) {
  // Cuts toward zero: rounding down would turn -1.9 into -2.
  EXPECT_EQ(Point(PointF(1.9f, -1.9f, 0)), Point(1, -1, 0));
  EXPECT_EQ(PointF(Vector3D(1, 2, 3)), PointF(1, 3, 2));
  EXPECT_EQ(Cylinder(CylinderF(1.5f, 2.5f, 3.5f, 4.5f, 9.9f)).ToString(),
            "( X:1 Y:2 H:3 Height:9 Radius:4 )");
  EXPECT_EQ(Point(3, 4, 7).Normalize(), PointF(0.6f, 0.8f, 7));
  EXPECT_EQ(Rect(0, 0, -5, 5).Center(), Point(-2, 2, 0));
  EXPECT_EQ(Rect(1, 2, 3, 4) / 2, Rect(0, 1, 1, 2));
  EXPECT_EQ(Rect(1, 2, 3, 4) * 0.5f, RectF(0.5f, 1, 1.5f, 2));
  EXPECT_EQ(SizeF(Padding(1, 2, 3, 4).Size()), SizeF(4, 6));
  EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(0, 0));
  EXPECT_FALSE(Rect(0, 0, 10, 10).Contains(10, 5));
}

TEST(GeometryValues, HaveBigEndianStreamForms) {
  ExpectStreamForm(Cylinder(1, 2, 3, 4, 5),
                   {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5});
  ExpectStreamForm(SizeF(1, -2), {0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0});
  ExpectStreamForm(Vector3D(1, 2, 3), {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0});
  ExpectStreamForm(FixedFloat(12, 34), {0, 0, 0, 0, 0, 0, 0x04, 0xD2});
  ByteArrayOutputStream out;
  EXPECT_THROW(Circle::Null.Serialize(out), NullReferenceException);
}

TEST(FastMath, FoldsAnglesAndGuardsItsRanges) {
  EXPECT_FLOAT_EQ(FastMath::Atan2(1, -1), 135);
  EXPECT_FLOAT_EQ(FastMath::Atan2(-1, 0), 180);
  EXPECT_THROW(FastMath::Asin(1.5f), ArithmeticException);
  EXPECT_EQ(FastMath::FloatToInnerInt(524288), 2147483647);
  EXPECT_THROW(FastMath::FloatToInnerInt(600000), ArgumentException);
}

TEST(Transform, AppliesTheLastStepFirstAndCanBeUndone) {
  Transform transform;
  transform.Translate(1, 0, 0);
  transform.Scale(2, 2, 2);
  transform.Rotate(0, 0, 2, 90);
  // The rotation runs first and takes (1, 0, 1) to (0, 1, 1), the scale makes that (0, 2, 2), and
  // the translation ends at (1, 2, 2). The axis length of 2 has no effect on the result.
  ExpectNear(Apply(transform, {1, 0, 1}), {1, 2, 2});
  transform.Invert();
  ExpectNear(Apply(transform, {1, 2, 2}), {1, 0, 1});

  transform.SetIdentity();
  transform.RotateQuat(0, 0, 1, 1);
  ExpectNear(Apply(transform, {1, 0, 0}), {0, 1, 0});
  EXPECT_THROW(transform.Rotate(0, 0, 0, 0), ArithmeticException);
  EXPECT_THROW(transform.Rotate(0, 0, 0, 10), ArgumentException);
}

TEST(Transform, LooksAndProjects) {
  Transform view;
  Vector3D up(0, 2, 0);
  view.LookAt({0, 0, -10}, {0, 0, 0}, up);
  const auto [x, y, depth] = TransPoint(1, 2, 0, view, 90);
  ExpectNear({x, y, depth}, {108, 96, 10});
}

TEST(HitTests, TreatBordersEachInItsOwnWay) {
  EXPECT_TRUE(CheckHitPointRect(5, 5, 0, 0, 10, 10));
  EXPECT_FALSE(CheckHitPointRect(0, 5, 0, 0, 10, 10));
  EXPECT_TRUE(CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
  EXPECT_FALSE(CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
  // Height is ignored: on x and z the centres are 5 apart, exactly 2 + 3, and touching counts as a
  // hit.
  EXPECT_TRUE(CheckHitCircle(Vector3D(0, 99, 0), 2, Vector3D(3, 0, 4), 3));
  EXPECT_FALSE(CheckHitPointBox(Vector3D(0, 2, 0), Vector3D(), Vector3D(1, 1, 3)));

  const PointF square[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  EXPECT_FALSE(IsContainPoint(square, 2, 0));
  // Edges are not treated alike: the point on the lower edge is outside, this one on the right
  // edge is inside.
  EXPECT_TRUE(IsContainPoint(square, 4, 2));
  EXPECT_FALSE(IsContainPoint(square, 5, 2));
  EXPECT_TRUE(CheckHitPointTriangle({2, 2, 0}, square[2], square[1], square[0]));
  EXPECT_FALSE(CheckHitPointTriangle({1, 2, 0}, square[0], square[1], square[2]));
}

TEST(HitTests, FindWhereSegmentsCross) {
  int cross[2] = {};
  // The lines cross at x = -2.5, which is cut toward zero to -2.
  EXPECT_TRUE(CheckHitLine(0, 0, -5, 2, -9, 1, 9, 1, cross));
  EXPECT_EQ(std::pair(cross[0], cross[1]), std::pair(-2, 1));
  EXPECT_FALSE(CheckHitLine(0, 0, 4, 0, 2, 0, 6, 0));
  EXPECT_FALSE(CheckHitLine(0, 0, 4, 0, 2, 1, 2, 5));
  EXPECT_TRUE(CheckHitLinePlane(0, 0, 4, 0, 2, 0, 6, 0));
  EXPECT_FALSE(CheckHitLinePlane(0, 0, 1, 0, 2, 0, 6, 0));
  EXPECT_TRUE(CheckHitLineRect(PointF(-1, 1, 0), PointF(1, -1, 0), 0, 0, 4, 4));
  EXPECT_FALSE(CheckHitLineRect(PointF(-2, 1, 0), PointF(1, -2, 0), 0, 0, 4, 4));

  // The segment enters the circle at x = -2, a quarter of its way from -4 to 4, so z is a quarter
  // of 8. A start inside the circle, as tried below, is no hit.
  const Hit hit = CheckHitLineCircle({-4, 0, 0}, {4, 0, 8}, CircleF(0, 0, 0, 2));
  EXPECT_EQ(hit.CrossPoint, PointF(-2, 0, 2));
  EXPECT_EQ(hit.DeltaTime, 0.25f);
  EXPECT_FALSE(CheckHitLineCircle({0, 0, 0}, {4, 0, 0}, CircleF(0, 0, 0, 2)));
  EXPECT_EQ(GetCrossLine(0, 0, 1, 2, 0, 6, 1, 5), Vector3D(2, 0, 4));
  EXPECT_EQ(GetCrossPlane(Vector3D(), Vector3D(1, 0, 0), Vector3D(5, 7, 3)), Vector3D(5, 0, 0));
  EXPECT_EQ(GetLineSide(0, 1, 0, 0, 1, 0), 1);
}

TEST(Measures, GiveAnglesAndCircles) {
  EXPECT_EQ(VecToAngle(1, 0), 90);
  EXPECT_EQ(VecToAngle(-0.0f, -1), 180);
  EXPECT_EQ(VecToAngle(-1, 0), 270);
  EXPECT_EQ(VecToAngle(3, 0, 0, -2), 270);
  EXPECT_TRUE(std::isnan(VecToAngle(0, 0, 1, 0)));
  EXPECT_EQ(GetDifferenceAngle(350, 10), 20);
  EXPECT_EQ(GetArrivalAngle(10, 10, 10), 45);

  const auto flat = [](TriangleCircle c) { return Vector3D(c.x, c.y, c.radius); };
  ExpectNear(flat(GetInscribedCircle(0, 0, 4, 0, 0, 3)), {1, 1, 1});
  ExpectNear(flat(GetCircumscribedCircle(0, 0, 4, 0, 0, 3)), {2, 1.5f, 2.5f});
  // With sides 3, 4 and 5 the area is 6 and half the perimeter is 6. The circle lies beyond the
  // side of length 4 between the first two points, so its radius is 6 / (6 - 4) = 3.
  ExpectNear(flat(GetEscribedCircle(0, 0, 4, 0, 0, 3)), {3, -3, 3});
}

TEST(Measures, TakeRootsSortRowsAndWalkLines) {
  for (const auto& [square, root] : {std::pair{0, 0}, {3, 2}, {10, 3}, {16, 4}, {99, 10}}) {
    EXPECT_EQ(Sqrt(square), root);
  }
  EXPECT_FLOAT_EQ(Cbrt(-2), -1.2599211f);
  EXPECT_TRUE(std::isnan(Cbrt(NAN)));

  Rows rows{{0, 5}, {1, 9}, {2, 1}};
  EXPECT_EQ(QSort(rows, 1, false), (Rows{{1, 9}, {0, 5}, {2, 1}}));
  // The call reorders its argument too, and not in the order it returns: rows now starts with the
  // lowest key, while the result starts with the highest.
  EXPECT_EQ(rows[0][0], 2);
  EXPECT_EQ(GetLine(0, 0, 1, -2), (Vector<Point>{{0, 0, 0}, {1, -1, 0}, {1, -2, 0}}));
}

}  // namespace
}  // namespace fw
