// Presses that go on after a talk over the store has closed, a second tap of a double tap whose
// first closed a window or opened a shop's, a press that a slow machine takes a moment after the
// build list has closed, and a way back pressed as a window comes up.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "platform/clock/clock.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::kDoubleTapGap;
using play::NewPlayer;
using namespace play::windows;

constexpr int kTalk = 61;
constexpr int kPresses = 12;
constexpr int kFramesBetweenPresses = 5;  // with the press's own, 0.3 s: a player hurrying on

enum class Hand { Mouse, Keyboard };

class StrayPressTest : public testing::TestWithParam<Hand> {
 protected:
  // The middle of the view, where the store has a shop.
  NewPlayer::Point Middle() const { return {player_.Size().x / 2, player_.Size().y * 0.45f}; }

  void PressOn() {
    if (GetParam() == Hand::Mouse) {
      const NewPlayer::Point middle = Middle();
      player_.QuickClick(middle.x, middle.y);
    } else {
      player_.Press(platform::Key::Return);
    }
  }

  NewPlayer player_{{.width = 1600, .height = 900}};
};

TEST_P(StrayPressTest, PressesThroughATalkOpenNoShopUntilTheHandHasRested) {
  player_.StartNewGame("Hurry");
  player_.Tap(Middle());  // the shop is chosen, and the key's cursor lies on it
  ASSERT_FALSE(player_.IsOpen(kShopWindow));
  const int64_t points = AppData::GetInstance().GetDPoint();

  MainScreen::ShowTalk(kTalk);
  player_.WaitForTopScreen(kTalkWindow);
  for (int press = 0; press < kPresses; ++press) {
    PressOn();
    player_.Run(kFramesBetweenPresses);
  }
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop("SelectForm")) << player_.Describe();
  EXPECT_EQ(AppData::GetInstance().GetDPoint(), points);

  PressOn();
  PressOn();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kShopWindow)) << "a rested hand opens the shop";
}

INSTANTIATE_TEST_SUITE_P(Hands, StrayPressTest, testing::Values(Hand::Mouse, Hand::Keyboard));

Address CellAt(NewPlayer::Point at) {
  const SelectForm& screen = *SelectForm::selectForm_;
  return Building().GetAddressFromScreen(screen.ToDisplayUnits(static_cast<int>(at.x)),
                                         screen.ToDisplayUnits(static_cast<int>(at.y)));
}

void TapAt(NewPlayer& player, NewPlayer::Point at) {
  player.MouseDown(at);
  player.MouseUp();
}

// The second tap lands on the store where the row of the list was, or near it.
struct SecondTap {
  const char* what;
  int framesLater;  // after the first tap's release
  float across;     // game pixels from the first tap
  bool marks;       // the second tap marks the cell under it
};

class ChosenRowTest : public testing::TestWithParam<SecondTap> {};

// The list opens a tab with its first row chosen, so that its first tap takes the shop in hand
// and closes the list; a second tap of a double tap then comes down on the store.
TEST_P(ChosenRowTest, ASecondTapOnTheChosenRowMarksNoOtherSpot) {
  const SecondTap& second = GetParam();
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Twice");
  const fw::String bakery = Data::chipModelData()[MODEL::BAKERY].name_;
  player.PickFromBuildMenu(play::kFoodTab, bakery);  // once, for the talks of the first time
  player.LeaveMode();
  player.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
  player.Choose(FormTexts::LT(play::kFoodTab).Trim());
  const NewPlayer::Point row = *player.FindText(FormTexts::LT(bakery));

  TapAt(player, row);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD) << player.Describe();
  const std::optional<Address> marked = SelectForm::selectForm_->target_address;
  ASSERT_TRUE(marked);
  const NewPlayer::Point there{row.x + second.across, row.y};
  ASSERT_NE(CellAt(there), *marked);
  ASSERT_TRUE(Building().At(CellAt(there)).flg_build) << "the second tap falls where it could mark";
  player.Run(second.framesLater);
  TapAt(player, there);
  player.Run(play::kPauseBeforeAClick);
  EXPECT_EQ(SelectForm::selectForm_->target_address, second.marks ? CellAt(there) : *marked);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ChosenRowTest,
    testing::Values(SecondTap{"DoubleTap", kDoubleTapGap, 0, false},
                    SecondTap{"DoubleTapThatStraysALittle", kDoubleTapGap, 5, false},
                    // A player who taps the row twice, as the other rows ask, does it slower.
                    SecondTap{"SecondTapAtAPlayersPace", 20, 0, false},
                    SecondTap{"TapAtRest", 60, 0, true},
                    SecondTap{"TapElsewhereAtOnce", kDoubleTapGap, 40, true}),
    [](const testing::TestParamInfo<SecondTap>& info) { return info.param.what; });

// A player who clicks through a talk may click once more where its last page was: that press
// neither moves the cursor nor chooses the shop under it. A moment later the same press does.
TEST(TalkEndTest, APressWhereTheTalkEndedDoesNothingOnTheStoreForAMoment) {
  constexpr int kFramesBetweenClicks = 6;
  constexpr int kMostClicks = 30;
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Talkative");
  const NewPlayer::Point middle{player.Size().x / 2, player.Size().y * 0.45f};
  const Address before = Cursor();
  ASSERT_NE(CellAt(middle), before);
  ASSERT_TRUE(IsBuilt(CellAt(middle))) << "a shop stands in the middle of the view";

  MainScreen::ShowTalk(kTalk);
  player.WaitForTopScreen(kTalkWindow);
  for (int click = 0; click < kMostClicks && !player.IsOnTop("SelectForm"); ++click) {
    TapAt(player, middle);
    player.Run(kFramesBetweenClicks);
  }
  ASSERT_TRUE(player.IsOnTop("SelectForm")) << player.Describe();
  TapAt(player, middle);
  player.Run(play::kPauseBeforeAClick);
  EXPECT_EQ(Cursor(), before);
  EXPECT_FALSE(SelectForm::selectForm_->showTenantInfo);

  TapAt(player, middle);
  player.Run(kDoubleTapGap);
  EXPECT_EQ(Cursor(), CellAt(middle));
  EXPECT_TRUE(SelectForm::selectForm_->showTenantInfo) << "a rested hand chooses the shop";
}

// A click on a shop within a double click's time of the click that closed a talk over the store,
// where that click came down, was the hand still going through the talk: it shows no card. A click
// a second later does.
TEST(TalkEndTest, AClickWithinADoubleClickOfTheTalkClosingShowsNoCard) {
  constexpr int kFramesAfterTheClosingClick[] = {3, 9, 14};  // 0.1, 0.3 and 0.47 s
  constexpr int kFramesBetweenClicks = 6;
  constexpr int kMostClicks = 30;
  constexpr int kClickFrames = 3;  // that a quick click runs
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Talkative");
  const NewPlayer::Point shop{player.Size().x / 2, player.Size().y * 0.45f};
  ASSERT_TRUE(IsBuilt(CellAt(shop))) << "a shop stands in the middle of the view";

  for (const int after : kFramesAfterTheClosingClick) {
    SCOPED_TRACE(after);
    MainScreen::ShowTalk(kTalk);
    player.WaitForTopScreen(kTalkWindow);
    for (int click = 0; click < kMostClicks; ++click) {
      player.QuickClick(shop.x, shop.y);
      if (player.IsOnTop("SelectForm")) break;
      player.Run(kFramesBetweenClicks);
    }
    ASSERT_TRUE(player.IsOnTop("SelectForm")) << player.Describe();
    player.Run(after - kClickFrames);
    player.QuickClick(shop.x, shop.y);
    player.Run(kDoubleTapGap);
    EXPECT_FALSE(SelectForm::selectForm_->showTenantInfo) << player.Describe();
    player.Run(play::kPauseBeforeAClick);
  }

  player.QuickClick(shop.x, shop.y);
  player.Run(kDoubleTapGap);
  EXPECT_TRUE(SelectForm::selectForm_->showTenantInfo) << "a rested hand chooses the shop";
}

// A deliberate click elsewhere than the one that closed a talk or a window, 0.3 s after it, is
// taken at once: the hammer opens the build list, the letters open theirs.
class FirstClickTest : public testing::Test {
 protected:
  static constexpr int kFramesAfterTheClosingClick = 9;  // 0.3 s
  static constexpr int kClickFrames = 3;                 // that a quick click runs
  static constexpr const char* kLetters = "SubFormQuestionnaireSub";

  void SetUp() override {
    player_.StartNewGame("Hurry");
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;  // as a store of a few months has it
    // The first time, each list comes with a talk of its own.
    player_.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
    player_.Escape();
    player_.OpenMenu(MainMenuBar::REQUESTS, kLetters);
    player_.Escape();
    player_.ReadOnTo();
  }

  NewPlayer::Point Button(int which) const {
    const std::vector<NewPlayer::Point> found =
        player_.FindPictures(MainMenuBar::PictureName(which));
    if (found.empty()) ADD_FAILURE() << "no menu button " << which;
    return found.empty() ? NewPlayer::Point{} : found.front();
  }

  // After the click that took the store on top.
  void ClickAMomentLater(NewPlayer::Point at) {
    player_.Run(kFramesAfterTheClosingClick - kClickFrames);
    player_.QuickClick(at.x, at.y);
    player_.Run(play::kPauseBeforeAClick);
  }

  NewPlayer player_{{.width = 1600, .height = 900}};
};

TEST_F(FirstClickTest, TheHammerJustAfterATalkOpensTheBuildList) {
  constexpr int kMostClicks = 30;
  const NewPlayer::Point hammer = Button(MainMenuBar::BUILD);
  const NewPlayer::Point sky{player_.Size().x / 2, player_.Size().y * 0.1f};
  MainScreen::ShowTalk(kTalk);
  player_.WaitForTopScreen(kTalkWindow);
  for (int click = 0; click < kMostClicks && !player_.IsOnTop("SelectForm"); ++click) {
    player_.QuickClick(sky.x, sky.y);
    player_.Run(kDoubleTapGap);
  }
  ASSERT_TRUE(player_.IsOnTop("SelectForm")) << player_.Describe();
  ClickAMomentLater(hammer);
  EXPECT_TRUE(player_.IsOpen(kBuildMenu)) << player_.Describe();
}

TEST_F(FirstClickTest, TheLettersJustAfterAWindowClosedOpenThem) {
  constexpr const char* kCustomerList = "SubFormCustomerListSub";
  const NewPlayer::Point letters = Button(MainMenuBar::REQUESTS);
  MainScreen::Push(Screens::CustomerList());
  player_.ReadOnTo(kCustomerList);
  const std::optional<NewPlayer::Point> back = player_.FindText("戻る");
  ASSERT_TRUE(back) << player_.Describe();
  player_.QuickClick(back->x, back->y);
  ASSERT_TRUE(player_.IsOnTop("SelectForm")) << player_.Describe();
  ClickAMomentLater(letters);
  EXPECT_TRUE(player_.IsOpen(kLetters)) << player_.Describe();
}

// A double tap on a shop that an earlier tap chose opens its window with the first tap, and the
// second comes down on the window as it slides in. Where it lands on the point of the first, it
// presses nothing there, for the level would cost points at once. A press on Level Up elsewhere,
// however soon, and a press on it after a moment, raise the level.
struct PressOnTheWindow {
  const char* what;
  bool openedOnLevelUp;  // the double tap came down on the shop under where Level Up comes
  int framesLater;       // after the opening tap's release
  bool raises;
};

class ShopWindowPressTest : public testing::TestWithParam<PressOnTheWindow> {};

TEST_P(ShopWindowPressTest, OnlyTheSecondTapOfTheOpeningDoubleTapPressesNoButton) {
  const PressOnTheWindow& press = GetParam();
  constexpr const char* kLevelUp = "レベルアップ";
  NewPlayer player({.width = 1280, .height = 720});
  player.StartNewGame("Hurry");
  AppData& app = AppData::GetInstance();
  const NewPlayer::Point middle{player.Size().x / 2, player.Size().y * 0.45f};
  player.Tap(middle);
  player.Tap(middle);
  const std::optional<NewPlayer::Point> levelUp = player.FindText(kLevelUp);
  ASSERT_TRUE(levelUp) << player.Describe();
  player.Escape();
  player.ReadOnTo();

  constexpr int kSlowDragFrames = 60;  // slow enough that the view does not glide on
  constexpr int kGlideFrames = 40;
  const Address shopCell = CellAt(middle);
  if (press.openedOnLevelUp) {
    player.Drag(middle, *levelUp, kSlowDragFrames);  // the shop comes under where Level Up will be
    player.Run(kGlideFrames);
  }
  const NewPlayer::Point shop = press.openedOnLevelUp ? *levelUp : middle;
  ASSERT_EQ(CellAt(shop), shopCell) << player.Describe();
  player.Tap(shop);
  const int64_t points = app.GetDPoint();
  TapAt(player, shop);
  player.Run(press.framesLater);
  ASSERT_TRUE(player.IsOnTop(kShopWindow)) << player.Describe();
  TapAt(player, *levelUp);
  player.Run(play::kPauseBeforeAClick);
  EXPECT_EQ(app.GetDPoint() < points, press.raises) << player.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ShopWindowPressTest,
    testing::Values(PressOnTheWindow{"DoubleTap", true, kDoubleTapGap, false},
                    PressOnTheWindow{"SecondTapAtAPause", true, 9, false},  // 0.3 s
                    PressOnTheWindow{"LevelUpElsewhereSoon", false, 9, true},
                    PressOnTheWindow{"LevelUpAfterAMoment", true, play::kPauseBeforeAClick, true}),
    [](const testing::TestParamInfo<PressOnTheWindow>& info) { return info.param.what; });

// The build list opens the first time under a talk. A player who clicks on through it where the
// walkway's row lies, and double-clicks there as the list comes up, takes nothing in hand; two
// deliberate clicks on the row then do.
TEST(BuildListTalkTest, TheClicksThatEndItsFirstTalkTakeNoRowInHand) {
  constexpr int kMostClicks = 60;
  constexpr float kHammerInset = 20;  // where the menu's lowest button lies
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Hurry");
  player.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
  const fw::String walkway = Data::chipModelData()[MODEL::WALKWAY].name_;
  const std::optional<NewPlayer::Point> row = player.FindText(FormTexts::LT(walkway));
  ASSERT_TRUE(row) << player.Describe();
  player.Escape();
  player.ReadOnTo();

  Store().flg_eventAct &= ~PlayerData::EVENT_ACT_INIT_BUILD_MENU;  // as in a new store
  player.QuickClick(player.Size().x - kHammerInset, player.Size().y - kHammerInset);
  player.WaitForTopScreen(kTalkWindow);
  for (int click = 0; click < kMostClicks && !player.IsOnTop(kBuildMenu); ++click) {
    player.QuickClick(row->x, row->y);
    player.Run(kDoubleTapGap);
  }
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();

  player.QuickDoubleClick(*row);
  EXPECT_EQ(SelectForm::GetState(), MainState::MAIN);
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();

  player.Tap(*row);
  player.Tap(*row);
  EXPECT_EQ(SelectForm::GetState(), MainState::BUILD_ROUTE) << "deliberate clicks take it in hand";
}

// A loaded machine shows five frames a second. A player who picks a shop in the build list and
// presses the tick beside its marked spot a little more than half a second later means the tick,
// though only a few frames have passed since the list closed.
TEST(SlowMachinePressTest, TheTickBuildsAMomentAfterTheListHasClosed) {
  constexpr int kSlowFrameMillis = 200;
  constexpr int kFramesToAim = 3;
  constexpr int kFramesToTake = 2;
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Hurry");
  const fw::String greengrocer = Data::chipModelData()[MODEL::GREENGROCER].name_;
  // The first placing brings a talk; the way back from it opens the list again.
  player.PickFromBuildMenu(play::kFoodTab, greengrocer);
  player.Choose("戻る");
  player.Choose(FormTexts::LT(play::kFoodTab).Trim());
  player.Choose(greengrocer);  // not the tab's first row: the tap only moves the highlight to it
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
  const int64_t money = AppData::GetInstance().GetMoney();

  // The stepped clock moves on by the frame's own length and by this much more after each frame.
  player.WatchEachFrame([] { platform::Sleep(kSlowFrameMillis); });
  player.Click(greengrocer);
  player.RunUntil([] { return SelectForm::selectForm_->build_rect_tmp.has_value(); },
                  "the tick beside the marked spot");
  player.Run(kFramesToAim);
  const BoxI tick = *SelectForm::selectForm_->build_rect_tmp;
  const float zoom = SelectForm::selectForm_->scale_ / 100.0f;
  player.QuickClick((tick.x + tick.width / 2) * zoom, (tick.y + tick.height / 2) * zoom);
  player.Run(kFramesToTake);
  EXPECT_LT(AppData::GetInstance().GetMoney(), money) << player.Describe();
}

// A window that an event opens is set up only in the frame after, and one whose way back a player
// presses in that frame must close, not let the press through to the store, which would ask to
// quit.
TEST(BackPressTest, EscapeAsAWindowComesUpClosesThatWindow) {
  struct Case {
    const char* screen;
    FormPtr (*make)();
  };
  const Case cases[] = {
      {"SubFormCustomerListSub", [] { return Screens::CustomerList(); }},
      {"SubFormQuestionnaireSub", [] { return Screens::Requests(); }},
      {"SubFormMerchantShopSub", [] { return Screens::MerchantShop(); }},
  };
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Hurry");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen);
    MainScreen::Push(each.make());  // the first time, with the talk it may bring
    player.ReadOnTo(each.screen);
    player.Escape();
    player.ReadOnTo();

    MainScreen::Push(each.make());
    player.Press(platform::Key::Escape);
    player.Run(play::kPauseBeforeAClick);
    EXPECT_FALSE(player.IsOpen(each.screen)) << player.Describe();
  }
}

// A window's Back stands where the store's hammer is. The second click of a double click on Back
// opens no build list once the window has closed, but a tap on the hammer a second later does.
TEST(BackOverTheHammerTest, ADoubleClickOnBackOpensNoBuildListButALaterTapDoes) {
  constexpr const char* kCustomerList = "SubFormCustomerListSub";
  constexpr int kOrdinaryPause = 30;  // a second between deliberate taps
  NewPlayer player({.width = 1024, .height = 768});
  player.StartNewGame("Hurry");
  MainScreen::Push(Screens::CustomerList());  // the first time, with the talk it may bring
  player.ReadOnTo(kCustomerList);
  const std::optional<NewPlayer::Point> back = player.FindText("戻る");
  ASSERT_TRUE(back) << player.Describe();

  player.QuickDoubleClick(*back);
  EXPECT_TRUE(player.IsOnTop("SelectForm")) << player.Describe();

  player.Run(kOrdinaryPause);
  player.QuickClick(back->x, back->y);
  player.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player.IsOpen(kBuildMenu)) << "the hammer lies under Back\n" << player.Describe();
}

}  // namespace
}  // namespace game
