// The friend screen in the real game against the loopback server: two installations register
// names and become friends through the search, the request and the approval, and every failure
// of the server on an exchange ends in the screen's report, with the page usable again.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <fstream>

#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/online/friend/friend_data.h"
#include "game/online/friend/friend_form.h"
#include "game/online/pelmo_service.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/sub_form_dialog.h"
#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace {

using game::AppData;
using game::FriendData;

// A busy machine answers slowly; only a stalled reply is to give up.
const test::LoopbackServer::Options kPatient{.requestTimeoutMillis = 10'000};
const test::LoopbackServer::Options kStalling{.requestTimeoutMillis = 4000, .stallMillis = 10'000};

FriendData& Friends() { return fw::Deref(FriendData::GetInstance()); }

// The page that the friend state chooses, over the title.
void OpenFriendScreen(play::Driver& game) {
  game.WaitForTopScreen("TitleForm");
  AppData::Push(Friends().GetCurrentForm());
  game.WaitForTopScreen("FriendForm");
}

// Registers the name with so many play minutes, and closes the explanation that the first list
// opens with. The list is then on top.
void Register(play::Driver& game, const char* name, int minutes) {
  game.WaitForTopScreen("TitleForm");
  Friends().SetSaveInt(FriendData::FRISAVEI_MINUTE_MY, minutes);
  OpenFriendScreen(game);
  game.Click("Touch here");
  game.EnterText(name);
  game.Click("OK");
  game.WaitForText("About friends");
  game.Click("Close");
  game.WaitForText("Find a friend");
}

// As the mail address carries its texts.
std::string EveryBytePercentEncoded(const std::string& text) {
  std::string encoded;
  for (const unsigned char byte : text) encoded += fmt::format("%{:02X}", byte);
  return encoded;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void SearchFor(play::Driver& game, const std::string& friendId) {
  game.Click("Find a friend");
  game.WaitForText("Search by friend ID");
  game.Click("Enter an ID here");
  game.EnterText(friendId.c_str());
  game.Click("Search");
}

TEST(FriendScreenTest, TwoInstallationsBecomeFriends) {
  test::LoopbackServer server(kPatient);
  const test::TempFolder alpha;
  const test::TempFolder bravo;
  const std::string bravoId = alpha.Path() + "/bravo-id";

  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = bravo.Path(), .settings = server.SettingsText()});
    Register(game, "Bravo", 95);
    const std::string id = game::PelmoService::GetInstance().GetFriendId().Utf8();
    WriteText(bravoId, id);
    game.Click("Share my ID");  // the invitation names the ID to search for
    game.Run(2);
    EXPECT_TRUE(game.LastOpenedUrl().starts_with("mailto:")) << game.LastOpenedUrl();
    EXPECT_NE(game.LastOpenedUrl().find(EveryBytePercentEncoded(id)), std::string::npos);
  });
  ASSERT_FALSE(ReadText(bravoId).empty());

  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = alpha.Path(), .settings = server.SettingsText()});
    Register(game, "Alpha", 130);
    SearchFor(game, ReadText(bravoId));
    game.WaitForText("Played 1h 35m");
    EXPECT_TRUE(game.Shows("Bravo"));
    game.Click("Apply");
    game.WaitForText("A friend request was sent to");
    game.Click("Close");
    game.WaitForText("Search by friend ID");
  });

  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = bravo.Path(), .settings = server.SettingsText()});
    OpenFriendScreen(game);
    game.WaitForText("sent you a request.");
    game.Click("Alpha");
    game.WaitForText("Played 2h 10m");
    game.Click("Approve");
    game.WaitForText("You approved");
    game.Run(game::FriendForm::PLAY_BONUS_END_FRAME);
    game.Click("You approved");
    game.WaitUntilClosed("FriendForm:6");
    game.WaitForText("2h 10m");
    EXPECT_TRUE(game.Shows("Alpha"));
    EXPECT_FALSE(game.Shows("sent you a request."));
  });

  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = alpha.Path(), .settings = server.SettingsText()});
    OpenFriendScreen(game);
    game.WaitForText("1h 35m");
    EXPECT_TRUE(game.Shows("Bravo"));
  });
}

// Registers the name, searches the player of that ID and sends him a request.
void ApplyTo(play::Driver& game, const char* name, const std::string& friendId) {
  Register(game, name, 10);
  SearchFor(game, friendId);
  game.Click("Apply");
  game.WaitForText("A friend request was sent to");
}

// Bravo has two applicants: he refuses Alpha, the approve page offers Charlie next, he approves
// him and then removes him again. Each page closes only after the lists were fetched again, so
// the list below shows every change at once, and the server holds no link in the end.
TEST(FriendScreenTest, RefusingAndRemovingShowInTheListAtOnce) {
  test::LoopbackServer server(kPatient);
  const test::TempFolder alpha;
  const test::TempFolder bravo;
  const test::TempFolder charlie;
  const std::string bravoId = alpha.Path() + "/bravo-id";

  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = bravo.Path(), .settings = server.SettingsText()});
    Register(game, "Bravo", 95);
    WriteText(bravoId, game::PelmoService::GetInstance().GetFriendId().Utf8());
  });
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = alpha.Path(), .settings = server.SettingsText()});
    ApplyTo(game, "Alpha", ReadText(bravoId));
  });
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = charlie.Path(), .settings = server.SettingsText()});
    ApplyTo(game, "Charlie", ReadText(bravoId));
  });
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = bravo.Path(), .settings = server.SettingsText()});
    OpenFriendScreen(game);
    game.WaitForText("+1 more");
    game.Click("Alpha");
    game.WaitForText("Approve");
    game.Click("Refuse");
    game.WaitForTopScreen("FriendForm:8");
    game.Click("Refuse");
    game.WaitForText("Charlie");  // the approve page, now about the other applicant
    EXPECT_TRUE(game.IsOnTop("FriendForm:6"));
    game.Click("Approve");
    game.WaitForText("You approved");
    game.Run(game::FriendForm::PLAY_BONUS_END_FRAME);
    game.Click("You approved");
    game.WaitUntilClosed("FriendForm:6");
    EXPECT_FALSE(game.Shows("sent you a request."));
    EXPECT_FALSE(game.Shows("Alpha"));

    game.Click("Charlie");
    game.WaitForTopScreen("FriendForm:8");
    game.Click("Delete");
    game.WaitForText("Remove this friend?");
    game.Click("Delete");
    game.WaitUntilClosed("FriendForm:9");
    game.WaitForTopScreen("FriendForm:2");
    EXPECT_FALSE(game.Shows("Charlie"));
  });
  EXPECT_TRUE(server.Query("SELECT applicant FROM friend_requests").empty());
  EXPECT_TRUE(server.Query("SELECT a FROM friendships").empty());
}

const game::FriendForm* TopFriendPage() {
  const auto top = game::FormManager::GetInstance().GetTopForm();
  return dynamic_cast<const game::FriendForm*>(top.get());
}

// Answers the talk windows until the next report of a new friend is on top.
void WaitForTheNextBonusReport(play::Driver& game) {
  constexpr int kMostPresses = 20;
  constexpr int kFramesBetween = 10;
  for (int press = 0; press < kMostPresses && !game.IsOnTop("FriendForm:13"); ++press) {
    game.Press(platform::Key::Return);
    game.Run(kFramesBetween);
  }
  ASSERT_TRUE(game.IsOnTop("FriendForm:13"));
}

// Skips the report's animation and confirms it.
void ConfirmTheBonusReport(play::Driver& game) {
  game.Press(platform::Key::Return);
  game.Run(1);
  game.Press(platform::Key::Return);
}

// Two new friends with one bonus left to receive: the offer ignores keys for its first frames;
// once accepted, the talks and then a report for each new friend follow in the list's order. The
// first report grants the last bonus, the second only greets; both leave the new-friend list.
TEST(FriendScreenTest, TheNewFriendsBonusGrantsOnlyWhatIsLeft) {
  using game::FriendForm;
  test::LoopbackServer server(
      {.arguments = {"--option", "friend.list=501|Ann|3|90|0,502|Bob|3|130|0"},
       .requestTimeoutMillis = 10'000});
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    Register(game, "Hotel", 10);  // the list's refresh meets Ann and Bob for the first time
    ASSERT_EQ(Friends().NewFriendList().Size(), 2);
    AppData& app = AppData::GetInstance();
    app.SetSysInt(game::SYSSAVEI::FRIEND_BONUS_COUNT, FriendForm::NEWFRIEND_BONUS_MAX - 1);

    AppData::Push(std::make_shared<FriendForm>(FriendForm::TYPE_NEW_FRIEND_BONUS1));
    game.WaitForTopScreen("FriendForm:12");
    game.Press(platform::Key::Return);  // too early
    EXPECT_TRUE(game.IsOnTop("FriendForm:12"));
    game.Run(FriendForm::PLAY_BONUS_END_FRAME);
    game.Press(platform::Key::Return);  // "Receive"

    WaitForTheNextBonusReport(game);
    ASSERT_EQ(TopFriendPage()->friend_->friendId_, u"501");
    ConfirmTheBonusReport(game);
    game.RunUntil([] { return TopFriendPage()->friend_->friendId_ == u"502"; }, "Bob's report");
    EXPECT_EQ(app.GetSysInt(game::SYSSAVEI::FRIEND_BONUS_COUNT), FriendForm::NEWFRIEND_BONUS_MAX);
    game.Run(FriendForm::PLAY_BONUS2_END_FRAME);
    EXPECT_TRUE(game.Shows("New friend!"));  // no bonus is left to show
    ConfirmTheBonusReport(game);
    game.WaitUntilClosed("FriendForm:13");
    EXPECT_EQ(app.GetSysInt(game::SYSSAVEI::FRIEND_BONUS_COUNT), FriendForm::NEWFRIEND_BONUS_MAX);
    EXPECT_TRUE(Friends().NewFriendList().IsEmpty());
  });
}

// A report above the page, answered, leaves the page on top and taking keys again.
void AnswerTheReport(play::Driver& game, int pageType) {
  const auto reportShows = [&] {
    return game.IsOnTop("SubFormDialog") || game.IsOnTop("FriendForm:10");
  };
  game.RunUntil(reportShows, "the report");
  game.Press(platform::Key::Return);
  const fw::String page = "FriendForm:" + fw::String::ValueOf(pageType);
  game.RunUntil([&] { return game.IsOnTop(page); }, "the page again");
  const auto top = game::FormManager::GetInstance().GetTopForm();
  const auto* form = dynamic_cast<const game::FriendForm*>(top.get());
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->IsBusy());
}

// Each failure of the search and of the request ends in a report; the page is not left waiting,
// and a search that finds nobody says so too.
TEST(FriendScreenTest, EachFailureOfTheServerEndsInTheReport) {
  test::LoopbackServer server(kStalling);
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    Register(game, "Charlie", 10);
    SearchFor(game, "987654321");
    AnswerTheReport(game, game::FriendForm::TYPE_SEARCH);
    for (const char* mode : {"error", "http_error", "short", "garble", "stall"}) {
      SCOPED_TRACE(mode);
      server.SetFailure("friend_search.php", mode);
      game.Click("Search");
      AnswerTheReport(game, game::FriendForm::TYPE_SEARCH);
    }
    server.ClearFailures();
  });
}

// A rename that the server refuses keeps the saved name, and the page stays for another try.
TEST(FriendScreenTest, ARefusedRenameKeepsTheName) {
  test::LoopbackServer server(kStalling);
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    Register(game, "Echo", 10);
    game.Press(platform::Key::LeftShift);
    game.WaitForText("Enter your new nickname");
    game.Click("Echo");
    game.EnterText("Foxtrot");
    for (const char* mode : {"error", "http_error", "short", "stall"}) {
      SCOPED_TRACE(mode);
      server.SetFailure("regist_friend.php", mode);
      game.Click("OK");
      AnswerTheReport(game, game::FriendForm::TYPE_RENAME);
      EXPECT_EQ(Friends().GetFriendName(), u"Echo\b");
    }
    server.ClearFailures();
    game.Click("OK");
    game.WaitUntilClosed("FriendForm:1");
    EXPECT_EQ(Friends().GetFriendName(), u"Foxtrot\b");
  });
}

// A list that cannot be fetched closes again, leaving the default report where it was opened.
TEST(FriendScreenTest, AFailedListClosesWithTheDefaultReport) {
  test::LoopbackServer server(kPatient);
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    Register(game, "Delta", 10);
    game.Press(platform::Key::Escape);
    game.WaitUntilClosed("FriendForm");
    server.SetFailure("friend_get.php", "http_error");
    AppData::Push(Friends().GetCurrentForm());
    game.WaitForText("Could not connect.");
    EXPECT_TRUE(game.Shows("You can have up to 5 friends"));
    EXPECT_FALSE(game.IsOpen("FriendForm:2"));
  });
}

// The report of a failure: in two parts an error page, in one a message box; the most friends
// and the other player's name fill their marks, and the "|" marks go.
TEST(FriendScreenTest, ReportsFillInTheirMarks) {
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  struct Case {
    const char* name;
    fw::String msg;
    fw::String args;
    bool page;
    fw::String text;  // the message box's, or the error page's second part
  };
  const Case cases[] = {
      {"the default", fw::String(), fw::String(), true, "You can have up to 5 friends"},
      {"the default when empty", "", fw::String(), true, "You can have up to 5 friends"},
      {"two parts", "満員です&最大<friend_max>人", fw::String(), true, "最大5人"},
      {"one part with a name", "<0>さんは|満員です", u"Mika\b", false, "Mikaさんは満員です"},
  };
  for (const Case& c : cases) {
    const game::FormPtr report = game::FriendForm::MakeErrorDialog(c.msg, c.args, Friends());
    if (c.page) {
      const auto* page = dynamic_cast<const game::FriendForm*>(report.get());
      ASSERT_NE(page, nullptr) << c.name;
      EXPECT_EQ(page->GetType(), game::FriendForm::TYPE_ERROR_MSG) << c.name;
      EXPECT_EQ(page->text_, c.text) << c.name;
    } else {
      const auto* box = dynamic_cast<const game::SubFormDialog*>(report.get());
      ASSERT_NE(box, nullptr) << c.name;
      EXPECT_EQ(box->text_, c.text) << c.name;
    }
  }
}

// An empty nickname is refused on the page itself: no request leaves. (The text panel refuses a
// blank one before the page sees it.)
TEST(FriendScreenTest, TheNameIsCheckedBeforeAnyRequest) {
  test::LoopbackServer server(kPatient);
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    OpenFriendScreen(game);
    game.Click("OK");
    game.WaitForText("Please enter a nickname.");
    game.Press(platform::Key::Return);
    game.WaitForTopScreen("FriendForm:0");
  });
  EXPECT_TRUE(server.Query("SELECT friendid FROM friend_players").empty());
}

// While the exchange runs the page shows only the connecting panel, has no soft keys and takes
// no key; once it has ended, the page is itself again.
TEST(FriendScreenTest, WhileAnExchangeRunsThePageTakesNoKeys) {
  test::LoopbackServer server(kStalling);
  const test::TempFolder data;
  play::PlayInChild([&] {
    play::GameDriver game({.dataFolder = data.Path(), .settings = server.SettingsText()});
    Register(game, "Golf", 10);
    SearchFor(game, "987654321");
    AnswerTheReport(game, game::FriendForm::TYPE_SEARCH);
    server.SetFailure("friend_search.php", "stall");
    game.Click("Search");
    const auto* page =
        dynamic_cast<const game::FriendForm*>(game::FormManager::GetInstance().GetTopForm().get());
    ASSERT_NE(page, nullptr);
    game.RunUntil([&] { return page->IsBusy(); }, "the exchange");
    EXPECT_FALSE(game.Shows("Search by friend ID"));
    EXPECT_FALSE(game.Shows("Back"));
    game.Press(platform::Key::Escape);
    game.Press(platform::Key::Down);
    EXPECT_TRUE(game.IsOnTop("FriendForm:3"));
    AnswerTheReport(game, game::FriendForm::TYPE_SEARCH);
    EXPECT_TRUE(game.Shows("Search by friend ID"));
  });
}

}  // namespace
