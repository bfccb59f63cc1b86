#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/store/elapsed_time.h"
#include "tests/play/store_driver.h"
#include "tests/play/window_clerk.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A tiny disk of the test's own: a memory file system mounted over a folder, in a mount namespace
// that only this process sees, so that it can really fill up or turn read-only.
class SmallDisk {
 public:
  // Fails where the system gives this process no mount namespace of its own. Without root, the
  // process becomes root of a user namespace of its own first, which must be done before any
  // thread starts.
  static bool EnterPrivateMounts() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    const bool isRoot = user == 0;
    if (unshare(isRoot ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!isRoot && !BecomeRootOfTheNamespace(user, group)) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }

  explicit SmallDisk(std::string folder) : folder_(std::move(folder)) {
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, kSize) == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return mounted_; }

  // Writes a filler file until the disk refuses another byte.
  void Fill() const {
    const int file = open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    const std::array<char, kChunk> chunk{};
    while (write(file, chunk.data(), chunk.size()) > 0) {
    }
    const int writeError = errno;
    close(file);
    EXPECT_EQ(writeError, ENOSPC);
  }
  void Empty() const { fs::remove(FillerPath()); }

  void MakeReadOnly() const { Remount(MS_RDONLY); }
  void MakeWritable() const { Remount(0); }

 private:
  static constexpr const char* kSize = "size=8m";
  static constexpr size_t kChunk = 64 * 1024;

  static bool BecomeRootOfTheNamespace(uid_t user, gid_t group) {
    const auto put = [](const char* file, const std::string& text) {
      std::ofstream out(file);
      out << text;
      out.close();
      return out.good();
    };
    return put("/proc/self/setgroups", "deny") &&
           put("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           put("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
  }

  std::string FillerPath() const { return folder_ + "/filler"; }

  void Remount(unsigned long flags) const {
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | flags, kSize), 0);
  }

  std::string folder_;
  bool mounted_ = false;
};

// The file of a stored record: its name is the store and record number.
std::optional<fs::path> FindRecordFile(const std::string& folder, int rsId, int rcId) {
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
constexpr int kFirstManualSave = kSlot + 1;
constexpr int64_t kMoneyAfterTheFirstSave = 123'456;

class FailedSaveTest : public testing::Test {
 protected:
  void SaveByHand(play::StoreDriver& game, const char* outcome) {
    game::MainScreen::Push(game::Screens::SaveDialog());
    game.WaitForText(outcome);
    game.Click("了解");
    game.WaitForTopScreen("SelectForm");
  }
};

// The player is told, and the save from before is still whole and loads.
TEST_F(FailedSaveTest, AFullOrReadOnlyDiskKeepsTheEarlierSave) {
  if (!SmallDisk::EnterPrivateMounts()) GTEST_SKIP() << "no mount namespace for this process";
  test::TempFolder folder;
  SmallDisk disk(folder.Path());
  if (!disk.IsMounted()) GTEST_SKIP() << "no memory file system to mount";

  play::StoreDriver game({.dataFolder = folder.Path()});
  SaveByHand(game, "ゲームセーブ完了");
  const int64_t savedMoney = game::App().GetMoney();
  const std::optional<fs::path> record =
      FindRecordFile(folder.Path(), kGameStore, kFirstManualSave);
  ASSERT_TRUE(record);
  const std::string saved = Contents(*record);

  game.AllowError("save");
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
    disk.MakeWritable();
    disk.Empty();
  }

  game::App().LoadGame(kSlot, /*isAuto=*/false);
  EXPECT_EQ(game::App().GetMoney(), savedMoney);
}

// The kernel refuses to let a file grow past this many bytes: more than the system save, less
// than a game.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write that would pass the limit fails instead
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = std::min(bytes, before_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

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
    const FileSizeLimit fullDisk(kRoomForTheSystemSaveOnly);
    const int lastSaved = AutomaticSaveDate();
    EXPECT_EQ(TimesTold(kWeeks), 1);
    EXPECT_EQ(AutomaticSaveDate(), lastSaved);
  }
  const int lastSaved = AutomaticSaveDate();
  EXPECT_EQ(TimesTold(kWeeks), 0);
  EXPECT_NE(AutomaticSaveDate(), lastSaved);

  const FileSizeLimit fullDisk(kRoomForTheSystemSaveOnly);
  EXPECT_EQ(TimesTold(kWeeks), 1);
  EXPECT_TRUE(game_.IsOpen("SelectForm"));
}

}  // namespace
