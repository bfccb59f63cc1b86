// What keeps the game from starting is said in a message box, and the game ends having written
// nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/files.h"
#include "tests/play/game_driver.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// The one message that the game showed before it ended.
std::string MessageBeforeTheEnd(play::GameDriver& game) {
  game.Answer("OK");
  game.RunUntil([&] { return !game.IsRunning(); }, "the end of the game");
  EXPECT_EQ(game.Messages().size(), 1U);
  return game.Messages().empty() ? "" : game.Messages().front();
}

TEST(StartProblemsTest, ASecondCopyOnTheSameSavesSaysSoAndWritesNothing) {
  const test::TempFolder data;
  const std::optional<platform::FolderLock> firstCopy = platform::FolderLock::Take(data.Path());
  ASSERT_TRUE(firstCopy);

  play::GameDriver game({.dataFolder = data.Path()});
  EXPECT_THAT(MessageBeforeTheEnd(game),
              AllOf(HasSubstr("already running"), HasSubstr(data.Path())));
  EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "rs"));
}

TEST(StartProblemsTest, ABadLineOfTheSettingsIsShownByItsNumber) {
  const test::TempFolder home;
  const std::string settings = home.Path() + "/settings.ini";
  std::ofstream(settings) << "[game]\ndebug = false\nnonsense\n";
  const std::string data = home.Path() + "/data";

  play::GameDriver game({.dataFolder = data, .settingsFile = settings});
  EXPECT_THAT(MessageBeforeTheEnd(game), AllOf(HasSubstr("Line 3"), HasSubstr(settings)));
  EXPECT_FALSE(fs::exists(fs::path(data) / "rs"));
}

}  // namespace
