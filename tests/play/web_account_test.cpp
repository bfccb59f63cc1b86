// The link of the installation to a web account, in the real game against the loopback server:
// the player logs in on the server's page in the browser, comes back to the window, and the game
// learns the account; each failure of the server leaves the link as it was and ends the attempt.
#include <gtest/gtest.h>

#include <atomic>
#include <regex>

#include "framework/base/jthread.h"
#include "framework/online/pelmo_account.h"
#include "tests/play/game_driver.h"
#include "tests/play/web_browser.h"
#include "tests/support/loopback_server.h"

namespace {

using fw::PelmoAccount;

constexpr const char* kFailureModes[] = {"stall", "short", "error", "http_error", "garble"};

// What a worker's OpenLoginPage ended with.
struct Attempt {
  bool linked = false;
  std::string failure;
};

class WebAccountTest : public testing::Test {
 protected:
  explicit WebAccountTest(bool realTime = false)
      : game_({.settings = server_.SettingsText(), .realTime = realTime}) {
    game_.WaitForTopScreen("TitleForm");
  }

  // Starts OpenLoginPage on a worker; `whileOpen` plays the player's part while it waits.
  Attempt OpenLoginPage(const std::function<void()>& whileOpen = [] {}) {
    Attempt attempt;
    std::atomic<bool> done = false;
    fw::JThread worker([&] {
      try {
        attempt.linked = PelmoAccount::OpenLoginPage();
      } catch (const fw::PelmoException& error) {
        attempt.failure = error.DisplayMessage().Utf8();
      }
      done = true;
    });
    worker.Start();
    const int opened = game_.OpenedUrlCount();
    game_.RunUntil([&] { return done || game_.OpenedUrlCount() > opened; },
                   "the login page to open", 600);
    if (!done) whileOpen();
    game_.RunUntil([&] { return done.load(); }, "the attempt to end", 600);
    worker.Join();
    return attempt;
  }

  void LogInOnThePage(const std::string& name) {
    play::LogInOnThePage(server_, game_.LastOpenedUrl(), name);
  }

  void BackFromTheBrowser() {
    game_.LeaveWindow();
    game_.ReturnToWindow();
  }

  std::string ServerSideId() {
    const auto rows = server_.Query("SELECT objid FROM account_keys WHERE key = '" +
                                    PelmoAccount::Key().Utf8() + "'");
    return rows.empty() ? "" : rows[0][0];
  }

  test::LoopbackServer server_{{.stallMillis = 30'000}};
  play::GameDriver game_;

  void LinkThroughThePageAndComeBack();
};

// The worker waits beside the frames, as for a player, which the race checks need.
class WebAccountRealTimeTest : public WebAccountTest {
 protected:
  WebAccountRealTimeTest() : WebAccountTest(true) {}
};

void WebAccountTest::LinkThroughThePageAndComeBack() {
  const fw::String key = PelmoAccount::Key();
  EXPECT_TRUE(std::regex_match(key.Utf8(), std::regex("[0-9a-f]{12}"))) << key.Utf8();
  EXPECT_EQ(PelmoAccount::Key(), key);
  EXPECT_FALSE(PelmoAccount::IsLogined());

  const Attempt attempt = OpenLoginPage([&] {
    EXPECT_NE(game_.LastOpenedUrl().find("&keyword2=" + key.Utf8()), std::string::npos);
    LogInOnThePage("Ann");
    game_.Run(30);
    EXPECT_TRUE(PelmoAccount::IsOpendLoginPage());  // nothing is asked before the return
    BackFromTheBrowser();
  });
  EXPECT_TRUE(attempt.linked) << attempt.failure;
  EXPECT_FALSE(PelmoAccount::IsOpendLoginPage());
  EXPECT_EQ(PelmoAccount::UserObjectId().Utf8(), ServerSideId());
  EXPECT_FALSE(ServerSideId().empty());

  // A worker reads the same id, from the cache or the preferences.
  PelmoAccount::ForgetCachedId();
  std::string fromWorker;
  std::atomic<bool> read = false;
  fw::JThread reader([&] {
    fromWorker = PelmoAccount::UserObjectId().Utf8();
    read = true;
  });
  reader.Start();
  game_.RunUntil([&] { return read.load(); }, "the worker's read");
  reader.Join();
  EXPECT_EQ(fromWorker, ServerSideId());
}

TEST_F(WebAccountTest, APlayerWhoLogsInOnThePageIsLinkedOnComingBack) {
  LinkThroughThePageAndComeBack();
}

TEST_F(WebAccountRealTimeTest, APlayerWhoLogsInOnThePageIsLinkedOnComingBack) {
  LinkThroughThePageAndComeBack();
}

TEST_F(WebAccountTest, AFailedEncryptionPageEndsTheAttemptWithItsCode) {
  for (const char* mode : kFailureModes) {
    server_.SetFailure("getEncKeyOpenSSL.php", mode);
    const Attempt attempt = OpenLoginPage();
    EXPECT_EQ(attempt.failure, "A server error has occurred.\n(E101)") << mode;
    EXPECT_FALSE(PelmoAccount::IsOpendLoginPage()) << mode;
  }
  server_.Stop();  // refuses every connection
  EXPECT_EQ(OpenLoginPage().failure, "A server error has occurred.\n(E101)");
  EXPECT_EQ(game_.OpenedUrlCount(), 0);
}

// Each failure of the refresh leaves the id that was stored, and ends the attempt.
TEST_F(WebAccountTest, AFailedRefreshKeepsTheLink) {
  OpenLoginPage([&] {
    LogInOnThePage("Bea");
    BackFromTheBrowser();
  });
  const fw::String linkedId = PelmoAccount::UserObjectId();
  ASSERT_FALSE(linkedId.IsEmpty());
  for (const char* mode : kFailureModes) {
    server_.SetFailure("getUsrObjId.php", mode);
    const Attempt attempt = OpenLoginPage([&] { BackFromTheBrowser(); });
    EXPECT_TRUE(attempt.linked) << mode;
    EXPECT_EQ(PelmoAccount::UserObjectId(), linkedId) << mode;
    PelmoAccount::ForgetCachedId();
    EXPECT_EQ(PelmoAccount::UserObjectId(), linkedId) << mode << ": stored";
  }
}

TEST_F(WebAccountTest, WithoutABrowserTheAttemptEndsUnlinked) {
  game_.HaveNoBrowser();
  const Attempt attempt = OpenLoginPage();
  EXPECT_FALSE(attempt.linked);
  EXPECT_EQ(attempt.failure, "");
  EXPECT_FALSE(PelmoAccount::IsOpendLoginPage());
}

TEST_F(WebAccountTest, TheUiThreadCannotWaitForThePage) {
  EXPECT_THROW(PelmoAccount::OpenLoginPage(), fw::InvalidOperationException);
  EXPECT_FALSE(PelmoAccount::IsOpendLoginPage());
}

}  // namespace
