#include "framework/online/http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>
#include <variant>

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/settings.h"
#include "platform/clock/clock.h"
#include "tests/support/byte_literals.h"
#include "tests/support/loopback_server.h"

namespace {

using fw::Array;
using fw::Bytes;
using fw::String;

std::vector<std::string> HexChunks(const Array<Bytes>& chunks) {
  std::vector<std::string> hex;
  for (const Bytes& chunk : chunks) hex.push_back(test::ToHex(chunk));
  return hex;
}

struct Failed {
  int code;
  std::string message;
  std::string text;  // what GetErrorText gives
};

struct ReplyCase {
  const char* name;
  const char* reply;  // hexadecimal
  bool check;
  bool split;
  std::variant<std::vector<std::string>, Failed> outcome;
};

// Off the debug setting, which warns of a request on the UI thread with a toast of the plug-in.
// Each test starts as the first request of the process does: no thread has an outcome yet.
class WithoutDebug : public testing::Test {
 protected:
  WithoutDebug() {
    fw::Config::DEBUG = false;
    fw::Http::ForgetOutcomes();
  }
  ~WithoutDebug() override {
    fw::Http::ForgetOutcomes();
    fw::Config::DEBUG = true;
  }
};

String GameUrlOf(const test::LoopbackServer& server, const std::string& endpoint) {
  return String((server.Address() + "android/gm138/cgi/" + endpoint).c_str());
}

class HttpTest : public WithoutDebug {
 protected:
  String Echo(const std::string& hex) const {
    return String((server_.Address() + "_control/echo?hex=" + hex).c_str());
  }
  String GameUrl(const std::string& endpoint) const { return GameUrlOf(server_, endpoint); }

  test::LoopbackServer server_;
};

// The reply layouts as the transport reads them, written out byte by byte.
TEST_F(HttpTest, ReadsEachReplyLayout) {
  const std::vector<ReplyCase> cases{
      {"status alone", "4f4b", true, false, std::vector<std::string>{""}},
      {"status alone, split", "4f4b", true, true, std::vector<std::string>{}},
      {"any separator byte", "4f4b78414243", true, false, std::vector<std::string>{"41 42 43"}},
      {"unchecked", "4f4b0a", false, false, std::vector<std::string>{"4F 4B 0A"}},
      {"two chunks",
       "4f4b0a000000024142"
       "00000000",
       true, true, std::vector<std::string>{"41 42", ""}},
      {"server error", "4e470a370a6f6e657c74776f", true, false,
       Failed{7, "http error", "one\ntwo"}},
      {"unreadable error", "4e470a616263", true, false, Failed{-98, "http error", "abc"}},
      {"one byte", "4f", true, false, Failed{-98, "response 1 bytes", ""}},
      {"negative chunk", "4f4b0affffffff41", true, true, Failed{-98, "request[-1] read[1]", ""}},
      {"chunk past the end", "4f4b0a000000054142", true, true,
       Failed{-98, "request[5] read[2]", ""}},
      {"cut length", "4f4b0a0000", true, true, Failed{-98, "request[4] read[2]", ""}},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const String url = Echo(c.reply);
    if (const auto* chunks = std::get_if<std::vector<std::string>>(&c.outcome)) {
      EXPECT_EQ(HexChunks(fw::Http::Connect(url, std::nullopt, c.check, c.split)), *chunks);
      EXPECT_EQ(fw::Http::GetErrorCode(), 0);
      continue;
    }
    const Failed& failed = std::get<Failed>(c.outcome);
    try {
      fw::Http::Connect(url, std::nullopt, c.check, c.split);
      ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()), failed.message);
    }
    EXPECT_EQ(fw::Http::GetErrorCode(), failed.code);
    if (!failed.text.empty()) {
      EXPECT_EQ(fw::Http::GetErrorText().Utf8(), failed.text);
    }
    EXPECT_TRUE(fw::Http::GetErrorUrl().StartsWith(url + "&_ts="));
  }
}

TEST_F(HttpTest, ServerErrorKeepsItsWholeReply) {
  EXPECT_THROW(fw::Http::Connect(Echo("4e470a370a6f6e657c74776f"), std::nullopt, true),
               fw::PelmoException);
  EXPECT_EQ(fw::Http::GetErrorText2().Utf8(), "NG\n7\none|two");
  EXPECT_EQ(fw::Http::PopErrorCode(), 7);
  EXPECT_EQ(fw::Http::GetErrorCode(), 0);
}

// A POST carries its body and then the post mark; a GET carries nothing.
TEST_F(HttpTest, PostsTheBodyAndItsMark) {
  const String url((server_.Address() + "_control/body").c_str());
  const Bytes sent = fw::Http::Connect(url, test::FromHex("01 02 03"), false);
  EXPECT_EQ(test::ToHex(sent), "01 02 03 56 4E 44 32");
  const Bytes empty = fw::Http::Connect(url, Bytes(), false);
  EXPECT_EQ(test::ToHex(empty), "56 4E 44 32");
}

TEST_F(HttpTest, TimeStampFollowsTheQueryOrStartsIt) {
  const std::regex stamp(R"(.*/nothing\.php(\?|\?a=1&)_ts=\d{14})");
  for (const std::string query : {"", "?a=1"}) {
    const String url((server_.Address() + "nothing.php" + query).c_str());
    EXPECT_THROW(fw::Http::Connect(url, std::nullopt, true), fw::IOException);  // HTTP 404
    std::smatch match;
    const std::string sent = fw::Http::GetErrorUrl().Utf8();
    ASSERT_TRUE(std::regex_match(sent, match, stamp)) << sent;
    EXPECT_EQ(match[1], query.empty() ? "?" : "?a=1&");
  }
}

TEST_F(HttpTest, StalledReplyTimesOut) {
  server_.SetFailure("time.php", "stall");
  const int64_t start = fw::JSystem::CurrentTimeMillis();
  try {
    fw::Http::Connect(GameUrl("time.php"), std::nullopt, true);
    ADD_FAILURE() << "no failure";
  } catch (const fw::IOException& error) {
    EXPECT_STREQ(error.what(), "timeout");
  }
  EXPECT_LT(fw::JSystem::CurrentTimeMillis() - start, 3500);
  EXPECT_EQ(fw::Http::GetErrorCode(), -98);
}

TEST_F(HttpTest, ShortReplyFails) {
  server_.SetFailure("time.php", "short");
  EXPECT_THROW(fw::Http::Connect(GameUrl("time.php"), std::nullopt, true), fw::IOException);
  EXPECT_EQ(fw::Http::GetErrorCode(), -98);
}

TEST_F(HttpTest, RefusedConnectionFails) {
  const String url = GameUrl("time.php");
  server_.Stop();
  EXPECT_THROW(fw::Http::Connect(url, std::nullopt, true), fw::IOException);
  EXPECT_EQ(fw::Http::GetErrorCode(), -98);
  server_.Start();
  EXPECT_NO_THROW(fw::Http::Connect(url, std::nullopt, true));
}

TEST_F(HttpTest, InterruptEndsARunningRequest) {
  server_.SetFailure("time.php", "stall");
  std::string message;
  int code = 0;
  std::atomic<bool> ended = false;
  std::thread caller([&] {
    try {
      fw::Http::Connect(GameUrl("time.php"), std::nullopt, true);
    } catch (const std::exception& error) {
      message = error.what();
    }
    code = fw::Http::GetErrorCode();
    ended = true;
  });
  // An interruption reaches only a request that has started, which the caller's thread may not
  // have done yet on a busy machine; the stalled reply comes long after.
  constexpr auto kRetry = std::chrono::milliseconds(20);
  while (!ended) {
    fw::Http::Interrupt();
    std::this_thread::sleep_for(kRetry);
  }
  caller.join();
  EXPECT_EQ(message, "interrupted");
  EXPECT_EQ(code, -98);
}

using HttpWithoutServerTest = WithoutDebug;

// The score request is answered without the network.
TEST_F(HttpWithoutServerTest, ScoreIsAnsweredAtHome) {
  const Bytes reply =
      fw::Http::Connect("http://127.0.0.1:9/get_score.php?m=1", std::nullopt, false);
  EXPECT_EQ(test::ToHex(reply),
            test::ToHex(fw::Bytes(fw::Cells<uint8_t>{'O', 'K', '\n', '0', ',', '0'})));
}

TEST_F(HttpWithoutServerTest, AnAddressWithoutServerFailsAtOnce) {
  const int64_t start = fw::JSystem::CurrentTimeMillis();
  EXPECT_THROW(fw::Http::Connect("android/gm138/cgi/time.php", std::nullopt, true),
               fw::IOException);
  EXPECT_LT(fw::JSystem::CurrentTimeMillis() - start, 100);
  EXPECT_EQ(fw::Http::GetErrorCode(), -98);
}

// A thread that has made no request reads the outcome of the most recent idle one.
TEST_F(HttpWithoutServerTest, ErrorsOfAnotherThreadAreReadWhenThisOneHasNone) {
  EXPECT_EQ(fw::Http::GetErrorCode(), 0);
  EXPECT_EQ(fw::Http::GetErrorText().Utf8(), "");
  std::thread([] {
    EXPECT_THROW(fw::Http::Connect("nowhere.php", std::nullopt, true), fw::IOException);
  }).join();
  EXPECT_EQ(fw::Http::GetErrorCode(), -98);
}

// Under a test's stepped clock the game's time could run far ahead of a server that takes real
// time to answer: a slow reply is still waited for, and a stalled one ends in the time-out once
// that has passed on the machine's clock too.
TEST_F(WithoutDebug, UnderTheSteppedClockARequestWaitsForTheServerInRealTime) {
  constexpr int kTimeoutMillis = 1000;
  constexpr int kSlowReplyMillis = 300;
  constexpr int kStallMillis = 3000;
  constexpr int64_t kNanosPerMilli = 1'000'000;
  const platform::SteppedClock clock;
  {
    test::LoopbackServer slow(
        {.requestTimeoutMillis = kTimeoutMillis, .stallMillis = kSlowReplyMillis});
    slow.SetFailure("time.php", "slow");
    EXPECT_NO_THROW(fw::Http::Connect(GameUrlOf(slow, "time.php"), std::nullopt, true));
  }
  test::LoopbackServer stalled(
      {.requestTimeoutMillis = kTimeoutMillis, .stallMillis = kStallMillis});
  stalled.SetFailure("time.php", "stall");
  const int64_t machineStart = platform::MachineMonotonicNanos();
  EXPECT_THROW(fw::Http::Connect(GameUrlOf(stalled, "time.php"), std::nullopt, true),
               fw::IOException);
  EXPECT_GE((platform::MachineMonotonicNanos() - machineStart) / kNanosPerMilli, kTimeoutMillis);
  EXPECT_EQ(fw::Http::GetErrorCode(), -98);
}

}  // namespace
