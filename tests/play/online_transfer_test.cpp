// The migration, the news and the matching in the real game against the loopback server: a game
// sent from one installation is received by another, which starts again with it; a received
// block that is cut, empty or garbled changes no record; the news shows and keeps the server's
// items; and two stores uploaded to the server meet as rivals and in the ranking.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/online/friend/match_form.h"
#include "game/online/migration/migration.h"
#include "game/online/migration/migration_form.h"
#include "game/online/news_board.h"
#include "game/online/pelmo_service.h"
#include "game/store/player_data.h"
#include "platform/files/picture.h"
#include "platform/files/preferences.h"
#include "tests/play/new_player.h"
#include "tests/play/online_words.h"
#include "tests/play/own_process.h"
#include "tests/play/web_browser.h"
#include "tests/support/byte_literals.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using game::App;
using game::AppData;

// Long enough for a busy machine, where nothing is made to stall.
constexpr int kPatientMillis = 10'000;

std::map<std::string, std::string> Files(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == "lock") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void StartAStore(play::NewPlayer& game, const char* name) {
  game.WaitForTopScreen("TitleForm");
  game.StartNewGame(name);
  App().SaveGame(/*automatic=*/false, /*immediate=*/true);
}

void ReceiveByCode(play::Driver& game, const std::string& code) {
  play::ShowOnlineForm("migration");
  game.WaitForTopScreen("MigrationForm");
  game.Click("Receive a game");
  game.EnterText(code.c_str());
}

// The client's own request on a worker, as another device would send; it signs in first.
std::string SendFromAnotherDevice(const fw::Bytes& payload) {
  std::optional<fw::String> code;
  fw::JThread sender(
      [&] { code = game::PelmoService::GetInstance().ConnectMigrationStart(payload); });
  sender.Start();
  sender.Join();
  return code.value_or("").Utf8();
}

// By its "No", or by the back key.
enum class Decline { ByNo, ByBackKey };

void DeclineTheError(play::Driver& game, Decline decline = Decline::ByNo) {
  game.WaitForTopScreen("SubFormMessageWindowSub");
  game.WaitForText("いいえ");
  if (decline == Decline::ByNo) {
    game.Click("No");
  } else {
    game.Press(platform::Key::Escape);
  }
  game.WaitForTopScreen("MigrationForm");
}

TEST(OnlineTransferTest, AGameSentFromOneInstallationIsReceivedByAnotherThatStartsAgainWithIt) {
  test::LoopbackServer server({.requestTimeoutMillis = kPatientMillis});
  const test::TempFolder first;
  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = first.Path(), .settings = server.SettingsText()});
    StartAStore(game, "Alpha");
    play::ShowOnlineForm("migration");
    game.WaitForTopScreen("MigrationForm");
    game.Click("Send my game");
    game.WaitUntilClosed("MigrationForm");
    const game::MyMigration& state = game::MyMigration::GetInstance();
    EXPECT_EQ(state.State(), game::Migration::STATE_WAITING);
    EXPECT_FALSE(state.Code().IsEmpty());
  });
  const auto sent = server.Query("SELECT pw, state FROM migrations");
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0][1], "0") << "waiting";

  const test::TempFolder second;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = second.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    game.Answer("OK");
    ReceiveByCode(game, sent[0][0]);
    game.WaitForScreen("BootForm");
    game.WaitForTopScreen("TitleForm");
    EXPECT_NE(game.Messages().back().find("The data has arrived"), std::string::npos);
    EXPECT_TRUE(game::MigrationForm::GetMigrationReboot());
    EXPECT_TRUE(App().GetSysString(game::SYSSAVES::SAVE1_NAME).StartsWith("Alpha"));
    App().LoadGame(0);
    EXPECT_TRUE(App().Save().GetString(game::SAVES::NAME).StartsWith("Alpha"));
  });
  EXPECT_EQ(server.Query("SELECT state FROM migrations")[0][0], "1") << "taken";
}

// Both installations are signed in to one web account, as the account's own pages would leave
// them; the second is offered the first one's game without typing its code.
TEST(OnlineTransferTest, AGameSentUnderAWebAccountIsOfferedToTheSameAccountElsewhere) {
  test::LoopbackServer server({.requestTimeoutMillis = kPatientMillis});
  // An account that its owner made on the account server's page; the server links only those.
  play::PageAt(server, server.Address() + "ncmb/html/login.php?key=0123456789ab&name=Owner");
  const std::string account = server.Query("SELECT objid FROM accounts")[0][0];
  const auto signIn = [account] { platform::preferences::Set("USR_OBJ_ID", account); };
  const test::TempFolder first;
  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = first.Path(), .settings = server.SettingsText()});
    signIn();
    StartAStore(game, "Alpha");
    play::ShowOnlineForm("migration");
    game.WaitForTopScreen("MigrationForm");
    game.Click("Send my game");
    game.WaitUntilClosed("MigrationForm");
  });
  EXPECT_EQ(server.Query("SELECT account FROM migration_links"),
            (std::vector<std::vector<std::string>>{{account}}));

  const test::TempFolder second;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = second.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    signIn();
    SendFromAnotherDevice(fw::Bytes());  // signs the installation in, as the check needs
    const auto screen = game::MigrationForm::CreateMigration();
    AppData::Push(screen);
    game.WaitForText("Receive a game");
    for (int waited = 0; screen->ThreadState() != game::MigrationForm::THSTATE_NONE; ++waited) {
      ASSERT_LT(waited, play::Driver::kPatienceFrames);
      game.Run();
    }
    EXPECT_GT(screen->LinkedTimeStamp(), 0);
    game.Answer("Yes");
    game.Answer("OK");
    game.Click("Receive a game");
    game.WaitForScreen("BootForm");
    game.WaitForTopScreen("TitleForm");
    EXPECT_TRUE(App().GetSysString(game::SYSSAVES::SAVE1_NAME).StartsWith("Alpha"));
  });
}

// The data under a code is sent as another installation might have sent it; each must leave
// every file of the receiver as it was, say that it failed, and leave the data waiting.
TEST(OnlineTransferTest, AReceivedBlockThatIsCutEmptyOrGarbledChangesNoRecord) {
  struct Case {
    std::string name;
    std::string payloadHex;
    std::string failure;  // of the read request
  };
  const std::vector<Case> cases = {
      {"an empty block", "00000000", "none"},
      {"a block that ends early", "00000010 0102", "none"},
      {"a block that is no save", "00000004 DEADBEEF", "none"},
      {"a reply cut short", "00000004 DEADBEEF", "short"},
      {"a garbled reply", "00000004 DEADBEEF", "garble"},
      {"a server error", "00000004 DEADBEEF", "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LoopbackServer server({.requestTimeoutMillis = kPatientMillis});
    const test::TempFolder data;
    play::PlayInChild([&] {
      play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
      game.WaitForTopScreen("TitleForm");
      const std::string code = SendFromAnotherDevice(test::FromHex(c.payloadHex));
      server.SetFailure("migration.php", c.failure);
      const auto before = Files(data.Path());
      ReceiveByCode(game, code);
      DeclineTheError(game);
      EXPECT_EQ(Files(data.Path()), before);
      EXPECT_FALSE(game::MigrationForm::GetMigrationReboot());
    });
    EXPECT_EQ(server.Query("SELECT state FROM migrations"),
              (std::vector<std::vector<std::string>>{{"0"}}))
        << "still waiting";
  }
}

// The state poll and the cancel run on screens of their own, which close when they have done.
TEST(OnlineTransferTest, ASentGameIsPolledAndCancelledByScreensThatCloseThemselves) {
  test::LoopbackServer server({.requestTimeoutMillis = kPatientMillis});
  play::PlayInChild([&] {
    play::GameDriver game({.settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    play::ShowOnlineForm("migration");
    game.WaitForTopScreen("MigrationForm");
    game.Click("Send my game");
    game.WaitUntilClosed("MigrationForm");
    const game::MyMigration& state = game::MyMigration::GetInstance();
    ASSERT_EQ(state.State(), game::Migration::STATE_WAITING);

    using game::MigrationForm;
    AppData::Push(
        MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, state.Code()));
    game.WaitForScreen("MigrationForm");
    game.WaitUntilClosed("MigrationForm");
    EXPECT_EQ(state.State(), game::Migration::STATE_WAITING) << "nobody has taken it";

    AppData::Push(
        MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, state.Code()));
    game.WaitForScreen("MigrationForm");
    game.WaitUntilClosed("MigrationForm");
    EXPECT_FALSE(state.IsPending());
  });
  EXPECT_TRUE(server.Query("SELECT pw FROM migrations").empty()) << "cancelled";
}

const std::vector<std::string> kFailures = {"stall", "short", "error", "http_error"};

// Plays a game at its title once for each failure of the server on the page, each with a server
// of its own.
void AtTheTitleForEachFailureOf(const std::string& page,
                                const std::function<void(play::GameDriver&)>& play) {
  for (const std::string& failure : kFailures) {
    SCOPED_TRACE(failure);
    test::LoopbackServer server;
    server.SetFailure(page, failure);
    play::PlayInChild([&] {
      play::GameDriver game({.settings = server.SettingsText()});
      game.WaitForTopScreen("TitleForm");
      play(game);
    });
  }
}

// The send's reply is the data code itself, so a garbled one cannot be told from a good one. A
// reply that is cut or late may leave the data on the server, under a code that nobody has.
TEST(OnlineTransferTest, AFailedSendSaysSoAndLeavesNothingPending) {
  AtTheTitleForEachFailureOf("migration.php", [](play::GameDriver& game) {
    play::ShowOnlineForm("migration");
    game.WaitForTopScreen("MigrationForm");
    game.Click("Send my game");
    DeclineTheError(game, Decline::ByBackKey);
    const game::MyMigration& state = game::MyMigration::GetInstance();
    EXPECT_FALSE(state.IsPending());
    EXPECT_FALSE(state.IsForced());
  });
}

// With no store uploaded the search finds nothing, which stays nothing when garbled.
TEST(OnlineTransferTest, AFailedMatchingSaysSoAndCanBeLeft) {
  AtTheTitleForEachFailureOf("gamedata.php", [](play::GameDriver& game) {
    const auto rivals = std::make_shared<game::MatchForm>(game::MatchForm::TYPE_MATCHING);
    AppData::Push(rivals);
    game.WaitForText("Rivals");
    for (int waited = 0; rivals->ThreadState() == game::MatchForm::THSTATE_RUN; ++waited) {
      ASSERT_LT(waited, play::Driver::kPatienceFrames);
      game.Run();
    }
    EXPECT_EQ(rivals->ThreadState(), game::MatchForm::THSTATE_FAILURE);
    game.Run();
    EXPECT_FALSE(game.Shows("Nobody found yet"));
    if (rivals->Error().IsEmpty()) {
      EXPECT_TRUE(game.Shows("Something went wrong."));
    }
    game.Press(platform::Key::Escape);
    game.WaitUntilClosed("MatchForm");
  });
}

void WritePicture(const fs::path& path, int width, int height) {
  const platform::Picture picture{
      width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 200)};
  const std::vector<uint8_t> png = platform::EncodePng(picture);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TEST(OnlineTransferTest, TheNewsShowsTheServersItemsAndKeepsThemForWhenItCannotBeReached) {
  const test::TempFolder pictures;
  WritePicture(fs::path(pictures.Path()) / "sale.png", 40, 10);
  WritePicture(fs::path(pictures.Path()) / "fair.png", 40, 10);
  test::LoopbackServer server(
      {.arguments = {"--option",
                     "news.list=sale.png#Ten floors of bargains.#Spring sale#|"
                     "fair.png#Growers in the hall.#Growers fair#",
                     "--option", "news.images=" + pictures.Path()},
       .requestTimeoutMillis = kPatientMillis});
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    play::ShowOnlineForm("news");
    game.WaitForText("Spring sale");
    game.Press(platform::Key::Right);
    game.WaitForText("Growers fair");
    EXPECT_TRUE(game.Shows("Growers in the hall."));
  });
  const fs::path kept = fs::path(data.Path()) / "files" / "news";
  EXPECT_TRUE(fs::exists(kept / "news.bin"));
  EXPECT_TRUE(fs::exists(kept / "sale.png"));
  EXPECT_TRUE(fs::exists(kept / "fair.png"));

  server.Stop();
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    play::ShowOnlineForm("news");
    game.WaitForText("Spring sale");
  });

  // A list that cannot be read is as good as none: what was kept stays on show.
  server.Start();
  server.SetFailure("getNews.php", "garble");
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    game.AllowError("outside a length");
    game.WaitForTopScreen("TitleForm");
    play::ShowOnlineForm("news");
    game.WaitForText("Spring sale");
    EXPECT_FALSE(game.Shows("Exception"));
  });
}

TEST(OnlineTransferTest, ANewsListThatCannotBeReadIsToldInThePlayersWordsWhenNoneWasKept) {
  test::LoopbackServer server({.arguments = {"--option", "news.list=sale.png#Bargains.#Sale#"},
                               .requestTimeoutMillis = kPatientMillis});
  server.SetFailure("getNews.php", "garble");
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    game.AllowError("outside a length");
    game.WaitForTopScreen("TitleForm");
    play::ShowOnlineForm("news");
    game.WaitForText("The news could not be read.");
    EXPECT_FALSE(game.Shows("Exception"));
  });
}

TEST(OnlineTransferTest, ANewsPictureWhoseNameCouldLeaveTheFolderIsRefused) {
  const test::TempFolder pictures;
  WritePicture(fs::path(pictures.Path()) / "sale.png", 40, 10);
  test::LoopbackServer server(
      {.arguments = {"--option", "news.list=sale.png#Fine.#Spring sale#|../../sale.png#Bad.#Bad#",
                     "--option", "news.images=" + pictures.Path()},
       .requestTimeoutMillis = kPatientMillis});
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    play::ShowOnlineForm("news");
    game.WaitForText("There is no news to show.");
  });
  EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "files" / "news")) << "nothing kept";
  for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
    EXPECT_NE(entry.path().filename(), "sale.png") << entry.path();
  }
}

TEST(OnlineTransferTest, TwoUploadedStoresMeetAsRivalsAndInTheRanking) {
  constexpr int kBetasVisitors = 1234;
  test::LoopbackServer server({.requestTimeoutMillis = kPatientMillis});
  const test::TempFolder first;
  const test::TempFolder second;
  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = first.Path(), .settings = server.SettingsText()});
    StartAStore(game, "Alpha");
    play::ShowOnlineForm("rivals");
    game.WaitForText("Nobody found yet");
  });
  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = second.Path(), .settings = server.SettingsText()});
    StartAStore(game, "Beta");
    game::PlayerData::GetInstance().numCustomer_allTime = kBetasVisitors;
    play::ShowOnlineForm("rivals");
    game.WaitForText("Alpha");
    game.Press(platform::Key::Escape);
    game.WaitUntilClosed("MatchForm");
    play::ShowOnlineForm("ranking");
    game.WaitForText("Your rank");
    EXPECT_TRUE(game.Shows("Alpha"));
    EXPECT_TRUE(game.Shows("Beta"));
    EXPECT_TRUE(game.Shows("No. 2"));
    EXPECT_TRUE(game.Shows("1234 visitors")) << "as uploaded";
  });
  play::PlayInChild([&] {
    play::NewPlayer game({.dataFolder = first.Path(), .settings = server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    AppData::Push(std::make_shared<game::MatchForm>(game::MatchForm::TYPE_RANKING));
    game.WaitForText("Your rank");
    EXPECT_TRUE(game.Shows("Beta"));
  });
}

}  // namespace
