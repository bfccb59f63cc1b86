#include <gtest/gtest.h>

#include <algorithm>

#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/io/player_prefs.h"
#include "framework/online/pelmo_account.h"
#include "framework/surface/touch_component.h"
#include "game/core/app_utilities.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/data.h"
#include "game/core/lib.h"
#include "game/core/util.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/boot/sub_form_op_title_sub.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/random.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/scroll_list.h"
#include "game/screens/runtime/setting_table.h"
#include "game/screens/setup/clerk_entries.h"
#include "game/store/shortcuts.h"
#include "platform/gpu/pixel_rect.h"
#include "platform/window/window.h"
#include "tests/play/game_driver.h"
#include "tests/play/window_clerk.h"
#include "tests/support/loopback_server.h"

namespace game {
namespace {

using Keyboard = platform::Key;

class SetupTest : public testing::Test {
 protected:
  static constexpr int kSettle = 20;
  static constexpr int kLookAtTheSlots = 20;  // two thirds of a second

  void OpenSaveSlots() {
    game_.WaitForTopScreen("TitleForm");
    game_.Run(200);
    game_.Click("スタート");
    game_.WaitForTopScreen("SubFormSaveSub");
    // A player looks at the slots before choosing one; a choice within a double tap of the press
    // on Start is taken for a second click on Start, and chooses nothing.
    game_.Run(kLookAtTheSlots);
  }

  void StartGame() {
    OpenSaveSlots();
    game_.Click("空きスロット");
    game_.Click("決定");
    game_.WaitForScreen("SelectForm");
    game_.Run(60);
    ReadTalks();
  }

  // Taps through whatever the clerks have to say.
  void ReadTalks() {
    game_.Run(kSettle);
    for (int taps = 0; taps < 100 && game_.IsOnTop("SubFormTalkSub"); ++taps) {
      game_.Click(120, 160);
      game_.Run(kSettle);
    }
  }

  void Open(const FormPtr& screen) {
    FormManager::GetInstance().Push(screen);
    ReadTalks();
  }

  void Click(const String& text) {
    game_.Click(text);
    game_.Run(kSettle);
  }

  static int Stored(const SettingRow& setting) {
    if (setting.save == SettingSave::kGame) return App().Save().GetInt(setting.slot);
    return App().GetSysInt(setting.slot);
  }

  // The first tap selects a row.
  void ChooseRow(const String& text) {
    Click(text);
    Click(text);
  }

  // The key focus moves down a row at a time, a bounded number of times.
  void FocusDownUntil(const String& text) {
    constexpr int kMostPresses = 20;
    for (int presses = 0; presses < kMostPresses && !game_.Shows(text); ++presses) {
      game_.Press(Keyboard::Down);
      game_.Run(kSettle);
    }
  }

  // Presses down until the key focus rests on a button of that row of the list.
  void FocusDownUntilRow(SubFormEx& screen, int row) {
    constexpr int kMostPresses = 20;
    const auto isOnRow = [&] {
      const std::optional<KeyFocusRect> focus = screen.keyFocus_.RectFocus();
      return focus && focus->IsRowButton() && focus->scrollListElementId == row;
    };
    for (int presses = 0; presses < kMostPresses && !isOnRow(); ++presses) {
      game_.Press(Keyboard::Down);
      game_.Run(kSettle);
    }
    ASSERT_TRUE(isOnRow()) << "row " << row;
  }

  void Back() {
    game_.Press(Keyboard::Escape);
    game_.Run(kSettle);
  }

  void FakeRegularSave() {
    game_.WaitForTopScreen("TitleForm");
    App().SetSysInt(SYSSAVEI::SAVE1_DATE, 121103);
    App().SetSysString(SYSSAVES::SAVE1_NAME, "Harbour");
    App().SetSysString(SYSSAVES::SAVE1_MONEY, "1234567");
  }

  // From the floor managers' list, through the clerk's sheet, to the same clerk among the
  // candidates.
  void DismissAndShowAsCandidate(const ClerkData& clerk) {
    FormManager::GetInstance().Push(Screens::FloorClerks());
    ReadTalks();
    ChooseRow(clerk.name_);
    Click("解雇する");
    ReadTalks();
    Click("変更する");
    ReadTalks();
    ChooseRow(clerk.name_);
  }

  play::GameDriver game_;
};

TEST_F(SetupTest, ANewGameTakesTheSlotAndTheTypedName) {
  OpenSaveSlots();
  game_.Run(kSettle);
  game_.Press(Keyboard::Right);
  Click("空きスロット");
  Click("デパート名");
  game_.EnterText("Mart 24");
  Click("決定");
  game_.WaitForScreen("SelectForm");
  EXPECT_TRUE(StoreName().StartsWith("Mart 24"));
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::CURRENT_SAVE), 1);
  EXPECT_FALSE(game_.IsOpen("TitleForm"));
}

// The guide's balloon lies within the decide button's reach, just above its caption: a press there
// puts the balloon away and founds nothing; only a press after that founds the store.
TEST_F(SetupTest, APressOnTheGuidesBalloonPutsItAwayBeforeAnyPressFoundsTheStore) {
  constexpr float kAboveTheCaption = 30;  // on the balloon, within the button's reach
  OpenSaveSlots();
  Click("空きスロット");
  game_.WaitForTopScreen("SubFormDepartNameSub");
  game_.Run(kSettle);
  const std::optional<play::Driver::Point> decide = game_.FindText("決定");
  ASSERT_TRUE(decide);
  ASSERT_TRUE(game_.Shows("first manager"));

  game_.Click(decide->x, decide->y - kAboveTheCaption);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop("SubFormDepartNameSub"));
  EXPECT_FALSE(game_.Shows("first manager"));

  game_.Click(decide->x, decide->y - kAboveTheCaption);
  game_.WaitForScreen("SelectForm");
}

// The pencil at the right end of the name field lies just under the window's close button: a
// press on the pencil or anywhere on the field opens the entry, and only a press on the close
// button itself goes back to the slots.
TEST_F(SetupTest, ThePencilOpensTheNameEntryAndTheCloseButtonClosesTheWindow) {
  struct Press {
    const char* what;
    play::Driver::Point inWindow;  // units from the window's top-left corner
  };
  // The title's middle, in the window's own units.
  constexpr play::Driver::Point kTitle = {120, 14};
  constexpr Press kOnTheField[] = {
      {"the pencil's top", {209, 30}},
      {"the pencil's right end", {224, 36}},
      {"the field's right end", {213, 34}},
      {"the field's middle", {120, 39}},
  };
  constexpr play::Driver::Point kOnTheCloseButton = {227, 13};

  OpenSaveSlots();
  Click("空きスロット");
  game_.WaitForTopScreen("SubFormDepartNameSub");
  game_.Run(kSettle);
  const std::optional<play::Driver::Point> title = game_.FindText("開業届の提出");
  ASSERT_TRUE(title);
  const auto onScreen = [&](play::Driver::Point inWindow) {
    return play::Driver::Point{title->x - kTitle.x + inWindow.x, title->y - kTitle.y + inWindow.y};
  };

  for (const Press& press : kOnTheField) {
    SCOPED_TRACE(press.what);
    const play::Driver::Point at = onScreen(press.inWindow);
    game_.Click(at.x, at.y);
    game_.Run(kSettle);
    ASSERT_TRUE(game_.IsOnTop("SubFormDepartNameSub"));
    game_.EnterText(press.what);
    game_.Run(kSettle);
    EXPECT_TRUE(game_.Shows(press.what));
  }

  const play::Driver::Point close = onScreen(kOnTheCloseButton);
  game_.Click(close.x, close.y);
  game_.WaitForTopScreen("SubFormSaveSub");
}

TEST_F(SetupTest, TheAutomaticSaveContinuesWithOneTap) {
  StartGame();
  const String name = StoreName();
  const int64_t money = App().AddMoney(777);
  App().SaveGame(/*automatic=*/true, /*immediate=*/true);
  game_.RunUntil([] { return App().GetSysInt(SYSSAVEI::AUTO1_DATE) != -1; }, "the save");
  App().AddMoney(1);
  FormManager::GetInstance().ChangeCurrentForm(ScreenRuntime::Boot());
  OpenSaveSlots();
  Click(name);
  game_.WaitForScreen("SelectForm");
  EXPECT_EQ(App().GetMoney(), money);
}

TEST_F(SetupTest, ASaveIsDeletedOnlyAfterAYes) {
  FakeRegularSave();
  OpenSaveSlots();
  Click("Harbour");
  EXPECT_TRUE(game_.Shows("Y12  M12  W 4"));
  EXPECT_TRUE(game_.Shows("1,234,567G"));

  Click("削除する");
  Click("いいえ");
  Back();  // closes only the slot's menu
  EXPECT_TRUE(game_.IsOnTop("SubFormSaveSub"));
  EXPECT_FALSE(game_.Shows("削除する"));

  Click("Harbour");
  Click("削除する");
  Click("はい");
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::SAVE1_DATE), -1);
  EXPECT_TRUE(game_.Shows("空きスロット"));
}

TEST_F(SetupTest, ASaveThatCannotBeLoadedLeavesThePlayerAtTheSlots) {
  FakeRegularSave();
  game_.AllowError("loading a game");
  OpenSaveSlots();
  Click("Harbour");
  Click("続きから");
  game_.WaitForTopScreen("SubFormMessageWindowSub");
  Click("了解");
  EXPECT_TRUE(game_.IsOnTop("SubFormSaveSub"));
  EXPECT_EQ(App().save_, nullptr);
}

// A click on Start during the intro skips it and opens the save slots. Once the loop runs, a click
// opens them whichever frame of the loop it falls on, the loop's first frame as well.
TEST_F(SetupTest, EveryClickOnStartOpensTheSaveSlots) {
  constexpr int kIntroFrame = 120;  // the buttons show, the intro still plays
  constexpr int kLoopLength = 6;
  game_.WaitForTopScreen("TitleForm");
  SubFormOpTitleSub& title = *App().frmTitle_->subFormOpTitle_;
  const int loopStart = title.GetTimeLineFrame(SubFormOpTitleSub::loop);
  std::vector<int> frames = {kIntroFrame};
  for (int frame = loopStart; frame < loopStart + kLoopLength; ++frame) frames.push_back(frame);
  for (const int frame : frames) {
    game_.RunUntil([&] { return title.CurrentTimeLineFrame() == frame; }, "the frame");
    const TouchComponent& start = Deref(title.GetTouchComponent(SubFormOpTitleSub::kStart));
    game_.QuickClick(start.x + start.width / 2.0f, start.y + start.height / 2.0f);
    game_.Run(kSettle);
    EXPECT_TRUE(game_.IsOpen("SubFormSaveSub")) << "a click on frame " << frame;
    if (game_.IsOpen("SubFormSaveSub")) Back();
  }
}

TEST_F(SetupTest, TheLanguageButtonBootsTheGameInTheChosenLanguage) {
  game_.WaitForTopScreen("TitleForm");
  game_.Run(200);
  for (const char* text : {"スタート", "ハイスコア", "準備中", "終了", "ｻｲﾄ"})
    game_.AllowJapanese(text);
  game_.Click(220, 20);
  game_.Click("日本語");
  game_.RunUntil([] { return AppData::Jp(); }, "Japanese");
  game_.WaitForScreen("BootForm");
  game_.WaitForTopScreen("TitleForm");
}

TEST_F(SetupTest, HighSpeedWaitsForAFinishedGameAndVolumesStopAtTheirEnds) {
  StartGame();
  Open(Screens::Settings());
  Click("高速");
  EXPECT_EQ(App().Save().GetInt(SAVEI::GAME_SPEED), 0);
  App().SetSysInt(SYSSAVEI::OPEN_HIGHSPEED, 1);
  Click("高速");
  EXPECT_EQ(App().Save().GetInt(SAVEI::GAME_SPEED), 1);

  const auto volumes = [] {
    return App().GetSysInt(SYSSAVEI::BGM_LEVEL) + App().GetSysInt(SYSSAVEI::SE_LEVEL);
  };
  Click(">");
  EXPECT_EQ(volumes(), 10);
  Click("<");
  EXPECT_EQ(volumes(), 9);
  Back();
  EXPECT_FALSE(game_.IsOpen("SubFormConfigSub"));
}

TEST_F(SetupTest, TheSettingsExplanationFollowsTheKeyFocus) {
  const String qualityHelp = "速度優先にすると一部の演出や表示が削除されます";
  const String rotationHelp = "本体の向きに合わせて画面を回転するか設定します";
  StartGame();
  Open(Screens::Settings());
  ASSERT_TRUE(game_.Shows(qualityHelp));
  FocusDownUntil(rotationHelp);
  EXPECT_TRUE(game_.Shows(rotationHelp));
  EXPECT_FALSE(game_.Shows(qualityHelp));
}

// The game stays a window, the row says so, and the player is told why.
TEST_F(SetupTest, ARefusedFullScreenLeavesAWindowAndTellsThePlayer) {
  const String refused = "Full screen is not available here.";  // the toast's first line
  constexpr int kWindowed = 1;
  StartGame();
  Open(Screens::Settings());
  game_.HaveNoFullScreen();
  FocusDownUntil("ﾌﾙ");  // the list scrolls with the focus
  Click("ﾌﾙ");
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::SCREEN), kWindowed);
  EXPECT_TRUE(game_.Shows(refused));
}

// Each row of the setting table is a row of the screen, whose two buttons change the slot that the
// row names, and a system-save setting is kept through the next start.
TEST_F(SetupTest, EveryRowOfTheSettingTableReachesTheScreenTheSaveAndTheKeys) {
  StartGame();
  App().SetSysInt(SYSSAVEI::OPEN_HIGHSPEED, 1);
  Open(Screens::Settings());
  auto& settings = static_cast<SubFormEx&>(Deref(FormManager::GetInstance().GetTopForm()));
  play::WindowClerk buttons(game_);

  std::vector<int> kept(kSettingCount);
  for (int row = 0; row < kSettingCount; ++row) {
    const SettingRow& setting = kSettingTable[row];
    FocusDownUntilRow(settings, row);
    EXPECT_TRUE(game_.Shows(setting.name)) << row;
    const std::string help = setting.help;
    EXPECT_TRUE(game_.Shows(String(help.substr(0, help.find('<'))))) << row;  // before a colour

    const int before = Stored(setting);
    buttons.ClickButton(CUSTOM_KEY_ID::CONFIG_0_RIGHT + row);
    game_.Run(kSettle);
    const int afterRight = Stored(setting);
    buttons.ClickButton(CUSTOM_KEY_ID::CONFIG_0_LEFT + row);
    game_.Run(kSettle);
    kept[row] = Stored(setting);
    EXPECT_TRUE(afterRight != before || kept[row] != afterRight) << row;
  }

  App().SaveSystem();
  App().sysSave_ = nullptr;
  ASSERT_TRUE(App().LoadSystem());
  for (int row = 0; row < kSettingCount; ++row) {
    const SettingRow& setting = kSettingTable[row];
    if (setting.save == SettingSave::kGame) continue;  // kept with the next game save
    EXPECT_EQ(Stored(setting), kept[row]) << row;
  }
}

// Down walks the rows, scrolling them into view, and from the last goes round to the first. A
// click on a row's button leaves the list where it stands.
TEST_F(SetupTest, TheKeyFocusKeepsItsRowInSightRoundTheEndOfTheSettings) {
  constexpr int kRoundAgain = 3;
  StartGame();
  Open(Screens::Settings());
  auto& settings = static_cast<SubFormEx&>(Deref(FormManager::GetInstance().GetTopForm()));
  const ScrollList& list = settings.GetList();
  std::vector<int> rows;
  for (int press = 0; press < kSettingCount + kRoundAgain; ++press) {
    game_.Press(Keyboard::Down);
    game_.Run(kSettle);
    const std::optional<KeyFocusRect> focus = settings.keyFocus_.RectFocus();
    ASSERT_TRUE(focus && focus->IsRowButton()) << "press " << press;
    const int row = focus->scrollListElementId;
    rows.push_back(row);
    EXPECT_GE(row, list.TopLine()) << "press " << press;
    EXPECT_LT(row, list.TopLine() + list.VisibleLines()) << "press " << press;
  }
  std::vector<int> roundTheEnd;
  for (int press = 0; press < kSettingCount + kRoundAgain; ++press) {
    roundTheEnd.push_back(press % kSettingCount);
  }
  EXPECT_EQ(rows, roundTheEnd);

  FocusDownUntil("ﾌﾙ");
  const int scrolled = list.GetScroll();
  Click("ﾌﾙ");
  EXPECT_EQ(list.GetScroll(), scrolled);
}

// The wheel scrolls the settings a row a notch, and presses no button of a row it turns over.
TEST_F(SetupTest, TheWheelScrollsTheSettingsAndPressesNoButton) {
  StartGame();
  Open(Screens::Settings());
  auto& settings = static_cast<SubFormEx&>(Deref(FormManager::GetInstance().GetTopForm()));
  const ScrollList& list = settings.GetList();
  const auto allStored = [] {
    std::vector<int> values;
    for (const SettingRow& setting : kSettingTable) values.push_back(Stored(setting));
    return values;
  };
  const std::vector<int> before = allStored();
  const play::Driver::Point button = game_.FindText(">").value();

  game_.Wheel(button, -2);
  game_.Run(kSettle);
  EXPECT_EQ(list.TopLine(), 2);
  game_.Wheel(button, 1);
  game_.Run(kSettle);
  EXPECT_EQ(list.TopLine(), 1);
  EXPECT_EQ(allStored(), before);
}

TEST_F(SetupTest, AClerkIsDismissedAndHiredAgainForTheFee) {
  StartGame();
  const ClerkEntry ground = ListFloorGroups().back();
  const ClerkData& clerk = Data::clerkData()[ground.clerkId];
  DismissAndShowAsCandidate(clerk);
  EXPECT_EQ(Store().clerk_id[ground.slot], PlayerData::CLERK_ID_NONE);

  const auto hire = [&] {
    Click("Hire");
    Click("はい");
    ReadTalks();
  };
  App().SubMoney(App().GetMoney() - (clerk.contract_ - 1));
  hire();
  EXPECT_EQ(App().GetMoney(), clerk.contract_ - 1);
  EXPECT_EQ(Store().clerk_id[ground.slot], PlayerData::CLERK_ID_NONE);

  App().AddMoney(1);
  hire();
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(Store().clerk_id[ground.slot], clerk.id_);
  EXPECT_TRUE(game_.IsOnTop("SubFormClerkChange1Sub"));
}

TEST_F(SetupTest, AHireIsPaidOnceHoweverFastThePlayerClicks) {
  constexpr int kClicks = 4;
  StartGame();
  const ClerkEntry ground = ListFloorGroups().back();
  const ClerkData& clerk = Data::clerkData()[ground.clerkId];
  DismissAndShowAsCandidate(clerk);
  const int money = App().GetMoney();

  Click("Hire");
  game_.WaitForText("はい");
  const play::Driver::Point yes = game_.FindText("はい").value();
  for (int i = 0; i < kClicks; ++i) game_.Click(yes.x, yes.y);
  ReadTalks();

  EXPECT_EQ(App().GetMoney(), money - clerk.contract_);
  EXPECT_EQ(Store().clerk_id[ground.slot], clerk.id_);
  EXPECT_EQ(std::ranges::count(Store().clerk_id, clerk.id_), 1);
}

// With no floor managed by anyone, the first way back from a candidate's sheet brings a word about
// it, and no later one does.
TEST_F(SetupTest, LeavingAStoreWithoutManagersIsRemarkedOnOnce) {
  StartGame();
  Store().clerk_id.Fill(PlayerData::CLERK_ID_NONE);
  const String candidate = Data::clerkData()[ListCandidates(0).front().clerkId].name_;
  const auto backFromACandidate = [&] {
    FormManager::GetInstance().Push(Screens::FloorClerks());
    ReadTalks();
    ChooseRow("設定なし");
    ReadTalks();
    ChooseRow(candidate);
    ASSERT_TRUE(game_.IsOnTop("SubFormClerkChange2Sub"));
    Back();
  };
  backFromACandidate();
  EXPECT_TRUE(game_.IsOnTop("SubFormTalkSub"));
  EXPECT_TRUE(Store().flg_eventAct & PlayerData::EVENT_ACT_NOCLERK);
  ReadTalks();
  EXPECT_TRUE(game_.IsOnTop("SubFormClerkChange1Sub"));

  Back();
  backFromACandidate();
  EXPECT_TRUE(game_.IsOnTop("SubFormClerkChange1Sub"));
}

// The sheet pages through the clerks of the list that opened it, round at both ends.
TEST_F(SetupTest, TheArrowKeysPageThroughTheClerksRoundTheEnds) {
  StartGame();
  const ClerkEntries clerks = ListFoundClerks();
  ASSERT_GE(clerks.size(), 2u);
  const auto nameOf = [&](size_t i) { return Data::clerkData()[clerks[i].clerkId].name_; };
  FormManager::GetInstance().Push(Screens::FloorClerks());
  ReadTalks();
  Click("一覧");
  ChooseRow(nameOf(0));
  ASSERT_TRUE(game_.IsOnTop("SubFormClerkChange2Sub"));

  const auto press = [&](Keyboard key) {
    game_.Press(key);
    game_.Run(kSettle);
  };
  press(Keyboard::Right);
  EXPECT_TRUE(game_.Shows(nameOf(1)));
  press(Keyboard::Left);
  press(Keyboard::Left);
  EXPECT_TRUE(game_.Shows(nameOf(clerks.size() - 1)));
  EXPECT_FALSE(game_.Shows(nameOf(0)));
}

TEST_F(SetupTest, FloorGroupsRunFromTheTopDown) {
  StartGame();
  PlayerData::now_FNum = 6;
  PlayerData::now_BFNum = 5;
  std::string listed;
  for (const ClerkEntry& entry : ListFloorGroups()) {
    listed += (entry.floors + ":" + entry.slot + " ").Utf8();
  }
  EXPECT_EQ(listed, "5F-6F:5 1F-4F:4 B1F-B4F:3 B5F:2 ");
}

TEST_F(SetupTest, TheBuildMenuStartsTheChosenMode) {
  StartGame();
  Open(Screens::BuildMenu());
  ChooseRow("配置替え");
  EXPECT_EQ(MainScreen::State(), MainState::MOVE);
  EXPECT_FALSE(game_.IsOpen("SubFormBuildWindowSub"));
}

TEST_F(SetupTest, GoingBackDoesNotCountAsAReview) {
  StartGame();
  Open(Screens::Review());
  Back();
  EXPECT_FALSE(game_.IsOpen("SubFormReviewSub"));
  EXPECT_FALSE(App().FlagCheck(AppData::FLAG_REVIEW));
}

// The maker's page is a setting, and an unset one opens nothing; the review counts either way.
TEST_F(SetupTest, WritingAReviewOpensTheGamesPageWhenItIsSet) {
  StartGame();
  const auto writeReview = [&] {
    Open(Screens::Review());
    Click("レビューを書く");
    game_.WaitUntilClosed("SubFormReviewSub");
  };
  writeReview();
  EXPECT_TRUE(App().FlagCheck(AppData::FLAG_REVIEW));
  EXPECT_EQ(game_.LastOpenedUrl(), "");

  Settings::Set("url_app_pages", "https://apps.example");
  writeReview();
  // The browser adds the player's language to any page it opens.
  EXPECT_TRUE(game_.LastOpenedUrl().starts_with("https://apps.example/?gid=138&"))
      << game_.LastOpenedUrl();
}

// The first boot registers the game, signs the installation up for a user id and reports its
// first boot and its boot; the countdown then waits for the next registration.
TEST(BootTest, TheFirstBootRegistersAndSignsUp) {
  test::LoopbackServer server({.requestTimeoutMillis = 10'000});
  play::GameDriver game({.settings = server.SettingsText()});
  game.WaitForTopScreen("TitleForm");
  EXPECT_TRUE(Config::REGIST_ENABLE);
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::REGIST_WAIT), AppData::REGIST_WAIT);
  EXPECT_EQ(server.Query("SELECT cm, r, ver FROM registrations"),
            (std::vector<std::vector<std::string>>{{"-1", "0", "115"}}));
  const std::string userId = server.Query("SELECT userid FROM boot_users")[0][0];
  EXPECT_EQ(App().GetSysString(SYSSAVES::USER_ID), userId.c_str());
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::FIRST_BOOT), 1);
  EXPECT_EQ(server.Query("SELECT type, userid FROM boot_counts ORDER BY type"),
            (std::vector<std::vector<std::string>>{{"boot", userId}, {"first_boot", userId}}));
}

// The first boot is reported again at the next boot until its report has gone through; the boot
// itself goes on. The time-out also runs on the machine's clock: the user id's answer comes well
// within it on a busy machine, while the stalled counter answers only long after.
TEST(BootTest, AFirstBootThatCouldNotBeCountedIsCountedLater) {
  test::LoopbackServer server({.requestTimeoutMillis = 3000, .stallMillis = 30'000});
  server.SetFailure("counter.php", "stall");
  play::GameDriver game({.settings = server.SettingsText()});
  game.WaitForTopScreen("TitleForm");
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::FIRST_BOOT), 0);
  EXPECT_FALSE(App().GetSysString(SYSSAVES::USER_ID).IsEmpty());
  EXPECT_FALSE(App().GetSysString(SYSSAVES::BOOT_TIMEZONE).IsEmpty());
}

// The mask's Base64, URL-encoded, and the Base64 of the letters XORed with it, worked out by hand.
TEST(BootTest, TheKeyProofIsTheMaskAndTheScrambledLetters) {
  const std::array<String, 2> key = BootForm::MakePHPSecureKeyData("qmvtrakseul", 0x04030201);
  EXPECT_EQ(key[0], "%41%51%49%44%42%41%3D%3D");  // the encoder spares no letter
  EXPECT_EQ(key[1], "cG91cHNjaHdkd28=");
}

// A registration that fails stops the boot with the transport's text, and stays due. The first
// boot offers to send the error; no ends the game.
TEST(BootTest, AFailedRegistrationStopsTheBoot) {
  test::LoopbackServer server;
  server.SetFailure("regist.php", "error");
  play::GameDriver game({.settings = server.SettingsText()});
  game.AllowError("http error");
  game.Answer("No");
  game.RunUntil([&] { return !game.IsRunning(); }, "the boot to end");
  EXPECT_EQ(App().GetSysInt(SYSSAVEI::REGIST_WAIT), -1);
  EXPECT_TRUE(server.Query("SELECT * FROM registrations").empty());
}

// Yes opens the support tool on its own, with the error's lines in the log that it sends.
TEST(BootTest, AFailedFirstBootOffersTheSupportTool) {
  test::LoopbackServer server;
  server.SetFailure("regist.php", "error");
  play::GameDriver game({.settings = server.SettingsText()});
  game.AllowError("http error");
  game.Answer("Yes");
  game.WaitForTopScreen("SpForm");
  EXPECT_EQ(game.Screens().size(), 1U);
  const std::string log = App().GetSysString(SYSSAVES::ERROR).Utf8();
  EXPECT_NE(log.find("http_utl:"), std::string::npos) << log;
  EXPECT_TRUE(game.Shows("Show the error"));
}

// A boot that could not read the system save leaves the tool without one: it lists the slots by
// their records alone, sends what it can and asks again when that fails, touching no summary.
TEST(BootTest, TheSupportToolWorksWithoutASystemSave) {
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  const std::shared_ptr<Property> systemSave = std::exchange(App().sysSave_, nullptr);
  AppData::Push(std::make_shared<SpForm>());
  game.WaitForTopScreen("SpForm");
  EXPECT_TRUE(game.Shows("Save 1"));
  game.AllowError("no server");
  game.Answer("Yes");
  game.Answer("No");
  const size_t before = game.Messages().size();
  game.Click("Send all data");
  game.RunUntil([&] { return game.Messages().size() == before + 2; }, "the question, the retry");
  EXPECT_NE(game.Messages().back().find("Try again?"), std::string::npos);
  game.WaitForText("Send all data");
  EXPECT_EQ(App().sysSave_, nullptr);
  App().sysSave_ = systemSave;
}

// The loader waits for the UI thread about once for each of its twelve sets, and then pauses for
// 750 ms, after which the boot gives way: the loading screen need not run its count out.
TEST(BootTest, TheFirstBootIsOnTheTitleWithinASecondAndAHalf) {
  constexpr int kFramesOfASecondAndAHalf = 45;
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  EXPECT_LE(game.Frame(), kFramesOfASecondAndAHalf);
}

// Each game starts from nothing, also one that starts after another in the same process: the
// screens' single instances went with the game before, which left them bound to its window.
TEST(BootTest, AGameAfterAnotherInTheSameProcessBootsToTheTitle) {
  constexpr int kGames = 2;
  for (int started = 0; started < kGames; ++started) {
    SCOPED_TRACE(started);
    play::GameDriver game;
    game.WaitForTopScreen("TitleForm");
  }
}

// A game that starts after another in the same process draws the same chance as the first from the
// same seed: each of the game's generators goes with the game that seeded it.
TEST(BootTest, AGameAfterAnotherInTheSameProcessDrawsWhatTheFirstDrew) {
  constexpr int kRange = 1000000;
  const auto drawsAtTheTitle = [] {
    play::GameDriver game;
    game.WaitForTopScreen("TitleForm");
    return std::vector<int>{Lib::Random(), Util::Random(kRange), AppUtilities::Random(kRange),
                            MyFormEditor::Random::Get()};
  };
  const std::vector<int> first = drawsAtTheTitle();
  EXPECT_EQ(drawsAtTheTitle(), first);
}

// A game after one whose installation was linked to a web account reads the link from its own
// preferences, which hold none.
TEST(BootTest, AGameAfterALinkedOneInTheSameProcessIsNotLinked) {
  {
    play::GameDriver linked;
    linked.WaitForTopScreen("TitleForm");
    fw::PlayerPrefs::SetString(fw::PelmoAccount::PREF_USROBJID, "account");
    fw::PelmoAccount::ForgetCachedId();
    ASSERT_TRUE(fw::PelmoAccount::IsLogined());
  }
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  EXPECT_FALSE(fw::PelmoAccount::IsLogined());
}

// The start button's shine crosses a sign that stays as it was, so a frame redraws only the part of
// the button that the shine crosses, not all of it. Walkers passing behind the button redraw a
// little of it too.
TEST(TitleTest, TheStartButtonsShineRedrawsOnlyWhatItCrosses) {
  constexpr int kSettleFrames = 300;
  constexpr int kShineCycle = 60;  // frames from one pass of the shine to the next
  constexpr play::Driver::Point kButtonUnits = {154, 32};
  constexpr float kLabelBelowCentre = 2;
  play::GameDriver game({.render = true});
  game.WaitForTopScreen("TitleForm");
  game.Run(kSettleFrames);
  const play::Driver::Point label = Deref(game.FindText("Start"));

  const platform::Gpu& gpu = platform::GetGpu();
  const float pixelsPerUnit = gpu.ScreenWidth() / game.Size().x;
  const platform::PixelRect button = {
      ToInt((label.x - kButtonUnits.x / 2) * pixelsPerUnit),
      ToInt(gpu.ScreenHeight() -
            (label.y - kLabelBelowCentre + kButtonUnits.y / 2) * pixelsPerUnit),
      ToInt(kButtonUnits.x * pixelsPerUnit), ToInt(kButtonUnits.y * pixelsPerUnit)};
  const platform::Window& window = platform::Window::Current();
  int64_t mostRedrawn = 0;
  for (int frame = 0; frame < kShineCycle; ++frame) {
    const int64_t shownBefore = window.ShownFrames();
    game.Run(1);
    if (window.ShownFrames() == shownBefore) continue;
    int64_t redrawn = 0;
    for (const platform::PixelRect& area : gpu.RedrawnScreenAreas()) {
      const platform::PixelRect within = platform::Intersection(area, button);
      redrawn += int64_t{within.width} * within.height;
    }
    mostRedrawn = std::max(mostRedrawn, redrawn);
  }
  EXPECT_GT(mostRedrawn, 0);
  EXPECT_LT(mostRedrawn, int64_t{button.width} * button.height / 2);
}

}  // namespace
}  // namespace game
