/*
 * Covers the number helpers: parsing and formatting, boxed values, fixed-point numbers with two
 * decimals, the random generator, easing curves and version comparison. Most tests are plain
 * tables of inputs and results, chosen at the points where rounding, overflow or sign handling
 * changes the outcome. The last test differs, as it needs a GPU, a window and a frame loop set up
 * in that order before a screenshot can be requested and then written by a step of the loop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/boxed_values.h"
#include "framework/base/extensions.h"
#include "framework/base/fixed_float.h"
#include "framework/base/graph.h"
#include "framework/base/jrandom.h"
#include "framework/base/zarnu_util.h"
#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "platform/gpu/gpu.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"
#include "tests/support/idle_frame_listener.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

TEST(Parsing, ReadsIntegers) {
  EXPECT_EQ(JInteger::ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(JInteger::ParseInt("12", 8), 12);
  // Hexadecimal text is taken as a bit pattern, so eight F digits are -1 and not an overflow. A
  // ninth digit no longer fits and throws, as checked below.
  EXPECT_EQ(JInteger::ParseInt("FFFFffff", 16), -1);
  EXPECT_EQ(JShort::ParseShort("8000", 16), -32768);
  EXPECT_EQ(JLong::ParseLong("-9223372036854775808"), JLong::MIN_VALUE);
  for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "１"}) {
    EXPECT_THROW(JInteger::ParseInt(text), FormatException) << text;
  }
  // Base 16 refuses the sign and the leading blank that decimal text may have.
  for (const char* text : {"0x10", "-1", " 1"}) {
    EXPECT_THROW(JInteger::ParseInt(text, 16), FormatException) << text;
  }
  EXPECT_THROW(JByte::ParseByte("128"), OverflowException);
  EXPECT_THROW(JInteger::ParseInt("100000000", 16), OverflowException);
  EXPECT_THROW(JInteger::ParseInt(nullptr), ArgumentNullException);
}

TEST(Parsing, ReadsReals) {
  EXPECT_EQ(JFloat::ParseFloat(" -1,234.5e1 "), -12345.0f);
  EXPECT_EQ(JFloat::ParseFloat("+.5"), 0.5f);
  EXPECT_EQ(JFloat::ParseFloat("1e-99"), 0.0f);
  // This is 1e-61, far below the smallest float, so it becomes zero but keeps its minus sign.
  // Since -0.0 equals 0.0, only signbit can show that.
  const std::string tinyWithoutExponent = "-0." + std::string(60, '0') + "1";
  EXPECT_EQ(JFloat::ParseFloat(tinyWithoutExponent), 0.0f);
  EXPECT_TRUE(std::signbit(JFloat::ParseFloat(tinyWithoutExponent)));
  EXPECT_EQ(JDouble::ParseDouble("1e-99999999999999999999"), 0.0);
  // The value is near 1e45, above the float limit of about 3.4e38, even though the exponent is
  // negative.
  EXPECT_THROW(JFloat::ParseFloat(std::string(50, '9') + "e-5"), OverflowException);
  EXPECT_THROW(JFloat::ParseFloat("0.001e99999999999999999999"), OverflowException);
  EXPECT_EQ(JDouble::ParseDouble("-Infinity"), JDouble::NEGATIVE_INFINITY);
  EXPECT_TRUE(JDouble::ValueOf("NaN").IsNaN());
  EXPECT_THROW(JFloat::ParseFloat("1e99"), OverflowException);
  EXPECT_THROW(JFloat::ParseFloat("1.2,3"), FormatException);
}

TEST(Formatting, WritesOtherBasesAndFixedColumns) {
  EXPECT_EQ(JInteger::ToString(JInteger::MIN_VALUE, 16), "-80000000");
  EXPECT_EQ(JInteger::ToString(255, 2), "255");
  EXPECT_EQ(JInteger::ToOctalString(-1), "37777777777");
  EXPECT_EQ(JInteger::ToBinaryString(-1), String(u'1', 32));
  // The digits are cut, not rounded, and the width of 3 applies to the part before the point.
  EXPECT_EQ(Extensions::ToString(3.999, 3, 2), "  3.99");
  EXPECT_EQ(Extensions::ToString(2.0625, 1, 2), "2.06");
  EXPECT_EQ(Extensions::ToString(2.5, 1, 0), "2");
}

TEST(Boxes, CompareByTypeAndKnowOtherScripts) {
  EXPECT_TRUE(JInteger(5).Equals(JInteger(5)));
  EXPECT_FALSE(JInteger(5).Equals(JLong(5)));
  EXPECT_TRUE(JCharacter::IsDigit(u'９'));
  EXPECT_FALSE(JCharacter::IsDigit(u':'));
  EXPECT_EQ(JCharacter::ToUpperCase(u'é'), u'É');
}

TEST(FixedFloat, ConvertsFloatsToTheirHundredth) {
  // 0.53f lies slightly below 0.53, so plain truncation gives 52, as Truncate shows. The
  // conversion lifts such values, but it is not rounding to nearest: 99.9 hundredths go up to 100
  // while 99.5 stay at 99.
  const std::pair<float, int> cases[] = {
      {0.53f, 53}, {0.999f, 100}, {-1.0f, -100}, {-1.23f, -123}, {0.995f, 99}};
  for (const auto& [value, hundredths] : cases) EXPECT_EQ(FixedFloat(value).Value(), hundredths);
  EXPECT_EQ(FixedFloat::Truncate(0.53f).Value(), 52);
}

TEST(FixedFloat, ArithmeticTruncatesAndTakesTheLeftType) {
  EXPECT_EQ((FixedFloat(1, 50) * FixedFloat(2, 50)).ToString(), "3.75");
  EXPECT_EQ((FixedFloat(2) / FixedFloat(3)).ToString(), "0.66");
  EXPECT_EQ((FixedFloat(1, 50) * 3 - 5).ToString(), "-0.50");
  // The result takes the type of the left operand, so 10.5 is cut to the int 10.
  EXPECT_EQ(7 * FixedFloat(1, 50), 10);
  EXPECT_EQ(7 / FixedFloat(2), 3);
  EXPECT_EQ(0.5f + FixedFloat(1, 25), 1.75f);
  EXPECT_EQ((FixedFloat() + int64_t{30'000'000}).Value(), 3'000'000'000);
  EXPECT_THROW(FixedFloat(1) / FixedFloat(), DivideByZeroException);
  EXPECT_EQ(FixedFloat(0, 53).CompareTo(0.53f), 1);
  EXPECT_EQ(FixedFloat(0, 53).CompareTo(1), -1);

  FixedFloat number(12, 34);
  number.SetInteger(5);
  // Decimals above 99 carry over: 5 plus 134 hundredths is 6.34, and the increment makes it 7.34.
  number.SetDecimal(number.Decimal() + 100);
  EXPECT_EQ((++number).ToString(), "7.34");
}

TEST(JRandom, RepeatsWithTheLowHalfOfItsSeedAndIsEven) {
  JRandom random(42);
  JRandom twin(42 + (int64_t{1} << 32));
  EXPECT_NE(JRandom(42).NextInt(), JRandom(43).NextInt());
  Array<int> counts(10);
  for (int i = 0; i < 10'000; ++i) {
    const int value = random.NextInt(-10);
    ASSERT_EQ(value, twin.NextInt(10));
    ++counts[value];
  }
  // The expected spread of a count is about 30, so 120 leaves four times that. The seed is fixed,
  // so the outcome does not vary between runs.
  for (const int count : counts) EXPECT_NEAR(count, 1000, 120);
  EXPECT_THROW(random.NextInt(0), DivideByZeroException);
}

TEST(Graph, Eases) {
  struct Case {
    int from, to, length, frame, edging, expected;
  };
  // With no edging the curve is linear. Edging of 100 adds 100 / pi = 31.8 at the middle, giving
  // 81, and -100 subtracts it, giving 18. Edging of 150 would overshoot near the ends, so those
  // results stop at 100 and 0. A length of zero gives the end value, a negative frame the start
  // value.
  const Case cases[] = {{0, 100, 10, 5, 0, 50},    {0, 100, 10, 5, 100, 81},
                        {100, 0, 10, 5, 100, 18},  {0, 100, 10, 5, -100, 18},
                        {0, 100, 10, 9, 150, 100}, {0, 100, 10, 1, -150, 0},
                        {0, 100, 3, 2, 0, 66},     {0, -100, 10, 5, 0, -50},
                        {7, 9, 0, 0, 0, 9},        {7, 9, 5, -1, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Graph::Easing(c.from, c.to, c.length, c.frame, c.edging), c.expected);
  }
  EXPECT_NEAR(Graph::Easing(0.0f, 100.0f, 10.0f, 5.0f, 100.0f), 81.831f, 0.001f);
}

TEST(Graph, SlowsDownAndFollowsCurves) {
  // The steps shrink like 10, 9, 8 and so on out of their sum 55: 10/55 gives 18, 19/55 gives 34.
  // Frames past the length stay at the end value.
  const Array<int> expected{0, 18, 34, 49, 61, 72, 81, 89, 94, 98, 100, 100};
  for (int frame = 0; frame < expected.Length(); ++frame) {
    EXPECT_EQ(Graph::Lerp(0, 100, 10, frame), expected[frame]);
  }
  EXPECT_EQ(Graph::Bezier(0, 0, 100, -3, 400, 0, 2048), (std::array{150, -1}));
  EXPECT_EQ(Graph::BezierF(0, 0, 100, -3, 400, 0, 2048), (std::array{150.0f, -1.5f}));
}

TEST(EngineVersion, ComparesTheCommonPositionsAsNumbers) {
  EXPECT_FALSE(ZarnuUtil::CheckZarnuVersion("2018.1.0", "5.6.5f1"));
  // As text "4" would sort after "10", so this passes only when the parts are compared as numbers.
  EXPECT_TRUE(ZarnuUtil::CheckZarnuVersion("5.6.4", "5.6.10f1"));
  EXPECT_TRUE(ZarnuUtil::CheckZarnuVersion("5.6.4", "5.6"));
}

TEST(EngineAdapters, AScreenshotIsSavedOnceTheNextFrameIsPainted) {
  constexpr int kWidth = 4;
  constexpr int kHeight = 3;
  const test::TempFolder folder;
  const platform::SteppedClock clock;
  platform::InstallGpu(platform::MakeNullGpu(kWidth, kHeight));
  // Declared before the window and the loop, so it runs after both are destroyed, and also when
  // ASSERT_TRUE leaves the test early.
  const ScopeExit restoreGpu([] { platform::InstallGpu(nullptr); });
  platform::HeadlessWindow window(kWidth, kHeight);
  test::IdleFrameListener listener;
  platform::FrameLoop loop(window, listener);
  loop.Start();

  const std::string shot = folder.Path() + "/shot.png";
  ZarnuUtil::CaptureScreenshot(shot);
  ZarnuUtil::CaptureScreenshot(folder.Path());  // A folder, which cannot be written over.
  EXPECT_FALSE(platform::FileExists(shot));
  loop.Step();
  const auto picture = platform::DecodePicture(platform::ReadFile(shot).value());
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(kWidth, kHeight));
  // The one error comes from the request aimed at the folder; it did not stop the other picture
  // from being written.
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
}

}  // namespace
}  // namespace fw
