// A window that the store opens while a press or a drag on the store is under way waits until the
// finger lifts, and one that it opens between the two taps on a shop waits for the second, so
// that the press does what the player aimed it at. The store stands still while a menu covers it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/building/camera.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_texts.h"
#include "game/store/cells.h"
#include "game/store/elapsed_time.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "res/models.h"
#include "tests/play/asked_events.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::AskForAMessageThatGivesPoints;
using play::AskForATalk;
using play::kDoubleTapGap;
using play::NewPlayer;
using namespace play::windows;

constexpr int kTalk = 61;
constexpr float kStep = 10;  // game pixels the finger moves at a time
constexpr int kSteps = 4;
constexpr const char* kMerchant = "SubFormMerchantSPFloorSub";
constexpr int kHammer = MainMenuBar::BUILD;
constexpr int kHeldFrames = 4;  // a click of a tenth of a second
constexpr int kFastSpeed = 1;

TEST(DragUnderWindowTest, ATalkThatComesMidDragOpensWhenTheFingerLifts) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Dragging");
  NewPlayer::Point finger{player.Size().x / 2, player.Size().y / 2};
  player.MouseDown(finger);
  finger.x += kStep;
  player.MouseMove(finger);
  player.Run();  // the view has begun to follow the finger

  Tell::TalkOnTop(kTalk, "");
  player.Run();
  const int viewBefore = Camera::getCurrentCameraPosition().x;
  for (int step = 0; step < kSteps; ++step) {
    finger.x += kStep;
    player.MouseMove(finger);
  }
  EXPECT_NE(Camera::getCurrentCameraPosition().x, viewBefore) << "the drag goes on panning";
  EXPECT_FALSE(player.IsOpen(kTalkWindow)) << player.Describe();

  player.MouseUp();
  player.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player.IsOnTop(kTalkWindow)) << player.Describe();
}

// A finger held still for a couple of seconds still holds the window back, at either speed.
TEST(DragUnderWindowTest, AFingerRestingAtTheFastSpeedHoldsATalkBackAsLongAsAtTheNormalOne) {
  constexpr int kRestingFrames = 90;  // 3 s, within what a resting finger may hold a window
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Resting");
  App().Save().SetInt(SAVEI::GAME_SPEED, kFastSpeed);
  // On the sky above the store: lifted on a shop, the finger would choose it, and the talk would
  // then wait for the shop's second tap as well.
  constexpr float kSkyShare = 0.1f;
  player.MouseDown({player.Size().x / 2, player.Size().y * kSkyShare});
  Tell::TalkOnTop(kTalk, "");
  player.Run(kRestingFrames);
  EXPECT_FALSE(player.IsOpen(kTalkWindow)) << player.Describe();

  player.MouseUp();
  player.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player.IsOnTop(kTalkWindow)) << player.Describe();
}

// The merchant of special floors calls as the second week of a year after the first begins, with
// a book on offer; his window greets the player with a talk.
void CallTheMerchantInTheNextStep() {
  constexpr int kSecondYear = 2;
  constexpr int kSecondWeek = 1;
  const int book = Data::spFloorData()[0].id_;
  Store().SetFlgSpFloor(book);
  Store().spFloor_numFind[book] = false;
  App().Save().SetInt(SAVEI::YEAR, kSecondYear);
  App().Save().SetLong(SAVEL::ELAPSED_TIME, kSecondWeek * CElapsedTime::FRAME_NUM - 1);
}

void ReadOnToTheStore(NewPlayer& player) { player.ReadOnTo(); }

void LeaveTheMerchant(NewPlayer& player) {
  player.ReadOnTo(kMerchant);
  player.Escape();
  player.Choose("はい");
  player.ReadOnTo();
}

// The store asks for these windows in the middle of its next step, as its events do.
struct SelfOpening {
  const char* what;
  void (*ask)();
  const char* window;  // on top once it has come
  void (*leave)(NewPlayer&) = ReadOnToTheStore;
};
const SelfOpening kSelfOpenings[] = {
    {"a talk", AskForATalk, kTalkWindow},
    {"a message that gives points", AskForAMessageThatGivesPoints, kMessageWindow},
    {"the merchant's window, which greets with a talk", CallTheMerchantInTheNextStep, kTalkWindow,
     LeaveTheMerchant},
};

// Held across the step that asks for the window, or pressed and released so quickly that the
// press still waits for its dispatch when the window is asked for.
enum class Press { Held, Quick };

TEST(PressUnderWindowTest, TheHammerPressedAsAWindowComesOpensTheBuildMenuAndTheWindowFollows) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Pressing");
  player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player.ReadOnTo();
  const NewPlayer::Point hammer{player.Size().x - 20, player.Size().y - 20};

  for (const SelfOpening& opening : kSelfOpenings) {
    for (const Press press : {Press::Held, Press::Quick}) {
      SCOPED_TRACE(std::string(opening.what) + (press == Press::Held ? ", held" : ", quick"));
      if (press == Press::Held) {
        player.MouseDown(hammer);
        opening.ask();
        player.Run(kHeldFrames);
        player.MouseUp();
      } else {
        opening.ask();
        player.QuickClick(hammer.x, hammer.y);
      }
      player.Run(play::kPauseBeforeAClick);
      ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();

      player.ReadOnTo(kBuildMenu);
      player.Escape();
      EXPECT_TRUE(player.IsOnTop(opening.window)) << "the window is still to come\n"
                                                  << player.Describe();
      opening.leave(player);
    }
  }
}

// The store stands still while the build list covers it and while a shop from it is being placed:
// a month's end a moment off when the player opened the list does not come while the player reads
// the list or looks for a spot, however long, and comes as soon as the player is back in the store.
TEST(StoreUnderMenuTest, TheMonthEndsOnlyOnceThePlayerIsBackFromTheBuildMenu) {
  constexpr int kTicksBeforeTheMonthsEnd = 2;
  // 20 s, in which the running store would pass more than a week.
  constexpr int kReadingFrames = 600;
  constexpr int kFramesBackInTheStore = play::kPauseBeforeAClick;
  constexpr int kSecondMonth = 1;  // counted from 0
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Reading");
  player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  const int64_t eve = CElapsedTime::MONTH_FRAME - kTicksBeforeTheMonthsEnd;
  App().Save().SetLong(SAVEL::ELAPSED_TIME, eve);
  const auto expectTheMonthNotEnded = [&](const char* moment) {
    SCOPED_TRACE(moment);
    player.Run(kReadingFrames);
    EXPECT_EQ(App().Save().GetLong(SAVEL::ELAPSED_TIME), eve) << player.Describe();
  };

  player.Choose(FormTexts::LT(play::kFunTab).Trim());
  expectTheMonthNotEnded("reading the list");
  const fw::String goldfish = Data::chipModelData()[MODEL::GOLDFISH].name_;
  player.Choose(goldfish);
  if (SelectForm::GetState() == MainState::MAIN) player.Choose(goldfish);
  player.ReadOnTo();  // the talk of the first placing
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD) << player.Describe();
  expectTheMonthNotEnded("looking for a spot");

  player.LeaveMode();
  player.RunUntil([] { return CElapsedTime::GetInstance().GetMonth() == kSecondMonth; },
                  "the second month", kFramesBackInTheStore);
}

// The first shop of the new store, as the row that completes a special floor would name it.
Tenant& AShopOfTheStore() {
  for (Tenant& cell : Building().Cells()) {
    if (cell.tenantData) return cell;
  }
  throw std::logic_error("the new store has no shop");
}

// The store tells of its first special floor, as it does once a floor's shops complete one: the
// view flies to the floor and back, and the window comes after.
void TellOfTheFirstSpecialFloor() {
  StoreViewer::Current().Show({.kind = StoreNotice::Kind::SP_FLOOR_COMPLETED,
                               .id = Data::spFloorData()[0].id_,
                               .shop = &AShopOfTheStore()});
}

// The view flies to the floor and comes back to where the player had it.
void FlyToTheFloorAndBack(NewPlayer& player) {
  player.RunUntil([] { return SelectForm::GetState() == MainState::FOCUS; }, "the flight");
  player.RunUntil([] { return SelectForm::GetState() == MainState::MAIN; }, "the way back");
}

// The window falls due once the player has rested in the store for a moment after the flight: in
// the frame after these, 0.6 s after the flight's last.
constexpr int kWindowsWait = 17;

// The special floor's window falls due once the view has flown to the floor and back, a few seconds
// after the store told of it: a press on the hammer that is under way just then opens the build
// menu, and the window follows it.
TEST(PressUnderWindowTest, TheSpecialFloorsWindowThatFallsDueUnderTheHammerFollowsTheBuildMenu) {
  constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Pressing");
  player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player.ReadOnTo();
  const NewPlayer::Point hammer{player.Size().x - 20, player.Size().y - 20};

  TellOfTheFirstSpecialFloor();
  FlyToTheFloorAndBack(player);
  player.MouseDown(hammer);
  player.Run(2 * kWindowsWait);
  EXPECT_FALSE(player.IsOpen(kSpFloorWindow)) << player.Describe();
  player.MouseUp();
  player.Run(play::kPauseBeforeAClick);
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();

  player.Escape();
  player.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player.IsOnTop(kSpFloorWindow)) << "the window is still to come\n"
                                              << player.Describe();
}

// The player clicks the hammer as the view comes back from the floor, or a moment after, at a
// person's pace, with a click as quick as a scripting tool's, before the window falls due: the
// build menu opens, the window waits while the player works it, and it comes once the player is
// back in the store.
TEST(PressUnderWindowTest, TheSpecialFloorsWindowThatFallsDueAsTheHammerIsClickedWaitsForTheMenu) {
  constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
  // Frames from the flight's last; the last three are 0.1, 0.3 and 0.5 s.
  constexpr int kClicksAfterTheFlight[] = {0, 1, 3, 9, 15};
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Clicking");
  player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player.ReadOnTo();
  const NewPlayer::Point hammer{player.Size().x - 20, player.Size().y - 20};

  for (const int after : kClicksAfterTheFlight) {
    SCOPED_TRACE(after);
    TellOfTheFirstSpecialFloor();
    FlyToTheFloorAndBack(player);
    player.Run(after);
    player.QuickClick(hammer.x, hammer.y);
    player.Run(play::kPauseBeforeAClick);
    EXPECT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
    player.Escape();
    player.Run(play::kPauseBeforeAClick);
    EXPECT_TRUE(player.IsOnTop(kSpFloorWindow)) << "the window is still to come\n"
                                                << player.Describe();
    player.Escape();
    player.ReadOnTo();
  }
}

// A window that the store opens of its own takes no click or key in its first moments, before a
// player can have seen it come: a click on the hammer then opens the build menu as if the window
// had not come, and the window comes later; the back key does nothing. Once those moments are
// over, a click on the window's Back or the back key closes it at once.
enum class Input { ClickOnTheHammer, ClickOnBack, BackKey };

struct InputAsTheWindowComes {
  const char* what;
  int framesLater;  // after the window came on top
  Input input;
  bool answers;  // the input closes the window
};

class SpecialFloorsWindowInputTest : public testing::TestWithParam<InputAsTheWindowComes> {
 protected:
  static constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";

  void Give(Input input) {
    const NewPlayer::Point hammer{player_.Size().x - 20, player_.Size().y - 20};
    if (input == Input::BackKey) return player_.Press(platform::Key::Escape);
    const std::optional<NewPlayer::Point> back = player_.FindText("戻る");
    ASSERT_TRUE(back) << player_.Describe();
    const NewPlayer::Point at = input == Input::ClickOnBack ? *back : hammer;
    player_.QuickClick(at.x, at.y);
  }

  NewPlayer player_{{.width = 1600, .height = 900}};
};

TEST_P(SpecialFloorsWindowInputTest, OnlyInputAfterTheWindowsFirstMomentsAnswersIt) {
  const InputAsTheWindowComes& given = GetParam();
  player_.StartNewGame("Clicking");
  player_.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player_.ReadOnTo();

  TellOfTheFirstSpecialFloor();
  player_.RunUntil([&] { return player_.IsOnTop(kSpFloorWindow); }, "the special floor's window");
  player_.Run(given.framesLater);
  Give(given.input);
  player_.Run(play::kPauseBeforeAClick);
  if (given.answers) {
    EXPECT_FALSE(player_.IsOpen(kSpFloorWindow)) << player_.Describe();
    EXPECT_FALSE(player_.IsOpen(kBuildMenu));
    return;
  }
  if (given.input == Input::BackKey) {
    EXPECT_TRUE(player_.IsOnTop(kSpFloorWindow)) << player_.Describe();
    return;
  }
  ASSERT_TRUE(player_.IsOnTop(kBuildMenu)) << player_.Describe();
  EXPECT_FALSE(player_.IsOpen(kSpFloorWindow));
  player_.Escape();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(kSpFloorWindow)) << "the window is still to come\n"
                                               << player_.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SpecialFloorsWindowInputTest,
    testing::Values(
        InputAsTheWindowComes{"HammerAfterATenthOfASecond", 3, Input::ClickOnTheHammer, false},
        InputAsTheWindowComes{"HammerAfterAThirdOfASecond", 9, Input::ClickOnTheHammer, false},
        InputAsTheWindowComes{"BackAfterAMoment", 20, Input::ClickOnBack, true},
        InputAsTheWindowComes{"BackKeyAfterATenthOfASecond", 3, Input::BackKey, false},
        InputAsTheWindowComes{"BackKeyAfterAMoment", 20, Input::BackKey, true}),
    [](const testing::TestParamInfo<InputAsTheWindowComes>& info) { return info.param.what; });

// A window gives a click back to the store once: when it comes again, a click in its first
// moments does nothing and the window stays, and once those are over its Back closes it. A player
// who clicks steadily thus gets to the window rather than sending it away for ever.
TEST(PressUnderWindowTest, AWindowThatGaveAClickBackTakesNoneAsItComesAgainAndAnswersLater) {
  constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
  constexpr int kFramesLater = 3;  // 0.1 s after the window came
  constexpr int kMoment = 20;      // frames, after which the window has been seen
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Clicking");
  player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player.ReadOnTo();
  const NewPlayer::Point hammer{player.Size().x - 20, player.Size().y - 20};
  const auto clickTheHammerAsTheWindowComes = [&] {
    player.RunUntil([&] { return player.IsOnTop(kSpFloorWindow); }, "the special floor's window");
    player.Run(kFramesLater);
    player.QuickClick(hammer.x, hammer.y);
    player.Run(play::kPauseBeforeAClick);
  };

  TellOfTheFirstSpecialFloor();
  clickTheHammerAsTheWindowComes();
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
  player.Escape();
  clickTheHammerAsTheWindowComes();
  ASSERT_TRUE(player.IsOnTop(kSpFloorWindow)) << "the window gave the click back again\n"
                                              << player.Describe();

  player.Run(kMoment);
  const std::optional<NewPlayer::Point> back = player.FindText("戻る");
  ASSERT_TRUE(back) << player.Describe();
  player.QuickClick(back->x, back->y);
  player.Run(play::kPauseBeforeAClick);
  EXPECT_FALSE(player.IsOpen(kSpFloorWindow)) << player.Describe();
}

// The store reminds the player of the rank with a talk and the Rank Up window, which come together
// in the next step. A double click on a shop as they come lands on the talk, which stays over the
// window and does nothing with it: the shop stays shut.
TEST(PressUnderWindowTest, AShopsDoubleClickAsTheRankUpWindowComesLeavesItsTalkUp) {
  constexpr int kFramesLater = 3;  // 0.1 s after the windows came
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Clicking");
  const NewPlayer::Point shop{player.Size().x / 2, player.Size().y * 0.45f};

  Store().flg_nextRankWatch = false;
  Store().nextRank_cnt = 1;
  player.RunUntil([&] { return player.IsOpen(kRankUpWindow); }, "the Rank Up window");
  ASSERT_TRUE(player.IsOnTop(kTalkWindow)) << player.Describe();
  player.Run(kFramesLater);
  player.QuickDoubleClick(shop);
  EXPECT_TRUE(player.IsOnTop(kTalkWindow)) << player.Describe();
  EXPECT_TRUE(player.IsOpen(kRankUpWindow));
  EXPECT_FALSE(player.IsOpen(kShopWindow));
}

// The player goes on to place a shop as the view comes back, before the window falls due: it waits
// for the mode to end.
TEST(PressUnderWindowTest, TheSpecialFloorsWindowWaitsForThePlacingToEnd) {
  constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Placing");
  const fw::String bakery = Data::chipModelData()[MODEL::BAKERY].name_;
  player.PickFromBuildMenu(play::kFoodTab, bakery);  // once, for the talks of the first time
  player.LeaveMode();

  TellOfTheFirstSpecialFloor();
  FlyToTheFloorAndBack(player);
  const NewPlayer::Point hammer{player.Size().x - 20, player.Size().y - 20};
  player.QuickClick(hammer.x, hammer.y);
  player.Run(play::kPauseBeforeAClick);
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
  player.Choose(FormTexts::LT(play::kFoodTab).Trim());
  player.Choose(bakery);
  if (SelectForm::GetState() == MainState::MAIN) player.Choose(bakery);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD) << player.Describe();
  player.Run(2 * kWindowsWait + play::kPauseBeforeAClick);
  EXPECT_FALSE(player.IsOpen(kSpFloorWindow)) << player.Describe();
  EXPECT_EQ(SelectForm::GetState(), MainState::BUILD);

  player.Choose("戻る");  // back to the build menu, which the player then leaves
  ASSERT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
  player.Escape();
  player.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player.IsOnTop(kSpFloorWindow)) << player.Describe();
}

// The store tells of a special floor as a shop opens, while the player goes on to the hammer. The
// view flies to the floor only once the player has rested, and a click at any point of the flight
// ends it at once: the store comes back as the player had it, with its buttons, and the click
// reaches the hammer. A click in the flight's first moments, before a player can have seen it
// begin, leaves the floor to be flown to again once the player is back in the store and rests;
// a later one ends the show, as flying again would take the buttons away once more. The floor's
// window comes after.
struct HammerAsTheFloorIsMade {
  const char* what;
  bool intoTheFlight;  // counted from the flight's start, else from the store's telling
  int framesLater;
  bool fliesAfterTheMenu;  // to the floor, once the player is back in the store
};

class HammerAsTheFloorIsMadeTest : public testing::TestWithParam<HammerAsTheFloorIsMade> {
 protected:
  void ClickTheHammer() {
    const HammerAsTheFloorIsMade& given = GetParam();
    if (given.intoTheFlight) {
      player_.RunUntil([] { return SelectForm::GetState() == MainState::FOCUS; }, "the flight");
    }
    player_.Run(given.framesLater);
    player_.QuickClick(player_.Size().x - 20, player_.Size().y - 20);
    player_.Run(play::kPauseBeforeAClick);
  }

  NewPlayer player_{{.width = 1600, .height = 900}};
};

TEST_P(HammerAsTheFloorIsMadeTest, TheClickEndsTheFlightAndReachesTheHammer) {
  constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
  const HammerAsTheFloorIsMade& given = GetParam();
  player_.StartNewGame("Clicking");
  player_.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player_.ReadOnTo();
  const Pixel playersView = Camera::getCurrentCameraPosition();
  const int playersScale = SelectForm::selectForm_->scale_;

  const auto expectTheMenuOverThePlayersView = [&] {
    ASSERT_TRUE(player_.IsOnTop(kBuildMenu)) << player_.Describe();
    EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView) << "the view is the player's";
    EXPECT_EQ(SelectForm::selectForm_->scale_, playersScale);
    player_.Press(platform::Key::Escape);
  };

  TellOfTheFirstSpecialFloor();
  ClickTheHammer();
  expectTheMenuOverThePlayersView();
  if (given.intoTheFlight && given.fliesAfterTheMenu) {
    ClickTheHammer();  // as early into the second flight, which it ends for good
    expectTheMenuOverThePlayersView();
  }
  bool flew = false;
  player_.RunUntil(
      [&] {
        flew = flew || SelectForm::GetState() == MainState::FOCUS;
        return player_.IsOpen(kSpFloorWindow);
      },
      "the special floor's window");
  EXPECT_EQ(flew, given.fliesAfterTheMenu && !given.intoTheFlight) << "the flight came again";
  EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView) << "the view came back";
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, HammerAsTheFloorIsMadeTest,
    testing::Values(HammerAsTheFloorIsMade{"ATenthOfASecondAfter", false, 3, true},
                    HammerAsTheFloorIsMade{"AThirdOfASecondAfter", false, 9, true},
                    HammerAsTheFloorIsMade{"SixTenthsOfASecondAfter", false, 18, true},
                    HammerAsTheFloorIsMade{"ATenthOfASecondIntoTheFlight", true, 3, true},
                    HammerAsTheFloorIsMade{"AThirdOfASecondIntoTheFlight", true, 9, true},
                    HammerAsTheFloorIsMade{"HalfASecondIntoTheFlight", true, 15, false},
                    HammerAsTheFloorIsMade{"ASecondIntoTheFlight", true, 30, false},
                    HammerAsTheFloorIsMade{"TwoSecondsIntoTheFlight", true, 60, false}),
    [](const testing::TestParamInfo<HammerAsTheFloorIsMade>& info) { return info.param.what; });

// Late in the flight, as the floor's window falls due, a click on the store where the window is
// to come ends the flight and, as a first tap does, picks the shop under it in the view that the
// player had. The window comes once the player rests, and stays for them to read.
TEST(SpecialFloorsFlightTest, AClickWhereTheWindowComesPicksTheShopThereInThePlayersView) {
  constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
  constexpr int kWindowsDelay = 45;  // steps after the camera has reached the floor
  constexpr int kAsTheWindowFallsDue = Camera::TIME_AUTOFOCUS + kWindowsDelay;
  constexpr int kReadingFrames = 60;
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Clicking");
  player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
  player.ReadOnTo();
  const NewPlayer::Point shop{player.Size().x / 2, player.Size().y * 0.45f};
  const SelectForm& screen = *SelectForm::selectForm_;
  const Address shopCell =
      Building().GetAddressFromScreen(screen.ToDisplayUnits(static_cast<int>(shop.x)),
                                      screen.ToDisplayUnits(static_cast<int>(shop.y)));
  ASSERT_TRUE(Building().At(shopCell).tenantData) << player.Describe();

  TellOfTheFirstSpecialFloor();
  player.RunUntil([] { return SelectForm::GetState() == MainState::FOCUS; }, "the flight");
  player.Run(kAsTheWindowFallsDue);
  player.QuickClick(shop.x, shop.y);
  player.Run(kDoubleTapGap);
  EXPECT_EQ(SelectForm::GetState(), MainState::MAIN);
  EXPECT_EQ(Camera::GetInstance().cursor_address, shopCell) << player.Describe();
  EXPECT_TRUE(screen.showTenantInfo) << "the shop's card shows";
  EXPECT_FALSE(player.IsOpen(kSpFloorWindow));

  player.RunUntil([&] { return player.IsOnTop(kSpFloorWindow); }, "the special floor's window");
  player.Run(kReadingFrames);
  EXPECT_TRUE(player.IsOnTop(kSpFloorWindow)) << player.Describe();
}

// A shop's first tap shows its card and its second, a moment later, opens its window: a talk that
// the store asks for in between follows that window instead of taking the second tap. A talk
// that no second tap comes for shows once the card has gone.
TEST(TwoTapsUnderWindowTest, ATalkBetweenTheTapsOnAShopWaitsForTheShopsWindow) {
  constexpr int kCardFrames = 60;
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Choosing");
  const NewPlayer::Point shop{player.Size().x / 2, player.Size().y * 0.45f};

  player.Tap(shop);
  ASSERT_TRUE(SelectForm::selectForm_->showTenantInfo) << "the first tap shows the shop's card";
  Tell::TalkOnTop(kTalk, "");
  player.Run();
  EXPECT_FALSE(player.IsOpen(kTalkWindow)) << player.Describe();
  player.Tap(shop);
  ASSERT_TRUE(player.IsOnTop(kShopWindow)) << player.Describe();
  player.Escape();
  EXPECT_TRUE(player.IsOnTop(kTalkWindow)) << "the talk is still to come\n" << player.Describe();
  player.ReadOnTo();

  player.Tap(shop);
  ASSERT_TRUE(SelectForm::selectForm_->showTenantInfo);
  Tell::TalkOnTop(kTalk, "");
  player.Run(kCardFrames);
  EXPECT_TRUE(player.IsOnTop(kTalkWindow)) << player.Describe();
}

// A talk that the store asks for while the first tap on a shop still waits for its dispatch waits
// for the second tap too.
TEST(TwoTapsUnderWindowTest, ATalkAskedForAsTheFirstTapComesWaitsForTheSecond) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Choosing");
  const NewPlayer::Point shop{player.Size().x / 2, player.Size().y * 0.45f};

  AskForATalk();
  player.QuickClick(shop.x, shop.y);
  EXPECT_FALSE(player.IsOpen(kTalkWindow)) << player.Describe();
  EXPECT_TRUE(SelectForm::selectForm_->showTenantInfo) << "the first tap shows the shop's card";
  player.Tap(shop);
  EXPECT_TRUE(player.IsOnTop(kShopWindow)) << player.Describe();
}

// Whether a notice shown over the store lies over the point, in the driver's units.
bool ANoticeLiesOver(const NewPlayer& player, NewPlayer::Point at) {
  const float unitsPerViewUnit = player.Size().x / Painting::ViewWidth();
  const auto holds = [&](const BoxI& bar) {
    const float left = bar.x * unitsPerViewUnit;
    const float top = bar.y * unitsPerViewUnit;
    return at.x >= left && at.x < left + bar.width * unitsPerViewUnit && at.y >= top &&
           at.y < top + bar.height * unitsPerViewUnit;
  };
  return std::ranges::any_of(InfoBarController::GetInstance().ShownBoxes(), holds);
}

// Early in the second month the notices leave the place where they stood aside and glide up to
// their slots across the shops under them, as its first windows fall due. A double click on a
// shop as a notice glides over it was aimed at the shop, which the player saw there: it opens the
// shop. The clicks come at a few moments about then, as the player's did.
TEST(PressUnderNoticeTest, ADoubleClickOnAShopAsANoticeGlidesOverItOpensTheShop) {
  constexpr int kSecondMonth = 2;
  constexpr int kLateInTheMonth = 1300;  // ticks before the month's end
  constexpr int kReadingFrames = 300;
  constexpr int kBeforeTheReport = 701;  // ticks before the month's end
  constexpr int kPatience = 2000;        // frames
  // Frames from the month's start to the first click, over 0.5 s. The month's first windows wait
  // for the player's rest of 0.6 s before they fall due.
  constexpr int kFirstFrame = 121;
  constexpr int kLastFrame = 132;
  constexpr int kFramesApart = 1;
  int clicksOnAGlidingNotice = 0;
  for (int first = kFirstFrame; first <= kLastFrame; first += kFramesApart) {
    SCOPED_TRACE(first);
    NewPlayer player({.width = 1600, .height = 900});
    player.StartNewGame("Double Click");
    player.OpenMenu(kHammer, kBuildMenu);  // the first time, with the talk it brings
    player.Escape();
    player.ReadOnTo();
    const NewPlayer::Point shop{player.Size().x / 2, player.Size().y * 0.45f};
    // The player reads what the first month brings, and waits for its report and its end.
    const int64_t secondMonthsStart = (kSecondMonth - 1) * CElapsedTime::MONTH_FRAME;
    App().Save().SetLong(SAVEL::ELAPSED_TIME, secondMonthsStart - kLateInTheMonth);
    int framesRead = 0;
    player.WatchUntil([&] { return ++framesRead > kReadingFrames; }, "reading", kPatience);
    App().Save().SetLong(SAVEL::ELAPSED_TIME, secondMonthsStart - kBeforeTheReport);
    player.RunUntil([] { return CElapsedTime::GetInstance().GetMonth() == kSecondMonth - 1; },
                    "the second month", kPatience);
    player.Run(first);

    player.QuickClick(shop.x, shop.y);
    player.Run(kDoubleTapGap);
    if (ANoticeLiesOver(player, shop)) ++clicksOnAGlidingNotice;
    player.QuickClick(shop.x, shop.y);
    player.Run(play::kPauseBeforeAClick);
    EXPECT_TRUE(player.IsOpen(kShopWindow)) << player.Describe();
  }
  EXPECT_GT(clicksOnAGlidingNotice, 0) << "no second click came down on a notice";
}

}  // namespace
}  // namespace game
