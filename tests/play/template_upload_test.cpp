// The language screen's template upload against the loopback server: the template arrives and
// the page that the game opens shows it; a login that fails stops the upload with a message and
// opens nothing.
#include <gtest/gtest.h>

#include "tests/play/game_driver.h"
#include "tests/play/web_browser.h"

namespace {

// Drives the game from the title through the language screen and checks both ends of the upload:
// the address the game opened and the rows the server stored. Each test gets its own server and
// game, and one helper starts the upload from the title. The failure test therefore has to be back
// at the title before its next mode.
constexpr const char* kFailureModes[] = {"stall", "short", "error", "http_error"};
constexpr float kLanguageButtonX = 220;
constexpr float kLanguageButtonY = 20;

class TemplateUploadTest : public testing::Test {
 protected:
  TemplateUploadTest() { game_.WaitForTopScreen("TitleForm"); }

  void AskForTheEnglishTemplate() {
    game_.Click(kLanguageButtonX, kLanguageButtonY);
    game_.WaitForTopScreen("LanguageForm");
    game_.Click("Template to translate (English)");
  }

  // Declared before the game, whose settings come from it. The 4000 ms stall outlasts the 1500 ms
  // request timeout, so a stalled login fails instead of merely arriving late.
  test::LoopbackServer server_{{.requestTimeoutMillis = 1500, .stallMillis = 4000}};
  play::GameDriver game_{{.settings = server_.SettingsText()}};
};

TEST_F(TemplateUploadTest, TheOpenedPageShowsTheUploadedTemplate) {
  AskForTheEnglishTemplate();
  game_.RunUntil([&] { return game_.OpenedUrlCount() > 0; }, "the template's page", 900);
  const std::string url = game_.LastOpenedUrl();
  EXPECT_NE(url.find("com/cgi/langpack.php?file=Vendoria2.csv"), std::string::npos) << url;

  const std::string page = play::PageAt(server_, url);
  EXPECT_NE(page.find("<h2>Vendoria2.csv</h2>"), std::string::npos) << page;
  // The page shows the file's quotes escaped for HTML, so the row is sought in that form.
  EXPECT_NE(page.find("&quot;@title&quot;,&quot;English&quot;"), std::string::npos) << page;
  EXPECT_NE(page.find("href=\"/langpacks/?file=Vendoria2.csv\""), std::string::npos) << page;
  EXPECT_EQ(server_.Query("SELECT file FROM langpacks").size(), 1u);
}

TEST_F(TemplateUploadTest, AFailedLoginIsToldAndOpensNoPage) {
  for (const char* mode : kFailureModes) {
    SCOPED_TRACE(mode);
    server_.SetFailure("login.php", mode);
    AskForTheEnglishTemplate();
    game_.WaitForTopScreen("SubFormDialog", 900);
    game_.WaitForText("はい");
    // One server and one game serve all four modes, so an upload or page left by an earlier mode
    // would show here too.
    EXPECT_EQ(game_.OpenedUrlCount(), 0);
    EXPECT_TRUE(server_.Query("SELECT file FROM langpacks").empty());
    game_.Press(platform::Key::Return);
    game_.WaitForTopScreen("TitleForm");
  }
}

}  // namespace
