/*
 * Checks that a failed save leaves the earlier one intact and that the player hears of it. One
 * test puts a small disk under the data folder, breaks it in two ways and compares the record file
 * byte by byte; the other limits the file size while the game saves by itself. Order matters in
 * both: the disk is mounted before the game opens its folder, and the driver is told which error
 * to allow before the failure comes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/store/elapsed_time.h"
#include "tests/play/small_disk.h"
#include "tests/play/store_driver.h"
#include "tests/play/window_clerk.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The file of a stored record: its name is the store and record number.
std::optional<fs::path> FindRecordFile(const std::string& folder, int rsId, int rcId) {
  // The name is compared without the extension, and the search goes through all subfolders.
  const std::string name = fw::RecordStore::GetFileName(rsId, rcId).Utf8();
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().stem() == name) return entry.path();
  }
  return std::nullopt;
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

constexpr int kGameStore = 0;
constexpr int kSlot = 0;
// Manual saves lie one record above their slot, so slot 0 is in record 1.
constexpr int kFirstManualSave = kSlot + 1;
constexpr int64_t kMoneyAfterTheFirstSave = 123'456;

class FailedSaveTest : public testing::Test {
 protected:
  // Waits for the main screen at the end, so that the next save starts from the same place.
  void SaveByHand(play::StoreDriver& game, const char* outcome) {
    game::MainScreen::Push(game::Screens::SaveDialog());
    game.WaitForText(outcome);
    game.Click("了解");
    game.WaitForTopScreen("SelectForm");
  }
};

// The player is told, and the save from before is still whole and loads.
TEST_F(FailedSaveTest, AFullOrReadOnlyDiskKeepsTheEarlierSave) {
  if (!play::SmallDisk::EnterPrivateMounts()) GTEST_SKIP() << "no mount namespace for this process";
  test::TempFolder folder;
  play::SmallDisk disk(folder.Path());
  if (!disk.IsMounted()) GTEST_SKIP() << "no memory file system to mount";

  play::StoreDriver game({.dataFolder = folder.Path()});
  SaveByHand(game, "ゲームセーブ完了");
  const int64_t savedMoney = game::App().GetMoney();
  const std::optional<fs::path> record =
      FindRecordFile(folder.Path(), kGameStore, kFirstManualSave);
  ASSERT_TRUE(record);
  const std::string saved = Contents(*record);

  game.AllowError("save");
  // The money now differs from the saved amount, so a write that got through would show in the
  // record.
  game::App().Save().SetLong(game::SAVEL::MONEY, kMoneyAfterTheFirstSave);
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"full", [&] { disk.Fill(); }},
      {"read-only", [&] { disk.MakeReadOnly(); }},
  };
  for (const auto& [name, breakDisk] : faults) {
    SCOPED_TRACE(name);
    breakDisk();
    SaveByHand(game, "セーブに失敗しました");
    EXPECT_EQ(Contents(*record), saved);
    // The disk must be writable again before it can be emptied, and both faults go through the
    // same repair.
    disk.MakeWritable();
    disk.Empty();
  }

  // Loading must bring back savedMoney in place of the 123,456 set above.
  game::App().LoadGame(kSlot, /*isAuto=*/false);
  EXPECT_EQ(game::App().GetMoney(), savedMoney);
}

constexpr rlim_t kRoomForTheSystemSaveOnly = 8 * 1024;

class FailedAutoSaveTest : public testing::Test {
 protected:
  FailedAutoSaveTest() {
    game_.AllowError("AutoSave");
    game::App().Save().SetInt(game::SAVEI::GAME_SPEED, kFastSpeed);
  }

  // Plays on for the weeks, and counts how often the failure appeared on screen.
  int TimesTold(int weeks) {
    play::WindowClerk windows(game_);
    int told = 0;
    bool shown = false;
    for (int frame = 0; frame < weeks * game::CElapsedTime::FRAME_NUM; ++frame) {
      windows.BackToStore();
      game_.Run();
      const bool showsNow = game_.Shows("The autosave failed.");
      // Counts only the frames in which the text appears: hidden, shown, shown, hidden, shown
      // gives 2.
      told += showsNow && !shown;
      shown = showsNow;
    }
    return told;
  }

  static int AutomaticSaveDate() { return game::App().GetSysInt(game::SYSSAVEI::AUTO1_DATE); }

  static constexpr int kFastSpeed = 1;
  play::StoreDriver game_;
};

// A week at the fast speed takes half the frames, so each stretch holds several automatic saves.
TEST_F(FailedAutoSaveTest, ThePlayerIsToldOnceUntilASaveSucceeds) {
  constexpr int kWeeks = 4;
  {
    // The limit holds until the end of this block, and the date read after it is still the old
    // one.
    const play::FileSizeLimit fullDisk(kRoomForTheSystemSaveOnly);
    const int lastSaved = AutomaticSaveDate();
    EXPECT_EQ(TimesTold(kWeeks), 1);
    EXPECT_EQ(AutomaticSaveDate(), lastSaved);
  }
  const int lastSaved = AutomaticSaveDate();
  // With room again there is no complaint and the date moves on. That success also makes the next
  // failure count as new, so it is told once more below.
  EXPECT_EQ(TimesTold(kWeeks), 0);
  EXPECT_NE(AutomaticSaveDate(), lastSaved);

  const play::FileSizeLimit fullDisk(kRoomForTheSystemSaveOnly);
  EXPECT_EQ(TimesTold(kWeeks), 1);
  EXPECT_TRUE(game_.IsOpen("SelectForm"));
}

}  // namespace
