// Without a settings file the game opens no network socket: at boot, on the language screen and
// through a month of play. The drive tool plays the real game under strace, which lists every
// socket and connect call of every thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/desktop/process.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kDrive = VENDORIA_DRIVE;
constexpr const char* kServer = VENDORIA_SERVER;

// Boot, the language screen, and a new store played for a month.
constexpr const char* kScript =
    "gpu null; wait-top TitleForm; run 30; click 220 20; wait LanguageForm; run 10; click Back;"
    "wait-closed LanguageForm; run 60; click スタート; click 空きスロット; click デパート名;"
    "enter Owl; click 決定; wait-top SubFormTalkSub; until SelectForm click 120 144; play 2400;"
    "wait SelectForm";

// The network calls that strace saw: sockets of the internet families and connections to them.
std::vector<std::string> NetworkCalls(const std::string& traceFile) {
  const std::regex network(R"((socket|connect)\(.*AF_INET6?\b)");
  std::ifstream trace(traceFile);
  std::vector<std::string> calls;
  for (std::string line; std::getline(trace, line);) {
    if (std::regex_search(line, network)) calls.push_back(line);
  }
  return calls;
}

class NoSocketTest : public testing::Test {
 protected:
  void SetUp() override {
    if (platform::Process({"sh", "-c", "command -v strace >/dev/null"}).Wait() != 0) {
      GTEST_SKIP() << "strace is not installed";
    }
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      setenv(name, home_.Path().c_str(), true);
    }
    // The leak checker of a sanitized build cannot run under a tracer.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan == nullptr ? "" : asan) + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), true);
  }

  // Runs the command under strace and returns its network calls, or fails.
  std::vector<std::string> Traced(const std::vector<std::string>& command) {
    const std::string traceFile = home_.Path() + "/trace.txt";
    std::vector<std::string> traced{"strace", "-f",     "-qq", "-e", "trace=socket,connect",
                                    "-o",     traceFile};
    traced.insert(traced.end(), command.begin(), command.end());
    std::vector<std::string> withErrors{"sh", "-c", "exec \"$@\" 2>&1", "sh"};
    withErrors.insert(withErrors.end(), traced.begin(), traced.end());
    platform::Process program(withErrors);
    output_ = program.ReadAll();
    status_ = program.Wait();
    return NetworkCalls(traceFile);
  }

  test::TempFolder home_;
  std::string output_;
  int status_ = 0;
};

// The trace sees what it should: the loopback server's own listening socket.
TEST_F(NoSocketTest, TheTraceSeesSockets) {
  const std::vector<std::string> calls =
      Traced({"timeout", "-s", "INT", "1", kServer, "--db", home_.Path() + "/s.sqlite"});
  EXPECT_FALSE(calls.empty()) << output_;
}

TEST_F(NoSocketTest, BootLanguageScreenAndAMonthOfPlayOpenNone) {
  const std::vector<std::string> calls = Traced({kDrive, "-e", kScript});
  ASSERT_EQ(status_, 0) << output_;
  EXPECT_TRUE(calls.empty()) << calls.front();
}

}  // namespace
