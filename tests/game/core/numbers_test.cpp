/*
 * Pins down the exact results of the arithmetic helpers: range conversion, rounding, random draws,
 * easing curves and text formatting. Most cases are tables of inputs with worked results, chosen
 * where truncation, overflow, ties or empty ranges decide the answer. The functions are called
 * directly without a game, and the random tests rely on generator state that lasts between calls.
 * A change in the order of operations or in an argument's type can alter these values even when
 * the formula looks the same.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/app_utilities.h"
#include "game/core/easing.h"
#include "game/core/lib.h"
#include "game/core/lib_drawing.h"
#include "game/core/resource_manager_extension.h"
#include "game/core/util.h"

namespace game {
namespace {

// Division truncates toward zero, so 1 of 3 gives 33 and -1 of 3 gives -33. The source range may
// run downwards: 3 on the way from 10 to 0 is 70 percent. With the limit on, -2 in that range
// stops at 100 and 12 at 0. A source range without width, 4 to 4, gives 0.
TEST(RateConvert, MapsIntegersEitherWayAndClampsOnRequest) {
  struct Case {
    int x, fromMin, fromMax;
    bool limit;
    int expected;
  };
  const Case cases[] = {{5, 0, 10, false, 50}, {1, 0, 3, false, 33},    {-1, 0, 3, false, -33},
                        {3, 10, 0, false, 70}, {-3, 0, 10, false, -30}, {-3, 0, 10, true, 0},
                        {12, 10, 0, true, 0},  {-2, 10, 0, true, 100},  {9, 4, 4, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Util::RateConvert(c.x, c.fromMin, c.fromMax, 0, 100, c.limit), c.expected) << c.x;
  }
}

// With ints alone, 65536 * 65536 is 2^32, which wraps to 0 before the division. One int64_t
// argument makes the whole calculation 64 bits wide. With a float, -1 * 2 / 4 is -0.5, and the
// negative result then comes out one lower, at -1.5.
TEST(RateConvert, TheWidestArgumentPicksTheArithmetic) {
  EXPECT_EQ(Util::RateConvert(65536, 0, 65536, 0, 65536, false), 0);  // the product wraps
  EXPECT_EQ(Util::RateConvert(int64_t{65536}, 0, 65536, 0, 65536, false), 65536);
  EXPECT_EQ(Util::RateConvert(1, 0, 4, 0, 2.0f, false), 0.5f);
  EXPECT_EQ(Util::RateConvert(-1, 0, 4, 0, 2.0f, false), -1.5f);  // lowered by 1
}

TEST(Util, ScoresRoundsAndMeasuresCircles) {
  // Two slopes meet at 256, which scores 80. Halfway from there to 10000 is 5128, which scores 90,
  // halfway from 80 to 100. Negative input scores 0.
  for (const auto& [raw, score] :
       {std::pair{-1, 0}, {255, 79}, {256, 80}, {5128, 90}, {9999, 100}, {10000, 100}}) {
    EXPECT_EQ(Util::ConvertGameEva(raw), score) << raw;
  }
  // Halves round away from zero on both sides. The circular difference is signed and takes the
  // short way round: 350 to 10 is +20 through 360, and the reverse is -20. RateChB gives the
  // second number's share of both, 3 / (1 + 3) of 100.
  EXPECT_EQ(Util::Around(2.5f), 3);
  EXPECT_EQ(Util::Around(-2.5f), -3);
  EXPECT_EQ(Util::GetCircularDifference(350, 10, 360), 20);
  EXPECT_EQ(Util::GetCircularDifference(10, 350, 360), -20);
  EXPECT_EQ(Util::GetNumFigures(-100), 3);
  EXPECT_EQ(Util::GetNumFigures(INT64_MIN), 1);
  EXPECT_EQ(Util::RateChB(1, 3, 100), 75);
}

TEST(Chance, EachGeneratorRepeatsItsSeedWhateverTheOthersDraw) {
  const auto draws = [](bool disturb) {
    Util::Randomize(7);
    Vector<int> drawn;
    for (int i = 0; i < 8; ++i) {
      drawn.AddElement(Util::Random(1000));
      // One statement draws from both other generators. The added 1 keeps the bound passed to Lib
      // above 0.
      if (disturb) Lib::Random(AppUtilities::Random(1000) + 1);
    }
    return drawn;
  };
  EXPECT_EQ(draws(false), draws(true));
}

TEST(Chance, KeepsToItsRanges) {
  // A bound of 0 is treated differently: Util throws, whereas Lib and AppUtilities return 0.
  // RandomChoice takes weights and returns an index, or -1 when there are none.
  EXPECT_THROW(Util::Random(0), DivideByZeroException);
  EXPECT_EQ(Lib::Random(0), 0);
  EXPECT_EQ(AppUtilities::Random(0), 0);
  EXPECT_EQ(Util::RandomChoice({}), -1);

  std::set<int> dice;
  std::set<int> choices;
  // With 500 rolls, the chance of missing a face of the die is negligible. Both ends of Lib's
  // range are included, and entries of weight 0 are never chosen, which leaves indexes 1 and 3.
  for (int i = 0; i < 500; ++i) {
    dice.insert(Lib::Random(1, 6));
    choices.insert(Util::RandomChoice({0, 3, 0, 5}));
  }
  EXPECT_EQ(dice, (std::set{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(choices, (std::set{1, 3}));
}

TEST(Easing, EveryCurveRunsFromMinToMaxThroughItsMiddle) {
  using namespace Easing;
  struct Case {
    // The arguments are the time, the whole duration, the end value and then the start value, so
    // the larger number comes first in the calls below.
    int (*curve)(double, double, double, double);
    int atQuarter, atHalf;
  };
  // Results are cut to ints. InQuad at a quarter is 100 + 1000 / 16 = 162.5, kept as 162.
  const Case cases[] = {{Linear, 350, 600},     {InQuad, 162, 350},   {OutQuad, 537, 850},
                        {InOutQuad, 225, 600},  {InCubic, 115, 225},  {OutCubic, 678, 975},
                        {InOutCubic, 162, 600}, {InQuart, 103, 162},  {OutQuart, 783, 1037},
                        {InOutQuart, 131, 600}, {InQuint, 100, 131},  {OutQuint, 862, 1068},
                        {InOutQuint, 115, 600}, {OutSine, 482, 807},  {InOutSine, 246, 600},
                        {InExp, 105, 131},      {OutExp, 923, 1068},  {InOutExp, 115, 600},
                        {InCirc, 131, 233},     {OutCirc, 761, 966},  {InOutCirc, 166, 600},
                        {OutBounce, 572, 865},  {InBounce, 128, 335}, {InOutBounce, 217, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(c.curve(0, 8, 1100, 100), 100);
    EXPECT_EQ(c.curve(2, 8, 1100, 100), c.atQuarter);
    EXPECT_EQ(c.curve(4, 8, 1100, 100), c.atHalf);
    EXPECT_EQ(c.curve(8, 8, 1100, 100), 1100);
  }
  // OutBack overshoots on purpose: at half time with strength 2 it is at 1.125 of the way, 100 +
  // 1125 = 1225, beyond the end value of 1100.
  EXPECT_EQ(OutBack(4, 8, 1100, 100, 2), 1225);
  EXPECT_EQ(InCirc(9, 8, 1100, 100), 0);  // no value past the end
}

// The scale starts at 60, swings to 110, back to 95 and up to 106 before it settles at 100. The
// loop takes its length from scales, so heights needs an entry for every frame too.
TEST(Easing, IdleAnimationsFollowTheirScripts) {
  const int scales[] = {60,  60,  60,  77,  92,  102, 107, 110, 98, 95,
                        103, 106, 105, 104, 103, 102, 101, 100, 100};
  const int heights[] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 2, 2, 0, 0, 0, 2, 2};
  for (int frame = 0; frame < std::ssize(scales); ++frame) {
    EXPECT_EQ(ResourceManagerExtension::PopOut(frame).scaleX, scales[frame]) << frame;
    EXPECT_EQ(ResourceManagerExtension::SwingUpDown(frame).y, heights[frame]) << frame;
  }
  // Easing2 goes there and back: at 10 of 20 it has reached 100, and at 15 it is halfway home at
  // 50.
  EXPECT_EQ(Util::Easing2(0, 100, 20, 10, 0), 100);
  EXPECT_EQ(Util::Easing2(0, 100, 20, 15, 0), 50);
}

TEST(AppUtilities, FormatsAndDivides) {
  for (const auto& [value, text] : {std::pair{0, "0"},
                                    {999, "999"},
                                    {-100, "-100"},
                                    {-1000, "-1,000"},
                                    {1234567, "1,234,567"}}) {
    EXPECT_EQ(AppUtilities::CommaSeparate(value), text);
  }
  // 1999 milliseconds are cut to one second, not rounded to two.
  EXPECT_EQ(Lib::FormatDateString(1999), "1970-01-01 00:00:01");
  EXPECT_EQ(Lib::ConvertToPointNumberStr(5), "0.05");

  EXPECT_EQ(AppUtilities::Clamp(10, 5, 3), 5);
  // On a tie the first index wins.
  EXPECT_EQ(AppUtilities::GetMinIndex({3, 1, 1}), 1);
  EXPECT_EQ(AppUtilities::GetMaxAbsIndex({-5, 5}), 0);
  // Two gaps of 10 leave 80 for three cells, 26 each after truncation. Cell 1 runs from 36 to 62
  // with its centre at 49. Index 7 is held to the last cell, which ends at 72 + 26 = 98.
  EXPECT_EQ(AppUtilities::GetEvenlyDivisionArea(0, 100, 10, 1, 3).center, 49);
  EXPECT_EQ(AppUtilities::GetEvenlyDivisionArea(0, 100, 10, 7, 3).right, 98);
}

}  // namespace
}  // namespace game
