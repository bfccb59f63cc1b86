// The client's time, version and counters against the loopback server, and what each of the
// server's failures leaves behind: the failure reaches the caller, and the client's block is what
// it was.

#include <gtest/gtest.h>

#include <thread>

#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/online/pelmo_base.h"
#include "tests/support/byte_literals.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

constexpr int64_t kServerClock = 1'924'992'000'000;  // 2031-01-01 00:00 UTC

class TestClient final : public PelmoBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

struct FailureCase {
  const char* mode;
  int code;  // what Http::GetErrorCode gives afterwards
};

constexpr FailureCase kFailures[] = {
    {"stall", Http::HTTP_NG},      {"short", Http::HTTP_NG},  {"error", 1},
    {"http_error", Http::HTTP_NG}, {"refuse", Http::HTTP_NG},
};

class ServerTimeAndCounters : public ::testing::Test {
 protected:
  ServerTimeAndCounters()
      : server_({.arguments = {"--clock", std::to_string(kServerClock), "--option",
                               "version.latest=116"},
                 .requestTimeoutMillis = 700,
                 .stallMillis = 2000}) {
    Config::DEBUG = false;
    Config::ZARNU_EDITOR = true;
    Config::PID = 138;
    PelmoBase::Register(std::make_unique<TestClient>());
    const String host = server_.Address().c_str();
    Client().Init(115, host, host, Bytes(), PelmoBase::NETLEVEL_LOW, false);
  }
  ~ServerTimeAndCounters() override {
    PelmoBase::UnregisterAll();
    ClockTime::Destroy();
    Config::DEBUG = true;
    Config::ZARNU_EDITOR = false;
  }

  // The registered client, which the login and the follow-up step use.
  static PelmoBase& Client() { return PelmoBase::GetInstance(); }

  void Fail(const std::string& pathEnd, const std::string& mode) {
    if (mode == "refuse") {
      server_.Stop();
    } else {
      server_.SetFailure(pathEnd, mode);
    }
  }

  void Mend(const std::string& mode) {
    if (mode == "refuse") {
      server_.Start();
    } else {
      server_.ClearFailures();
    }
  }

  std::vector<std::vector<std::string>> ServerCounts() const {
    return server_.Query("SELECT kind, name, value FROM counters ORDER BY kind, name");
  }

  test::TempUserData data_;
  test::LoopbackServer server_;
};

TEST_F(ServerTimeAndCounters, TheClockTakesTheServersTime) {
  Client().ConnectTime();
  EXPECT_GE(ClockTime::GetTime(), kServerClock);
  EXPECT_LT(ClockTime::GetTime(), kServerClock + 60'000);
}

TEST_F(ServerTimeAndCounters, TheServerNamesTheNewestVersion) {
  EXPECT_EQ(Client().GetLatestVersion(), 115);
  Client().ConnectVersion();
  EXPECT_EQ(Client().GetLatestVersion(), 116);
}

// The set-up counted the first boot and the boot; the login sends them.
TEST_F(ServerTimeAndCounters, CountsReachTheServerAfterTheLogin) {
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_USER, "shop", 2);
  EXPECT_TRUE(ServerCounts().empty());
  ASSERT_TRUE(Client().ConnectLogin(false, false));
  const std::vector<std::vector<std::string>> expected{
      {"common", "boot", "1"}, {"common", "first_boot", "1"}, {"user", "shop", "2"}};
  EXPECT_EQ(ServerCounts(), expected);
  EXPECT_TRUE(Client().GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON).empty());
  EXPECT_TRUE(Client().GetAccessCounters(PelmoBase::ACCESSCOUNT_USER).empty());
}

TEST_F(ServerTimeAndCounters, EachFailureOfTheTimeReachesTheCallerAndLeavesTheClock) {
  for (const FailureCase& failure : kFailures) {
    SCOPED_TRACE(failure.mode);
    Fail("time.php", failure.mode);
    EXPECT_THROW(Client().ConnectTime(), std::exception);
    EXPECT_EQ(Http::GetErrorCode(), failure.code);
    EXPECT_LT(ClockTime::GetTime(), kServerClock);  // still the device's clock
    Mend(failure.mode);
  }
  server_.SetFailure("time.php", "garble");
  EXPECT_THROW(Client().ConnectTime(), FormatException);
  EXPECT_LT(ClockTime::GetTime(), kServerClock);
}

TEST_F(ServerTimeAndCounters, EachFailureOfTheCountersKeepsTheCounts) {
  ASSERT_TRUE(Client().ConnectLogin(false, false));
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot", 3);
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_USER, "shop");
  const Bytes before = Client().Write();
  for (const FailureCase& failure : kFailures) {
    SCOPED_TRACE(failure.mode);
    Fail("counter.php", failure.mode);
    EXPECT_THROW(Client().ConnectAccessCounter(), std::exception);
    EXPECT_EQ(Http::GetErrorCode(), failure.code);
    EXPECT_EQ(test::ToHex(Client().Write()), test::ToHex(before));
    Mend(failure.mode);
  }
  // A garbled reply keeps its status, and the counters read no more of it.
  server_.SetFailure("counter.php", "garble");
  Client().ConnectAccessCounter();
  EXPECT_TRUE(Client().GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON).empty());
  EXPECT_EQ(ServerCounts()[0][2], "7");  // 1 + 3 + 3
  server_.ClearFailures();
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot", 3);
  Client().ConnectAccessCounter();
  // The login's boot, the short reply's list, which the server kept before the cut although the
  // client could not know that it had arrived, the garbled reply's list and the last one.
  const std::vector<std::string> boot{"common", "boot", "10"};
  EXPECT_EQ(ServerCounts()[0], boot);
  EXPECT_TRUE(Client().GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON).empty());
}

// A count made while the list is on its way is added to the list that comes back.
TEST_F(ServerTimeAndCounters, CountsMadeDuringAFailedSendAreKept) {
  ASSERT_TRUE(Client().ConnectLogin(false, false));
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot", 3);
  server_.SetFailure("counter.php", "stall");
  std::thread sender([this] { EXPECT_THROW(Client().ConnectAccessCounter(), IOException); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "boot", 2);
  Client().AccessCounter(PelmoBase::ACCESSCOUNT_COMMON, "shop", 1);
  sender.join();
  const auto counts = Client().GetAccessCounters(PelmoBase::ACCESSCOUNT_COMMON);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].ToString(), "boot+5");
  EXPECT_EQ(counts[1].ToString(), "shop+1");
}

}  // namespace
}  // namespace fw
