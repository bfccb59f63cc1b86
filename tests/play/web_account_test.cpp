// The link of the installation to a web account, in the real game against the loopback server:
// the player logs in on the server's page in the browser, comes back to the window, and the game
// learns the account; each failure of the server leaves the link as it was and ends the attempt.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <regex>

#include "framework/base/jthread.h"
#include "framework/online/pelmo_account.h"
#include "tests/play/game_driver.h"
#include "tests/support/loopback_server.h"

namespace {

using fw::PelmoAccount;

std::string SettingsOf(const test::LoopbackServer& server) {
  std::string text;
  for (const auto& [key, value] : server.SettingsLines()) text += key + " = " + value + "\n";
  return text;
}

constexpr const char* kFailureModes[] = {"stall", "short", "error", "http_error", "garble"};

// What a worker's OpenLoginPage ended with.
struct Attempt {
  bool linked = false;
  std::string failure;
};

class WebAccountTest : public testing::Test {
 protected:
  WebAccountTest() { game_.WaitForTopScreen("TitleForm"); }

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

  // As a person does in the browser: opens the page, fills its form in and sends it.
  void LogInOnThePage(const std::string& name) {
    httplib::Client browser("127.0.0.1", server_.Port());
    const std::string path = game_.LastOpenedUrl().substr(server_.Address().size() - 1);
    const httplib::Result page = browser.Get(path);
    ASSERT_TRUE(page && page->status == 200) << path;
    std::smatch action;
    std::smatch key;
    ASSERT_TRUE(std::regex_search(page->body, action, std::regex("action=\"([^\"]+)\"")));
    ASSERT_TRUE(std::regex_search(page->body, key, std::regex("name=\"key\" value=\"([^\"]+)\"")));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const httplib::Params form{{"key", key[1]}, {"name", name}, {"password", "secret"}};
    const httplib::Result linked = browser.Post(folder + action[1].str(), form);
    ASSERT_TRUE(linked && linked->body.find("now linked to " + name) != std::string::npos);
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
  play::GameDriver game_{{.settings = SettingsOf(server_)}};
};

TEST_F(WebAccountTest, APlayerWhoLogsInOnThePageIsLinkedOnComingBack) {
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

TEST_F(WebAccountTest, AFailedEncryptionPageEndsTheAttemptWithItsCode) {
  for (const char* mode : kFailureModes) {
    server_.SetFailure("getEncKeyOpenSSL.php", mode);
    const Attempt attempt = OpenLoginPage();
    EXPECT_EQ(attempt.failure, "A server error has occurred.\n(E101)") << mode;
    EXPECT_FALSE(PelmoAccount::IsOpendLoginPage()) << mode;
  }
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
