/*
 * These tests check how a record of named columns is built, converted and packed, and how an app
 * list is read, all in memory with no server or client. A record starts from a comma-separated
 * list, where a bare name asks for a value and name=value sets one. PelmoBase's static functions
 * type each column and convert its value, and the record's packed bytes carry the result. Byte
 * results are compared as hexadecimal text, which keeps a mismatch readable.
 */
#include <gtest/gtest.h>

#include "framework/codec/stream_util.h"
#include "framework/online/game_data_record.h"
#include "framework/online/pelmo_base.h"
#include "tests/support/byte_literals.h"

namespace fw {
namespace {

using test::FromHex;
using test::ToHex;

constexpr const char* kTable = "t_gamedata";

// Shows an absent value as "null", so that it differs from a present but empty one.
String Text(const std::optional<Bytes>& bytes) { return bytes ? Utf8Text(*bytes) : "null"; }

TEST(GameDataRecord, AListMakesGetAndSetEntries) {
  // Four items make three entries, since the second b replaces the first. An empty value, as in
  // "c=", still counts as set.
  GameDataRecord record(7, 1, "a, b=1, b=2, c=", true);
  EXPECT_EQ(record.Entries().size(), 3u);
  EXPECT_FALSE(record.Contains("a"));  // asked for, not yet come
  EXPECT_EQ(record.GetString("b"), "2");
  EXPECT_EQ(Text(record.GetData("c")), "");
  record.Add("b");
  record.Add("b");
  EXPECT_EQ(record.GetNames(), (std::vector<String>{"a", "b", "c"}));
  record.Acquire("b", Utf8Bytes("9"));
  EXPECT_EQ(record.GetInteger("b"), 9);  // the value that came back wins
  // A missing name gives the type's smallest value, so a stored 0 stays distinguishable.
  EXPECT_EQ(record.GetInteger("missing"), INT32_MIN);
  EXPECT_EQ(record.GetValue("missing"), INT64_MIN);
}

TEST(GameDataRecord, CopiesKeepOneKindOfEntry) {
  GameDataRecord record(7, 1, "s0=x, t_user.name=y, s1, t_user.name", false);
  // Of the two set entries only s0 is copied; the one with a table prefix is left out. The get
  // copy below keeps both s1 and t_user.name.
  const GameDataRecord values = record.Copy(true);
  ASSERT_EQ(values.Entries().size(), 1u);
  EXPECT_EQ(values.Entries()[0].name_, "s0");
  EXPECT_EQ(record.Copy(false).Entries().size(), 2u);
  EXPECT_FALSE(values.IsInsert());
}

TEST(GameDataRecord, ColumnsAreTypedByTheirNames) {
  const std::pair<const char*, int> cases[] = {
      {"s0", PelmoBase::COLUMN_STRING},        {"str_name", PelmoBase::COLUMN_STRING},
      {"country", PelmoBase::COLUMN_STRING},   {"d1", PelmoBase::COLUMN_BINARY},
      {"dat_x", PelmoBase::COLUMN_BINARY},     {"v0", PelmoBase::COLUMN_INTEGER},
      {"is_alive", PelmoBase::COLUMN_INTEGER}, {"sx", PelmoBase::COLUMN_INTEGER},
  };
  for (const auto& [column, type] : cases) {
    EXPECT_EQ(PelmoBase::GetColumnType(kTable, column), type) << column;
  }
  EXPECT_EQ(PelmoBase::GetColumnType("t_user", "name"), PelmoBase::COLUMN_STRING);
  EXPECT_EQ(PelmoBase::GetColumnType("t_other", "s0"), PelmoBase::COLUMN_UNDETERMINED);
  EXPECT_THROW(PelmoBase::GetColumnType(kTable, " "), ArgumentException);
}

TEST(GameDataRecord, ValuesTravelInTheirDatabaseForm) {
  // Text is trimmed, its quote doubled and the whole put in quotes; the timestamp call and
  // integers pass unchanged, spaces included.
  EXPECT_EQ(Text(PelmoBase::ToDBValue(kTable, "s0", Utf8Bytes(" it's "))), "'it''s'");
  EXPECT_EQ(Text(PelmoBase::ToDBValue(kTable, "s0", Utf8Bytes(" CURRENT_TIMESTAMP() "))),
            " CURRENT_TIMESTAMP() ");
  EXPECT_EQ(Text(PelmoBase::ToDBValue(kTable, "v0", Utf8Bytes(" 5"))), " 5");
  // "abc" does not shrink, so it goes plain behind flag 0.
  EXPECT_EQ(ToHex(*PelmoBase::ToDBValue(kTable, "d0", Utf8Bytes("abc"))), "00 61 62 63");
  const Bytes repeated = Utf8Bytes("aaaaaaaaaaaaaaaa");
  const Bytes packed = *PelmoBase::ToDBValue(kTable, "d0", repeated);
  EXPECT_EQ(packed[0], 1);
  EXPECT_LT(packed.Length(), repeated.Length());
  EXPECT_EQ(*PelmoBase::FromDBValue(kTable, "d0", packed), repeated);
  // Flag 7 is not the packed mark 1, so the rest comes back as it is.
  EXPECT_EQ(ToHex(*PelmoBase::FromDBValue(kTable, "d0", FromHex("07 41"))), "41");
}

// ids, number, then each entry with its value in the database form; a get entry has none.
TEST(GameDataRecord, PacksIntoTheRequestForm) {
  GameDataRecord record(7, 3, true);
  record.Add("s0", String("it's"));
  record.Add("v0", int64_t{5});
  record.Add("d1");
  const Bytes packed = test::Written([&](OutputStream& out) { record.Pack(out); });
  // After the number comes the entry count, 3. Lengths take four bytes, high byte first: it's
  // becomes 'it''s', 7 bytes, while the get entry d1 has length -1.
  EXPECT_EQ(ToHex(packed), ToHex(FromHex("FFFFFFFF 00000007 00000003 00000003"
                                         "00000002 7330 00000007 2769742727732 7"
                                         "00000002 7630 00000001 35"
                                         "00000002 6431 FFFFFFFF")));
}

TEST(GameDataRecord, ItsKeptFormLeavesOutTheInsertFlag) {
  GameDataRecord record(7, 3, "a, b=1", true);
  record.Acquire("a", Utf8Bytes("x"));
  const Bytes kept = test::Written([&](OutputStream& out) { record.Serialize(out); });
  // Starts from other ids, so the 7 below can come only from the kept bytes.
  GameDataRecord back(0, 0, false);
  ByteArrayInputStream in(kept);
  back.Deserialize(in);
  EXPECT_EQ(back.GetFriendId(), 7);
  EXPECT_EQ(back.GetString("a"), "x");
  EXPECT_EQ(back.GetString("b"), "1");
  EXPECT_FALSE(back.IsInsert());
}

Bytes AppListData(int date, const char* text) {
  return test::Written([&](OutputStream& out) {
    StreamUtil::WriteInt(out, date);
    StreamUtil::WriteString(out, text);
  });
}

TEST(AppList, ReadsItsColumnsAndDates) {
  int date = 0;
  const std::vector<GameAppli> list =
      PelmoBase::LoadAppList(AppListData(9, "0,2,12\n7,Foo,-5"), date);
  EXPECT_EQ(date, 9);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Pid, 7);
  EXPECT_EQ(list[0].Name, "Foo");
  EXPECT_EQ(list[0].AndDate, 0);
  EXPECT_EQ(list[0].IOSDate, -1);
  EXPECT_EQ(list[0].Language, "");
}

TEST(AppList, RefusesWhatItCannotRead) {
  // In turn: a row shorter than its header, an unknown column number, an id that is no number, and
  // a final line break that leaves an empty row.
  const char* const broken[] = {"0,2,12\n7,Foo", "0,50\n7,x", "0,2\nseven,x", "0,2\n7,x\n"};
  for (const char* text : broken) {
    int date = 0;
    EXPECT_ANY_THROW(PelmoBase::LoadAppList(AppListData(9, text), date)) << text;
    // The date in the data is 9, but a refused list leaves -1, so its date cannot pass for that of
    // a list that was read.
    EXPECT_EQ(date, -1) << text;
  }
}

}  // namespace
}  // namespace fw
