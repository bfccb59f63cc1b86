// The server procedure call: a form post, stepped once a frame, against the loopback server.

#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "framework/app/routine.h"
#include "framework/base/jthread.h"
#include "framework/online/http.h"
#include "tests/play/game_driver.h"
#include "tests/support/loopback_server.h"

namespace {

using fw::IApplication;

class ServerProcedureTest : public testing::Test {
 protected:
  ServerProcedureTest() { game_.WaitForTopScreen("TitleForm"); }

  // Runs the call to its end and gives its answer.
  std::string Call(const std::string& path, const fw::Array<fw::String>& values) {
    IApplication& app = IApplication::GetCurrentApp();
    const auto routine = app.DoProcOnSrv((server_.Address() + path).c_str(), values);
    app.StartRoutine(routine);
    game_.RunUntil([&] { return routine->IsFinished(); }, "the call to end", 900);
    return IApplication::GetRetOfSrvProc().Utf8();
  }

  test::LoopbackServer server_{{.stallMillis = 30'000}};
  play::GameDriver game_;
};

// The body comes back as it was posted; values are escaped as form fields are.
TEST_F(ServerProcedureTest, PostsTheValuesAsNumberedKeywords) {
  EXPECT_EQ(Call("_control/body", {"a", "b c", "d"}), "keyword1=%61&keyword2=%62+%63&keyword3=%64");
  EXPECT_EQ(Call("_control/body", {}), "");
}

// After ten seconds the call gives up, and the answer of the call before does not stay.
TEST_F(ServerProcedureTest, ATimeOutLeavesAnEmptyAnswer) {
  EXPECT_EQ(Call("_control/body", {"x"}), "keyword1=%78");
  server_.SetFailure("time.php", "stall");
  EXPECT_EQ(Call("android/gm138/cgi/time.php", {"x"}), "");
}

TEST_F(ServerProcedureTest, AnErrorLeavesAnEmptyAnswer) {
  EXPECT_EQ(Call("nothing.php", {"x"}), "");  // HTTP 404
}

}  // namespace

namespace {

// With the retry question allowed, a refused connection asks the player, and the first button tries
// again; the second gives the failure to the caller.
TEST(HttpRetryTest, TheFirstButtonTriesAgainAndTheSecondGivesUp) {
  test::LoopbackServer server;
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  const fw::String url = (server.Address() + "android/gm138/cgi/time.php").c_str();
  server.Stop();
  game.Answer("Retry");
  game.Answer("Cancel");
  std::atomic<bool> done = false;
  std::string failure;
  fw::JThread caller([&] {
    fw::Http::SetRetryEnable(true);
    try {
      fw::Http::Connect(url, std::nullopt, true);
    } catch (const fw::IOException& error) {
      failure = error.what();
    }
    fw::Http::SetRetryEnable(false);
    done = true;
  });
  caller.Start();
  game.RunUntil([&] { return done.load(); }, "the request to give up");
  caller.Join();
  EXPECT_FALSE(failure.empty());
  ASSERT_EQ(game.Messages().size(), 2u);
  EXPECT_NE(game.Messages()[0].find("Failure to network connection."), std::string::npos)
      << game.Messages()[0];
}

}  // namespace
