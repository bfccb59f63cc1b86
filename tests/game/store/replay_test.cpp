// Stores of the early, middle and late game, saved by the automatic player, run by the store alone.
//
// Replays: each is run for a few thousand seeded steps and saved again. The saves must equal the
// stored ones byte for byte, so that any change to how the game plays shows here and is accepted on
// purpose.
//
// To accept a change of play, write the expected saves again from the stored starting saves:
//   VENDORIA_ACCEPT_REPLAYS=1 build/release/tests/test_game_store --gtest_filter='Stores/Replay.*'
// To make the starting saves again too (after a change to the tables or the save's layout):
//   scripts/replays

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "framework/io/record_store.h"
#include "game/building/entrance.h"
#include "game/core/data/customer_data.h"
#include "game/core/lib.h"
#include "game/core/my_secure_property.h"
#include "game/core/save_slots.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "game/store/tenant_data.h"
#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "tests/support/rules/rules_fixture.h"
#include "tests/support/rules/shipped_content.h"

namespace game {
namespace {

constexpr int kReplaySteps = 3000;  // five weeks of the game
constexpr int64_t kReplaySeed = 26;
constexpr const char* kAcceptVariable = "VENDORIA_ACCEPT_REPLAYS";
constexpr const char* kReplayFolder = VENDORIA_REPLAY_FOLDER;

using FileBytes = std::vector<uint8_t>;

// Where two byte strings first differ, or -1 when they are equal.
int64_t FirstDifference(std::span<const uint8_t> actual, std::span<const uint8_t> expected) {
  const auto [atActual, atExpected] = std::ranges::mismatch(actual, expected);
  if (atActual == actual.end() && atExpected == expected.end()) return -1;
  return atActual - actual.begin();
}

// A record's file, as the game keeps it in the data folder.
std::string RecordFile(int record) {
  const String name = RecordStore::GetFileName(AppData::RS_SYSTEM, record);
  return platform::UserDataFolder() + "/rs/" + name.Utf8();
}

// The record files are checksummed and scrambled, so a difference anywhere shows in their first
// bytes. This finds it in the game's blocks instead: "block 12, byte 340".
std::string WhereRecordsDiffer(const FileBytes& actualFile, const FileBytes& expectedFile) {
  platform::WriteFile(RecordFile(RSSYS::AUTO1), actualFile);
  platform::WriteFile(RecordFile(RSSYS::AUTO2), expectedFile);
  const RecordStore saves = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  MySecureProperty actual;
  MySecureProperty expected;
  actual.Load(saves.ReadRecord(RSSYS::AUTO1));
  expected.Load(saves.ReadRecord(RSSYS::AUTO2));
  for (int block = 0; block < SAVEB::END; ++block) {
    const int64_t at = FirstDifference(actual.GetBin(block), expected.GetBin(block));
    if (at >= 0) return fmt::format("block {}, byte {}", block, at);
  }
  return "the numbers and texts outside the blocks";
}

std::string StoredPath(const char* store, const char* suffix) {
  return std::string(kReplayFolder) + "/" + store + suffix;
}

// One of the stored stores, loaded with the game's own tables and run with no screen.
class SavedStore : public test::RulesTest {
 protected:
  SavedStore() { test::LoadShippedContent(); }

  static void LoadStoredStart(const char* store) {
    const std::string path = StoredPath(store, ".save");
    const FileBytes start = platform::ReadFile(path).value_or(FileBytes());
    ASSERT_FALSE(start.empty()) << "no starting save at " << path;
    platform::WriteFile(RecordFile(RSSYS::SAVE1), start);
    App().LoadGame(0);
  }

  static void SeedAllChance() {
    Util::Randomize(kReplaySeed);
    Lib::Randomize(kReplaySeed + 1);
    AppData::Randomize(kReplaySeed + 2);
  }

  // `watch` looks at the store after each step.
  static void RunSteps(
      int steps, const std::function<void()>& watch = [] {}) {
    Simulation& simulation = Simulation::GetInstance();
    simulation.RestartStepCount();
    for (int step = 0; step < steps; ++step) {
      simulation.Step();
      watch();
    }
  }

  // The store's step should not depend on the time of day; with the clock standing still it
  // cannot, and a replay saves the same today as on the day it was accepted.
  platform::SteppedClock clock_;
};

class Replay : public SavedStore, public testing::WithParamInterface<const char*> {
 protected:
  std::string ExpectedPath() const { return StoredPath(GetParam(), ".expected"); }

  static FileBytes SaveNow() {
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    return platform::ReadFile(RecordFile(RSSYS::SAVE1)).value_or(FileBytes());
  }
};

TEST_P(Replay, SeededStepsSaveWhatTheyDidBefore) {
  ASSERT_NO_FATAL_FAILURE(LoadStoredStart(GetParam()));
  SeedAllChance();
  RunSteps(kReplaySteps);
  const FileBytes actual = SaveNow();
  ASSERT_FALSE(actual.empty());

  const std::string expectedPath = ExpectedPath();
  if (std::getenv(kAcceptVariable) != nullptr) {
    platform::WriteFile(expectedPath, actual);
    GTEST_SKIP() << "accepted the replay of " << GetParam() << " as " << expectedPath;
  }
  const std::optional<FileBytes> expected = platform::ReadFile(expectedPath);
  ASSERT_TRUE(expected) << "no expected save at " << expectedPath;
  if (actual == *expected) return;
  ADD_FAILURE() << "The " << GetParam() << " replay saved " << actual.size() << " bytes where "
                << expected->size() << " are stored in " << expectedPath
                << "; they first differ in " << WhereRecordsDiffer(actual, *expected)
                << ". If the change of play is meant, run this test again with " << kAcceptVariable
                << "=1 and commit the new expected saves.";
}

INSTANTIATE_TEST_SUITE_P(Stores, Replay, testing::Values("early", "middle", "late"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// Counts the notices that the turns of a year give, and otherwise stands in for the main screen.
class YearWatcher : public test::StandInViewer {
 public:
  void Show(const StoreNotice& notice) override {
    ++shown[notice.kind];
    StandInViewer::Show(notice);
  }

  int Count(StoreNotice::Kind kind) const {
    const auto found = shown.find(kind);
    return found == shown.end() ? 0 : found->second;
  }

  std::map<StoreNotice::Kind, int> shown;
};

int64_t PaidByAllCustomers() {
  int64_t paid = 0;
  for (const CustomerData& kind : Data::customerData()) paid += kind.total_paid_money;
  return paid;
}

// A store of the middle game, loaded from its save, lives through a whole year of its own steps:
// every week asks to be saved, every month, the annual report and both half-yearly rankings come
// round once, and its customers go on shopping.
TEST_F(SavedStore, ALoadedStoreLivesAYearWithNoScreen) {
  using Kind = StoreNotice::Kind;
  YearWatcher watcher;
  const ViewerRegistration watching(watcher);
  ASSERT_NO_FATAL_FAILURE(LoadStoredStart("middle"));
  SeedAllChance();
  const int firstYear = Calendar().GetYear();
  const int64_t paidBefore = PaidByAllCustomers();

  int savesDue = 0;
  RunSteps(CElapsedTime::YEAR_FRAME, [&] {
    if (Simulation::GetInstance().TakeAutomaticSave()) ++savesDue;
  });

  constexpr int kRankingsAYear = 2;
  EXPECT_EQ(Calendar().GetYear(), firstYear + 1);
  EXPECT_EQ(savesDue, CElapsedTime::WEEKS * CElapsedTime::MONTHS);
  EXPECT_EQ(watcher.Count(Kind::MONTH_BEGAN), CElapsedTime::MONTHS);
  EXPECT_EQ(watcher.Count(Kind::ANNUAL_REPORT), 1);
  EXPECT_EQ(watcher.Count(Kind::SALE_RANKING) + watcher.Count(Kind::NEXT_RANKING), kRankingsAYear);
  EXPECT_GT(PaidByAllCustomers(), paidBefore);
}

// ---- Damaged saves ----

// A number that a damaged save held with a checksum to match, put into a loaded store before it is
// saved again. Each played on before, failing in every frame that drew it.
struct Damage {
  const char* what;
  std::function<void()> to;
};

Tenant& FirstShop() {
  for (Tenant& cell : Building().Cells()) {
    if (cell.tenantData) return cell;
  }
  throw std::logic_error("a store without shops");
}

Tenant& FirstBuiltCell() {
  for (Tenant& cell : Building().Cells()) {
    if (cell.flg_exist) return cell;
  }
  throw std::logic_error("a store without cells");
}

Entrance& FirstEntrance() {
  for (Tenant& cell : Building().Cells()) {
    if (cell.entrance) return *cell.entrance;
  }
  throw std::logic_error("a store without entrances");
}

Character& FirstCharacter() {
  for (Character& character : CharacterManager::GetInstance().chara_) {
    if (character.flg_exist) return character;
  }
  throw std::logic_error("a store without people");
}

void PutOnSaleWithId(int saleId) {
  TenantData& shop = *FirstShop().tenantData;
  shop.flag_ |= TenantData::FLG_ON_SALE;
  shop.saleId_ = saleId;
}

const Damage kDamages[] = {
    {"a sale that the table lacks", [] { PutOnSaleWithId(8964); }},
    {"more basements than the map has", [] { Store().now_BFNum = 8388600 + OFF_GFLOOR; }},
    {"a topic bonus counted from far below 0",
     [] { FirstShop().tenantData->bonus_cnt = -16777216; }},
    {"an opening counted from below 0", [] { FirstShop().tenantData->open_cnt = -5; }},
    {"a cell that is floors less than nothing high", [] { FirstBuiltCell().size_tate[0] = -143; }},
    {"a customer's pose before the first", [] { FirstCharacter().frame_ = -5; }},
    {"an entrance's door counted from below 0", [] { FirstEntrance().door_cnt = -16777216; }},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedSave : public SavedStore, public testing::WithParamInterface<Damage> {};

// The save is refused as it loads, as the slot screen tells: "The game could not be loaded."
TEST_P(DamagedSave, IsRefusedAtLoad) {
  ASSERT_NO_FATAL_FAILURE(LoadStoredStart("middle"));
  GetParam().to();
  App().SaveGame(/*automatic=*/false, /*immediate=*/true);
  EXPECT_ANY_THROW(App().LoadGame(0));
}

// The checks refuse no store that the game saved itself.
TEST_F(SavedStore, AStoreSavedAgainLoadsAgain) {
  ASSERT_NO_FATAL_FAILURE(LoadStoredStart("late"));
  App().SaveGame(/*automatic=*/false, /*immediate=*/true);
  EXPECT_NO_THROW(App().LoadGame(0));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSave, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           std::string name = info.param.what;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace game
