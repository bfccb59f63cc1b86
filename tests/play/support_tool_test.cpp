// The support tool in the real game against the loopback server: a report and a save go up after
// an error, a second installation takes the save back by its inquiry code, and a download that is
// cut short, refused or garbled changes no record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "framework/form/form_base.h"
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
constexpr int kHeldFrames = 3;
constexpr int kPlayedFrames = 300;

std::map<std::string, std::string> RecordFiles(const std::string& data) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The lengths of the blocks of a package of every record, whose kind byte is -1, given in
// hexadecimal.
std::vector<int> BlockLengths(const std::string& hex) {
  constexpr size_t kHeaderBytes = 7;
  std::string package;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    package += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  constexpr char kAllRecords = static_cast<char>(0xFF);
  EXPECT_TRUE(package.starts_with("save") && package.size() >= kHeaderBytes &&
              package[kHeaderBytes - 1] == kAllRecords);
  std::vector<int> lengths;
  for (size_t at = kHeaderBytes; at + 4 <= package.size();) {
    int length = 0;
    for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<uint8_t>(package[at++]);
    lengths.push_back(length);
    at += std::max(length, 0);
  }
  return lengths;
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

// A form whose first update fails, as a fault in the game would.
class FailingForm : public fw::FormBase {
 public:
  FailingForm() : FormBase(0) {}
  bool Update() override { throw fw::Exception(kFault); }

  static constexpr const char* kFault = "a fault in a frame step";
};

TEST(SupportToolTest, ASentSaveIsTakenBackByAnotherInstallation) {
  test::LoopbackServer server({.requestTimeoutMillis = 10'000});
  const test::TempFolder first;
  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = first.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    game.StartNewGame("Alpha");
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    App().NewGame(1, "Beta");
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    // Holding the pound key through an error opens the tool in place of every form.
    game.AllowError(FailingForm::kFault);
    game.Answer("OK");
    AppData::Push(std::make_shared<FailingForm>());
    game.Press(platform::Key{'#'}, kHeldFrames);
    game.WaitForTopScreen("SpForm");
    EXPECT_TRUE(game.Shows("Show the error"));
    game.Click("Send all data");
    game.Answer("OK");
    game.Click("Yes");
    game.RunUntil([&] { return !game.IsRunning(); }, "the end after the last form");
    EXPECT_NE(game.Messages().back().find("Sent."), std::string::npos) << game.Messages().back();
  });
  EXPECT_EQ(server.Query("SELECT file, idx FROM support_pieces ORDER BY rowid"),
            (std::vector<std::vector<std::string>>{{"info", "0"}, {"save", "0"}}));
  const std::string report =
      server.Query("SELECT data FROM support_pieces WHERE file = 'info'")[0][0];
  EXPECT_TRUE(report.starts_with("dev=")) << report;
  EXPECT_TRUE(report.ends_with("\nsystem")) << report;
  const std::vector<int> blocks =
      BlockLengths(server.Query("SELECT hex(data) FROM support_pieces WHERE file = 'save'")[0][0]);
  ASSERT_GE(blocks.size(), 3U) << "the system save and both manual slots";
  EXPECT_GT(blocks[1], 0);
  EXPECT_GT(blocks[2], 0);
  const std::string code = server.PublishSupportUpload();

  const test::TempFolder second;
  play::PlayInChild([&] {
    play::GameDriver game(
        {.dataFolder = second.Path(), .settings = "debug = true\n" + server.SettingsText()});
    DownloadByCode(game, code, /*closes=*/false);
    game.Answer("No");  // the device keeps its own settings
    game.Answer("OK");
    game.RunUntil([&] { return !game.IsRunning(); }, "the end after the restore");
    EXPECT_NE(game.Messages().back().find("arrived"), std::string::npos);
  });
  EXPECT_TRUE(server.Query("SELECT code FROM support_files").empty()) << "deleted once taken";

  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = second.Path()});
    game.OpenSaveSlots();
    EXPECT_TRUE(App().GetSysString(game::SYSSAVES::SAVE2_NAME).StartsWith("Beta"));
    game.Choose("Alpha");
    game.Click("続きから");
    game.ReadOnTo();
    EXPECT_TRUE(App().Save().GetString(game::SAVES::NAME).StartsWith("Alpha"));
    game.Run(kPlayedFrames);
    EXPECT_TRUE(game.IsOnTop("SelectForm"));
  });
}

// A download that is cut short, refused, of another size than it states, or whose one block does
// not load, says so; no record changes. The first three ask whether to try again, and the server
// keeps its copy.
TEST(SupportToolTest, AFailedDownloadChangesNoRecord) {
  // "save", the format, the platform, kind 0, then one block of 4 bytes.
  const std::string fourZeros = "736176653002000000000400000000";
  // A block that announces three sections and holds none of them.
  const std::string garbled =
      "73617665300200000000080000000"
      "3DEADBEEF";
  const std::string code = kCode;
  struct Case {
    std::string name;
    std::string file;
    std::string failure;
    std::vector<std::string> options;
    const char* says;
    bool declinedByBackKey = false;  // else by its "No"
  };
  const std::vector<Case> cases = {
      {"cut short", fourZeros, "short", {}, "Try again?"},
      {"an error page", fourZeros, "http_error", {}, "Try again?", true},
      {"a size that lies",
       fourZeros,
       "none",
       {"--option", "support.size." + code + "=40"},
       "Try again?"},
      {"a negative size",
       fourZeros,
       "none",
       {"--option", "support.size." + code + "=-5"},
       "Try again?",
       true},
      {"a garbled block", garbled, "none", {}, "could not be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = {"--option", "support.file." + code + "=" + c.file};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    test::LoopbackServer server({.arguments = arguments});
    server.SetFailure("save_debug.php", c.failure);
    const bool retries = std::string(c.says) == "Try again?";
    const test::TempFolder data;
    play::PlayInChild([&] {
      play::GameDriver game(
          {.dataFolder = data.Path(), .settings = "debug = true\n" + server.SettingsText()});
      game.WaitForTopScreen("TitleForm");
      const auto before = RecordFiles(data.Path());
      if (!retries) game.AllowError("checking a downloaded save");
      DownloadByCode(game, kCode, /*closes=*/!retries);
      if (retries) {
        game.WaitForText(c.says);
        if (c.declinedByBackKey) {
          game.Press(platform::Key::Escape);
        } else {
          game.Click("No");
        }
      }
      game.WaitForText("Receive a save");
      if (!retries) {
        EXPECT_NE(game.Messages().back().find(c.says), std::string::npos);
      }
      EXPECT_EQ(RecordFiles(data.Path()), before);
    });
    EXPECT_EQ(server.Query("SELECT code FROM support_files").size(), retries ? 1U : 0U);
  }
}

// The title's site key held for five seconds opens the tool over the title; a shorter hold does
// not.
TEST(SupportToolTest, TheSiteKeyHeldForFiveSecondsOpensIt) {
  constexpr int kFramesOfFourSeconds = 120;
  constexpr int kFramesPastTheFifth = 40;
  play::NewPlayer game;
  game.WaitForTopScreen("TitleForm");
  game.WaitForText("Site");
  const play::Driver::Point site = *game.FindText("Site");
  game.MouseDown(site);
  game.Run(kFramesOfFourSeconds);
  EXPECT_FALSE(game.IsOpen("SpForm"));
  game.Run(kFramesPastTheFifth);
  EXPECT_TRUE(game.IsOnTop("SpForm"));
  game.MouseUp();
  EXPECT_TRUE(game.IsOnTop("SpForm")) << "letting go leaves it open";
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
