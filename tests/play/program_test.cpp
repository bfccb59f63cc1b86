// The program itself, started as a player would start it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

#include "game/core/app_data.h"
#include "game/store/shortcuts.h"
#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/play/saved_stores.h"
#include "tests/play/window_clerk.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kProgram = VENDORIA_PROGRAM;
constexpr const char* kLateStore = VENDORIA_LATE_STORE;

// A command with its error output joined to its standard output.
std::vector<std::string> WithErrors(const std::string& program, const std::string& option = "") {
  return {"sh", "-c", "exec \"$0\" $1 2>&1", program, option};
}

// Once its window has a renderer, the program says which one, and which way it draws.
constexpr std::string_view kRendererNote = "vendoria: renderer ";

// The lines said, less the renderer's note, which must come once and first where it comes.
std::string WithoutTheRendererNote(const std::string& said) {
  if (!said.starts_with(kRendererNote)) return said;
  const std::string rest = said.substr(said.find('\n') + 1);
  EXPECT_EQ(rest.find(kRendererNote), std::string::npos) << said;
  return rest;
}

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ForgetDisplays();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      setenv(name, home_.Path().c_str(), true);
    }
  }

  static void ExpectOneLineFailure(const std::vector<std::string>& command,
                                   const std::string& reason) {
    platform::Process program(command);
    ExpectOneLineFailure(program, reason);
  }

  // The program shows its window once it has set it up, so that nothing it does then undoes the
  // place given later.
  static std::string ShownWindow() {
    return test::Xdotool({"search", "--onlyvisible", "--sync", "--name", "Vendoria 2"});
  }

  // Where the clicks below expect it, which are on the screen, since the window goes as the game
  // ends.
  static void PlaceInTheCorner(const std::string& window) {
    test::Xdotool(
        {"windowmove", "--sync", window, "0", "0", "windowsize", "--sync", window, "720", "960"});
  }

  // Only the title has a Quit button, so an orderly end shows that the game got there. Clicks
  // before the title takes them fall on screens that have no button there.
  static void QuitFromTheTitle(platform::Process& program) {
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    while (!program.HasEnded()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the title never answered";
      for (const auto& [x, y] : {std::pair{"630", "909"}, {"165", "669"}}) {  // Quit, then Yes
        test::Xdotool({"mousemove", x, y, "click", "1"});
        std::this_thread::sleep_for(700ms);
      }
    }
  }

  // Answers all that the program said.
  static std::string ExpectOneLineFailure(platform::Process& program, const std::string& reason) {
    const std::string all = program.ReadAll();
    const std::string said = WithoutTheRendererNote(all);
    EXPECT_GT(program.Wait(), 0) << said;
    EXPECT_TRUE(said.starts_with("vendoria: " + reason)) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    return all;
  }

  test::TempFolder home_;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, start] : {std::pair{"--help", "Usage: vendoria [OPTION]"},
                                      {"--version", "Vendoria 2 " VENDORIA_VERSION "\n"}}) {
    platform::Process program({kProgram, option});
    const std::string said = program.ReadAll();
    EXPECT_EQ(program.Wait(), 0) << option;
    EXPECT_TRUE(said.starts_with(start)) << said;
  }
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
  ExpectOneLineFailure(WithErrors(kProgram, "--fast"), "unknown option");
  ExpectOneLineFailure(WithErrors(kProgram), "no display");

  const fs::path stray = fs::path(home_.Path()) / "bin" / "vendoria";
  fs::create_directory(stray.parent_path());
  fs::copy_file(kProgram, stray);
  ExpectOneLineFailure(WithErrors(stray), "the data is missing");
}

TEST_F(ProgramTest, ReachesTheTitleAndQuitsFromIt) {
  const test::XDisplay display;
  platform::Process program({kProgram});
  PlaceInTheCorner(ShownWindow());
  QuitFromTheTitle(program);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_FALSE(fs::is_empty(home_.Path())) << "a first run writes the system save";
}

// Without its display the game cannot go on, and it ends as a killed game does, which loses
// nothing that it has saved.
TEST_F(ProgramTest, SaysInOneLineThatItsDisplayHasGone) {
  std::optional<test::XDisplay> display;
  display.emplace();
  platform::Process program(WithErrors(kProgram));
  test::Xdotool({"search", "--onlyvisible", "--sync", "--name", "Vendoria 2"});
  display.reset();
  const std::string said = ExpectOneLineFailure(program, "the display has gone");
  EXPECT_TRUE(said.starts_with(kRendererNote)) << said;
}

// A window resized faster than the game draws, as when a player drags its corner about: the X
// server refuses a copy to a window that has just shrunk, and the game must go on.
class ResizeStormTest : public ProgramTest {
 protected:
  static constexpr test::ScreenSize kScreen = {1600, 1200};

  fs::path DataFolder() const { return fs::path(home_.Path()) / "vendoria"; }
  fs::path SystemSave() const { return DataFolder() / "rs" / "0000"; }

  // The store of year 14 that the replays start from, in the automatic save of the first slot.
  // It was saved as the month's ranking began, and a load would open the ranking over the view
  // again, so the driver first plays it into the first week of the next year and saves it there.
  void KeepTheLateStore() const {
    const fs::path automaticSave = DataFolder() / "rs" / "0003";
    fs::create_directories(automaticSave.parent_path());
    fs::copy_file(kLateStore, automaticSave);
    const fs::file_time_type copied = fs::last_write_time(automaticSave);
    play::PlayInChild([&] {
      play::GameDriver game({.dataFolder = DataFolder()});
      game.Click("OK");  // the notice that the list of saves was made from the games found
      play::ContinueTheAutomaticSave(game);
      PlayIntoTheNextWeek(game);
      game::App().SaveGame(/*automatic=*/true, /*immediate=*/true);
      // It packs a block a frame, and writes on a worker.
      game.RunUntil([&] { return fs::last_write_time(automaticSave) != copied; },
                    "the automatic save");
    });
  }

  // Into the middle of the next week, answering the windows as they come, as the automatic
  // player does: the windows that a week's start opens are then behind it.
  static void PlayIntoTheNextWeek(play::Driver& game) {
    constexpr int kFramesIntoTheWeek = 300;
    game.WaitForScreen("SelectForm");
    play::WindowClerk windows(game);
    const int loadedWeek = game::Calendar().GetWeek();
    int framesIntoTheWeek = 0;
    while (framesIntoTheWeek < kFramesIntoTheWeek) {
      windows.BackToStore();
      game.Run(1);
      if (game::Calendar().GetWeek() != loadedWeek) ++framesIntoTheWeek;
    }
  }

  // From the title, through the slot screen, as a player does; the load saves which slot is in
  // play. Clicks that come early fall on screens that have no button there.
  void ContinueTheLateStore(const std::string& window) const {
    constexpr std::pair kStart{360, 738};  // pixels of a 720 x 960 window
    constexpr std::pair kAutomaticSave{360, 390};
    constexpr auto kSlotScreenTime = 1500ms;
    constexpr auto kLoadTime = 3s;
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    const fs::file_time_type booted = SettledWriteTime(SystemSave());
    while (fs::last_write_time(SystemSave()) == booted) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the saved store never loaded";
      test::ClickInWindow(window, kStart.first, kStart.second);
      std::this_thread::sleep_for(kSlotScreenTime);
      test::ClickInWindow(window, kAutomaticSave.first, kAutomaticSave.second);
      AwaitChange(SystemSave(), booted, kLoadTime);
    }
  }

  // The last time the file was written, once the boot has stopped writing it.
  static fs::file_time_type SettledWriteTime(const fs::path& file) {
    constexpr auto kQuiet = 3s;
    constexpr auto kPoll = 100ms;
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    while (!fs::exists(file)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("never booted");
      std::this_thread::sleep_for(kPoll);
    }
    fs::file_time_type written = fs::last_write_time(file);
    while (AwaitChange(file, written, kQuiet)) written = fs::last_write_time(file);
    return written;
  }

  static bool AwaitChange(const fs::path& file, fs::file_time_type written,
                          std::chrono::milliseconds patience) {
    constexpr auto kPoll = 100ms;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (fs::last_write_time(file) != written) return true;
      std::this_thread::sleep_for(kPoll);
    }
    return false;
  }

  // As the reproduction of the fault did: 2,000 sizes, each 10 ms after the last, from 50 to 1549
  // pixels wide and 50 to 1149 high. One xdotool runs them all, so that the pace holds.
  static void Storm(const std::string& window) {
    constexpr int kResizes = 2000;
    constexpr const char* kPauseSeconds = "0.01";
    constexpr int kSmallest = 50;
    constexpr int kWidest = 1549;
    constexpr int kTallest = 1149;
    constexpr unsigned kSeed = 45;
    std::mt19937 sizes(kSeed);
    std::uniform_int_distribution<int> width(kSmallest, kWidest);
    std::uniform_int_distribution<int> height(kSmallest, kTallest);
    std::vector<std::string> commands;
    for (int resize = 0; resize < kResizes; ++resize) {
      const int nextWidth = width(sizes);
      const int nextHeight = height(sizes);
      commands.insert(commands.end(), {"windowsize", window, std::to_string(nextWidth),
                                       std::to_string(nextHeight), "sleep", kPauseSeconds});
    }
    test::Xdotool(commands);
  }

  // What the game said beyond the line that tells each request that the X server refused.
  static std::string OtherLines(platform::Process& program) {
    std::istringstream said(WithoutTheRendererNote(program.ReadAll()));
    std::string others;
    for (std::string line; std::getline(said, line);) {
      if (line.find("refused a request") == std::string::npos) others += line + "\n";
    }
    return others;
  }
};

TEST_F(ResizeStormTest, TheTitleGoesOnThroughIt) {
  const test::XDisplay display(kScreen);
  platform::Process program(WithErrors(kProgram));
  const std::string window = ShownWindow();
  SettledWriteTime(SystemSave());  // the boot is over
  Storm(window);
  PlaceInTheCorner(window);
  QuitFromTheTitle(program);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_EQ(OtherLines(program), "");
}

// Asked to close, as by a window manager, a running game ends in order.
TEST_F(ResizeStormTest, AStoreOfTheLateGameGoesOnThroughIt) {
  const test::XDisplay display(kScreen);
  KeepTheLateStore();
  platform::Process program(WithErrors(kProgram));
  const std::string window = ShownWindow();
  PlaceInTheCorner(window);
  ContinueTheLateStore(window);
  Storm(window);
  ASSERT_FALSE(program.HasEnded()) << program.ReadAll();
  test::AskToClose(window);
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_EQ(OtherLines(program), "");
}

}  // namespace
