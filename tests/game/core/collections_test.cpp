/*
 * Checks the helpers for arrays, lists, text and geometry, mostly as tables of input and expected
 * result. The encoding tests compare exact bytes in hexadecimal or feed such bytes to the readers,
 * which pins the stored format, including how an absent array differs from an empty one. Several
 * tests use one stream or one array for a row of calls, so there the order of the checks matters.
 */
#include <gtest/gtest.h>

#include "game/core/extensions.h"
#include "game/core/stream_util2.h"
#include "game/core/util_arrays.h"
#include "game/core/util_geometry.h"
#include "game/core/util_text.h"
#include "tests/support/byte_literals.h"

namespace game {
namespace {

using ::test::FromHex;
using ::test::ToHex;
using ::test::Written;
using Ints = Array<int>;

TEST(ArrayEncodings, EachFamilyMarksAnAbsentArrayInItsOwnWay) {
  using Writer = void (*)(OutputStream&, const std::optional<Ints>&);
  struct Case {
    Writer write;
    const char *absent, *present;
  };
  // 70000 is 0x11170, so the narrower forms keep just its low bytes, 11 70 or 70. The first three
  // mark absence with a count of all ones, as wide as the count itself; the fourth writes nothing
  // at all, and the last puts a flag byte in front.
  const Case cases[] = {
      {[](auto& out, auto& a) { StreamUtil2::WriteIntArray(out, a); }, "FF FF FF FF",
       "00 00 00 01 00 01 11 70"},
      {[](auto& out, auto& a) { StreamUtil2::WriteIntArrayAsShortArray(out, a, 2); }, "FF FF",
       "00 01 11 70"},
      {[](auto& out, auto& a) { StreamUtil2::WriteIntArrayAsByteArray(out, a, 1); }, "FF", "01 70"},
      {Lib::SerializeIntArray, "", "00 00 00 01 00 01 11 70"},
      {Lib::WriteIntArray, "01", "00 00 00 00 01 00 01 11 70"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHex(Written([&](auto& out) { c.write(out, std::nullopt); })), c.absent);
    EXPECT_EQ(ToHex(Written([&](auto& out) { c.write(out, Ints{70000}); })), c.present);
  }
}

TEST(ArrayEncodings, ReadersWidenSignsAndRefuseDamage) {
  // One stream serves four reads: a count of 2 with the signed bytes -1 and 127, then an FF that
  // means absent, then nothing. At the end of the data the list reader reports absence, while the
  // array reader throws.
  ByteArrayInputStream narrow(FromHex("02 FF 7F  FF"));
  EXPECT_EQ(StreamUtil2::ReadIntArrayFromByteArray(narrow, 1), (Ints{-1, 127}));
  EXPECT_EQ(StreamUtil2::ReadIntArrayFromByteArray(narrow, 1), std::nullopt);
  EXPECT_EQ(StreamUtil2::ReadIntList(narrow), std::nullopt);  // exhausted
  EXPECT_THROW(StreamUtil2::ReadIntArray(narrow), EndOfStreamException);

  ByteArrayInputStream negativeRow(FromHex("00000001 FFFFFFFF"));
  EXPECT_THROW(StreamUtil2::ReadDoubleIntArray(negativeRow), OverflowException);
  // The count promises far more than the four bytes behind it, and the error must be about the
  // missing data.
  ByteArrayInputStream hugeCount(FromHex("7FFFFFF0 00000001"));
  EXPECT_THROW(Lib::DeserializeIntArray(hugeCount), EndOfStreamException);

  ByteArrayOutputStream out;
  // Parentheses make an array of 127 elements, where braces would make one element. The refusal
  // has to come before the first byte, or a damaged record would stay in the stream.
  EXPECT_THROW(StreamUtil2::WriteIntArray(out, Ints(127), 1), ArgumentException);
  EXPECT_EQ(out.Size(), 0);
}

TEST(ArrayEncodings, ListsAndQueuesComeBackAsWritten) {
  // Has an absent row beside an empty one, which must not turn into each other on the way.
  const Vector<std::optional<Ints>> rows{Ints{1, 2}, std::nullopt, Ints{}};
  const std::queue<int> queue({4, 5});
  ByteArrayInputStream in(Written([&](auto& out) {
    StreamUtil2::WriteList(out, std::optional(rows));
    StreamUtil2::WriteQueue(out, std::optional(queue));
  }));
  // Reads in the order of writing, since nothing in the stream says which kind of data comes next.
  EXPECT_EQ(StreamUtil2::ReadIntArrayList(in), rows);
  EXPECT_EQ(StreamUtil2::ReadQueue<int>(in), queue);
  // A byte counts as true only when it is 1, so 02 gives false. The result has four elements
  // although the stored count is 3, and the last is false.
  EXPECT_EQ(Util::SbyteArrayToBoolean(FromHex("00000003 01 02 01"), 4),
            (Array<bool>{true, false, true, false}));
}

TEST(Arrays, ParseResizeAndShift) {
  // The separators nest: @ parts the outermost level, & the middle one and the comma the numbers,
  // with a space before a number allowed.
  EXPECT_EQ(Util::GetInt3Array("1, 2&3@4"), (Array<Array<Ints>>{{{1, 2}, {3}}, {{4}}}));
  EXPECT_TRUE(Util::GetIntArray("").IsEmpty());
  EXPECT_THROW(Util::GetIntArray(" "), FormatException);
  EXPECT_THROW(Util::GetByteArray("256"), OverflowException);

  Ints list{1, 2, 3};
  EXPECT_EQ(Util::ArrayExpand(list, 2), (Ints{1, 2}));
  // Still starts from 1, 2, 3, so ArrayExpand returns a new array and leaves its argument alone.
  EXPECT_EQ(Util::ArrayExpand(list, 4, 9), (Ints{1, 2, 3, 9}));
  EXPECT_EQ(Util::ArrayShift(list, true, 0), (Ints{0, 1, 2}));
  // ArrayShift changes its argument in place: the list is already 0, 1, 2 here, and dropping the
  // first and appending 7 gives 1, 2, 7.
  EXPECT_EQ(Util::ArrayShift(list, false, 7), (Ints{1, 2, 7}));

  Array<Ints> rows = Lib::CreateDoubleArray(2, 2, 0);
  Util::ArrayInit(rows, 5);
  EXPECT_EQ(rows, (Array<Ints>{{5, 5}, {5, 5}}));
}

TEST(Lists, MoveAnItemOnlyWithinTheList) {
  using namespace IListExtension;
  struct Case {
    void (*move)(Vector<int>&, int);
    int item;
    Vector<int> expected;
  };
  // The item 4 is not in the list. MoveForward then changes nothing, MoveBackward puts it in
  // front, and MoveLast inserts it at the old size less one, which is the end for an item taken
  // out first but one place before the end for a new one.
  const Case cases[] = {{MoveBackward<int>, 2, {1, 3, 2}},    {MoveBackward<int>, 3, {1, 2, 3}},
                        {MoveBackward<int>, 4, {4, 1, 2, 3}}, {MoveForward<int>, 1, {1, 2, 3}},
                        {MoveForward<int>, 4, {1, 2, 3}},     {MoveLast<int>, 1, {2, 3, 1}},
                        {MoveLast<int>, 4, {1, 2, 4, 3}}};
  for (const Case& c : cases) {
    Vector<int> list{1, 2, 3};
    c.move(list, c.item);
    EXPECT_EQ(list, c.expected) << &c - cases;
  }
}

TEST(Texts, FormatAndSplitFileNames) {
  // Doubled braces stand for one literal brace, so only {1} and {0} are replaced.
  EXPECT_EQ(StringExtension::FormatWith("{1}{{{0}", {"あ", "b"}), "b{あ");
  EXPECT_THROW(StringExtension::FormatWith("{1}", {"a"}), FormatException);
  EXPECT_EQ(StringExtension::SeparateUpperCase("HelloWorld"), "Hello World");
  // Counts display width: the two Latin letters and the half-width kana take 1 each, the two
  // full-width kana 2 each.
  EXPECT_EQ(Util::GetStringLength("abｱあい"), 7);
  EXPECT_EQ(Util::GetFileNameWithoutExtension("a\\b.d/c.x.png"), "c.x");
  EXPECT_TRUE(Util::GetDirectoryName("a/b").IsNull());

  Array<String> entries{"3\td", " ", "a", "1\tx", "1\tb"};
  // The number before the tab is the slot. Of two entries for slot 1 the later wins, slot 2 has
  // none and stays null, and the entry without a number lands in slot 0. The blank entry is set to
  // null in the input itself.
  EXPECT_EQ(Util::AdjustIndexedFileList(entries), (Array<String>{"a", "b", nullptr, "d"}));
  EXPECT_TRUE(entries[1].IsNull());
}

TEST(Geometry, FindsContacts) {
  // A level line through the circle meets only the arc on the right, or only that on the left.
  Vector3D contact;
  // The results fit a start angle and a sweep counted from the vertical: 45 and 90 cover 45 to
  // 135, around the right end at 90. The last call covers -45 to 45, which the level line does not
  // cross.
  ASSERT_TRUE(Util::CheckHitLineArc(-20, 0, 20, 0, 0, 0, 10, 45, 90, &contact));
  EXPECT_NEAR(contact.x_, 10, 0.001);
  ASSERT_TRUE(Util::CheckHitLineArc(20, 0, -20, 0, 0, 0, 10, -45, -90, &contact));
  EXPECT_NEAR(contact.x_, -10, 0.001);
  EXPECT_FALSE(Util::CheckHitLineArc(-20, 0, 20, 0, 0, 0, 10, -45, 90));

  const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Vec2 inside[] = {{2, 2}, {4, 2}, {3, 4}};
  const Vec2 outside[] = {{12, 2}, {14, 2}, {13, 4}};
  EXPECT_TRUE(Util::CheckContainPolygons(square, inside));
  EXPECT_FALSE(Util::CheckContainPolygons(square, outside));

  // Both are segments given by their ends. Sharing the end (4, 4) counts as a hit.
  EXPECT_TRUE(Util::CheckHitLinePlane(0, 0, 4, 4, 4, 4, 8, 0));
  EXPECT_FALSE(Util::CheckHitLinePlane(0, 0, 4, 4, 3, 0, 4, 2));
  EXPECT_TRUE(Util::CheckHitLinePoint(2, 2, 4, 4, 0, 0));
  // The point lies on the line through both ends but beyond (4, 4), so it must not count.
  EXPECT_FALSE(Util::CheckHitLinePoint(5, 5, 4, 4, 0, 0));
  EXPECT_NEAR(Util::VecToAngle(1, 0, 0, 0, 1, 0), 90, 0.001);
}

}  // namespace
}  // namespace game
