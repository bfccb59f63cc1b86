// The program itself, started as a player would start it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kProgram = VENDORIA_PROGRAM;

// A command with its error output joined to its standard output.
std::vector<std::string> WithErrors(const std::string& program, const std::string& option = "") {
  return {"sh", "-c", "exec \"$0\" $1 2>&1", program, option};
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

  static void ExpectOneLineFailure(platform::Process& program, const std::string& reason) {
    const std::string said = program.ReadAll();
    EXPECT_GT(program.Wait(), 0) << said;
    EXPECT_TRUE(said.starts_with("vendoria: " + reason)) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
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

// Only the title has a Quit button, so an orderly end shows that the game got there.
TEST_F(ProgramTest, ReachesTheTitleAndQuitsFromIt) {
  const test::XDisplay display;
  platform::Process program({kProgram});
  // The program shows its window once it has set it up, so that nothing it does then undoes the
  // place given now. The clicks are on the screen, since the window goes as the game ends.
  const std::string window =
      test::Xdotool({"search", "--onlyvisible", "--sync", "--name", "Vendoria 2"});
  test::Xdotool(
      {"windowmove", "--sync", window, "0", "0", "windowsize", "--sync", window, "720", "960"});

  // Clicks before the title takes them fall on screens that have no button there.
  const auto deadline = std::chrono::steady_clock::now() + 240s;
  while (!program.HasEnded()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the title never answered";
    for (const auto& [x, y] : {std::pair{"630", "909"}, {"165", "669"}}) {  // Quit, then Yes
      test::Xdotool({"mousemove", x, y, "click", "1"});
      std::this_thread::sleep_for(700ms);
    }
  }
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
  ExpectOneLineFailure(program, "the display has gone");
}

}  // namespace
