// Which server a start connects to follows the kind of account that the installation's first
// login made: a development account keeps the development server and says so on a start
// without `debug`; a public account started with `debug` asks which server to use. The boxes
// speak the player's language.
#include <gtest/gtest.h>

#include "framework/base/jthread.h"
#include "framework/online/pelmo_base.h"
#include "game/online/pelmo_service.h"
#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kDebug = "debug = true\n";

// Starts the game on the data folder, logs in as a language pack request would, and quits.
void LogInOnce(const test::LoopbackServer& server, const std::string& folder, bool debug) {
  play::PlayInChild([&] {
    play::GameDriver game(
        {.dataFolder = folder, .settings = (debug ? kDebug : "") + server.SettingsText()});
    game.WaitForTopScreen("TitleForm");
    bool loggedIn = false;
    fw::JThread login(
        [&] { loggedIn = game::PelmoService::GetInstance().ConnectLogin(true, false); });
    login.Start();
    login.Join();
    ASSERT_TRUE(loggedIn);
  });
}

TEST(ServerChoiceTest, ADevelopmentAccountSaysOnAPlainStartThatItKeepsTheDevelopmentServer) {
  const test::LoopbackServer server;
  const test::TempFolder data;
  LogInOnce(server, data.Path(), /*debug=*/true);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    play::PlayInChild([&] {
      play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
      game.Answer("OK");
      game.WaitForTopScreen("TitleForm");
      ASSERT_EQ(game.Messages().size(), 1u);
      EXPECT_NE(game.Messages()[0].find("development server"), std::string::npos)
          << game.Messages()[0];
      EXPECT_EQ(fw::PelmoBase::GetInstance().GetAccountType(), fw::PelmoBase::ACCOUNT_DEVELOP);
    });
  }
}

// The question comes again after a confirmation that is declined.
TEST(ServerChoiceTest, APublicAccountStartedWithDebugAsksForTheServerInEnglish) {
  const test::LoopbackServer server;
  const test::TempFolder data;
  LogInOnce(server, data.Path(), /*debug=*/false);
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = kDebug + server.SettingsText()});
    for (const char* answer : {"No", "No", "Yes", "Yes"}) game.Answer(answer);
    game.WaitForTopScreen("TitleForm");
    const std::vector<std::string>& asked = game.Messages();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0], asked[2]);
    EXPECT_NE(asked[0].find("live server"), std::string::npos) << asked[0];
    EXPECT_NE(asked[1].find("development server"), std::string::npos) << asked[1];
    EXPECT_NE(asked[3].find("live server"), std::string::npos) << asked[3];
    EXPECT_EQ(fw::PelmoBase::GetInstance().GetAccountType(), fw::PelmoBase::ACCOUNT_PUBLIC);
  });
}

}  // namespace
