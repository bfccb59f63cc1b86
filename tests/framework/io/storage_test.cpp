/*
 * Checks how saves, packaged assets and preferences reach the disk and come back, including
 * damaged, oversized and interrupted files. The fixture points user data and assets at temporary
 * folders, sets a short key and prepares the record store before each test. Tests then write
 * through one layer and often look through another, such as a raw folder under the record store,
 * to see the exact names and bytes. Config::ROOT_FOLDER, the process's file size limit and its
 * signal handling are shared beyond a single test, so a test that changes them puts the first two
 * back or works in a child process.
 */
#include "framework/io/storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "framework/base/config.h"
#include "framework/codec/encrypter.h"
#include "framework/io/asset_reader.h"
#include "framework/io/player_prefs.h"
#include "framework/io/record_store.h"
#include "platform/files/files.h"
#include "tests/support/byte_literals.h"
#include "tests/support/damage.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

class Files : public testing::Test {
 protected:
  Files() {
    Encrypter::SetEncryptionKey({0x10, 0x20});
    RecordStore::Setup();
  }

  static Storage Medium(int media) { return Deref(Storage::Open(media, false)); }
  // Opened anew on each call, so a read does not lean on anything kept in the handle that wrote.
  static RecordStore Saves() { return RecordStore::OpenRecordStore(0); }

  // The kernel stops a write at this size: with an error, or by killing the process.
  static void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard limit stays, so a later call with RLIM_INFINITY can
    // raise the soft one up to it again.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  // Members are constructed before the fixture's constructor body runs, so these folders exist by
  // the time RecordStore::Setup is called.
  test::TempUserData userData_;
  test::TempAssets assets_;
  const Bytes abc_ = Utf8Bytes("abc");
};

TEST_F(Files, WritableMediaBehaveAlike) {
  for (int media : {Storage::MEDIA_DATAFOLDER, Storage::MEDIA_HEAP}) {
    const Storage storage = Medium(media);
    storage.Write("a/b/c.gif", {1});
    storage.Write("a/b/c.gif", abc_);
    // A .gif name is stored under .png, so both writes above reach one file and the listing shows
    // it once.
    EXPECT_EQ(storage.Read("a/b/c.png"), abc_);
    EXPECT_EQ(storage.GetFiles(), Array<String>{"a/b/c.png"});
    storage.Delete("a/b/c.png");
    EXPECT_EQ(storage.GetSize("a/b/c.png"), -1);
  }
}

TEST_F(Files, ANameEndingInASlashIsAFolder) {
  const Storage storage = Medium(Storage::MEDIA_DATAFOLDER);
  storage.Write("dir/file", abc_);
  // Without the slash the name means a file, so the folder stays.
  storage.Delete("dir");
  EXPECT_TRUE(storage.Exists("dir/"));
  storage.Delete("dir/");
  EXPECT_FALSE(storage.Exists("dir/file"));
}

TEST_F(Files, NamesStayInsideTheirMedium) {
  const Storage storage = Medium(Storage::MEDIA_DATAFOLDER);
  // From the files folder this path would climb into rs, where the records are kept.
  EXPECT_THROW(storage.Write("a/../../rs/0000", abc_), IOException);
  storage.Write("odd:name", abc_);
  EXPECT_TRUE(platform::FileExists(userData_.Path() + "/files/odd:name"));
  const std::string completePath = userData_.Path() + "/beside:files";
  storage.Write(completePath, abc_);
  EXPECT_EQ(platform::ReadFile(completePath), std::vector<uint8_t>(abc_.begin(), abc_.end()));
}

TEST_F(Files, ARecordIsItsChecksumAndPayloadScrambled) {
  Saves().WriteRecord(3, abc_);
  const Bytes stored(Deref(platform::ReadFile(userData_.Path() + "/rs/0003")));
  // Eight bytes of checksum come first, then the payload, all XORed with the repeating key. The
  // payload starts at the even index 8, so 61 62 63 meets 10 20 10 and gives 71 42 73.
  EXPECT_EQ(test::ToHex(stored), "10 20 10 20 25 BA 77 F0 71 42 73");
  EXPECT_EQ(Saves().ReadRecord(3), abc_);
  EXPECT_THROW(RecordStore::OpenRecordStore(0, {}, Bytes{1}).ReadRecord(3), IllegalFileException);
}

TEST_F(Files, RecordsAreNumberedInTurn) {
  EXPECT_EQ(Saves().AddRecord(100), 0);
  EXPECT_EQ(Saves().AddRecord(abc_), 1);
  // A record added by a number reads back as empty.
  EXPECT_TRUE(Saves().ReadRecord(0).IsEmpty());
  Saves().RemoveLastRecord();
  EXPECT_FALSE(Saves().ExistRecord(1));
  EXPECT_EQ(Saves().GetNumRecords(), 1);
}

TEST_F(Files, OnlyExactRecordNamesAreCounted) {
  Saves().WriteRecord(2, abc_);
  const Storage folder = Medium(Storage::MEDIA_RECORDSTORE);
  for (const char* stray : {"0003~", "0003 (copy)", "0007.bak", "00a9", "00031", "0009/x"}) {
    folder.Write(stray, abc_);
  }
  // The count is the highest record number plus one, so record 2 alone gives 3 and the gaps at 0
  // and 1 count too. Were "0007.bak" taken for a record, this would be at least 8.
  EXPECT_EQ(Saves().GetNumRecords(), 3);
  EXPECT_EQ(Saves().AddRecord(abc_), 3);
}

TEST_F(Files, ARecordLargerThanAnySaveIsRefusedUnread) {
  constexpr uintmax_t kTerabyte = uintmax_t{1} << 40;
  Saves().WriteRecord(3, abc_);
  std::filesystem::resize_file(userData_.Path() + "/rs/0003", kTerabyte);  // sparse
  EXPECT_THROW(Saves().ReadRecord(3), IOException);
}

TEST_F(Files, EveryCutOrFlippedRecordIsRefused) {
  Saves().WriteRecord(0, Utf8Bytes("a small save"));
  const Storage folder = Medium(Storage::MEDIA_RECORDSTORE);
  test::ForEachDamagedCopy(Deref(folder.Read("0000")), [&](const Bytes& damaged) {
    // Writing through the raw folder puts the damaged bytes in place as they are, without
    // WriteRecord giving them a fresh checksum.
    folder.Write("0000", damaged);
    EXPECT_THROW(Saves().ReadRecord(0), Exception) << test::ToHex(damaged);
  });
}

TEST_F(Files, AFailedWriteIsReportedAndKeepsTheEarlierRecord) {
  Saves().WriteRecord(0, abc_);
  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFileSize(1000);
  EXPECT_THROW(Saves().WriteRecord(0, Bytes(5000)), IOException);
  // Lifted again before anything else, as the limit holds for the whole process and so for later
  // tests.
  LimitFileSize(RLIM_INFINITY);
  EXPECT_EQ(Saves().ReadRecord(0), abc_);
}

TEST_F(Files, AKilledWriteKeepsTheEarlierRecord) {
  Saves().WriteRecord(0, abc_);
  const auto dieWhileWriting = [] {
    // SIGKILL cannot be caught, so no clean-up code runs after the write breaks off. EXPECT_EXIT
    // runs this in a child process, which keeps the limit and the handler away from the other
    // tests.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    LimitFileSize(1000);
    Saves().WriteRecord(0, Bytes(5000));
  };
  EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Saves().ReadRecord(0), abc_);
  // Whatever the broken write left behind must not show up as a record.
  EXPECT_EQ(Medium(Storage::MEDIA_RECORDSTORE).GetFiles(), Array<String>{"0000"});
}

TEST_F(Files, OnlyTopLevelArchivesAreUnscrambled) {
  AssetReader::SetSecurity(true);
  for (const char* name : {"x.dat", "dir/x.dat", "bare"}) assets_.Add(name, "qBs");
  RecordStore::SetResourceFiles({"x"});
  EXPECT_EQ(RecordStore::ReadRecord(RecordStore::kResourceStore, 0), abc_);
  EXPECT_EQ(AssetReader::GetData("dir/x.dat"), Utf8Bytes("qBs"));
  EXPECT_EQ(AssetReader::GetData("bare.txt"), Utf8Bytes("qBs"));
  EXPECT_FALSE(AssetReader::GetData("dir.dat"));
}

// Read in pieces, an archive comes out as when it is read whole: unscrambled from wherever a piece
// starts in the key, and refused where the file ends.
TEST_F(Files, APackagedFileReadInPiecesMatchesItReadWhole) {
  AssetReader::SetSecurity(true);
  for (const char* name : {"x.dat", "dir/x.dat"}) assets_.Add(name, "qBsqBsq");
  RecordStore::SetResourceFiles({"x"});
  for (const char* name : {"x.dat", "dir/x.dat"}) {
    SCOPED_TRACE(name);
    const Bytes whole = *AssetReader::GetData(name);
    const PackagedFilePtr file = AssetReader::OpenFile(name);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), whole.Length());
    for (const auto& [offset, count] : {std::pair{0, 7}, {1, 3}, {2, 5}, {6, 1}, {7, 0}}) {
      const auto piece = Slice(whole, offset, count);
      EXPECT_EQ(file->Read(offset, count), Bytes(piece.begin(), piece.end())) << offset;
    }
    // 5 + 3 passes the end at 7, and the read fails as a whole instead of returning the two bytes
    // that are there.
    EXPECT_THROW(file->Read(5, 3), EOFException);
  }
  EXPECT_FALSE(AssetReader::OpenFile("missing.dat"));

  const PackagedFilePtr record = RecordStore::OpenPackagedRecord(RecordStore::kResourceStore, 0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Read(0, 7), RecordStore::ReadRecord(RecordStore::kResourceStore, 0));
  EXPECT_FALSE(RecordStore::OpenPackagedRecord(0, 0)) << "a save is no packaged file";
}

TEST_F(Files, PreferencesPersistUnderTheModulesPrefix) {
  Config::ROOT_FOLDER = "game/two/";
  // The quote, line break and backslash must survive being written to the preferences file and
  // parsed again.
  PlayerPrefs::SetString("lang", "a \"b\"\n\\");
  PlayerPrefs::SetFloat("volume", 0.1f);
  Config::ROOT_FOLDER = "";
  EXPECT_FALSE(PlayerPrefs::HasKey("lang"));

  // Looking elsewhere and back makes the store read its file again.
  platform::SetUserDataFolder(assets_.Path());
  EXPECT_EQ(PlayerPrefs::GetFloat("game_two_volume", 2), 2);
  platform::SetUserDataFolder(userData_.Path());
  EXPECT_EQ(PlayerPrefs::GetString("game_two_lang"), "a \"b\"\n\\");
  EXPECT_EQ(PlayerPrefs::GetFloat("game_two_volume"), 0.1f);
}

}  // namespace
}  // namespace fw
