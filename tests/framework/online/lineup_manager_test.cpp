// The other-games lineup: which entries of a list it keeps, the draw of a packaged list with its
// banner, and the show counters of the system block. No server is set, so every request fails at
// once and the cache and the package have to serve.

#include "framework/online/lineup_manager.h"

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/text_encoding.h"
#include "framework/codec/compressor.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/stream_util.h"
#include "framework/io/storage.h"
#include "framework/language/language.h"
#include "framework/media/image.h"
#include "framework/online/pelmo_base.h"
#include "tests/support/byte_literals.h"
#include "tests/support/media_files.h"
#include "tests/support/phone_plugin.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

constexpr int kListed = 31;
constexpr int kAlsoListed = 32;

class TestClient final : public PelmoBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

Bytes ListFile(const std::string& text) {
  return Compressor::Compress(TextEncoding::Encode(String(text), TextEncoding::kUtf8));
}

std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// An app that the maker lists, with an id beyond the show counters.
constexpr int kBeyondTheCounters = 40000;

// The maker's app list, as the client stores it: the apps above, released on every platform.
void StoreAppList() {
  Bytes list = test::Written([](OutputStream& out) {
    StreamUtil::WriteInt(out, 20260101);
    StreamUtil::WriteString(out, "0,12,22\n31,1,1\n32,1,1\n" + String::ValueOf(kBeyondTheCounters) +
                                     ",1,1\n" + String::ValueOf(Config::PID) + ",1,1");
  });
  Encrypter::Encode(list);
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, PelmoBase::APPLIST_FILE, list);
}

class LineupManagerTest : public ::testing::Test {
 protected:
  LineupManagerTest() {
    PelmoBase::Register(std::make_unique<TestClient>());
    StoreAppList();
  }
  ~LineupManagerTest() override { PelmoBase::UnregisterAll(); }

  std::vector<String> Explains() {
    std::vector<String> explains;
    if (const Lineups* list = lineup_.GetLineups()) {
      for (const LineupEntry& entry : *list) explains.push_back(entry->GetExplain());
    }
    return explains;
  }

  test::TempUserData data_;
  test::TempAssets assets_;
  test::PhonePlugin phone_;
  LineupManager lineup_;
};

// Left out: weights of 0, this game, an app missing from the maker's list, a name part that leaves
// the cache folder, and an id beyond the 16-bit counters.
TEST_F(LineupManagerTest, OnlyEntriesThatMayBeShownAreKept) {
  const std::string own = std::to_string(Config::PID);
  lineup_.LoadLineupList(
      ListFile("31\tA@http://a.example/@@1@0,10\tA@http://a.example/@@1@0,10\n"
               "32\tB@app.b@b@0@0,0&" +
               own + ",5\tB@app.b@b@0@0,0&" + own +
               ",5\n"
               "40\tC@app.c@@0@0,10\tC@app.c@@0@0,10\n" +
               own +
               "\tD@app.d@@0@0,10\tD@app.d@@0@0,10\n"
               "31\tE@app.e@../x@0@0,10\tE@app.e@../x@0@0,10\n"
               "31\tF@app.f@a\\b@0@0,10\tF@app.f@a\\b@0@0,10\n"
               "31\tH@app.h@a/b@0@0,10\tH@app.h@a/b@0@0,10\n"
               "31\tI@app.i@..b@0@0,10\tI@app.i@..b@0@0,10\n"
               "40000\tG@app.g@@0@0,10\tG@app.g@@0@0,10"));
  EXPECT_EQ(Explains(), (std::vector<String>{"A", "B"}));
  const Lineups& list = *lineup_.GetLineups();
  EXPECT_EQ(list.at(0)->GetURL(), "http://a.example/");
  EXPECT_TRUE(list.at(1)->GetURL().StartsWith("market://details?id=app.b&referrer="));
  EXPECT_EQ(list.at(1)->GetRatio(), 5);
  EXPECT_EQ(list.at(1)->GetFileName(), "gm32b.png");
}

TEST_F(LineupManagerTest, AMissingLanguageColumnFallsBackToJapanese) {
  lineup_.LoadLineupList(ListFile("31\tA@app.a@@0@0,10\n32\tB@app.b@@0@0,10"));
  EXPECT_EQ(Explains(), (std::vector<String>{"A", "B"}));
  lineup_.LoadLineupList(ListFile("31\tJa@app.a@@0@0,10\tEn@app.a@@0@0,10"));
  EXPECT_EQ(Explains(), (std::vector<String>{Language::Japanese() ? "Ja" : "En"}));
}

// Each of these is refused whole, and the list in hand stays.
TEST_F(LineupManagerTest, AListThatCannotBeReadKeepsThePreviousOne) {
  lineup_.LoadLineupList(ListFile("31\tA@app.a@@0@0,10"));
  const char* broken[] = {
      "31\tA@app.a@@0@0,10\n",                       // ends in a line break
      "31\tA@app.a@@0@0,10\n\n32\tB@app.b@@0@0,10",  // an empty line
      "31\tA@app.a@@0",                              // an entry of three parts
      "31\tA@app.a@@0@",                             // no weights
      "31\tA@app.a@@0@0",                            // half a pair
      "x1\tA@app.a@@0@0,10",                         // no number
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    lineup_.LoadLineupList(ListFile(text));
    EXPECT_EQ(Explains(), (std::vector<String>{"A"}));
  }
  lineup_.LoadLineupList(Bytes{1, 2, 3});
  EXPECT_EQ(Explains(), (std::vector<String>{"A"}));
  TakeSwallowedErrors();
}

// The packaged list, with a banner for one of its two entries: the draw shows that one and counts
// it; the other, whose banner nobody has, is dropped from the draw.
TEST_F(LineupManagerTest, ADrawShowsAnEntryWithABannerAndCountsIt) {
  const Bytes archive = test::ArchiveFile({
      {LineupManager::kListFile,
       ListFile("31\tA@app.a@@1@0,10\tA@app.a@@1@0,10\n32\tB@app.b@@1@0,10\tB@app.b@@1@0,10")},
      {"gm31.png", test::PlainPngFile(4, 4, 0xFF336699)},
  });
  assets_.Add(LineupManager::kArchive, ToText(archive));
  lineup_.Start(1);
  ASSERT_TRUE(lineup_.CheckShowableLineup());
  const LineupEntry shown = lineup_.GetShowableLineups()[0];
  EXPECT_EQ(shown->GetGameId(), kListed);
  ASSERT_TRUE(shown->GetImage());
  EXPECT_EQ(lineup_.GetShowCounts().at(kListed), 1);
  EXPECT_EQ(lineup_.GetShowCounts().at(kAlsoListed), 0);

  lineup_.UnloadImage();
  EXPECT_FALSE(shown->GetImage());
  EXPECT_TRUE(shown->LoadImage());

  // Asking for two finds only one banner: nothing new is shown, nothing counted, and the images
  // of the new list are released.
  lineup_.Start(2);
  EXPECT_EQ(lineup_.GetShowableLineups().size(), 1u);
  EXPECT_EQ(lineup_.GetShowCounts().at(kListed), 1);
  for (const LineupEntry& entry : *lineup_.GetLineups()) EXPECT_FALSE(entry->GetImage());
}

TEST_F(LineupManagerTest, WithoutThePackagedArchiveNothingChanges) {
  lineup_.Start(1);
  EXPECT_FALSE(lineup_.CheckShowableLineup());
  EXPECT_TRUE(lineup_.GetShowCounts().empty());
}

// Only the low byte of each counter is kept, read back as a signed value.
TEST_F(LineupManagerTest, TheCountersSurviveAsSignedBytes) {
  lineup_.Load(test::FromHex("0003 01 80 00"));
  EXPECT_EQ(lineup_.GetShowCounts(), (std::vector<int>{1, -128, 0}));
  EXPECT_EQ(test::ToHex(lineup_.Write()), "00 03 01 80 00");
  lineup_.Load(Bytes());
  EXPECT_TRUE(lineup_.GetShowCounts().empty());
}

}  // namespace
}  // namespace fw
