// The support tool's packages: how an upload is cut and packed, and how a download is checked
// whole before anything of it is written.
#include "game/screens/boot/support_package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/codec/stream_util.h"
#include "framework/codec/streams.h"
#include "framework/io/record_store.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

using namespace ::test;
namespace Package = SupportPackage;

// Works on the records that the app itself writes to RS_SYSTEM, read back raw so that packages can
// be compared with them byte for byte.
class SupportPackageTest : public RulesTest {
 protected:
  static Bytes Record(int record) { return RecordStore::ReadRecord(AppData::RS_SYSTEM, record); }

  static Bytes SaveAGame(int slot, const String& name) {
    App().NewGame(slot, name);
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    // Slot records follow one another from SAVE1, so slot 1 is SAVE2, the record that the damage
    // test spoils.
    return Record(RSSYS::SAVE1 + slot);
  }

  // Adds one byte to the record's file, which is enough to make the record unreadable. The file is
  // looked up by name anywhere below the test's user data; if none matches, nothing is damaged and
  // nothing is reported here.
  void Damage(int record) const {
    const std::string name = RecordStore::GetFileName(AppData::RS_SYSTEM, record).Utf8();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(userData_.Path())) {
      if (entry.path().filename() == name) std::ofstream(entry.path(), std::ios::app) << "x";
    }
  }

  // The blocks behind a package's seven bytes of header.
  static std::vector<Bytes> Blocks(const Bytes& package) {
    ByteArrayInputStream in(package);
    in.SetPosition(7);
    std::vector<Bytes> blocks;
    while (in.Available() > 0) blocks.push_back(StreamUtil::ReadBlock(in).value_or(Bytes()));
    // A block that could not be read is listed as empty bytes, just like one that was sent empty.
    return blocks;
  }
};

TEST(SupportPiecesTest, APayloadIsCutAtThePieceSizeAndADownloadIntoChunks) {
  constexpr int kPiece = 4;
  const Bytes report{'r'};
  const auto savePieces = [&](int payloadBytes) {
    // The report travels in a piece of its own ahead of the payload, so one is taken off to count
    // the payload's pieces alone.
    return static_cast<int>(Package::Cut(report, Bytes(payloadBytes), kPiece).size()) - 1;
  };
  EXPECT_EQ(savePieces(0), 0);
  EXPECT_EQ(savePieces(kPiece), 1);
  EXPECT_EQ(savePieces(kPiece + 1), 2);
  const std::vector<SupportPiece> pieces = Package::Cut(report, Bytes(kPiece + 1), kPiece);
  EXPECT_EQ(pieces[0].file, "info");
  EXPECT_EQ(pieces[2].file, "save");
  // Five bytes cut at four give a full piece with index 0 and this one with a single byte. The
  // index counts within the file "save", not within the whole list, where this piece is third.
  EXPECT_EQ(pieces[2].index, 1);
  EXPECT_EQ(pieces[2].data.Length(), 1);

  EXPECT_TRUE(Package::Chunks(0).empty());
  EXPECT_EQ(Package::Chunks(Package::kPieceBytes).size(), 1U);
  const std::vector<SupportChunk> two = Package::Chunks(Package::kPieceBytes + 1);
  ASSERT_EQ(two.size(), 2U);
  EXPECT_EQ(two[1].position, Package::kPieceBytes);
  EXPECT_EQ(two[1].length, 1);
}

TEST_F(SupportPackageTest, ASlotGoesAsOneBlockOfItsKindAndComesBackAsIt) {
  const Bytes game = SaveAGame(1, "Second");
  const Package::Upload upload = Package::Build(1);
  EXPECT_EQ(upload.label, "save2");
  // The last header byte tells the kind: the slot's number for a single save, or KIND_ALL.
  EXPECT_EQ(upload.payload[6], 1);
  EXPECT_EQ(Blocks(upload.payload), std::vector<Bytes>{game});

  // One block is accepted although the count given is 5. That count binds a package of all
  // records, as the refusal of a store with one record more shows further down.
  const Package::Download back = Package::Read(upload.payload, 5);
  EXPECT_EQ(back.form, Package::Download::Form::kSlot);
  EXPECT_EQ(back.records, std::vector<Bytes>{game});
}

// A damaged save can still be reported: the slot's failure is named, and every other record goes.
TEST_F(SupportPackageTest, AnUnreadableRecordGoesEmptyAndTheRestStillGo) {
  const Bytes first = SaveAGame(0, "First");
  SaveAGame(1, "Second");
  Damage(RSSYS::SAVE2);

  // The package for slot 1 falls back to all records when the slot itself cannot be read, so the
  // kind below is KIND_ALL and not 1.
  const Package::Upload upload = Package::Build(1);
  EXPECT_EQ(TakeSwallowedErrors().size(), 2U) << "the slot, and the record among the rest";
  EXPECT_FALSE(upload.failedRead.IsEmpty());
  EXPECT_EQ(static_cast<int8_t>(upload.payload[6]), Package::KIND_ALL);
  const std::vector<Bytes> blocks = Blocks(upload.payload);
  // Stops the test here if blocks are missing, since the next lines index up to SAVE2.
  ASSERT_GT(blocks.size(), static_cast<size_t>(RSSYS::SAVE2));
  EXPECT_EQ(blocks[RSSYS::SAVE1], first);
  EXPECT_TRUE(blocks[RSSYS::SAVE2].IsEmpty());
}

// Nothing of a download is written unless all of it loads.
TEST_F(SupportPackageTest, ACutOrGarbledDownloadIsRefusedWhole) {
  SaveAGame(0, "First");
  SaveAGame(1, "Second");
  const Bytes all = Package::AllRecords();
  const int records = RecordStore::OpenRecordStore(AppData::RS_SYSTEM).GetNumRecords();
  EXPECT_EQ(Package::Read(all, records).records.size(), static_cast<size_t>(records));

  // Ten bytes less leave the last block short, while the header and the start of the package are
  // unharmed.
  Bytes cut(all.begin(), all.begin() + all.Length() - 10);
  EXPECT_THROW(Package::Read(cut, records), Exception);
  EXPECT_THROW(Package::Read(all, records + 1), Exception) << "a block short of the store";

  Bytes garbled = Package::Build(0).payload;
  // Starting at byte 20 spares the seven header bytes, so the package still announces a single
  // slot and only its content can give it away.
  for (int i = 20; i < garbled.Length(); i += 3) garbled[i] ^= 0x5A;
  EXPECT_THROW(Package::Read(garbled, records), Exception);
  EXPECT_THROW(Package::Read(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'g', 'a', 'm', 'e'}, records),
               Exception);
}

// A block loads by merging what it holds, so a block that holds nothing would load too. Each of
// these one-block packages must be refused, while a real save in the same frame is taken.
TEST_F(SupportPackageTest, AOneBlockPackageMustHoldAWholeSave) {
  const Bytes game = SaveAGame(0, "First");
  const auto packageOf = [](const Bytes& block) {
    ByteArrayOutputStream out;
    // The closing 0 names slot 0, in the place where the package of slot 1 carries a 1.
    out.Write(std::span<const uint8_t>(Bytes{'s', 'a', 'v', 'e', '0', 2, 0}));
    StreamUtil::WriteBlock(out, block);
    return out.ToByteArray();
  };
  // One byte longer than the save copied into it, so a reader that stops at the end of the save
  // without checking for leftovers would accept it.
  Bytes trailing(game.Length() + 1);
  std::copy(game.begin(), game.end(), trailing.begin());
  struct Case {
    const char* name;
    Bytes block;
  };
  const std::vector<Case> refused = {
      {"eight bytes of 0xFF", Bytes(8, 0xFF)},
      {"no sections", Bytes(4, 0)},
      {"a save with a byte more", trailing},
      {"a save cut short", Bytes(game.begin(), game.end() - 1)},
  };
  for (const Case& c : refused) {
    EXPECT_THROW(Package::Read(packageOf(c.block), 5), Exception) << c.name;
    EXPECT_THROW(Package::Read(c.block, 5), Exception) << c.name << ", as a bare record";
  }
  EXPECT_EQ(Package::Read(packageOf(game), 5).records, std::vector<Bytes>{game});
}

TEST_F(SupportPackageTest, AnEmptyBlockEmptiesItsSlotSummary) {
  SaveAGame(1, "Second");
  // A date of -1 marks an empty slot. Checking first that a date was there proves that the call
  // below removed it.
  ASSERT_NE(App().GetSysInt(SYSSAVEI::SAVE2_DATE), -1);
  App().SetSlotSummaryFromRecord(1, false, Bytes());
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::SAVE2_DATE), -1);
}

}  // namespace
}  // namespace game
