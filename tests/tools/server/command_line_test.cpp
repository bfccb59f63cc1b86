// What the program's command line gives: its usage, and the test controls only when asked for.
#include <gtest/gtest.h>

#include "platform/desktop/process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/protocol_client.h"

namespace {

constexpr int kNotFound = 404;
constexpr int kOk = 200;

TEST(CommandLine, HelpPrintsTheUsageAndWhomTheServerTrusts) {
  // The program is started directly with --help as its one argument, so it is expected to print
  // its text and end by itself. ReadAll collects that text and Wait then gives the exit status.
  platform::Process program({test::LoopbackServer::Program(), "--help"});
  const std::string output = program.ReadAll();
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_TRUE(output.starts_with("usage: vendoria-server")) << output;
  EXPECT_NE(output.find("--test-controls"), std::string::npos) << output;
  EXPECT_NE(output.find("not for the open internet"), std::string::npos) << output;
}

struct Control {
  const char* path;
  bool post;
};

// Each control as a test uses it: each must answer when asked for, and be absent otherwise.
const Control kControls[] = {
    {"/_control/fail?path=time.php&mode=stall", true},
    {"/_control/clear", true},
    {"/_control/echo?hex=4f4b", false},
    {"/_control/body", true},
    {"/_control/ping", false},
    {"/_support/publish", true},
};

// A posted control goes out with an empty body, even /_control/body, because the callers compare
// the status alone.
test::ProtocolClient::Reply Send(const test::ProtocolClient& client, const Control& control) {
  return control.post ? client.Plain(control.path, "") : client.Plain(control.path);
}

TEST(CommandLine, TheTestControlsAreServedOnlyWhenAskedFor) {
  // The controls have to be turned off by name here: the server built without arguments further
  // down is expected to serve them.
  const test::LoopbackServer plain({.testControls = false});
  const test::ProtocolClient client(plain.Port());
  for (const Control& control : kControls) {
    EXPECT_EQ(Send(client, control).status, kNotFound) << control.path;
  }
  // A 404 for /_control/fail would not prove that it did nothing, so time.php, the endpoint it
  // names, must still answer normally.
  EXPECT_TRUE(test::Payload(client.Game("time.php", {}))) << "no failure was set";

  const test::LoopbackServer tested;
  const test::ProtocolClient tester(tested.Port());
  for (const Control& control : kControls) {
    EXPECT_EQ(Send(tester, control).status, kOk) << control.path;
  }
}

}  // namespace
