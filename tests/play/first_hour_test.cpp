// What a new player does first, by mouse and Escape alone, in each language and window shape.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using play::NewPlayer;
using namespace play::windows;

constexpr const char* kName = "Mart 24";
constexpr int kMonth = CElapsedTime::MONTH_FRAME;
constexpr int kBuildButton = MainMenuBar::BUILD;
constexpr int kInfoButton = MainMenuBar::INFO;
constexpr int kSystemButton = MainMenuBar::SYSTEM;

// Cells of the store that a new game starts with.
constexpr Address kBesideTheDrinks{8, OFF_GFLOOR};
// The cell to the left of the drinks, since the bakery will stand at x = 8.
constexpr Address kBesideTheBakery{7, OFF_GFLOOR};
constexpr Address kUpstairsEnd{7, OFF_GFLOOR + 1};
constexpr Address kUpstairsFarEnd{6, OFF_GFLOOR + 1};
constexpr Address kAboveTheDrinks{10, OFF_GFLOOR + 1};  // the ground floor has its share of stairs

// Models.
constexpr int kWalkway = ChipModelData::ID_BUILDING_ROUTE;
constexpr int kStairs = ChipModelData::ID_BUILDING_STAIR;

String NameOf(int model) { return Data::chipModelData()[model].name_; }

String Hint(int row) { return Data::tutorialData()[row].text_; }

// Gives the model of the shop or walkway in the cell. Stairs are looked up in chip_stepId instead.
int ModelAt(Address cell) { return Building().At(cell).chip_tenantId; }

// What a save must bring back.
std::string DescribeStore() {
  // The description has to stay on one line, because ExpectTheNotedStore reads back a single line.
  String text = StoreName() + " in month " + Calendar().GetMonth() + ", week " +
                Calendar().GetWeek() + " with " + App().GetMoney() + "G:";
  for (const Tenant& cell : Building().Cells()) {
    // Both ids are written, so a lost flight of stairs shows as well as a lost shop.
    if (cell.flg_exist) text += String(" ") + cell.chip_tenantId + "/" + cell.chip_stepId;
  }
  return text.Utf8();
}

// Goes from the title to a running store: an empty slot, the name, another clerk, the
// confirmation, and the talk that opens the game. The tests that need a store begin with it.
void OpenAStore(NewPlayer& player) {
  player.OpenSaveSlots();
  player.Choose("空きスロット");
  player.Choose("デパート名");
  player.EnterText(kName);
  const std::string withFirstClerk = player.Describe();
  player.Tap({player.Size().x / 2 + 40, player.Size().y / 2 - 12});
  // Drops the first line, so that only a change in the rest counts as another clerk. A description
  // without a line break would make substr throw.
  const auto withoutHeading = [](const std::string& look) { return look.substr(look.find('\n')); };
  EXPECT_NE(withoutHeading(player.Describe()), withoutHeading(withFirstClerk));
  player.Choose("決定");
  player.WaitForTopScreen(kTalkWindow);
  player.ReadOnTo();
  // Only the beginning is compared, so the game may add to the name.
  EXPECT_TRUE(StoreName().StartsWith(kName));
}

// Waits up to a month for the hint, builds the shop it asks for and leaves the build mode. The
// hint must come first, as it is what tells the player to build.
void FollowHint(NewPlayer& player, const String& hint, int shop, Address site) {
  player.WatchUntil([&] { return player.Shows(hint); }, "the hint on " + NameOf(shop).Utf8(),
                    kMonth);
  player.PickFromBuildMenu(play::kFoodTab, NameOf(shop));
  // Read after the menu and just before placing, so that the drop below comes from the purchase.
  const int64_t money = App().GetMoney();
  player.PlaceAt(site);
  EXPECT_EQ(ModelAt(site), shop);
  EXPECT_LT(App().GetMoney(), money);
  player.LeaveMode();
}

// Each hint appears after the shop of the one before is built. The third is only awaited, which
// proves that the second shop was accepted.
void FollowTheTutorial(NewPlayer& player) {
  FollowHint(player, Hint(0), MODEL::BAKERY, kBesideTheDrinks);
  FollowHint(player, Hint(1), MODEL::GREENGROCER, kBesideTheBakery);
  player.WatchUntil([&] { return player.Shows(Hint(2)); }, "the third hint", kMonth);
}

void BuildAWayUp(NewPlayer& player) {
  // If the cells were already built, the check after drawing would prove nothing. The assertion
  // leaves only this helper, and the caller goes on.
  ASSERT_FALSE(IsBuilt(kUpstairsEnd) || IsBuilt(kUpstairsFarEnd));
  player.PickFromBuildMenu(play::kRoutesTab, NameOf(kWalkway));
  // The route is drawn from x = 7 to x = 6, that is, from right to left.
  player.DrawRoute(kUpstairsEnd, kUpstairsFarEnd);
  EXPECT_TRUE(IsBuilt(kUpstairsEnd) && IsBuilt(kUpstairsFarEnd));
  player.LeaveMode();

  player.PickFromBuildMenu(play::kRoutesTab, NameOf(kStairs));
  player.PlaceAt(kAboveTheDrinks);
  // Stairs are kept in a field of their own, beside the model of the cell.
  EXPECT_EQ(Building().At(kAboveTheDrinks).chip_stepId, ChipModelData::ID_BUILDING_STAIR);
  player.LeaveMode();
}

// Needs the greengrocer from FollowTheTutorial and the upstairs walkway from BuildAWayUp, so it
// must run after both.
void MoveAndDemolish(NewPlayer& player) {
  // The first tap marks the cell and the second confirms it.
  const auto markAndConfirm = [&](Address cell) {
    player.TapCell(cell);
    player.TapCell(cell);
  };
  player.PickFromBuildMenu(play::kRoutesTab, "配置替え");
  markAndConfirm(kBesideTheBakery);
  player.PlaceAt(kUpstairsFarEnd);
  EXPECT_EQ(ModelAt(kUpstairsFarEnd), MODEL::GREENGROCER);
  // The cell that the shop has left stays built, as a walkway.
  EXPECT_EQ(ModelAt(kBesideTheBakery), kWalkway);
  player.LeaveMode();

  player.PickFromBuildMenu(play::kRoutesTab, "撤去");
  const int64_t money = App().GetMoney();
  markAndConfirm(kUpstairsFarEnd);
  // Demolishing takes the shop but leaves the walkway, and gives back some money.
  EXPECT_EQ(ModelAt(kUpstairsFarEnd), kWalkway);
  EXPECT_GT(App().GetMoney(), money);
  player.LeaveMode();
}

// Waits for the monthly report and compares it with the bakery's own books. The bakery must have
// been built at kBesideTheDrinks before.
void WatchTheTakings(NewPlayer& player) {
  const auto isTotalShown = [] {
    // The count has just passed the tick of the totals.
    return Store().flg_middleWindow && Store().cnt_middleWindow == ReportPages::kTotalsTick + 1;
  };
  // The report may be almost a month away, or a little more, so two months are allowed.
  player.WatchUntil(isTotalShown, "the monthly report", 2 * kMonth);
  player.Run();
  // The calendar still stands in the month under report, so this index fits both the books and the
  // profit shown. The last wait sees it turn.
  const int month = Calendar().GetMonth();
  const TenantData& bakery = Deref(OriginAt(kBesideTheDrinks)->tenantData);
  EXPECT_GT(bakery.report_month_plus[PlayerData::THIS_YEAR][month], 0);
  EXPECT_TRUE(player.Shows("売上ランキング"));
  EXPECT_TRUE(player.Shows(FormTexts::YEN(Store().GetMonthProfit(month))));
  player.WatchUntil([&] { return Calendar().GetMonth() > month; }, "the next month", kMonth);
}

// A first sitting runs in a process of its own, and leaves its store's description behind.
class FirstHourTest : public testing::TestWithParam<play::Options> {
 protected:
  // Both the first sitting and the one that continues it use this folder; without it the second
  // would find no save.
  play::Options InTheSameFolder() const {
    play::Options options = GetParam();
    options.dataFolder = folder_.Path();
    return options;
  }

  // The stream is a temporary and closes at the end of the statement, so the note is on disk
  // before the process ends by _Exit or a signal.
  void NoteTheStore() const { std::ofstream(NotePath()) << DescribeStore(); }

  // The store is compared as soon as its screen is there, before more frames can change the money.
  // The wait for another week then shows that the loaded game goes on.
  void ExpectTheNotedStore(NewPlayer& player) const {
    std::string noted;
    std::getline(std::ifstream(NotePath()), noted);
    player.WaitForScreen("SelectForm");
    EXPECT_EQ(DescribeStore(), noted);
    const int week = Calendar().GetWeek();
    player.WatchUntil([&] { return Calendar().GetWeek() != week; }, "the next week", kMonth);
  }

  // A death test hides the failures of its process, but shows what that wrote to stderr.
  static void ExitIfFailed() {
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    // _Exit runs no destructors, so the child leaves the folder of the fixture to the parent.
    if (result.Failed()) std::_Exit(EXIT_FAILURE);
  }

  [[noreturn]] void PlaySaveAndQuit() const;
  void PlayAWeekAndDie() const;

 private:
  std::string NotePath() const { return folder_.Path() + "/noted.txt"; }

  ::test::TempFolder folder_;
};

// Runs in the child process of a death test and reports through its exit code: failed expectations
// end it in ExitIfFailed, otherwise it succeeds.
void FirstHourTest::PlaySaveAndQuit() const {
  NewPlayer player(InTheSameFolder());
  OpenAStore(player);
  FollowTheTutorial(player);
  BuildAWayUp(player);
  MoveAndDemolish(player);
  WatchTheTakings(player);

  player.OpenMenu(kSystemButton, "SubFormMenuSelectSub");
  // Noted with the menu open and right before the save, because money earned between the two would
  // make the loaded store differ from the note.
  NoteTheStore();
  player.Choose("セーブ");
  player.WaitForText("ゲームセーブ完了");
  player.Choose("了解");
  // A talk of the store's own that fell due under the menu comes as the menu closes.
  player.ReadOnTo();
  // Queued before Escape, which brings up the question whether to quit.
  player.Answer("はい");
  player.Press(platform::Key::Escape);
  player.RunUntil([&] { return !player.IsRunning(); }, "the end");
  ExitIfFailed();
  std::_Exit(EXIT_SUCCESS);
}

// Lets the game save by itself and then ends without any chance to tidy up, since SIGKILL cannot
// be caught.
void FirstHourTest::PlayAWeekAndDie() const {
  NewPlayer player(InTheSameFolder());
  OpenAStore(player);
  FollowHint(player, Hint(0), MODEL::BAKERY, kBesideTheDrinks);
  // Weeks count from 0, so 1 is the second.
  player.WatchUntil([] { return Calendar().GetWeek() == 1; }, "the second week", kMonth);
  NoteTheStore();
  // The note is taken as the week turns, and the automatic save has these 100 frames to reach the
  // disk.
  player.Run(100);
  // Must come before the signal: a failed run then ends with an exit code, which the parent does
  // not accept as a kill.
  ExitIfFailed();
  std::raise(SIGKILL);
}

TEST_P(FirstHourTest, AStoreIsBuiltEarnsIsSavedAndContinued) {
  // The first sitting must succeed before its save can be judged, so a failure ends the test here.
  ASSERT_EXIT(PlaySaveAndQuit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
  NewPlayer player(InTheSameFolder());
  player.OpenSaveSlots();
  player.Choose(kName);
  player.Click("続きから");
  ExpectTheNotedStore(player);
}

TEST_P(FirstHourTest, TheAutomaticSaveOutlivesAKill) {
  ASSERT_EXIT(PlayAWeekAndDie(), testing::KilledBySignal(SIGKILL), "");
  NewPlayer player(InTheSameFolder());
  player.OpenSaveSlots();
  // The slot holds only an automatic save and opens the store at once, without the choice of 続きから
  // that follows a save by hand.
  player.Click(kName);
  ExpectTheNotedStore(player);
}

TEST_P(FirstHourTest, TheTitleIsInTheSystemsLanguageUntilTheButtonChangesIt) {
  const bool japanese = GetParam().language == play::Language::Japanese;
  NewPlayer player(GetParam());
  player.WaitForTopScreen("TitleForm");
  // Texts are found by their Japanese original in either language; only Shows("Start") tells which
  // one is on screen.
  player.WaitForText("スタート");
  EXPECT_EQ(player.Shows("Start"), !japanese);
  // The old title shows in the new language's first frame.
  for (const char* text : {"スタート", "ハイスコア", "終了", "ｻｲﾄ"}) player.AllowJapanese(text);
  player.Tap({player.Size().x - 20, 20});
  player.Click(japanese ? "English" : "日本語");
  // The change of language leads through the boot screen back to the title. Waiting for it keeps
  // the old title from being taken for the new one.
  player.WaitForScreen("BootForm");
  player.WaitForTopScreen("TitleForm");
  player.WaitForText("スタート");
  EXPECT_EQ(player.Shows("Start"), japanese);
}

TEST_P(FirstHourTest, MenusAreLeftByMouseAndByEscape) {
  NewPlayer player(GetParam());
  OpenAStore(player);
  for (const auto& [button, screen] : {std::pair{kBuildButton, kBuildMenu},
                                       {kInfoButton, "SubFormMenuInfoSub"},
                                       {kSystemButton, "SubFormMenuSelectSub"}}) {
    // Opened twice, because each way of leaving needs an open menu.
    player.OpenMenu(button, screen);
    player.Choose("戻る");
    EXPECT_FALSE(player.IsOpen(screen)) << screen;
    player.OpenMenu(button, screen);
    player.Escape();
    EXPECT_FALSE(player.IsOpen(screen)) << screen;
  }
  for (const String& mode :
       {String("撤去"), String("配置替え"), NameOf(kWalkway), NameOf(kStairs)}) {
    player.PickFromBuildMenu(play::kRoutesTab, mode);
    // Without this check an Escape from a mode that was never entered would pass.
    ASSERT_NE(SelectForm::GetState(), MainState::MAIN) << mode.Utf8();
    player.Escape();
    EXPECT_EQ(SelectForm::GetState(), MainState::MAIN) << mode.Utf8();
  }
}

// Opens a window once to leave it by its back button and once to leave it by Escape, and expects
// to be back where it started. A window is a screen of its own unless `isOpen` tells otherwise.
void LeaveEachWay(NewPlayer& player, const std::string& what, const std::function<void()>& open,
                  std::function<bool()> isOpen = nullptr) {
  const String startedOn = player.Screens().back();
  // On the default, any other screen on top counts as open. The lambda refers to startedOn, which
  // lives as long as the calls below.
  if (!isOpen) isOpen = [&] { return player.Screens().back() != startedOn; };
  for (const bool byMouse : {true, false}) {
    SCOPED_TRACE(what + (byMouse ? " by mouse" : " by Escape"));
    open();
    // Ends the helper if the window did not open, as leaving it would then act on the screen
    // below.
    ASSERT_TRUE(isOpen()) << player.Describe();
    if (byMouse) {
      player.Choose("戻る");
    } else {
      player.Escape();
    }
    EXPECT_FALSE(isOpen()) << player.Describe();
    EXPECT_EQ(player.Screens().back(), startedOn);
  }
}

TEST_P(FirstHourTest, EveryWindowOnTheWayIsLeftByMouseAndByEscape) {
  NewPlayer player(GetParam());
  player.WaitForTopScreen("TitleForm");
  player.Run(200);
  LeaveEachWay(player, "the language list", [&] { player.Tap({player.Size().x - 20, 20}); });
  LeaveEachWay(player, "the save slots", [&] { player.Choose("スタート"); });
  player.Choose("スタート");
  LeaveEachWay(player, "the new store", [&] { player.Choose("空きスロット"); });
  player.Choose("空きスロット");
  // Under the panel only its own texts are seen.
  const auto isNaming = [&] { return !player.Shows("開業届の提出"); };
  LeaveEachWay(
      player, "the name panel", [&] { player.Choose("デパート名"); }, isNaming);
  player.Choose("決定");
  player.ReadOnTo();

  // Positions in Data::menuData(), from which the title of each entry is read.
  enum : int { kSettings = 1, kHelp = 2, kStore = 6, kShops = 8, kShoppers = 9, kAccounts = 10 };
  const std::pair<int, std::vector<int>> menus[] = {
      {kSystemButton, {kSettings, kHelp, MenuData::ID_HISCORE}},
      {kInfoButton, {kStore, kShops, kShoppers, kAccounts}}};
  for (const auto& [button, entries] : menus) {
    for (const int entry : entries) {
      const String& name = Data::menuData()[entry].titleName_;
      player.OpenMenu(button,
                      button == kSystemButton ? "SubFormMenuSelectSub" : "SubFormMenuInfoSub");
      // Leaving the window must lead back to the menu, which is then closed so that the next entry
      // starts from the store.
      LeaveEachWay(player, name.Utf8(), [&] { player.Choose(name); });
      player.Choose("戻る");
    }
  }
}

TEST_P(FirstHourTest, TheViewIsDraggedZoomedAndResized) {
  NewPlayer player(GetParam());
  OpenAStore(player);
  // The same form must live through all the resizes below, since this reference is taken once.
  const SelectForm& screen = *SelectForm::selectForm_;
  // Takes the given size, the same turned on its side, and a narrow tall one: 1280x720, then
  // 720x1280, then 540x1100.
  for (const auto& [width, height] : {std::pair{GetParam().width, GetParam().height},
                                      {GetParam().height, GetParam().width},
                                      {540, 1100}}) {
    player.Resize(width, height);
    const auto [right, bottom] = player.Size();
    // In the sky, on the status bar, on the bottom bar and on a button.
    for (const NewPlayer::Point at : {NewPlayer::Point{right - 10, bottom / 3},
                                      {60, 15},
                                      {60, bottom - 10},
                                      {right - 20, bottom - 20}}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << " at " << at.x << "," << at.y);
      // An open talk would stand in the way of the wheel and the drag, so it is read before each
      // gesture.
      player.ReadOnTo();
      const int scale = screen.scale_;
      player.Wheel(at, 3);
      const int zoomedIn = screen.scale_;
      EXPECT_GT(zoomedIn, scale);

      player.ReadOnTo();
      // Each drag starts from the same cell in view, so the shifts of the rounds do not add up.
      player.BringIntoView(kBesideTheDrinks);
      const int cameraX = Camera::getCurrentCameraPosition().x;
      player.Drag(at, {at.x - 30, at.y});
      // A drag of 30 to the left lowers the camera's x.
      EXPECT_LT(Camera::getCurrentCameraPosition().x, cameraX);

      player.ReadOnTo();
      player.Wheel(at, -3);
      // Zooming out is compared with the zoomed size only; it need not end on the scale it began
      // with.
      EXPECT_LT(screen.scale_, zoomedIn);
    }
    player.OpenMenu(kBuildButton, kBuildMenu);
    // The window turns while the menu is open, and the back button must still be found.
    player.Resize(height, width);
    player.Choose("戻る");
    EXPECT_FALSE(player.IsOpen(kBuildMenu));
  }
}

// Names must be unique in the suite, so a second size of the same shape and language would clash.
std::string CaseName(const testing::TestParamInfo<play::Options>& info) {
  const play::Options& options = info.param;
  return play::LanguageName(options.language) +
         (options.width < options.height ? "Portrait" : "Landscape");
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstHourTest,
                         testing::Values(play::Options{},
                                         play::Options{.width = 1280, .height = 720},
                                         play::Options{.language = play::Language::Japanese},
                                         play::Options{.language = play::Language::Japanese,
                                                       .width = 1280,
                                                       .height = 720}),
                         CaseName);

}  // namespace
}  // namespace game
