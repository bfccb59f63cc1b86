// Kills a playing game at random moments, saves among them, and starts it again each time: every
// record must still pass its checksum, and the game must load its latest complete automatic save.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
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
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: vendoria-kill [OPTION]...
Plays a store, kills the game at a random moment and starts it again, as many times as asked, and
checks each start. While the game plays, a second copy starts on the same saves, and must refuse
to run. Prints the number of kills, of those that caught a file half written, of the second copies
refused, and each fault. See docs/testing.md.

  --kills N       how many times (200)
  --seed N        the seed of the moments (1)
  --longest MS    the longest life of a game in the store before it is killed (3000; 40000 with
                  --program, which plays in real time and saves a week of the game after loading)
  --program PATH  kill this program, the game itself, on an X server of its own, in place of
                  the driver; the driver checks each start. Needs Xvfb and xdotool
)";

constexpr int kLongestInTheDriver = 3000;
// The program plays in real time, so a shorter life would seldom outlast a week of the game and
// every start would load the same save.
constexpr int kLongestInTheProgram = 40000;

struct Request {
  int kills = 200;
  uint64_t seed = 1;
  std::optional<int> longestMilliseconds;
  std::string program;

  int Longest() const {
    return longestMilliseconds.value_or(program.empty() ? kLongestInTheDriver
                                                        : kLongestInTheProgram);
  }
  bool IsSensible() const { return kills >= 1 && Longest() >= 1; }
};

// How a game that was not killed ended, as its exit status.
enum Outcome : int {
  kChecked = 10,
  kDamagedRecord = 11,
  kOlderSave = 12,
  kNoNewSave = 13,
  kSecondCopyRefused = 14,
  kSecondCopyRan = 15,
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
    // Straight after the windows are answered, so that no report or talk opens above the save.
    if (frame % kFramesBetweenManualSaves == 0) {
      game::MainScreen::Push(game::Screens::SaveDialog());
      game.WaitForText("ゲームセーブ完了");
      game.Click("了解");
    }
    game.Run();
  }
}

int AutomaticSaveDate() { return game::App().GetSysInt(game::SYSSAVEI::AUTO1_DATE + kSlot); }

// Answers the windows until the slot screen shows a newer automatic save. False when none came in
// the frames that four months take at the normal speed, which is far longer than a week.
bool PlayToTheNextSave(play::Driver& game) {
  constexpr int kMostFrames = 4 * game::CElapsedTime::MONTH_FRAME;
  const int lastDate = AutomaticSaveDate();
  play::WindowClerk windows(game);
  for (int frame = 0; AutomaticSaveDate() == lastDate; ++frame) {
    if (frame == kMostFrames) return false;
    windows.BackToStore();
    game.Run();
  }
  return true;
}

// A new game in the data folder, played until its first automatic save.
int StartAStore(const fs::path& data) {
  play::StoreDriver game({.dataFolder = data});
  game::App().Save().SetInt(game::SAVEI::GAME_SPEED, kFastSpeed);
  return PlayToTheNextSave(game) ? kChecked : kNoNewSave;
}

// The start marks this file once it has reached the title, and so holds the saves.
fs::path StartedMark(const fs::path& data) { return data.parent_path() / "started"; }

// What a start does once it has checked what the kill left.
enum class Then { kStop, kSaveOnce, kPlayUntilKilled };

// Starts the game again after a kill and checks what it finds; then plays on when asked to.
int StartAgain(const fs::path& data, uint64_t seed, Then then) {
  play::GameDriver game({.seed = seed, .dataFolder = data});
  game.WaitForTopScreen("TitleForm");
  std::ofstream(StartedMark(data)).close();
  if (!RecordsAreWhole()) return kDamagedRecord;
  const int summaryDate = game::App().GetSysInt(game::SYSSAVEI::AUTO1_DATE + kSlot);
  const std::string summaryMoney =
      game::App().GetSysString(game::SYSSAVES::AUTO1_MONEY + kSlot).Utf8();

  play::ContinueTheAutomaticSave(game);
  game.WaitForScreen("SelectForm");
  if (!LoadedTheLatestSave(summaryDate, summaryMoney)) return kOlderSave;
  std::cout << fmt::format("loaded the save of {} with {}", DateCode(game::Calendar()),
                           game::App().GetMoney())
            << std::endl;
  if (then == Then::kPlayUntilKilled) PlayOn(game);
  if (then == Then::kSaveOnce && !PlayToTheNextSave(game)) return kNoNewSave;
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

// A second copy of the game on the same saves, started while the first plays: it must say that the
// game is already running, and end.
int StartASecondCopy(const fs::path& data) {
  play::GameDriver game({.dataFolder = data, .keepGoing = true});
  game.Answer("OK");
  game.RunUntil([&] { return !game.IsRunning(); }, "the end of the second copy");
  for (const std::string& message : game.Messages()) {
    if (message.find("already running") != std::string::npos) return kSecondCopyRefused;
  }
  return kSecondCopyRan;
}

// Long enough for the second copy to reach its refusal before the first is killed.
constexpr auto kSecondCopyMargin = std::chrono::milliseconds(1000);
constexpr auto kPollStep = std::chrono::milliseconds(20);

// Lets the first copy live for its length, and starts the second once the first holds the saves,
// unless too little of its life is left. Answers whether a second copy was refused.
std::optional<bool> LiveBesideASecondCopy(const fs::path& data, std::chrono::milliseconds length) {
  const auto death = std::chrono::steady_clock::now() + length;
  std::optional<pid_t> second;
  while (std::chrono::steady_clock::now() < death) {
    const bool hasRoom = death - std::chrono::steady_clock::now() > kSecondCopyMargin;
    if (!second && hasRoom && fs::exists(StartedMark(data))) {
      second = play::StartInOwnProcess([&] { return StartASecondCopy(data); });
    }
    std::this_thread::sleep_for(kPollStep);
  }
  if (!second) return std::nullopt;
  const play::Ending ending = play::WaitForChild(*second);
  if (!ending.ExitedWith(kSecondCopyRefused)) {
    std::cout << "the second copy: " << ending.Describe() << std::endl;
  }
  return ending.ExitedWith(kSecondCopyRefused);
}

struct Life {
  fs::path data;
  uint64_t seed = 0;
  std::chrono::milliseconds length{};
};

// How one life went.
struct LifeEnding {
  bool fine = false;
  std::optional<bool> secondCopyRefused;  // nothing when there was no time for one
};

// The game in a child of the driver's, which goes on playing where it left off until it is killed.
LifeEnding LiveInTheDriver(const Life& life) {
  fs::remove(StartedMark(life.data));
  const pid_t child = play::StartInOwnProcess(
      [&] { return StartAgain(life.data, life.seed, Then::kPlayUntilKilled); });
  const std::optional<bool> refused = LiveBesideASecondCopy(life.data, life.length);
  kill(child, SIGKILL);
  const play::Ending ending = play::WaitForChild(child);
  const bool wasKilled = ending.signalled && ending.code == SIGKILL;
  return {wasKilled || Checked(ending, fmt::format("the start with seed {}", life.seed)), refused};
}

int RunTheProgram(const std::string& program) {
  constexpr int kCannotStart = 127;
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  execl(program.c_str(), program.c_str(), nullptr);
  return kCannotStart;
}

// Clicks Start on the title, and then the automatic save, as a player does. The window is found by
// its process, because that of the game killed before may not have gone yet.
void ContinueByMouse(pid_t game) {
  constexpr auto kTitleTime = std::chrono::seconds(8);
  constexpr auto kSlotScreenTime = std::chrono::milliseconds(1500);
  constexpr std::pair kStart{360, 738};  // pixels of a 720 x 960 window
  constexpr std::pair kAutomaticSave{360, 390};
  const std::string window =
      test::Xdotool({"search", "--sync", "--pid", std::to_string(game), "--name", "Vendoria 2"});
  test::Xdotool({"windowmove", window, "0", "0", "windowsize", window, "720", "960"});
  std::this_thread::sleep_for(kTitleTime);
  test::ClickInWindow(window, kStart.first, kStart.second);
  std::this_thread::sleep_for(kSlotScreenTime);
  test::ClickInWindow(window, kAutomaticSave.first, kAutomaticSave.second);
}

// The program itself, with the real clock and its own threads, killed in the store. The driver
// then checks what it left, and plays on to the next automatic save: nobody answers the program's
// windows, so a talk or a report would otherwise hold every later life before its first save.
LifeEnding LiveInTheProgram(const std::string& program, const Life& life) {
  const pid_t game = play::StartInOwnProcess([&] { return RunTheProgram(program); });
  ContinueByMouse(game);
  std::ofstream(StartedMark(life.data)).close();  // it holds the saves by the time of its title
  const std::optional<bool> refused = LiveBesideASecondCopy(life.data, life.length);
  kill(game, SIGKILL);
  const play::Ending ending = play::WaitForChild(game);
  if (!ending.signalled) std::cout << "the program ended by itself: " << ending.Describe() << "\n";
  const auto check = [&] { return StartAgain(life.data, life.seed, Then::kSaveOnce); };
  const play::Ending checked = play::WaitForChild(play::StartInOwnProcess(check));
  const bool fine =
      ending.signalled && Checked(checked, fmt::format("the start after {}", life.seed));
  return {fine, refused};
}

// The program finds its saves under XDG_DATA_HOME, and its settings under XDG_CONFIG_HOME.
fs::path DataFolderOfTheProgram(const fs::path& home) {
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
    setenv(name, home.c_str(), /*overwrite=*/1);
  }
  return home / "vendoria";
}

bool Run(const Request& request) {
  const test::TempFolder scratch;
  const fs::path data = DataFolderOfTheProgram(scratch.Path());
  if (!Checked(play::WaitForChild(play::StartInOwnProcess([&] { return StartAStore(data); })),
               "the first store")) {
    return false;
  }

  std::mt19937_64 chance(request.seed);
  std::uniform_int_distribution<int> lifetime(0, request.Longest());
  std::optional<test::XDisplay> display;
  if (!request.program.empty()) display.emplace();
  int faults = 0;
  int halfDone = 0;
  int secondCopies = 0;
  for (int round = 0; round < request.kills; ++round) {
    const Life life = {.data = data,
                       .seed = request.seed + round,
                       .length = std::chrono::milliseconds(lifetime(chance))};
    const LifeEnding ending =
        request.program.empty() ? LiveInTheDriver(life) : LiveInTheProgram(request.program, life);
    faults += !ending.fine;
    if (ending.secondCopyRefused) {
      ++secondCopies;
      faults += !*ending.secondCopyRefused;
    }
    halfDone += CaughtAWriteHalfDone(data);
  }
  const auto lastStart = [&] { return StartAgain(data, request.seed, Then::kStop); };
  if (!Checked(play::WaitForChild(play::StartInOwnProcess(lastStart)), "the last start")) {
    ++faults;
  }
  std::cout << fmt::format(
                   "{} kills, {} of them in the middle of a write, {} second copies started beside "
                   "them, {} faults; the largest game peaked at {} MB",
                   request.kills, halfDone, secondCopies, faults, play::LargestChildPeakMegabytes())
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
                              .Text("--program", request.program)
                              .Read(argc, argv);
  if (!understood || !request.IsSensible()) return play::WrongUse(kUsage);
  return Run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
