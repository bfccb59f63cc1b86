/*
 * Pins down the value helpers that screens rely on: amount texts, rounding, cell division, state
 * counters, saved fields, rectangles, random draws and scroll-list counts. Tables of inputs and
 * expected results drive the pure functions, while the save tests write an object to memory, read
 * the bytes back and compare what survived. No test shares an object with another, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/my_form_base.h"
#include "game/screens/runtime/random.h"
#include "game/screens/runtime/rect.h"
#include "game/screens/runtime/scroll_list.h"
#include "game/screens/runtime/state.h"

namespace game {
namespace {

enum class Door { Shut, Open };

// Runs the writer against a memory buffer and hands its bytes back as a fresh input stream, so
// Available() before the first read is the exact size of the record.
template <typename Write>
ByteArrayInputStream Written(Write write) {
  ByteArrayOutputStream out;
  write(out);
  return ByteArrayInputStream(out.ToByteArray());
}

TEST(FormTexts, WritesAmounts) {
  // YENU takes its number in units of 万, so 12345 gives 1億2345万. Lower groups are padded to four
  // digits unless the last argument is true, which drops zero groups and padding alike: 100000005
  // becomes 1兆5万.
  const std::pair<String, const char*> cases[] = {
      {FormTexts::Comma(-1234567), "-1,234,567"},
      {FormTexts::Comma(-123), "-123"},
      {FormTexts::Comma(0), "0"},
      {FormTexts::Comma(1234567), "1,234,567"},
      {FormTexts::Unit(-1234, false), "-1234"},
      {FormTexts::YEN(1234), "1,234G"},
      {FormTexts::YEN(1234, false), "1234G"},
      {FormTexts::YEN(1234, "人"), "1,234人"},
      {FormTexts::YEN(5, "人", false), "5人"},
      {FormTexts::YENU(0), "0万"},
      {FormTexts::YENU(5), "5万"},
      {FormTexts::YENU(12345), "1億2345万"},
      {FormTexts::YENU(10000), "1億0000万"},
      {FormTexts::YENU(10000, true), "1億"},
      {FormTexts::YENU(100000000), "1兆0000億0000万"},
      {FormTexts::YENU(100000000, true), "1兆"},
      {FormTexts::YENU(100000005, true), "1兆5万"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(FormGeometry, RoundsHalvesAwayFromZero) {
  // The negative half matters: adding 0.5 and taking the floor would turn -2.5 into -2, not -3.
  const std::pair<int, int> cases[] = {
      {MyFormBase::RoundFloat(2.5f), 3},        {MyFormBase::RoundFloat(-2.5f), -3},
      {MyFormBase::RoundFloat(-2.4f), -2},      {MyFormBase::RotaryMotion(90, 10), 10},
      {MyFormBase::RotaryMotion(270, 10), -10}, {MyFormBase::RotaryMotion(0, 10), 0},
  };
  for (const auto& [rounded, expected] : cases) EXPECT_EQ(rounded, expected);
}

// The pad's middle soft keys stand in the cells of this division.
TEST(PadCells, CutASpanIntoEqualCellsOnWholeUnits) {
  struct Case {
    int index;
    int cells;
    GamePad::Division expected;
  };
  // Four cells over 5 to 315 are 77.5 wide, so the inner edges 82.5 and 237.5 lose their fraction.
  // The centre is the middle of the cut edges: (160 + 237) / 2 = 198.5.
  const Case cases[] = {
      {1, 4, {82, 160, 121}},
      {2, 4, {160, 237, 198.5f}},
      {7, 4, {237, 315, 276}},  // past the last cell is the last cell
      {0, 1, {5, 315, 160}},
  };
  for (const auto& [index, cells, expected] : cases) {
    const GamePad::Division cell = GamePad::GetDivisionArea(5, 315, 0, index, cells);
    EXPECT_EQ(cell.start, expected.start) << index << " of " << cells;
    EXPECT_EQ(cell.end, expected.end) << index << " of " << cells;
    EXPECT_EQ(cell.centre, expected.centre) << index << " of " << cells;
  }
}

TEST(State, ReportsEachEntryOnceAndRestartsItsCount) {
  MyLib::State<Door> state;
  EXPECT_FALSE(state.IsInit());
  // The second round sets the value already held, which must still count as a new entry. Without a
  // restarted count, its first Wait(2) would be true at once.
  for (int round = 0; round < 2; ++round) {
    state.Set(Door::Open);
    EXPECT_TRUE(state.IsInit());
    EXPECT_FALSE(state.IsInit());
    EXPECT_FALSE(state.Wait(2));
    EXPECT_TRUE(state.Wait(2));
  }
}

TEST(State, IsSavedAndLoadedByOneListOfFields) {
  MyFormEditor::State<Door> saved(Door::Open);
  saved.IsInit(true);
  // 40000 is above 32767, so it comes back unchanged only if the record keeps more than a signed
  // 16-bit count.
  saved.counter_ = 40000;
  auto in = Written([&](OutputStream& out) { saved.SaveOrLoad(out); });
  EXPECT_EQ(in.Available(), 13);

  MyFormEditor::State<Door> loaded;
  loaded.SaveOrLoad(in);
  EXPECT_EQ(loaded.Get(), Door::Open);
  EXPECT_EQ(loaded.counter_, 40000);
  EXPECT_FALSE(loaded.IsInit(false));
}

TEST(State, TheMainScreensRecordKeepsTheFlagAndSixteenBitsOfTheCount) {
  MyLib::State<Door> saved(Door::Open);
  saved.counter_ = 40000;
  auto in = Written([&](OutputStream& out) { saved.Serialize(out); });
  EXPECT_EQ(in.Available(), 3);

  MyLib::State<Door> loaded;
  loaded.Deserialize(in);
  // The low sixteen bits of 40000 are read back as a signed number, giving -25536.
  EXPECT_EQ(loaded.counter_, 40000 - 65536);
  // The door is not in the record, so the loaded state keeps its default although Open was saved.
  EXPECT_EQ(loaded.Get(), Door::Shut);
  EXPECT_TRUE(loaded.IsInit());
}

TEST(SaveOrLoad, OnlyTheScreensFormKeepsTheTailOfALongerArray) {
  Array<int> saved = {1, 2};
  const auto write = [&](OutputStream& out) { MyFormEditor::SaveOrLoad::Set(out, saved); };
  auto first = Written(write);
  // Reading uses a stream up, so each loader gets its own copy of the same bytes.
  auto second = Written(write);

  Array<int> field = {7, 8, 9};
  MyFormEditor::SaveOrLoad::Set(first, field);
  EXPECT_EQ(field, (Array<int>{1, 2, 9}));
  // The field still holds three entries here, so equality with the saved pair shows that this
  // loader shortens the array.
  MyLib::SaveAndLoad::Set(second, field);
  EXPECT_EQ(field, saved);
}

TEST(ScreenRect, ContainsItsTopLeftEdgeButIsNotHitThere) {
  const MyFormEditor::Rect rect = {0, 0, 10, 10};
  EXPECT_TRUE(rect.Contains(0, 5));
  EXPECT_FALSE(rect.IsHit(0, 5));
  EXPECT_TRUE(rect.IsHit(9, 9));

  // A negative size extends left and up from the corner, covering x from 6 and y from 7 up to, but
  // not including, 10.
  const MyFormEditor::Rect reversed = {10, 10, -4, -3};
  EXPECT_TRUE(reversed.Contains(6, 7));
  EXPECT_FALSE(reversed.Contains(10, 10));
}

TEST(ScreenRandom, CoversItsRangeAndSurvivesAnEmptyOne) {
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(MyFormEditor::Random::Get(-1, 1));
  // Comparing whole sets checks both that each value turns up and that nothing falls outside the
  // range.
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_EQ(MyFormEditor::Random::Get(3, 2), 3);
}

// Seven elements in lines of three: the last line holds one.
TEST(ScrollListCounting, CountsSevenElementsInLinesOfThree) {
  ScrollList list({.dispXNum = 3, .dispYNum = 7}, nullptr);
  EXPECT_EQ(list.GetLinesNum(), 3);
  EXPECT_EQ(list.GetLineElementsNum(0), 3);
  EXPECT_EQ(list.GetLineElementsNum(2), 1);

  struct Cursor {
    int index;
    int lineElements;
    int columnElements;
  };
  // Index 5 is the last place of the second line, and its column holds only 2 and 5. Index 6 is
  // alone on its line, but its column holds 0, 3 and 6.
  for (const Cursor& cursor : {Cursor{0, 3, 3}, Cursor{5, 3, 2}, Cursor{6, 1, 3}}) {
    SCOPED_TRACE(cursor.index);
    list.SetCursorIndex(cursor.index);
    EXPECT_EQ(list.GetCursorIndex(), cursor.index);
    EXPECT_EQ(list.GetCurrentLineElementsNum(), cursor.lineElements);
    EXPECT_EQ(list.GetCurrentColumnElementsNum(), cursor.columnElements);
  }

  // This changes the length of a line, not the total, so all seven now fit in one.
  list.SetElementsNum(7);
  EXPECT_EQ(list.GetLinesNum(), 1);
  EXPECT_EQ(list.GetLineElementsNum(0), 7);
}

TEST(ScrollListCounting, AnEmptyListHasNoColumnsToCount) {
  ScrollList list({.dispXNum = 1, .dispYNum = 4}, nullptr);
  // The display sizes passed in do not count as content: the maximum stays 0 until SetNum is
  // called.
  EXPECT_EQ(list.GetMaxNum(), 0);
  EXPECT_THROW(list.GetColumnsNum(), std::exception);
  list.SetNum(8);
  EXPECT_EQ(list.GetMaxNum(), 8);
  EXPECT_EQ(list.GetColumnsNum(), 0);
}

}  // namespace
}  // namespace game
