// Kills a playing game at random moments, saves among them, and starts it again each time: every
// record must still pass its checksum, and the game must load its latest complete automatic save.
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "framework/io/record_store.h"
#include "game/core/screen_bridge.h"
#include "game/store/shortcuts.h"
#include "tests/play/own_process.h"
#include "tests/play/saved_stores.h"
#include "tests/play/store_driver.h"
#include "tests/play/tool_options.h"
#include "tests/play/window_clerk.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: vendoria-kill [OPTION]...
Plays a store, kills the game at a random moment and starts it again, as many times as asked, and
checks each start. Prints the number of kills, of those that caught a file half written, and each
fault. See docs/testing.md.

  --kills N       how many times (200)
  --seed N        the seed of the moments (1)
  --longest MS    the longest life of a game before it is killed (3000)
)";

struct Request {
  int kills = 200;
  uint64_t seed = 1;
  int longestMilliseconds = 3000;

  bool IsSensible() const { return kills >= 1 && longestMilliseconds >= 1; }
};

// How a game that was not killed ended, as its exit status.
enum Outcome : int {
  kChecked = 10,
  kDamagedRecord = 11,
  kOlderSave = 12,
};

constexpr int kSlot = 0;
constexpr int kFastSpeed = 1;
constexpr int kFramesBetweenManualSaves = 500;
// Far more than a game lives before it is killed.
constexpr int kLongestPlay = 1'000'000;

int DateCode(const game::CElapsedTime& calendar) {
  return calendar.GetYear() * 10000 + calendar.GetMonth() * 100 + calendar.GetWeek();
}

// Every record of the saves reads whole, behind its checksum.
bool RecordsAreWhole() {
  const fw::RecordStore store = fw::RecordStore::OpenRecordStore(game::AppData::RS_SYSTEM);
  bool whole = true;
  for (int record = 0; record < store.GetNumRecords(); ++record) {
    try {
      store.ReadRecord(record);
    } catch (const std::exception& error) {
      std::cerr << "record " << record << ": " << error.what() << std::endl;
      whole = false;
    }
  }
  return whole;
}

// A save is written before the summary that the slot screen shows, so a game killed between the
// two loads a save newer than its summary, never an older one.
bool LoadedTheLatestSave(int summaryDate, const std::string& summaryMoney) {
  const int loadedDate = DateCode(game::Calendar());
  const std::string loadedMoney = std::to_string(game::App().GetMoney());
  if (loadedDate > summaryDate) return true;
  if (loadedDate == summaryDate && loadedMoney == summaryMoney) return true;
  std::cerr << fmt::format("loaded {} with {}, but the latest save is {} with {}", loadedDate,
                           loadedMoney, summaryDate, summaryMoney)
            << std::endl;
  return false;
}

// Plays at the fast speed, which saves each week, and saves by hand now and then.
void PlayOn(play::Driver& game) {
  game::App().Save().SetInt(game::SAVEI::GAME_SPEED, kFastSpeed);
  play::WindowClerk windows(game);
  for (int frame = 0; frame < kLongestPlay; ++frame) {
    windows.BackToStore();
    game.Run();
    if (frame % kFramesBetweenManualSaves != 0) continue;
    game::MainScreen::Push(game::Screens::SaveDialog());
    game.WaitForText("ゲームセーブ完了");
    game.Click("了解");
  }
}

// A new game in the data folder, played until its first automatic save.
int StartAStore(const fs::path& data) {
  play::StoreDriver game({.dataFolder = data});
  game::App().Save().SetInt(game::SAVEI::GAME_SPEED, kFastSpeed);
  play::WindowClerk windows(game);
  while (game::App().GetSysInt(game::SYSSAVEI::AUTO1_DATE + kSlot) < 0) {
    windows.BackToStore();
    game.Run();
  }
  return kChecked;
}

// Starts the game again after a kill and checks what it finds; then plays on when asked to.
int StartAgain(const fs::path& data, uint64_t seed, bool playOn) {
  play::GameDriver game({.seed = seed, .dataFolder = data});
  game.WaitForTopScreen("TitleForm");
  if (!RecordsAreWhole()) return kDamagedRecord;
  const int summaryDate = game::App().GetSysInt(game::SYSSAVEI::AUTO1_DATE + kSlot);
  const std::string summaryMoney =
      game::App().GetSysString(game::SYSSAVES::AUTO1_MONEY + kSlot).Utf8();

  play::ContinueTheAutomaticSave(game);
  game.WaitForScreen("SelectForm");
  if (!LoadedTheLatestSave(summaryDate, summaryMoney)) return kOlderSave;
  if (playOn) PlayOn(game);
  return kChecked;
}

// A write that was cut short leaves its unfinished file, which the next one takes over.
bool CaughtAWriteHalfDone(const fs::path& data) {
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (entry.path().filename().string().ends_with(".unfinished")) return true;
  }
  return false;
}

bool Checked(const play::Ending& ending, const std::string& what) {
  if (ending.ExitedWith(kChecked)) return true;
  std::cout << what << ": " << ending.Describe() << std::endl;
  return false;
}

bool Run(const Request& request) {
  const test::TempFolder scratch;
  const fs::path data = scratch.Path();
  if (!Checked(play::WaitForChild(play::StartInOwnProcess([&] { return StartAStore(data); })),
               "the first store")) {
    return false;
  }

  std::mt19937_64 chance(request.seed);
  std::uniform_int_distribution<int> lifetime(0, request.longestMilliseconds);
  int faults = 0;
  int halfDone = 0;
  for (int round = 0; round < request.kills; ++round) {
    const pid_t child = play::StartInOwnProcess(
        [&] { return StartAgain(data, request.seed + round, /*playOn=*/true); });
    std::this_thread::sleep_for(std::chrono::milliseconds(lifetime(chance)));
    kill(child, SIGKILL);
    const play::Ending ending = play::WaitForChild(child);
    const bool wasKilled = ending.signalled && ending.code == SIGKILL;
    if (!wasKilled && !Checked(ending, fmt::format("start {}", round))) ++faults;
    halfDone += CaughtAWriteHalfDone(data);
  }
  const auto lastStart = [&] { return StartAgain(data, request.seed, /*playOn=*/false); };
  if (!Checked(play::WaitForChild(play::StartInOwnProcess(lastStart)), "the last start")) {
    ++faults;
  }
  std::cout << fmt::format("{} kills, {} of them in the middle of a write, {} faults",
                           request.kills, halfDone, faults)
            << std::endl;
  return faults == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  const bool understood = play::ToolOptions()
                              .Number("--kills", request.kills)
                              .Number("--seed", request.seed)
                              .Number("--longest", request.longestMilliseconds)
                              .Read(argc, argv);
  if (!understood || !request.IsSensible()) return play::WrongUse(kUsage);
  return Run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
