// The support tool in the real game against the loopback server: a report and a save go up after
// an error, a second installation takes the save back by its inquiry code, and a download that is
// cut short, refused or garbled changes no record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "framework/io/record_store.h"
#include "framework/online/http.h"
#include "game/core/app_data.h"
#include "game/core/my_secure_property.h"
#include "game/screens/boot/sp_form.h"
#include "tests/play/new_player.h"
#include "tests/play/own_process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using game::App;
using game::AppData;

constexpr const char* kCode = "7302";

std::string SettingsOf(const test::LoopbackServer& server, const std::string& more = "") {
  std::string text = more;
  for (const auto& [key, value] : server.SettingsLines()) text += key + " = " + value + "\n";
  return text;
}

// Runs a game in a child process; the child fails when any expectation in it failed.
void InChild(const std::function<void()> play) {
  const auto job = [&] {
    play();
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
  };
  ASSERT_TRUE(play::WaitForChild(play::StartInOwnProcess(job)).ExitedWith(EXIT_SUCCESS));
}

std::map<std::string, std::string> RecordFiles(const std::string& data) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void OpenTheToolOverTheTitle(play::Driver& game) {
  game.WaitForTopScreen("TitleForm");
  AppData::Push(std::make_shared<game::SpForm>());
  game.WaitForTopScreen("SpForm");
}

// From the title: the inquiry code is typed after the debug build's own file is declined. A
// closing message is answered with OK when `closes`.
void DownloadByCode(play::Driver& game, const std::string& code, bool closes) {
  OpenTheToolOverTheTitle(game);
  game.Answer("No");
  if (closes) game.Answer("OK");
  game.Click("Receive a save");
  game.EnterText(code.c_str());
}

TEST(SupportToolTest, ASentSaveIsTakenBackByAnotherInstallation) {
  test::LoopbackServer server({.requestTimeoutMillis = 10'000});
  const test::TempFolder first;
  InChild([&] {
    play::NewPlayer game({.dataFolder = first.Path(), .settings = SettingsOf(server)});
    game.WaitForTopScreen("TitleForm");
    game.StartNewGame("Alpha");
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    AppData::Push(std::make_shared<game::SpForm>());
    game.WaitForTopScreen("SpForm");
    game.Click("Save 1");
    game.Answer("OK");
    game.Click("Yes");
    game.WaitUntilClosed("SpForm");
    EXPECT_NE(game.Messages().back().find("Sent."), std::string::npos) << game.Messages().back();
  });
  EXPECT_EQ(server.Query("SELECT file, idx FROM support_pieces ORDER BY rowid"),
            (std::vector<std::vector<std::string>>{{"info", "0"}, {"save", "0"}}));
  const std::string report =
      server.Query("SELECT data FROM support_pieces WHERE file = 'info'")[0][0];
  EXPECT_TRUE(report.starts_with("dev=")) << report;
  EXPECT_TRUE(report.ends_with("\nsave1")) << report;
  server.PublishSupportUpload(kCode);

  const test::TempFolder second;
  InChild([&] {
    play::GameDriver game(
        {.dataFolder = second.Path(), .settings = SettingsOf(server, "debug = true\n")});
    DownloadByCode(game, kCode, /*closes=*/true);
    game.WaitUntilClosed("SpForm");
    EXPECT_NE(game.Messages().back().find("arrived"), std::string::npos);
    EXPECT_TRUE(App().GetSysString(game::SYSSAVES::SAVE1_NAME).StartsWith("Alpha"));
    App().LoadGame(0);
    EXPECT_TRUE(App().Save().GetString(game::SAVES::NAME).StartsWith("Alpha"));
  });
  EXPECT_TRUE(server.Query("SELECT code FROM support_files").empty()) << "deleted once taken";
}

// A download that is cut short, refused, or shorter than its stated size asks whether to try
// again; no record changes, and the server keeps its copy.
TEST(SupportToolTest, AFailedDownloadChangesNoRecord) {
  const std::string file = "736176653002000000000400000000";
  const std::string code = kCode;
  struct Case {
    std::string name;
    std::string failure;
    std::vector<std::string> options;
  };
  const std::vector<Case> cases = {
      {"cut short", "short", {}},
      {"an error page", "http_error", {}},
      {"a size that lies", "none", {"--option", "support.size." + code + "=40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = {"--option", "support.file." + code + "=" + file};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    test::LoopbackServer server({.arguments = arguments});
    server.SetFailure("save_debug.php", c.failure);
    const test::TempFolder data;
    InChild([&] {
      play::GameDriver game(
          {.dataFolder = data.Path(), .settings = SettingsOf(server, "debug = true\n")});
      game.WaitForTopScreen("TitleForm");
      const auto before = RecordFiles(data.Path());
      DownloadByCode(game, kCode, /*closes=*/false);
      game.WaitForText("Try again?");
      game.Click("No");
      game.WaitForText("Receive a save");
      EXPECT_EQ(RecordFiles(data.Path()), before);
    });
    EXPECT_EQ(server.Query("SELECT code FROM support_files").size(), 1U);
  }
}

// Without a support server the upload fails at once and asks whether to try again.
TEST(SupportToolTest, WithoutASupportServerTheUploadFailsAtOnce) {
  constexpr int kFewFrames = 30;  // the question's window opens in some of them
  play::GameDriver game;
  OpenTheToolOverTheTitle(game);
  game.AllowError("no server");
  game.Click("Send all data");
  game.Click("Yes");
  const int asked = game.Frame();
  game.WaitForText("Try again?", kFewFrames);
  EXPECT_LE(game.Frame() - asked, kFewFrames);
}

}  // namespace
