/*
 * Checks that games and the system save survive storage, and what happens when their records are
 * damaged, missing or replaced by folders. Tests change the state behind App(), Store() and Data,
 * save it to the record store, and then either compare the stored bytes or load again and look at
 * the result. SavesTest handles the games in their slots; SystemSaveTest adds the system save,
 * which holds the settings and a summary of each slot, and simulates a new start by dropping it
 * from memory. Saves are made immediately, because the records are read straight afterwards.
 * Damage is done either to the files themselves, which the checksum notices, or through the store,
 * which keeps the checksum valid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/codec/property.h"
#include "framework/io/record_store.h"
#include "game/building/tenant.h"
#include "game/store/tenant_data.h"
#include "tests/support/byte_literals.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using namespace ::test;

// A fresh system save in English, as the games stored until now have it.
constexpr const char* kFreshSystemSave =
    "00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 01 "
    "00 00 00 22 00 00 00 73 00 00 00 00 00 00 00 00 "
    "00 00 00 05 00 00 00 05 00 00 00 00 FF FF FF FF "
    "FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 01 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 02 "
    "00 00 00 0D 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 FF FF FF FF FF FF FF FF 00 00 00 03 "
    "00 00 00 0E 00 00 00 18 E8 A8 98 E9 8C B2 E3 81 "
    "8C E3 81 82 E3 82 8A E3 81 BE E3 81 9B E3 82 93 "
    "00 00 00 18 E8 A8 98 E9 8C B2 E3 81 8C E3 81 82 "
    "E3 82 8A E3 81 BE E3 81 9B E3 82 93 00 00 00 00 "
    "00 00 00 00 00 00 00 01 30 00 00 00 01 30 00 00 "
    "00 00 00 00 00 00 00 00 00 01 30 00 00 00 01 30 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 04 00 00 00 07 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00";

// The settings that the test changes from their defaults, each an int at its byte offset in the
// record above: the music and sound levels, the orientation, the screen, the zoom and the quality.
struct ChangedInt {
  size_t offset;
  // Hex pairs in the spacing of the record text, without a space at the end, so that a replacement
  // covers exactly the digits of one int.
  const char* bytes;
};
// The count of ints, 0x22 = 34, stands at byte 16 and the ints begin at byte 20. Offset 32 is
// therefore int 3, and offset 144 is int 31.
constexpr ChangedInt kChangedSettings[] = {
    {32, "00 00 00 02"},  {36, "00 00 00 00"},  {84, "FF FF FF FF"},
    {144, "00 00 00 00"}, {148, "00 00 00 01"}, {152, "00 00 00 01"},
};
constexpr size_t kHexPerByte = 3;  // two digits and a space

// The fresh save with every setting of the settings screen changed from its default.
std::string ChangedSystemSave() {
  std::string hex = kFreshSystemSave;
  for (const ChangedInt& change : kChangedSettings) {
    const std::string bytes = change.bytes;
    // Byte 32 starts at character 32 * 3 = 96. Old and new text have the same length, so later
    // offsets stay valid.
    hex.replace(change.offset * kHexPerByte, bytes.size(), bytes);
  }
  return hex;
}

class SavesTest : public RulesTest {
 protected:
  // Reads the stored bytes directly, without going through App(), so tests see what was written
  // and not what is in memory.
  static Bytes Record(int record) { return RecordStore::ReadRecord(AppData::RS_SYSTEM, record); }

  // Saves by hand into the current slot and returns that slot's record. The save has to be
  // immediate, or the read could return the previous record.
  static Bytes SaveNow() {
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    return Record(RSSYS::SAVE1 + AppData::currentSaveSlot_);
  }

  // Moves values in many tables away from their defaults, so that a block which is not saved, or
  // not restored, shows up in a comparison.
  static void PlayAWhile() {
    BuildShop(kWideShop, 6, 8).tenantData->tenant_lv = 3;
    for (const TenantDataPtr& shop : Store().tenantData_v) shop->SetParamData();
    App().AddMoney(555);
    App().On(0x40);
    App().delayEvents_.AddElement({.delayId_ = 7, .line_ = 1, .wait_ = 30, .argi_ = {9}});
    Store().flg_eventAct2 = 3;
    Store().ranking_step = 2;
    Data::areaData()[1].area_lv = 4;
    Data::eventData()[7].AddExeCount();
    Data::tutorialData()[0].tutorialState_ = TutorialData::COMPLETE;
    Data::questionnaireData()[0].completeDate = 30203;
    Data::vipData()[0].reAppear_time = 2;
    Data::chipModelData()[kBakery].additionBuildTotal = 1;
    Data::customerData()[kRegular].quality_lv = 3;
    // Clears a flag that the customer has at the start of a game. A later new game must bring it
    // back, which the test of damaged blocks checks.
    Data::customerData()[kVipOfArea1].flag_ &= ~CustomerData::FLAG_VIP;
  }

  // A new game's save, whatever chance has been drawn before.
  static Bytes FreshGame() {
    // Both random sources are seeded, because a draw from either during NewGame would otherwise
    // make two fresh saves differ. The game goes into slot 1, which leaves the record of slot 0
    // alone.
    Util::Randomize(1);
    AppData::Randomize(1);
    App().NewGame(1, "Fresh");
    return SaveNow();
  }
};

TEST_F(SavesTest, ALoadedGameSavesTheSameBytes) {
  PlayAWhile();
  // This save exists to be loaded on the next line. The reference bytes are taken after that load,
  // so the recomputed figures are already in them.
  SaveNow();
  App().LoadGame(0);  // which recomputes a few figures
  const Bytes saved = SaveNow();

  // Starting another game replaces the state in memory, so the values expected below can come from
  // nowhere but the record of slot 0.
  App().NewGame(1, "Other");
  App().LoadGame(0);
  // A new game has 2000, and PlayAWhile added 555.
  EXPECT_EQ(App().GetMoney(), 2555);
  EXPECT_EQ(App().delayEvents_[0].argi_, Array<int>{9});
  EXPECT_EQ(Data::areaData()[1].area_lv, 4);
  EXPECT_EQ(Data::questionnaireData()[0].completeDate, 30203);
  EXPECT_EQ(Store().GetTenantMaxLv(kWideShop), 4);
  EXPECT_TRUE(App().Save().GetBin(SAVEB::DEPART).IsEmpty());
  EXPECT_EQ(ToHex(SaveNow()), ToHex(saved));
}

TEST_F(SavesTest, EachSlotHasItsRecordAndItsSummary) {
  App().NewGame(1, "Second", 7);
  EXPECT_EQ(Store().clerk_id[4], 7);
  App().Save().SetInt(SAVEI::YEAR, 3);
  // Together with year 3 this is listed as 31102: 3 * 10000 for the year, 11 * 100 for the eleven
  // spans of 2400, and 2 for the two spans of 600.
  App().Save().SetLong(SAVEL::ELAPSED_TIME, 11 * 2400 + 2 * 600);
  App().SubMoney(2050);
  App().SaveGame(/*automatic=*/true, /*immediate=*/true);

  // An automatic save has a record of its own beside the manual one, so SAVE2 stays empty and its
  // date stays at -1.
  EXPECT_FALSE(Record(RSSYS::AUTO2).IsEmpty());
  EXPECT_TRUE(Record(RSSYS::SAVE2).IsEmpty());
  // Without this the summary could be read from memory; LoadSystem now has to take it from the
  // store.
  App().sysSave_ = nullptr;
  ASSERT_TRUE(App().LoadSystem());
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::CURRENT_SAVE), 1);
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::AUTO2_DATE), 31102);
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::SAVE2_DATE), -1);
  EXPECT_EQ(App().GetSysString(SYSSAVES::AUTO2_MONEY), "-50");
  EXPECT_EQ(App().GetSysString(SYSSAVES::AUTO2_NAME), "Second");
}

// Record 0 of the system save store, as a file.
std::filesystem::path SystemSaveFile(const std::string& dataFolder) {
  // The store derives the file name from the store and record number, so the test asks for it
  // instead of spelling it out, and searches the subfolders for it. If no entry has that name, the
  // result is an empty path.
  const std::string name = RecordStore::GetFileName(AppData::RS_SYSTEM, RSSYS::SYSSAVE).Utf8();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
    if (entry.path().filename() == name) return entry.path();
  }
  return {};
}

class SystemSaveTest : public SavesTest {
 protected:
  // A game in the second slot's automatic save, and a system save that lists it.
  void SaveASecondGame() {
    App().NewGame(1, "Second");
    App().Save().SetInt(SAVEI::YEAR, 3);
    App().Save().SetLong(SAVEL::ELAPSED_TIME, 11 * 2400 + 2 * 600);
    App().SubMoney(2050);
    App().SaveGame(/*automatic=*/true, /*immediate=*/true);
  }

  // As the next start finds it.
  static bool StartAgain() {
    // Dropping the object leaves LoadSystem with nothing but the stored records. Its result is
    // false when there is neither a system save nor a game to rebuild one from.
    App().sysSave_ = nullptr;
    return App().LoadSystem();
  }

  static void ExpectTheSecondGameListed() {
    EXPECT_EQ(App().GetSysInt(SYSSAVEI::AUTO2_DATE), 31102);
    EXPECT_EQ(App().GetSysString(SYSSAVES::AUTO2_MONEY), "-50");
    EXPECT_EQ(App().GetSysString(SYSSAVES::AUTO2_NAME), "Second");
    EXPECT_EQ(App().GetSysInt(SYSSAVEI::SAVE2_DATE), -1);
    EXPECT_TRUE(App().SaveDataExists());
  }

  // Searches afresh at each call, so it finds the record only while something with its name
  // exists. Tests that remove it keep the path beforehand.
  std::filesystem::path SystemSave() const { return SystemSaveFile(userData_.Path()); }
};

TEST_F(SystemSaveTest, AnEmptyOrMissingSystemSaveIsRebuiltFromTheGames) {
  SaveASecondGame();
  // The path is looked up when a loss is run, not when the table is built, so the file has to
  // exist at that moment.
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"empty", [&] { std::ofstream(SystemSave(), std::ios::trunc); }},
      {"missing", [&] { std::filesystem::remove(SystemSave()); }},
  };
  for (const auto& [name, lose] : losses) {
    SCOPED_TRACE(name);
    lose();
    ASSERT_TRUE(StartAgain());
    ExpectTheSecondGameListed();
    EXPECT_FALSE(App().TakeSystemRecordNotice().IsEmpty());
    // Writes the rebuilt record back, which gives the next loss a file to remove.
    App().SaveSystem();
  }
  // With the games gone as well, there is nothing to rebuild the list from.
  RecordStore::OpenRecordStore(AppData::RS_SYSTEM).RemoveAllRecord();
  EXPECT_FALSE(StartAgain());
}

// The copy is kept by a start that read the system save whole.
TEST_F(SystemSaveTest, ADamagedSystemSaveFallsBackToItsLastGoodCopyOnce) {
  App().SetHighScore(777);
  App().SaveSystem();
  // This start reads the system save whole and so keeps the copy, with the high score of 777 in
  // it. Without it there would be no copy to fall back to.
  ASSERT_TRUE(StartAgain());
  SaveASecondGame();  // newer than the copy's slot list

  // One byte added at the end is enough to make the checksum fail.
  std::ofstream(SystemSave(), std::ios::app) << "x";
  ASSERT_TRUE(StartAgain());
  EXPECT_EQ(App().GetHighScore(), 777);
  // The second game was saved after the copy was made, so its entry has to come from the game's
  // own record: the settings come from the copy, the slot list from the games.
  ExpectTheSecondGameListed();
  EXPECT_EQ(App().TakeSystemRecordNotice(),
            "設定データが読み込めず、<br>前回の控えから元に戻しました。");
  // Taking the notice clears it, so the player is told once.
  EXPECT_TRUE(App().TakeSystemRecordNotice().IsEmpty());
  EXPECT_EQ(TakeSwallowedErrors().size(), 1U);

  std::filesystem::path copy = SystemSave();
  copy += ".last";
  // Now both the copy and the record are damaged. The high score has no other source and falls to
  // 0, while the slot list is still rebuilt. Two errors are swallowed, one for each unreadable
  // file.
  std::ofstream(copy, std::ios::app) << "x";
  std::ofstream(SystemSave(), std::ios::app) << "x";
  ASSERT_TRUE(StartAgain());
  EXPECT_EQ(App().GetHighScore(), 0);
  ExpectTheSecondGameListed();
  EXPECT_FALSE(App().TakeSystemRecordNotice().IsEmpty());
  EXPECT_EQ(TakeSwallowedErrors().size(), 2U);
}

// No write could replace a folder in the system save's place, and every save would fail.
TEST_F(SystemSaveTest, ASystemSaveThatIsAFolderIsSetAsideAndTheListRebuiltFromTheGames) {
  SaveASecondGame();
  // Kept in a variable, since the lookup would find nothing between the removal and the creation
  // of the folder.
  const std::filesystem::path folder = SystemSave();
  std::filesystem::path copy = folder;
  copy += ".last";
  // With the copy gone, the list can come only from the games.
  std::filesystem::remove(copy);
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  // A file inside shows later that the folder was moved aside with its contents and not deleted.
  std::ofstream(folder / "kept") << "x";

  ASSERT_TRUE(StartAgain());
  ExpectTheSecondGameListed();
  EXPECT_FALSE(App().TakeSystemRecordNotice().IsEmpty());
  EXPECT_EQ(TakeSwallowedErrors().size(), 1U);
  // The place is free again, so this save can write a regular file there, and the start after it
  // has nothing to report.
  App().SaveSystem();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder));
  std::filesystem::path setAside = folder;
  setAside += ".damaged";
  EXPECT_TRUE(std::filesystem::exists(setAside / "kept"));
  ASSERT_TRUE(StartAgain());
  EXPECT_TRUE(App().TakeSystemRecordNotice().IsEmpty());
}

TEST_F(SystemSaveTest, AFolderInThePlaceOfTheCopyIsSetAsideAsTheCopyIsKept) {
  // Puts the record in place first, because the copy's path is built from the path that the lookup
  // finds.
  App().SaveSystem();
  std::filesystem::path copy = SystemSave();
  copy += ".last";
  std::filesystem::remove(copy);
  std::filesystem::create_directory(copy);
  ASSERT_TRUE(StartAgain());
  EXPECT_TRUE(std::filesystem::is_regular_file(copy));
  // The copy is an extra, so an obstacle in its place is moved away without an error being
  // recorded; the system save itself was read normally.
  EXPECT_TRUE(TakeSwallowedErrors().empty());
}

// A file in the place of the records' folder holds no games: the boot lays out a new store.
TEST_F(SystemSaveTest, ARecordFolderThatIsAFileIsSetAsideAndTheSavesBeginAnew) {
  App().SaveSystem();
  // The folder is found through a file in it, so a save has to come first and the path has to be
  // kept before everything is removed.
  const std::filesystem::path records = SystemSave().parent_path();
  std::filesystem::remove_all(records);
  std::ofstream(records) << "x";

  // No game is left to list, so the start reports no system save, but the notice is still given.
  EXPECT_FALSE(StartAgain());
  EXPECT_FALSE(App().TakeSystemRecordNotice().IsEmpty());
  EXPECT_EQ(TakeSwallowedErrors().size(), 1U);
  App().SaveSystem();
  EXPECT_TRUE(std::filesystem::is_directory(records));
  std::filesystem::path setAside = records;
  setAside += ".damaged";
  EXPECT_TRUE(std::filesystem::is_regular_file(setAside));
  ASSERT_TRUE(StartAgain());
}

TEST_F(SavesTest, ADamagedBlockFailsTheLoadAndTheNextGameStartsClean) {
  const Bytes fresh = FreshGame();
  App().NewGame(0, "Damaged");
  PlayAWhile();
  Property intact;
  // The reference is a complete save of a played game in slot 0, from which the loop takes one
  // block at a time.
  intact.Load(SaveNow());

  for (int block = 0; block < SAVEB::END; ++block) {
    Property damaged = intact;
    Bytes& bytes = Deref(damaged.bins[block]);
    // An empty block has nothing to cut off, so it is left out.
    if (bytes.IsEmpty()) continue;
    SCOPED_TRACE(block);
    bytes.Resize(bytes.Length() / 2);
    // Written through the store, the record gets a valid checksum. The load therefore passes that
    // check and fails at the shortened block itself.
    RecordStore::WriteRecord(AppData::RS_SYSTEM, RSSYS::SAVE1, damaged.ToByteArray());

    EXPECT_THROW(App().LoadGame(0), Exception);
    // A failed load must not touch the stored record, and whatever it had already put into memory
    // must not leak into the next new game. The byte comparison with the fresh save shows such
    // leftovers.
    EXPECT_EQ(Record(RSSYS::SAVE1), damaged.ToByteArray());
    EXPECT_TRUE(FreshGame() == fresh);
    EXPECT_TRUE(Data::customerData()[kVipOfArea1].Check(CustomerData::FLAG_VIP));
  }
}

TEST_F(SavesTest, AnEmptySlotOrABadChecksumFailsTheLoad) {
  SaveNow();
  // Nothing has been saved in slot 1. The second half of the test damages the file of slot 0 from
  // outside, which is reported as an IllegalFileException.
  EXPECT_THROW(App().LoadGame(1), Exception);

  const std::string name = RecordStore::GetFileName(AppData::RS_SYSTEM, RSSYS::SAVE1).Utf8();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(userData_.Path())) {
    if (entry.path().filename() == name) std::ofstream(entry.path(), std::ios::app) << "x";
  }
  EXPECT_THROW(App().LoadGame(0), IllegalFileException);
}

TEST_F(SavesTest, ATablesBlockListsItsRecordsAndSkipsUnknownOnes) {
  Data::LoadTable(Data::TUTORIAL, Tabbed("0 a -1 0 0 0 0\n5 b -1 0 0 0 0"));
  Data::tutorialData()[5].tutorialState_ = 2;
  // The block is a 16-bit count, then for each record a 16-bit id, a 32-bit length and that many
  // bytes. Here ids 0 and 5 have 6 bytes each, ending in the tutorial state. Gaps in the table are
  // not listed.
  EXPECT_EQ(App().PackSave(SAVEB::TUTORIAL),
            FromHex("0002  0000 00000006 0000 00000000  0005 00000006 0000 00000002"));
  EXPECT_TRUE(App().PackSave(SAVEB::PELMO_SERVICE).IsEmpty());

  MySecureProperty save;
  // Of the three entries, id 0x28 = 40 lies past the end of the table and id 2 is a gap. Their
  // lengths, 1 and 0, let the reader step over them and still reach record 0. Record 5 is not
  // listed and keeps its state of 2.
  save.SetBin(SAVEB::TUTORIAL,
              FromHex("0003  0028 00000001 AA  0002 00000000  0000 00000006 0000 00000001"));
  AppData::DeserializeData({{Data::TUTORIAL, SAVEB::TUTORIAL}}, save, false);
  EXPECT_EQ(Data::tutorialData()[0].tutorialState_, 1);
  EXPECT_EQ(Data::tutorialData()[5].tutorialState_, 2);
}

TEST_F(SavesTest, DiscoveriesCarryOverOnlyWhenTheTableStillFits) {
  // Clears the model's own flag, so that the discovery can come only from the system save.
  Data::chipModelData()[kWideShop].flag_ = 0;
  // As long as the model table, so it is accepted. The two entries for special floors do not match
  // that table's single record; they are dropped and replaced by one zero.
  Bytes models(Data::chipModelData().Length());
  models[kWideShop] = 1;
  App().SetSysBin(SYSSAVEB::DISCOVER_TENANT, models);
  App().SetSysBin(SYSSAVEB::DISCOVER_SPFLOOR, {1, 1});
  App().NewGame(0, "Again");
  EXPECT_TRUE(Store().chipModel_find[kWideShop]);
  EXPECT_FALSE(Store().spFloor_numFind[0]);
  EXPECT_EQ(App().GetSysBin(SYSSAVEB::DISCOVER_SPFLOOR), Bytes{0});
}

TEST_F(SavesTest, AnOlderSystemSaveKeepsTheDefaultsOfNewerSlots) {
  Property older;
  // Thirty ints instead of 34. FIRST_BOOT lies within them and takes the stored 2, while SCREEN,
  // at index 31, keeps its default of 1. The loaded save still has all 34.
  older.ints = Array<int>(30, 2);
  RecordStore::WriteRecord(AppData::RS_SYSTEM, RSSYS::SYSSAVE, older.ToByteArray());
  ASSERT_TRUE(App().LoadSystem());
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::FIRST_BOOT), 2);
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::SCREEN), 1);
  EXPECT_EQ(App().SysSave().ints.Length(), 34);

  RecordStore::OpenRecordStore(AppData::RS_SYSTEM).RemoveAllRecord();
  EXPECT_FALSE(App().LoadSystem());
}

// Stored system saves are read back as they were written, and a fresh one is the layout that they
// have: no trees, 34 ints, 13 longs, 14 texts, 7 byte arrays.
TEST_F(SystemSaveTest, TheStoredLayoutRoundTripsByteForByte) {
  constexpr int kLowVolume = 2;
  constexpr int kAutoOrientation = -1;
  // The first comparison pins the defaults, the second what the setters and SaveSystem write, and
  // the third what a start reads from the same bytes. A slot that moved would fail here even if
  // writing and reading agreed with each other.
  App().InitSystemSaveData();
  EXPECT_EQ(ToHex(App().SysSave().ToByteArray()), kFreshSystemSave);

  App().SetSysInt(SYSSAVEI::BGM_LEVEL, kLowVolume);
  App().SetSysInt(SYSSAVEI::SE_LEVEL, 0);
  App().SetSysInt(SYSSAVEI::SCREEN_ORIENTATION, kAutoOrientation);
  App().SetSysInt(SYSSAVEI::SCREEN, 0);
  App().SetSysInt(SYSSAVEI::ZOOM_OUT, 1);
  App().SetSysInt(SYSSAVEI::QUALITY, AppData::PRIORITY_PERFORMANCE);
  App().SaveSystem();
  EXPECT_EQ(ToHex(Record(RSSYS::SYSSAVE)), ChangedSystemSave());

  RecordStore::WriteRecord(AppData::RS_SYSTEM, RSSYS::SYSSAVE, FromHex(ChangedSystemSave()));
  ASSERT_TRUE(StartAgain());
  EXPECT_EQ(ToHex(App().SysSave().ToByteArray()), ChangedSystemSave());
}

// The log keeps at most 8192 UTF-16 units. "old" and the emoji take 3 + 2 units, so with 8191 more
// there are 8196, and cutting off 4 would leave half of the emoji. That half goes too, which
// leaves 8191. Adding "ab" makes 8193, so one character is dropped from the front.
TEST_F(SavesTest, TheErrorLogKeepsItsEndInWholeCharacters) {
  App().AddErrorLog("old😀");
  App().AddErrorLog(String(u'あ', 8191));
  ASSERT_TRUE(App().LoadSystem());
  EXPECT_EQ(App().GetSysString(SYSSAVES::ERROR), String(u'あ', 8191));
  App().AddErrorLog("ab");
  EXPECT_EQ(App().GetSysString(SYSSAVES::ERROR), String(u'あ', 8190) + "ab");
}

TEST_F(SavesTest, OnlyMoneyCanGoBelowZero) {
  // 2000 - 2050 is stored as it is. A price of 0 can still be paid with a negative balance, but a
  // price of 1 cannot. Hearts stop at 0 and the D points at 9999.
  EXPECT_EQ(App().SubMoney(2050), -50);
  EXPECT_TRUE(App().CheckMoney(0));
  EXPECT_FALSE(App().CheckMoney(1));
  App().SubHeart(21);
  EXPECT_EQ(App().GetHeart(), 0);
  App().AddDPoint(9800);
  EXPECT_EQ(App().GetDPoint(), 9999);

  // A negative use gives stamina back, and the waiting time is 0 when it is full. Using 1 then
  // leaves 19, so the refill stopped at 20, and the wait for the missing point is 900.
  App().UseStamina(-50);
  EXPECT_EQ(App().GetStaminaTime(), 0);
  App().UseStamina(1);
  EXPECT_EQ(App().GetStamina(), 19);
  EXPECT_EQ(App().GetStaminaTime(), 900);
}

}  // namespace
}  // namespace game
