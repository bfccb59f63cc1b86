// The server procedure call: a form post, stepped once a frame, against the loopback server.

#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "framework/app/routine.h"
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
