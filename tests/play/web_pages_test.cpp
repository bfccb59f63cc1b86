// The game's web account link and web rankings against the loopback server's pages: which page
// each tap opens, what a registration sends, and that each failure of the server shows its error
// code and opens nothing.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "framework/app/routine.h"
#include "framework/base/config.h"
#include "framework/online/pelmo_account.h"
#include "framework/surface/touch_event.h"
#include "game/online/account/login_form.h"
#include "game/online/account/ranking_form.h"
#include "game/screens/runtime/key.h"
#include "tests/play/game_driver.h"
#include "tests/play/web_browser.h"

namespace {

using game::LoginForm;
using game::RankingForm;

// The server's ways to fail, set one after another on a page; "none" makes the page answer
// properly again.
constexpr const char* kFailureModes[] = {"stall", "short", "error", "http_error", "garble"};

// Drives the link and ranking routines directly, without a window around the buttons, and judges
// them by the addresses opened, the error shown and what the server stored.
class WebPagesTest : public testing::Test {
 protected:
  WebPagesTest() { game_.WaitForTopScreen("TitleForm"); }

  // Runs the routine, and those that it starts, until a page opens or an error is shown.
  void Run(std::shared_ptr<fw::Routine> routine) {
    fw::IApplication::GetCurrentApp().StartRoutine(routine);
    // Only this routine is waited for. The two frames after it let what it began at its end show
    // up; a caller that needs a later result waits for that itself, as TapLinkButton does.
    game_.RunUntil([&] { return routine->IsFinished(); }, "the routine to end", 600);
    game_.Run(2);
  }

  // A tap on the link button, as the host hands it over.
  void TapLinkButton() {
    // Counted before the tap, so that a page opened earlier does not end the wait below.
    const int opened = game_.OpenedUrlCount();
    Run(std::make_shared<LoginForm>(-1)->CheckOpenPage());
    game_.RunUntil([&] { return game_.OpenedUrlCount() > opened || ShowsAnError(); },
                   "a page or an error", 600);
  }

  // Linking takes two taps. The first opens the login page, where the browser's login tells the
  // server the name; the second makes the game ask the server and store the id it gets.
  void LinkAs(const std::string& name) {
    TapLinkButton();
    play::LogInOnThePage(server_, game_.LastOpenedUrl(), name);
    TapLinkButton();
    ASSERT_TRUE(LoginForm::IsLogined());
  }

  bool ShowsAnError() const { return game_.Shows("A server error has occurred."); }

  void ExpectError(const std::string& code, const std::string& what) {
    const std::string shown = "(" + code + ")";
    // Any "(" ends the wait too, so that a wrong code fails at once in the check below, with the
    // screen described, instead of running out the 120 frames.
    game_.RunUntil([&] { return game_.Shows(shown.c_str()) || game_.Shows("("); }, what, 120);
    EXPECT_TRUE(game_.Shows(shown.c_str())) << what << "\n" << game_.Describe();
    game_.Click("OK");
    // The error has to be gone before the next step, which would otherwise take this one for its
    // own.
    game_.RunUntil([&] { return !ShowsAnError(); }, "the error to close");
  }

  std::string Opened() const { return game_.LastOpenedUrl(); }

  // Declared before the game, whose settings are made from it. Members are destroyed in reverse
  // order, so the server also outlives the game.
  test::LoopbackServer server_{{.stallMillis = 30'000}};
  play::GameDriver game_{{.settings = server_.SettingsText()}};
};

TEST_F(WebPagesTest, TheButtonOpensTheLoginPageUntilLinkedAndThenMyPage) {
  EXPECT_EQ(LoginForm::GetKey(), "");
  TapLinkButton();
  EXPECT_NE(Opened().find("/ncmb/html/login.html?keyword1="), std::string::npos) << Opened();
  // A fresh installation makes its key before it sends one.
  EXPECT_TRUE(std::regex_match(LoginForm::GetKey().Utf8(), std::regex("[0-9a-f]{12}")));
  EXPECT_NE(Opened().find("&keyword2=" + LoginForm::GetKey().Utf8()), std::string::npos);
  EXPECT_TRUE(LoginForm::isOpenLoginPage());

  // The login alone changes nothing in the game; the next tap fetches the id, and the same button
  // then leads to my page.
  play::LogInOnThePage(server_, Opened(), "Cid");
  TapLinkButton();
  EXPECT_TRUE(LoginForm::IsLogined());
  EXPECT_NE(Opened().find("/web/mypage.php?keyword="), std::string::npos) << Opened();
  EXPECT_NE(play::PageAt(server_, Opened()).find("Logged in as Cid"), std::string::npos);

  const int opened = game_.OpenedUrlCount();
  Run(std::make_shared<LoginForm>(-1)->OpenFriendSearch());
  EXPECT_EQ(game_.OpenedUrlCount(), opened + 1);
  EXPECT_NE(play::PageAt(server_, Opened()).find("Find friends"), std::string::npos);

  EXPECT_TRUE(fw::PelmoAccount::IsLogined());
  std::make_shared<LoginForm>(-1)->ResetUsrObjId();
  EXPECT_FALSE(LoginForm::IsLogined());
  EXPECT_FALSE(fw::PelmoAccount::IsLogined());  // the two share the entry
}

TEST_F(WebPagesTest, EachFailedStepShowsItsCodeAndOpensNothing) {
  LinkAs("Dee");
  const std::string linkedId = LoginForm::GetUsrObjId().Utf8();
  for (const char* mode : kFailureModes) {
    // Taken once for each mode and compared only after the last step: a count of opened + 1 there
    // shows that the four failing steps opened nothing and the final tap opened one page.
    const int opened = game_.OpenedUrlCount();
    // Named without a keyword, the page fails for every kind of text, so each routine stops at its
    // first enciphering. My page gives E111 here, but E102 in the next test, where only kind 0
    // fails.
    server_.SetFailure("getEncKeyOpenSSL.php", mode);
    Run(std::make_shared<LoginForm>(-1)->OpenMyPage());
    ExpectError("E111", mode);
    Run(std::make_shared<LoginForm>(-1)->OpenLoginPage());
    ExpectError("E101", mode);
    // DoProcRanking hands back no routine to wait for, so the error on the screen marks the end.
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, "1", "");
    game_.RunUntil([&] { return ShowsAnError(); }, std::string("the ranking's error, ") + mode);
    ExpectError("E202", mode);
    // The registration enciphers its texts before it posts them, so this page has to work again
    // for the failure of the next one to be reached.
    server_.SetFailure("getEncKeyOpenSSL.php", "none");

    server_.SetFailure("accessRankData.php", mode);
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, "1", "500");
    game_.RunUntil([&] { return ShowsAnError(); },
                   std::string("the registration's error, ") + mode);
    ExpectError("E221", mode);
    // A registration that failed must leave no result behind for a later page to show.
    EXPECT_EQ(RankingForm::LastRegistration(), "") << mode;
    server_.SetFailure("accessRankData.php", "none");

    // The stored link decides when the server cannot be asked.
    server_.SetFailure("getUsrObjId.php", mode);
    TapLinkButton();
    EXPECT_EQ(LoginForm::GetUsrObjId().Utf8(), linkedId) << mode;
    EXPECT_EQ(game_.OpenedUrlCount(), opened + 1) << mode;
    EXPECT_NE(Opened().find("/web/mypage.php"), std::string::npos) << mode;
    server_.SetFailure("getUsrObjId.php", "none");
  }
  // Comes last, since the server does not start again in this test. The link must survive even
  // this.
  server_.Stop();  // refuses every connection
  TapLinkButton();
  ExpectError("E111", "refused");
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET, "1", "500");
  game_.RunUntil([&] { return ShowsAnError(); }, "the refused registration's error");
  ExpectError("E201", "refused");
  EXPECT_EQ(LoginForm::GetUsrObjId().Utf8(), linkedId);
}

// Each enciphering of a routine has its own code: the page fails only for one kind of text, so
// that the routine's earlier steps pass and the step of that kind fails.
TEST_F(WebPagesTest, EachEncipheringStepFailsWithItsOwnCode) {
  // A registration does nothing without a link, so its cases below would never reach an
  // enciphering.
  LinkAs("Gus");
  const fw::String pid = fw::String("") + fw::Config::PID;
  using Make = std::function<std::shared_ptr<fw::Routine>()>;
  // A routine of a fresh link form, as a tap would make it.
  const auto login = [](auto open) -> Make {
    return [open] {
      // A shared_ptr has no ->* operator, so the member function is called through the plain
      // pointer.
      const auto form = std::make_shared<LoginForm>(-1);
      return (form.get()->*open)();
    };
  };
  // One enciphering to break: `kind` is the keyword2 value that fails, and `code` the error
  // expected from it. `make` is called only after the failure is set, so that the routine starts
  // under it.
  struct Case {
    const char* kind;
    const char* routine;
    Make make;
    const char* code;
  };
  // A routine listed with two kinds shows that its steps are told apart: the login page gives E101
  // when kind 0 fails, and E121 when kind 0 passes and kind 4 fails.
  const Case cases[] = {
      {"0", "the login page", login(&LoginForm::OpenLoginPage), "E101"},
      {"4", "the login page", login(&LoginForm::OpenLoginPage), "E121"},
      {"0", "my page", login(&LoginForm::OpenMyPage), "E102"},
      {"4", "my page", login(&LoginForm::OpenMyPage), "E122"},
      {"0", "the friend search", login(&LoginForm::OpenFriendSearch), "E102"},
      {"3", "the ranking page",
       [pid] { return std::make_shared<RankingForm>()->OpenRankPage("1", pid); }, "E212"},
      {"3", "every ranking", [] { return std::make_shared<RankingForm>()->OpenAllRankPage(); },
       "E213"},
      {"2", "a registration",
       [pid] { return std::make_shared<RankingForm>()->SetRankData("500", "1", pid); }, "E201"},
      {"3", "a registration",
       [pid] { return std::make_shared<RankingForm>()->SetRankData("500", "1", pid); }, "E211"},
      {"4", "a registration's result",
       [pid] { return std::make_shared<RankingForm>()->SetAndViewRankData("500", "1", pid); },
       "E222"},
  };
  for (const Case& item : cases) {
    const std::string what = std::string(item.routine) + ", kind " + item.kind;
    // For kind 4 this is getEncKeyOpenSSL.php?keyword2=4, so requests for the other kinds are
    // still answered.
    const std::string failing = std::string("getEncKeyOpenSSL.php?keyword2=") + item.kind;
    const int opened = game_.OpenedUrlCount();
    server_.SetFailure(failing, "error");
    Run(item.make());
    ExpectError(item.code, what);
    EXPECT_EQ(game_.OpenedUrlCount(), opened) << what;
    // Left on, it would hide later cases: with kind 0 still failing, the second case would end at
    // E101 and never reach E121.
    server_.SetFailure(failing, "none");
  }
}

TEST_F(WebPagesTest, ARegistrationSendsPlainDigitsAndShowsTheScoreAsWritten) {
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, "7", "");
  game_.RunUntil([&] { return game_.OpenedUrlCount() == 1; }, "the ranking page");
  EXPECT_NE(Opened().find("/web/ranking.php?keyword1="), std::string::npos);
  EXPECT_NE(Opened().find("&keyword2=&keyword3=7"), std::string::npos) << Opened();

  // Without a link nothing is registered, whatever an earlier answer left.
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, "7", "1,000");
  // Nothing happening gives no event to wait for, so a fixed run of frames stands in for one.
  game_.Run(60);
  EXPECT_EQ(game_.OpenedUrlCount(), 1);

  LinkAs("Eve");
  const int opened = game_.OpenedUrlCount();
  // An empty score and a zero are not registered, and the two calls for all rankings after them
  // neither register nor open a page. One run of frames then covers all four calls.
  for (const char* none : {"", "0"})
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET, "7", none);
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN_ALL, "7", "5");
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN_ALL, "7", "5");
  game_.Run(60);
  EXPECT_TRUE(server_.Query("SELECT * FROM web_rankings").empty());
  EXPECT_EQ(game_.OpenedUrlCount(), opened);

  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, "7", "12,345");
  game_.RunUntil([&] { return game_.OpenedUrlCount() > opened; }, "the result page");
  // The comma is dropped for the server, which stores 12345, while the result page shows the score
  // as it was passed in.
  EXPECT_EQ(server_.Query("SELECT type, score FROM web_rankings"),
            (std::vector<std::vector<std::string>>{{"7", "12345"}}));
  EXPECT_NE(play::PageAt(server_, Opened()).find("Your score 12,345 takes place 1."),
            std::string::npos);
  // The kept answer is used up once its page has opened.
  EXPECT_EQ(RankingForm::LastRegistration(), "");

  // Registering and opening at once: each routine gets the answers of its own posts.
  RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, "8", "40");
  // The page and the registration may finish in either order, so each has its own wait. The result
  // page above already made the count opened + 1, hence one more than that here.
  game_.RunUntil([&] { return game_.OpenedUrlCount() > opened + 1; }, "the ranking page");
  game_.RunUntil([&] { return server_.Query("SELECT * FROM web_rankings").size() == 2; },
                 "the second registration");
  const std::string page = play::PageAt(server_, Opened());
  EXPECT_NE(page.find("Ranking 8"), std::string::npos) << page;
  EXPECT_FALSE(ShowsAnError());
}

TEST_F(WebPagesTest, HoldingTheButtonFiveSecondsResetsTheLinkOnce) {
  LinkAs("Fay");
  fw::TouchComponent button;
  button.id = game::Key::STATE::DLGSEL;
  button.value = LoginForm::kButtonValue;
  // The touch is made by hand, with the id and value by which the link button knows its own
  // region. False means that the button keeps the touch.
  fw::TouchEvent event{.type = fw::TouchEvent::TYPE_DOWN, .component = &button};
  EXPECT_FALSE(LoginForm::OnButtonTouch(event));
  event.type = fw::TouchEvent::TYPE_ON;
  EXPECT_FALSE(LoginForm::OnButtonTouch(event));
  // Five seconds at 30 frames each, and two frames to spare: 152.
  game_.Run(5 * 30 + 2);
  // Read before the event that resets the link, as that event also leads to the login page.
  const int opened = game_.OpenedUrlCount();
  EXPECT_TRUE(LoginForm::OnButtonTouch(event));
  EXPECT_FALSE(LoginForm::IsLogined());
  EXPECT_FALSE(LoginForm::OnButtonTouch(event));  // once
  game_.RunUntil([&] { return game_.OpenedUrlCount() > opened; }, "the login page");
  EXPECT_NE(Opened().find("/ncmb/html/login.html"), std::string::npos);

  // A component with other values is not the button's, so the touch is let through.
  fw::TouchComponent other;
  fw::TouchEvent elsewhere{.type = fw::TouchEvent::TYPE_DOWN, .component = &other};
  EXPECT_TRUE(LoginForm::OnButtonTouch(elsewhere));
}

}  // namespace
