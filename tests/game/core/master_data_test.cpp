/*
 * Checks the path from tab-separated text to the game's tables: StringArrayStream reads the fields
 * of one line, Data::LoadTable builds a table from such lines, and Data::Load fills the tables
 * from an archive. The tables are reached through static functions of Data, so a loaded table
 * stays in force until another load replaces it. The plain tests feed small texts of their own,
 * while those on MasterDataTest use the records of the rules fixture or the shipped archive. The
 * last tests change records in place and compare their serialized bytes and derived figures.
 */
#include <gtest/gtest.h>

#include "framework/base/hooks.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/record_store.h"
#include "game/core/storage_setup.h"
#include "game/core/string_array_stream.h"
#include "tests/support/byte_literals.h"
#include "tests/support/media_files.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using ::test::Tabbed;
using MasterDataTest = ::test::RulesTest;

// Turns a thrown Exception into its message, so that a test can compare the text. If nothing is
// thrown the result is "no error", which makes a failed expectation readable; an exception of
// another type passes through.
template <typename Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const Exception& error) {
    return error.what();
  }
  return "no error";
}

// The calls must follow the order of the fields, since each one consumes what it reads. A bool is
// true for 0 and false for 1, and 256 is true as well because its low byte is 0. In the same way
// 200 narrows to the signed byte -56. A list starts with its count: -5 gives no list, 0 an empty
// one, and "2 1 9 0" two lists, {9} and {}. The carriage return after 7 does not spoil the number.
TEST(StringArrayStream, ReadsFieldsAndLists) {
  StringArrayStream line(Tabbed("5  0 1 256 200 -5 0 2 1 9 0 7\r "));
  EXPECT_EQ(line.GetInt(), 5);
  EXPECT_EQ(line.GetString(), "");
  EXPECT_TRUE(line.GetBool());
  EXPECT_FALSE(line.GetBool());
  EXPECT_TRUE(line.GetBool());
  EXPECT_EQ(line.GetByte(), -56);
  EXPECT_EQ(line.GetIntArray(), std::nullopt);
  EXPECT_EQ(line.GetIntArray(), Array<int>());
  EXPECT_EQ(line.GetIntDoubleArray(), (ScriptLines{{9}, {}}));
  EXPECT_EQ(line.GetShort(), 7);
  EXPECT_EQ(line.GetString(), "");
  EXPECT_THROW(line.GetString(), IndexOutOfRangeException);
}

// The length is the highest id plus one, here 4 + 1 = 5, and ids without a line stay as gaps. The
// later line for id 4 wins, its surplus field is ignored and the blank line is skipped. Iterating
// visits the two records present, while indexing tells a gap (null reference) from an id past the
// end (out of range).
TEST(MasterData, PutsRecordsAtTheirIds) {
  Data::LoadTable(Data::JOB, Tabbed("4 Cook\n\n1 Baker\n4 Chef surplus\n"));
  const Table<JobData> jobs = Data::jobData();
  EXPECT_EQ(jobs.Length(), 5);
  EXPECT_EQ(jobs[4].jobName_, "Chef");
  EXPECT_EQ(std::ranges::distance(jobs), 2);
  EXPECT_EQ(jobs.Find(0), nullptr);
  EXPECT_THROW(jobs[0], NullReferenceException);
  EXPECT_THROW(jobs[5], IndexOutOfRangeException);

  // The handle taken before this load sees the new table, so it refers to the live one and not to
  // a snapshot. An empty text leaves a length of 1.
  Data::LoadTable(Data::JOB, "");
  EXPECT_EQ(jobs.Length(), 1);
}

TEST(MasterData, ABadLineNamesItsFileAndLineAndKeepsTheOldTable) {
  const String good = "3 0 1 3 15 1 0 1 2 4 10 3";
  Data::LoadTable(Data::EVENT, Tabbed(good));
  for (const char* bad :
       {"4 0 -1 -1 12abc", "4 0 -1 -1", "4 0 -1 -1 ", "4 0 1 -1 -1 0", "-4 0 -1 -1 0",
        "2000000000 0 -1 -1 0", "4 0 -1 -1 2147483648", "4 0 2000000000 0", "\r"}) {
    const std::string error =
        ErrorOf([&] { Data::LoadTable(Data::EVENT, Tabbed(good + "\n\n" + bad)); });
    EXPECT_TRUE(error.starts_with("Event.txt, line 3: ")) << bad << ": " << error;
  }
  // Read after the failed loads, record 3 must still be the one from the good text: 0 is true for
  // onceLimit_, "1 3 15 1 0" is one list of three, "1 2 4 10" one list of two, and 3 is the flag.
  const EventData& event = Data::eventData()[3];
  EXPECT_TRUE(event.onceLimit_);
  EXPECT_EQ(event.termsScript_, (ScriptLines{{15, 1, 0}}));
  EXPECT_EQ(event.execsScript_, (ScriptLines{{4, 10}}));
  EXPECT_EQ(event.flag_, 3);
}

TEST(MasterData, AMissingFileIsNamed) {
  JarInflater archive(
      ::test::ArchiveFile({{"SpecialCustomer.txt", Utf8Bytes(Tabbed("0 Mayor chara 3"))}}));
  int loaded = 0;
  EXPECT_EQ(ErrorOf([&] { Data::Load(archive, loaded); }), "Thumbnail.txt is missing.");
  // The counter is passed by reference, so it keeps its value when Load throws: one table was read
  // before the missing one.
  EXPECT_EQ(loaded, 1);
}

TEST_F(MasterDataTest, TheShippedTablesLoadAndStartAGame) {
  JarInflater archive(RecordStore::ReadRecord(AppData::RS_RESOURCE, RSRES::XLS));
  int loaded = 0;
  Data::Load(archive, loaded);
  EXPECT_EQ(loaded, Data::num);
  // These come after many lists, so they go wrong when any column before them has slipped.
  EXPECT_EQ(Data::chipModelData()[ChipModelData::ID_BUILDING_ELEVATOR].type_,
            ChipModelData::TYPE_ELEVATOR);
  EXPECT_TRUE(
      Data::chipModelData()[ChipModelData::ID_BUILDING_ROUTE].Check(ChipModelData::FLAG_CONTINUE));
  EXPECT_TRUE(Data::customerData()[Data::vipData()[0].vip_charaId_].Check(CustomerData::FLAG_VIP));

  App().NewGame(0, "Shipped");
  // The arguments ask for a manual save that is written at once, so that LoadGame on the next line
  // finds it.
  App().SaveGame(false, true);
  App().LoadGame(0);
  EXPECT_EQ(App().Save().GetString(SAVES::NAME), "Shipped");
}

TEST_F(MasterDataTest, BothLanguagesShipTheirOwnTextsInTablesOfOneSize) {
  const auto systemLanguage = Hooks::Get().IsJapanese;
  // The hook is global, so it has to be put back even when a load throws; otherwise later tests
  // would run in the wrong language.
  const ScopeExit restore([&] { Hooks::Get().IsJapanese = systemLanguage; });
  const auto loadSizes = [](bool japanese) {
    Hooks::Get().IsJapanese = [japanese] { return japanese; };
    JarInflater archive(RecordStore::ReadRecord(AppData::RS_RESOURCE, RSRES::XLS));
    int loaded = 0;
    Data::Load(archive, loaded);
    std::vector<size_t> sizes;
    for (int table = 0; table < Data::num; ++table) {
      sizes.push_back(Data::GetData(table).Records().size());
    }
    return sizes;
  };
  const std::vector<size_t> japaneseSizes = loadSizes(true);
  // Taken before the second load, which replaces the table that the name came from.
  const String japaneseName = Data::areaData()[0].name_;
  EXPECT_EQ(loadSizes(false), japaneseSizes);  // so a save survives a change of language
  EXPECT_NE(Data::areaData()[0].name_, japaneseName);
}

TEST_F(MasterDataTest, ProgressIsSavedInItsLayout) {
  // Captures the bytes that Serialize writes. Ints are big-endian, so a flag2_ of 5 appears as
  // 00000005, and moving or resizing a field shows up as a mismatch.
  const auto saved = [](BaseData& record) {
    return ::test::Written([&](OutputStream& out) { record.Serialize(out); });
  };
  ChipModelData& model = Data::chipModelData()[::test::kBakery];
  model.Find(true);
  model.flag2_ = 5;
  model.additionBuildTotal = 2;
  EXPECT_EQ(saved(model), ::test::FromHex("01 01 00000005 00000002"));

  Data::eventData()[1].AddExeCount();
  EXPECT_EQ(saved(Data::eventData()[1]), ::test::FromHex("00 00 00000001 01"));
  Data::questionnaireData()[0].flagCheck_ = 4;
  EXPECT_EQ(saved(Data::questionnaireData()[0]),
            ::test::FromHex("00 00 FFFFFFFF FFFFFFFF 00000004"));

  // The three texts near the end are each preceded by their length in UTF-8 bytes: 6 stands for
  // two characters of three bytes.
  CustomerData& customer = Data::customerData()[::test::kRegular];
  customer.isQLv_Up = true;
  customer.total_paid_money = 0x77;
  EXPECT_EQ(
      saved(customer),
      ::test::FromHex("00 00  00 00000001 00000000 00000000 00000000  00000001 00000003"
                      "00000000 00000000 00000000 00000000 00000000  01 00000000 00000077"
                      "00000003 00000006 E4B880E8A68B 00000006 E5B8B8E980A3 00000006 E6BA80E8B6B3"
                      "00000000"));

  // Business 50 and half the popularity of a fever evaluate to 30, an interval of 240.
  Store().depart_topic = 0;
  Data::areaData()[1].SetAppearRate();
  // Among the expected bytes, 000000F0 is the interval 240, 00000032 is 50, 0000001E is 30, and
  // 3F800000 is the float 1.0.
  EXPECT_EQ(
      saved(Data::areaData()[1]),
      ::test::FromHex("00 00  00000004 00000000 00000000 00000000 00000000"
                      "00000000 00000000 00000000 00000000  00000104 000000F0"
                      "00000000 00000000 00000000 00000000"
                      "00000003 FFFFFFFF FFFFFFFF FFFFFFFF  00000003 FFFFFFFF FFFFFFFF FFFFFFFF"
                      "00000000 00000000 00000000  00000000 00000032 00000032 0000001E 3F800000"));
}

TEST_F(MasterDataTest, ModelsKnowTheirFloorsAndAllowances) {
  // Floor indexes run through the basement without a gap: "1" is 8, so a floor n above ground is n
  // + 7 ("20" gives 27) and "B1" is 7. An empty text means no floor and gives -1. GetFloorText
  // goes the other way and adds the F.
  for (const auto& [text, floor] : {std::pair{"", -1}, {"B1", 7}, {"1", 8}, {"20", 27}}) {
    EXPECT_EQ(ChipModelData::GetLikeFloor(text), floor);
  }
  EXPECT_EQ(AppData::GetFloorText(7), "B1F");
  EXPECT_EQ(AppData::GetFloorText(8), "1F");

  ChipModelData& bakery = Data::chipModelData()[::test::kBakery];
  EXPECT_EQ(bakery.GetLvUpBonus(1), 2);
  EXPECT_EQ(bakery.GetNumNextLvUp(9), 50);
  bakery.additionBuildTotal = 1;
  BuildShop(bakery.id_, 7, 8);
  EXPECT_EQ(AppData::GetTotalBuildable(bakery.id_), 2);
  EXPECT_EQ(AppData::GetTotalBuildable(ChipModelData::ID_BUILDING_ENTRANCE), 0);
  EXPECT_EQ(bakery.GetBuyableNum(), 2);
  // Nothing but the found mark changes here, yet the number that can be bought goes from 2 to 5,
  // so GetBuyableNum depends on whether the model has been found.
  Store().chipModel_find[bakery.id_] = false;
  EXPECT_EQ(bakery.GetBuyableNum(), 5);
}

}  // namespace
}  // namespace game
