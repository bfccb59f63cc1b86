/*
 * Checks the basic types the rest builds on: a UTF-16 string that tells null from empty,
 * containers with checked indexes, guarded arithmetic and the record of swallowed errors. The
 * cases concentrate on the edges where plain C++ would be undefined or silent, such as a bad
 * index, a division by zero or a removal during a walk. The swallowed errors are shared state,
 * which has to be emptied before it is counted.
 */
#include "framework/base/types.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(String, CountsUtf16UnitsAndConvertsBack) {
  const String text = "aあ\U0001F3EC";
  EXPECT_EQ(text.View(), u"aあ\U0001F3EC");
  // The last character lies above U+FFFF and takes two units, so the length is 1 + 1 + 2. Cutting
  // between the two leaves half a pair, which becomes U+FFFD in UTF-8.
  EXPECT_EQ(text.Length(), 4);
  EXPECT_EQ(text.Utf8(), "aあ\U0001F3EC");
  EXPECT_EQ(text.Substring(2, 1).Utf8(), "\uFFFD");
  EXPECT_THROW(text.Substring(2, 3), IndexOutOfRangeException);
}

TEST(String, ReplacesMalformedUtf8) {
  // A cut-off sequence, an encoded surrogate, an overlong form and a byte that never occurs: each
  // gives a single U+FFFD, however many bytes it has.
  for (const char* bytes : {"\xE3\x81", "\xED\xA0\x80", "\xE0\x80\x80", "\xFF"}) {
    EXPECT_EQ(String(bytes).View(), u"\uFFFD");
  }
}

TEST(String, TellsNullFromEmpty) {
  EXPECT_NE(String(), String(""));
  EXPECT_TRUE(String() == nullptr);
  EXPECT_EQ(String() + String(), "");
}

TEST(String, JoinsSplitsAndReplaces) {
  EXPECT_EQ(1 + String("F ") + 0.1f + u'/' + int64_t{-5} + " " + 1e20, "1F 0.1/-5 1E+20");
  EXPECT_EQ(String(",a,").Split(u','), (Array<String>{"", "a", ""}));
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(String("aba").Replace("a", "aa"), "aabaa");
  EXPECT_EQ(String("\u3000Ａb\n").Trim().ToLower(), "ａb");
}

TEST(Containers, RefuseBadIndexesAndStayUnchanged) {
  Vector<int> list{5, 6, 5};
  EXPECT_THROW(list.ElementAt(3), IndexOutOfRangeException);
  EXPECT_THROW(list.InsertElementAt(1, 4), IndexOutOfRangeException);
  EXPECT_THROW(list.Remove(-1), IndexOutOfRangeException);
  EXPECT_THROW(Vector<int>().LastElement(), IndexOutOfRangeException);
  EXPECT_THROW(Array<bool>(2)[2], IndexOutOfRangeException);
  EXPECT_THROW(Array<int>(-1), IndexOutOfRangeException);
  EXPECT_THROW((FixedArray{1, 2}[2]), IndexOutOfRangeException);
  EXPECT_EQ(list, (Vector<int>{5, 6, 5}));
}

TEST(Vector, RemovesByIndexOrFirstEqualElement) {
  Vector<int> list{1, 0, 7, 1};
  // Takes an index, so it removes the 0 and leaves {1, 7, 1}; RemoveElement takes a value and
  // removes the first 1.
  list.Remove(1);
  EXPECT_EQ(list.LastIndexOf(1), 2);
  EXPECT_TRUE(list.RemoveElement(1));
  EXPECT_FALSE(list.RemoveElement(9));
  EXPECT_EQ(list.ToArray(), (Array<int>{7, 1}));
}

// Flags are kept apart from other elements, so their list is checked here too.
template <typename T>
class VectorCapacity : public testing::Test {};
using CapacityElements = testing::Types<int, bool, String>;
TYPED_TEST_SUITE(VectorCapacity, CapacityElements);

TYPED_TEST(VectorCapacity, GrowsToTwiceAtLeastFourAndKeepsItOnClearing) {
  Vector<TypeParam> list;
  EXPECT_EQ(list.Capacity(), 0);
  list.AddElement({});
  EXPECT_EQ(list.Capacity(), 4);
  list.SetSize(5);
  EXPECT_EQ(list.Capacity(), 8);
  // Twice 8 would be 16, which is too small, so the capacity becomes exactly the 20 asked for.
  list.EnsureCapacity(20);
  list.InsertElementAt({}, 0);
  EXPECT_EQ(list.Capacity(), 20);
  list.TrimToSize();
  EXPECT_EQ(list.Capacity(), 6);
  list.Clear();
  EXPECT_EQ(list.Capacity(), 6);
  EXPECT_THROW(Vector<TypeParam>(-1), IndexOutOfRangeException);
}

TEST(Vector, AWalkSurvivesReplacementButNotRemoval) {
  Vector<String> list{"a", "b"};
  for (const String& text : list) list.SetElementAt(text + "!", 1);
  const auto removeWhileWalking = [&] {
    for (const String& text : list) list.Remove(text);
  };
  // After the first removal one element is left and the walk has passed one, so comparing position
  // and size alone would end it quietly.
  EXPECT_THROW(removeWhileWalking(), InvalidOperationException);
}

TEST(Numbers, NeverSignalOrCastOutOfRange) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  EXPECT_THROW(Div(1, 0), DivideByZeroException);
  EXPECT_THROW(Mod(1, 0), DivideByZeroException);
  // The true quotient is one above the largest int, so it wraps back to the lowest.
  EXPECT_EQ(Div(kLowest, -1), kLowest);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  EXPECT_EQ(ToInt(-1e30), kLowest);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
}

TEST(Swallow, CountsWhatItCatches) {
  // Empties the record first, so errors left by earlier tests do not enter the count.
  TakeSwallowedErrors();
  EXPECT_TRUE(Guarded("fine", [] {}));
  EXPECT_FALSE(Guarded("drawing", [] { throw Exception("no picture"); }));
  EXPECT_EQ(SwallowedErrorCount(), 1);
  EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>{"drawing: no picture"});
}

}  // namespace
}  // namespace fw
