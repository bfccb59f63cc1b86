// The windows that the store opens of its own, not in answer to a press, never take a click that
// the player aimed at the store: they wait until the player has rested a moment, and a click in
// their first moments still reaches what lay under them. A talk stays through such a click, which
// does nothing; later, a click on a talk that is still typing its line finishes the line.
#include <gtest/gtest.h>

#include <string>

#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/core/data/popup_data.h"
#include "game/screens/dialogs/sub_form_talk_sub.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/play/asked_events.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

// A case of a parameterised test is named by what it tries.
template <typename Case>
std::string NamedByWhat(const testing::TestParamInfo<Case>& info) {
  return info.param.what;
}

using play::AskForAMessageThatGivesPoints;
using play::AskForATalk;
using play::NewPlayer;
using namespace play::windows;

// The screen on top, as the layouts' runtime knows it.
SubFormEx* TopWindow() {
  return dynamic_cast<SubFormEx*>(FormManager::GetInstance().GetTopForm().get());
}

// A player in the running store, who has opened the build menu once for the talk it brings.
class UnaskedWindowTest : public testing::Test {
 protected:
  explicit UnaskedWindowTest(play::Options window = {.width = 1600, .height = 900})
      : player_(window) {}

  void SetUp() override {
    player_.StartNewGame("Clicking");
    player_.OpenMenu(MainMenuBar::BUILD, kBuildMenu);
    player_.Escape();
    player_.ReadOnTo();
    hammer_ = player_.FindTheHammer();
  }

  // The hammer clicked so many frames from now opens the build list, which the player then leaves.
  void ExpectTheHammerToOpenTheBuildList(int framesFromNow) {
    player_.Run(framesFromNow);
    player_.QuickClick(hammer_.x, hammer_.y);
    player_.Run(play::kPauseBeforeAClick);
    EXPECT_TRUE(player_.IsOnTop(kBuildMenu)) << player_.Describe();
    player_.Escape();
    player_.ReadOnTo();
  }

  NewPlayer::Point Shop() const { return {player_.Size().x / 2, player_.Size().y * 0.45f}; }

  NewPlayer player_;
  NewPlayer::Point hammer_;
};

// The store asks for a window as the player, who clicked a moment ago, goes on clicking about
// half a second later, after the moments in which a window that had come at once would still give
// a click back. The click reaches the store, and the window follows what it opened.
struct ClickAsAWindowIsAskedFor {
  const char* what;
  void (*ask)();
  const char* window;
  bool onTheShop;  // a double click on the shop, else a click on the hammer
  const char* opens;
};

class ClickAsAWindowIsAskedForTest : public UnaskedWindowTest,
                                     public testing::WithParamInterface<ClickAsAWindowIsAskedFor> {
};

TEST_P(ClickAsAWindowIsAskedForTest, TheClickReachesTheStoreAndTheWindowFollows) {
  constexpr int kHalfASecond = 15;  // frames
  const ClickAsAWindowIsAskedFor& given = GetParam();
  const NewPlayer::Point sky{player_.Size().x / 2, player_.Size().y * 0.1f};
  player_.QuickClick(sky.x, sky.y);
  given.ask();
  player_.Run(kHalfASecond);
  if (given.onTheShop) {
    player_.QuickDoubleClick(Shop());
  } else {
    player_.QuickClick(hammer_.x, hammer_.y);
    player_.Run(play::kPauseBeforeAClick);
  }
  ASSERT_TRUE(player_.IsOnTop(given.opens)) << player_.Describe();
  EXPECT_FALSE(player_.IsOpen(given.window));

  player_.Escape();
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player_.IsOnTop(given.window)) << "the window is still to come\n"
                                             << player_.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClickAsAWindowIsAskedForTest,
    testing::Values(ClickAsAWindowIsAskedFor{"AMessageAndADoubleClickOnAShop",
                                             AskForAMessageThatGivesPoints, kMessageWindow, true,
                                             kShopWindow},
                    ClickAsAWindowIsAskedFor{"AMessageAndTheHammer", AskForAMessageThatGivesPoints,
                                             kMessageWindow, false, kBuildMenu},
                    ClickAsAWindowIsAskedFor{"ATalkAndADoubleClickOnAShop", AskForATalk,
                                             kTalkWindow, true, kShopWindow}),
    [](const testing::TestParamInfo<ClickAsAWindowIsAskedFor>& info) { return info.param.what; });

// A click on a talk whose line is still typing out shows the whole line; the talk stays for the
// player to read it, and the next click goes on. The click is a scripting tool's, or a hand's
// that holds the button down for a tenth of a second.
TEST_F(UnaskedWindowTest, AClickOnATalkStillTypingFinishesTheLine) {
  constexpr int kLongTalk = 130;  // the first sale ticket's, of one long line
  constexpr int kAMoment = 15;    // frames, long after the talk came and before its line is out
  constexpr int kHeldFrames = 3;
  const NewPlayer::Point talk{player_.Size().x / 2, player_.Size().y / 2};
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "quick");
    Tell::TalkOnTop(kLongTalk);
    player_.WaitForTopScreen(kTalkWindow);
    player_.Run(kAMoment);
    ASSERT_TRUE(TopWindow() && TopWindow()->IsTyping()) << player_.Describe();

    if (held) {
      player_.MouseDown(talk);
      player_.Run(kHeldFrames);
      player_.MouseUp();
    } else {
      player_.QuickClick(talk.x, talk.y);
    }
    player_.Run(play::kPauseBeforeAClick);
    ASSERT_TRUE(player_.IsOnTop(kTalkWindow)) << player_.Describe();
    EXPECT_FALSE(TopWindow()->IsTyping());

    player_.QuickClick(talk.x, talk.y);
    player_.Run(play::kPauseBeforeAClick);
    EXPECT_FALSE(player_.IsOpen(kTalkWindow)) << player_.Describe();
  }
}

// A talk that has only just come to the top, with its first line over the store or as the talk
// before it closes, stays through a double click on a shop in its first moments: the clicks were
// aimed at what lay there a moment before. They neither turn its page nor reach the store, which
// would open the shop's window.
struct DoubleClickAsATalkComes {
  const char* what;
  bool afterATalk;  // the talk that comes as the one before it closes, else the first
};

class DoubleClickAsATalkComesTest : public UnaskedWindowTest,
                                    public testing::WithParamInterface<DoubleClickAsATalkComes> {
 protected:
  // Taps through the talk on top until the next one is on top in its place.
  void ReadToTheNextTalk() {
    const SubFormEx* read = TopWindow();
    const NewPlayer::Point talk{player_.Size().x / 2, player_.Size().y / 2};
    player_.SeeTheWindowOnTop();
    while (player_.IsOnTop(kTalkWindow) && TopWindow() == read) {
      player_.RunUntil([] { return !TopWindow()->IsTyping(); }, "the line to be typed out");
      player_.QuickClick(talk.x, talk.y);
    }
    player_.WaitForTopScreen(kTalkWindow);
    ASSERT_NE(TopWindow(), read) << player_.Describe();
  }
};

TEST_P(DoubleClickAsATalkComesTest, TheTalkStaysOnItsPageAndTheShopStaysShut) {
  constexpr int kFramesAfterItCame = 5;  // the line shows from the fifth
  AskForATalk();
  player_.WaitForTopScreen(kTalkWindow);
  if (GetParam().afterATalk) ReadToTheNextTalk();
  const auto* talk = dynamic_cast<const SubFormTalkSub*>(TopWindow());
  ASSERT_TRUE(talk) << player_.Describe();
  const fw::String page = talk->Page();

  player_.Run(kFramesAfterItCame);
  player_.QuickClick(Shop().x, Shop().y);
  ASSERT_EQ(TopWindow(), talk) << "the talk left at the first click\n" << player_.Describe();
  EXPECT_TRUE(TopWindow()->IsTyping()) << "the first click finished the line";
  player_.QuickClick(Shop().x, Shop().y);
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_FALSE(player_.IsOpen(kShopWindow)) << player_.Describe();
  ASSERT_EQ(TopWindow(), talk) << player_.Describe();
  EXPECT_EQ(talk->Page(), page);
}

INSTANTIATE_TEST_SUITE_P(Talks, DoubleClickAsATalkComesTest,
                         testing::Values(DoubleClickAsATalkComes{"TheFirstLine", false},
                                         DoubleClickAsATalkComes{"ATalkAfterATalk", true}),
                         NamedByWhat<DoubleClickAsATalkComes>);

// A shop whose goal has been met carries a mark, and its window plays a firework as it opens and
// then pays the mark: the first sale ticket comes with a talk over the window, a second after the
// double click that opened it. A click on Level Up just then, as the hint asks, was aimed at the
// window but lands on the talk, which stays: the shop is not levelled until the player has seen
// what they click.
TEST_F(UnaskedWindowTest, LevelUpClickedAsTheFirstTicketsTalkComesSpendsNothing) {
  constexpr Address kLeftStairs{8, OFF_GFLOOR};
  constexpr int kATenthOfASecond = 3;  // frames
  const fw::String levelUp = "レベルアップ";
  player_.BuildAndSeeItOpen(play::kFoodTab, MODEL::BAKERY, kLeftStairs);
  const NewPlayer::Point bakery = player_.BringIntoView(kLeftStairs);
  player_.QuickDoubleClick(bakery);
  ASSERT_TRUE(player_.IsOnTop(kShopWindow)) << player_.Describe();
  const std::optional<NewPlayer::Point> button = player_.FindText(levelUp);
  ASSERT_TRUE(button) << player_.Describe();
  player_.Escape();
  player_.ReadOnTo();

  TenantData& shop = Deref(Deref(OriginAt(kLeftStairs)).tenantData);
  shop.flag_ |= TenantData::FLG_BONUS_LV_UP;
  const int level = shop.tenant_lv;
  player_.QuickDoubleClick(bakery);
  player_.WaitForTopScreen(kTalkWindow);
  const SubFormEx* talk = TopWindow();
  player_.Run(kATenthOfASecond);
  player_.QuickClick(button->x, button->y);
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_EQ(shop.tenant_lv, level) << player_.Describe();
  EXPECT_EQ(TopWindow(), talk) << player_.Describe();
}

// Two notices and a hint come in as the player, at rest, clicks the hammer, with or without a
// message that the store asks for at the same moment. The bars come at the top, away from the
// hammer, and the message cannot have been seen yet, so the click opens the build list however
// soon it comes; the message follows.
struct BarsAsTheHammerIsClicked {
  const char* what;
  bool withAMessage;
};

class BarsAsTheHammerIsClickedTest : public UnaskedWindowTest,
                                     public testing::WithParamInterface<BarsAsTheHammerIsClicked> {
};

TEST_P(BarsAsTheHammerIsClickedTest, TheClickOpensTheBuildList) {
  constexpr int kFramesAfterTheBars[] = {0, 3, 9};  // 0, 0.1 and 0.3 s
  constexpr int kHint = 0;
  for (const int after : kFramesAfterTheBars) {
    SCOPED_TRACE(after);
    Tell::InfoBar(PopupData::ID_NEW_QUEST, "2");
    Tell::InfoBar(PopupData::ID_COMPLETE_QUEST, "1");
    Tell::TutorialBar(kHint);
    if (GetParam().withAMessage) AskForAMessageThatGivesPoints();
    ExpectTheHammerToOpenTheBuildList(after);
    Tell::TutorialDone(kHint);
  }
}

INSTANTIATE_TEST_SUITE_P(Bars, BarsAsTheHammerIsClickedTest,
                         testing::Values(BarsAsTheHammerIsClicked{"Alone", false},
                                         BarsAsTheHammerIsClicked{"WithAMessage", true}),
                         NamedByWhat<BarsAsTheHammerIsClicked>);

TEST_F(UnaskedWindowTest, TheHammerClickedAsAMessageComesOpensTheBuildList) {
  constexpr int kFramesAfterTheMessage[] = {0, 3, 9};  // 0, 0.1 and 0.3 s
  for (const int after : kFramesAfterTheMessage) {
    SCOPED_TRACE(after);
    AskForAMessageThatGivesPoints();
    player_.WaitForTopScreen(kMessageWindow);
    ExpectTheHammerToOpenTheBuildList(after);
  }
}

// On a busy machine the frames come far apart, and a window's opening, counted in frames, outlasts
// the moment in which a click still counts as aimed at what lay under it. Until the message shows
// what it says, nothing on it can have been aimed at: the hammer clicked then opens the build list,
// and the message follows. Once it shows its words, past that moment, the click is the message's,
// and opens nothing behind it.
TEST_F(UnaskedWindowTest, OnABusyMachineTheHammerIsTheStoresUntilTheMessageShowsItsWords) {
  constexpr int kBusyFrameMillis = 200;  // five frames a second
  constexpr int kFrameMillis = 33;       // of the game's own pace
  constexpr int kFramesPastTheMoment = 3;
  const fw::String words = "first regular";
  player_.SlowDown(kBusyFrameMillis - kFrameMillis);

  AskForAMessageThatGivesPoints();
  player_.WaitForTopScreen(kMessageWindow);
  player_.Run(kFramesPastTheMoment);
  ASSERT_FALSE(player_.Shows(words)) << "the message opened too soon for the case\n"
                                     << player_.Describe();
  player_.QuickClick(hammer_.x, hammer_.y);
  player_.Run(play::kPauseBeforeAClick);
  ASSERT_TRUE(player_.IsOnTop(kBuildMenu)) << player_.Describe();

  player_.Escape();
  player_.WaitForTopScreen(kMessageWindow);
  player_.RunUntil([&] { return player_.Shows(words); }, "the message's words");
  player_.QuickClick(hammer_.x, hammer_.y);
  player_.Run(play::kPauseBeforeAClick);
  EXPECT_FALSE(player_.Shows(words)) << player_.Describe();
  EXPECT_FALSE(player_.IsOpen(kBuildMenu)) << player_.Describe();
}

}  // namespace
}  // namespace game
