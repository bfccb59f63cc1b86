/*
 * Checks the grid arithmetic under the entities: directions, footprints and borders, conversions
 * between cells and views, weighted random picks, rectangles, and the byte form of vectors. The
 * expected cells are written out in walk order, so a change of order fails as much as a missing
 * cell. Integer conversions are tested with negative input, where cutting towards zero and
 * rounding down differ.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/codec/streams.h"
#include "framework/entities/math/cell_util.h"
#include "framework/entities/math/coordinate.h"
#include "framework/entities/math/direction.h"
#include "framework/entities/math/random.h"
#include "framework/entities/math/rect_util.h"
#include "framework/entities/math/vector3.h"

namespace ecs::math {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Copies any walkable range of cells into plain pairs, keeping the order of the walk.
template <typename Range>
Cells Listed(const Range& cells) {
  Cells listed;
  for (const Cell& cell : cells) listed.emplace_back(cell.x, cell.y);
  return listed;
}

TEST(DirectionTest, LooksAlongTheLongerSpanAndInvertsByTwo) {
  // With no span at all the answer is UP. With equal spans the y axis decides, so (2, 2) looks
  // DOWN, while 3 against -2 looks along x.
  EXPECT_EQ(Direction::Look(4, 4, 4, 4), Direction::UP);
  EXPECT_EQ(Direction::Look(0, 0, 2, 2), Direction::DOWN);
  EXPECT_EQ(Direction::Look(0, 0, 3, -2), Direction::RIGHT);
  EXPECT_EQ(Direction::Look(0, 0, -3, 2), Direction::LEFT);
  EXPECT_EQ(Direction::Invert(Direction::RIGHT), Direction::UP);
  EXPECT_EQ(Direction::Invert(Direction::DOWN), Direction::LEFT);
}

TEST(CellUtilTest, TurnedFootprintsBordersAndRanges) {
  // LEFT swaps the sides, so a footprint of 2 by 3 covers three columns and two rows; UP keeps 2
  // by 1 as given.
  EXPECT_EQ(Listed(CellUtil::GetRange(0, 0, 2, 3, Direction::LEFT)),
            (Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(Listed(CellUtil::GetRange(5, 5, 2, 1, Direction::UP)), (Cells{{5, 5}, {6, 5}}));

  // A 3 by 3 border is nine cells without the middle one. The last argument leaves out the
  // corners, which brings eight down to four.
  EXPECT_EQ(Listed(CellUtil::GetRect(0, 0, 3, 3, false)).size(), 8u);
  EXPECT_EQ(Listed(CellUtil::GetRect(0, 0, 3, 3, true)), (Cells{{1, 0}, {0, 1}, {2, 1}, {1, 2}}));
  EXPECT_EQ(Listed(CellUtil::GetRect(7, 2, 1, 1, false)), (Cells{{7, 2}}));
  // The only cell of a 1 by 1 border counts as a corner, so nothing is left.
  EXPECT_TRUE(Listed(CellUtil::GetRect(7, 2, 1, 1, true)).empty());
  const BorderCells border = CellUtil::GetRect(0, 0, 2, 2, false);
  EXPECT_EQ(Listed(border), Listed(border));  // a second walk starts again

  Cells range;
  for (const CellOffset& entry : CellUtil::GetRange(0, 0, 3)) {
    range.emplace_back(entry.cell.x, entry.cell.y);
    // The centre is (0, 0), so offset and cell must agree.
    EXPECT_EQ(entry.offset.x, entry.cell.x);
  }
  // These are the 13 cells with |x| + |y| below 3: the centre, then the sides of larger and
  // smaller x, then the centre column.
  EXPECT_EQ(range, (Cells{{0, 0},
                          {1, 0},
                          {2, 0},
                          {1, -1},
                          {1, 1},
                          {-1, 0},
                          {-2, 0},
                          {-1, -1},
                          {-1, 1},
                          {0, -1},
                          {0, -2},
                          {0, 1},
                          {0, 2}}));
  EXPECT_EQ(CellUtil::GetRange(3, 3, 1).size(), 1u);
  // Here a distance of 2 + 1 = 3 is still inside a radius of 3, while GetRange with 3 stops at
  // distance 2.
  EXPECT_TRUE(CellUtil::IsInRadius(0, 0, 2, 1, 3));
  EXPECT_FALSE(CellUtil::IsInRadius(0, 0, 2, 2, 3));
}

TEST(CoordinateTest, ConvertsTruncatingAndRefusesAStepOfZero) {
  // -3 / 2 is cut to -1; rounding down would give -2. In the next check -1 + 4 gives 3.
  EXPECT_EQ(Coordinate::TopViewToIsometricY(-3, 0), -1);
  EXPECT_EQ(Coordinate::IsometricToTopViewX(-3, 4), 3);
  // -30.5 / 24 is about -1.27 and becomes -1, and 49.9 / 24 is about 2.08 and becomes 2.
  const Vector2D<int>& cell = Coordinate::TopViewToCellLocation(-30.5f, 49.9f, 24, 24);
  EXPECT_EQ(cell.x, -1);
  EXPECT_EQ(cell.y, 2);
  // The cell (2, 1) with steps 24 and 12 lies at (48, 12), so x is 48 - 12 = 36 and y is (48 + 12)
  // / 2 = 30.
  const Vector2D<int>& iso = Coordinate::CellLocationToIsometric(2, 1, 24, 12);
  EXPECT_EQ(iso.x, 36);
  EXPECT_EQ(iso.y, 30);
  EXPECT_THROW(Coordinate::TopViewToCellLocation(1, 1, 0, 24), fw::DivideByZeroException);
  EXPECT_THROW(Coordinate::IsometricToCellLocation(1, 1, 24, 0), fw::DivideByZeroException);
}

TEST(RandomTest, WeightedLotsAndPicks) {
  // A fixed seed makes the fifty draws below repeatable.
  Random::SetSeed(11);
  const std::vector<int> heavy = {300, 5};
  // Entries of weight 0 are passed over, so the draw falls on index 2.
  const std::vector<int> last = {0, 0, 7};
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_EQ(Random::Lot(heavy), 0);
    EXPECT_EQ(Random::Lot(last), 2);
    const int between = Random::Rand(-2, 2);
    EXPECT_GE(between, -2);
    EXPECT_LE(between, 2);
  }
  // With no weights there is no index to return, so the result is -1.
  EXPECT_EQ(Random::Lot({}), -1);
  EXPECT_FALSE(Random::Hits(0));
  EXPECT_TRUE(Random::Hits(100));
  EXPECT_THROW(Random::Rand(0), fw::DivideByZeroException);

  const std::vector<int> empty;
  // A missing list and an empty one fail with different exceptions.
  EXPECT_THROW(Random::Pick<int>(nullptr), fw::NullReferenceException);
  EXPECT_THROW(Random::Pick(&empty), fw::InvalidOperationException);

  Random::SetSeed(5);
  const int first = Random::Rand();
  Random::SetSeed(5);
  EXPECT_EQ(Random::Rand(), first);
}

TEST(RectUtilTest, ClampsAgainstItselfAndMeasuresRanges) {
  // Clamped against itself, a rectangle keeps its place and loses one unit of width and height.
  const fw::Rect self = RectUtil::ClampMax(fw::Rect(2, 3, 10, 6), fw::Rect(2, 3, 10, 6));
  EXPECT_EQ(self, fw::Rect(2, 3, 9, 5));
  // The rectangle is moved inside the limits, not cut: x goes from -5 to 0 and the width stays 4.
  EXPECT_EQ(RectUtil::ClampMax(-5, 0, 4, 4, 0, 0, 10, 10), fw::Rect(0, 0, 4, 4));
  // One cell of margin on both sides turns 1 into 3 and moves the corner from 5 to 4.
  EXPECT_EQ(RectUtil::GetRangeRect(5, 5, 1, 1, 1), fw::Rect(4, 4, 3, 3));
  EXPECT_EQ(RectUtil::GetRangeRect(5, 5, 2, 2, 2), fw::Rect(5, 5, 3, 3));
}

TEST(MathValuesTest, ByteFormsAndVectorMeasures) {
  fw::ByteArrayOutputStream output;
  Vector2D<int>(-7, 300).Serialize(output);
  Vector2D<float>(1.5f, 2).Serialize(output);  // writes nothing
  Vector3(1, -2, 0.5f).Serialize(output);
  const fw::Bytes bytes = output.ToByteArray();
  // Two ints take 8 bytes and three floats 12, with nothing from the float vector between them.
  ASSERT_EQ(bytes.size(), 8u + 12u);

  fw::ByteArrayInputStream input(bytes);
  Vector2D<int> cell;
  cell.Deserialize(input);
  Vector3 point;
  point.Deserialize(input);
  EXPECT_EQ(cell.x, -7);
  EXPECT_EQ(cell.y, 300);
  EXPECT_EQ(point, Vector3(1, -2, 0.5f));

  // A zero vector has no length to divide by, so it is returned as zero.
  EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
  EXPECT_FLOAT_EQ((Vector3(30, 0, 40) - Vector3::zero).magnitude(), 50);
  EXPECT_EQ(Location(3, 4), Location(3, 4));
  EXPECT_EQ(Location(3, 4).GetHashCode(), 3 + 397 * 4);
}

}  // namespace
}  // namespace ecs::math
