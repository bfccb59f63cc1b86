/*
 * Checks the layer that the game's screens are built on: message and talk windows, scrolling
 * lists, closing effects, touch regions, the view and pixel scenes. Most tests wait for the title,
 * push a screen onto the form manager's stack and run frames until it has settled. Small screens
 * declared here count or record what reaches them, and a hook on each screen reports the area and
 * text of its widgets as they are drawn. Tests of countdowns call the update methods directly to
 * step them one by one, while tests of pixels start a rendering driver and read the window or the
 * fill counts back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/surface/touch_component.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/dialogs/sub_form_talk_sub.h"
#include "game/screens/runtime/button_effect_manager.h"
#include "game/screens/runtime/form_editor.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/shape.h"
#include "game/screens/runtime/surface_manager.h"
#include "platform/files/picture.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/screen_copy.h"
#include "res/com.h"
#include "res/models.h"
#include "tests/play/game_driver.h"
#include "tests/support/game/in_store_fixture.h"
#include "tests/support/screen_fixture.h"

namespace game {
namespace {

using Keyboard = platform::Key;
using Message = SubFormMessageWindowSub;
using Point = play::Driver::Point;

// Opens screens above the title.
class RuntimeTest : public testing::Test {
 protected:
  // Frames that pass after an opening, a click or a key, so that its effects are over before the
  // result is looked at.
  static constexpr int kSettle = 25;

  void SetUp() override {
    game_.WaitForTopScreen("TitleForm");
    game_.Run(kSettle);
  }

  // Returns the screen under its own type. The shared pointer keeps it alive after it leaves the
  // stack, so a test can still read its result and counters. Fewer frames show a screen in the
  // middle of its opening.
  template <typename Screen>
  std::shared_ptr<Screen> Open(std::shared_ptr<Screen> screen, int frames = kSettle) {
    FormManager::GetInstance().Push(screen);
    game_.Run(frames);
    return screen;
  }

  // Compares the objects and not their names, so another screen of the same type does not count.
  static bool IsOnTop(const FormPtr& screen) {
    return FormManager::GetInstance().GetTopForm() == screen;
  }

  // Lets the screen settle after each key, so that a key never meets the effects of the one before
  // it.
  void Press(std::initializer_list<Keyboard> keys) {
    for (Keyboard key : keys) {
      game_.Press(key);
      game_.Run(kSettle);
    }
  }

  void Click(const String& text) {
    game_.Click(text);
    game_.Run(kSettle);
  }

  void Click(Point at) {
    game_.Click(at.x, at.y);
    game_.Run(kSettle);
  }

  // Collects the widgets of a single frame, in the order in which they are drawn. The hook refers
  // to the local list, so it is removed before the list goes out of scope.
  std::vector<Area> DrawnAreas(SubFormEx& screen) {
    std::vector<Area> areas;
    screen.onWidgetDrawn_ = [&](const auto& widget) { areas.push_back(widget.area); };
    game_.Run();
    screen.onWidgetDrawn_ = nullptr;
    return areas;
  }

  // The first widget of that size.
  Area Find(SubFormEx& screen, int w, int h) {
    for (const Area& area : DrawnAreas(screen)) {
      if (area.w == w && area.h == h) return area;
    }
    // Ends the test here. An empty area would let it go on and click or compare at a meaningless
    // place.
    throw play::Failure("No widget has that size.");
  }

  // The places are held against the first of them, wherever its window stands.
  void ExpectPlaces(SubFormEx& screen, const std::vector<Area>& places) {
    // The first place is the anchor: its size must pick out the right widget, and the list must
    // not be empty. If {0, 0, 223, 96} is drawn at 6, 40, then {63, 80, 96, 32} is looked for at
    // 69, 120.
    const Area first = Find(screen, places[0].w, places[0].h);
    // Draws a second frame after the one that found the anchor, so the window must stand still by
    // now.
    const std::vector<Area> drawn = DrawnAreas(screen);
    for (const Area& place : places) {
      const Area expected = place.Moved(first.x - places[0].x, first.y - places[0].y);
      EXPECT_TRUE(std::ranges::count(drawn, expected) > 0)
          << "nothing at " << place.x << ", " << place.y;
    }
  }

  play::GameDriver game_;
};

using MessageWindowTest = RuntimeTest;
// Positions in these tests are relative to this body, which is listed first and so becomes the
// anchor.
constexpr Area kMessageBody = {0, 0, 223, 96};
constexpr Area kMessageText = {11, 15, 200, 66};

TEST_F(MessageWindowTest, AQuestionIsAnsweredByMouseOrKeys) {
  // With the keys, Down brings the focus to the first button, Right moves it to the second and
  // Left takes it back. So the third way ends on the answer no, and the fourth on yes.
  const std::pair<std::function<void()>, int> answers[] = {
      {[&] { Click("はい"); }, Message::RESULT_ID::YES},
      {[&] { Click("いいえ"); }, Message::RESULT_ID::NO},
      {[&] {
         Press({Keyboard::Down, Keyboard::Right, Keyboard::Return});
       },
       Message::RESULT_ID::NO},
      {[&] {
         Press({Keyboard::Down, Keyboard::Right, Keyboard::Left, Keyboard::Return});
       },
       Message::RESULT_ID::YES},
  };
  for (const auto& [answer, result] : answers) {
    // Made anew for each answer, since an answer closes the window.
    const auto question = Open(Message::MakeConfirmDialog("Well?"));
    ExpectPlaces(*question, {kMessageBody, kMessageText, {-2, 80, 96, 32}, {126, 80, 96, 32}});
    EXPECT_EQ(question->result_, -1);
    answer();
    EXPECT_EQ(question->result_, result);
    ASSERT_FALSE(IsOnTop(question));
  }
}

TEST_F(MessageWindowTest, ANoticeClosesWithoutAnAnswer) {
  // The body is the first of a list of arguments.
  const auto clicked = Open(Message::MakeDialog("Noted.\tLeft out"));
  ExpectPlaces(*clicked, {kMessageBody, kMessageText, {63, 80, 96, 32}});
  EXPECT_TRUE(game_.Shows("Noted."));
  EXPECT_FALSE(game_.Shows("Left out"));
  Click("了解");
  EXPECT_FALSE(IsOnTop(clicked));
  // Closing a notice leaves the result as it was before, so a caller cannot take it for a yes or a
  // no.
  EXPECT_EQ(clicked->result_, -1);

  const auto pressed = Open(Message::MakeDialog("Noted."));
  Press({Keyboard::Down, Keyboard::Return});
  EXPECT_FALSE(IsOnTop(pressed));
}

// A talk and a notice ignore the back key; only the title beneath them offers to quit.
TEST_F(MessageWindowTest, EscapeOnATalkOrANoticeDoesNotAskToQuit) {
  const FormPtr windows[] = {Message::MakeDialog("Saved."),
                             std::make_shared<SubFormTalkSub>("Hello.")};
  for (const FormPtr& window : windows) {
    Open(window);
    Press({Keyboard::Escape});
    EXPECT_TRUE(IsOnTop(window)) << window->ToString().Utf8();
    // The window has just ignored the key, so the test has to remove it for the next one to stand
    // on the title again.
    window->Pop();
    game_.Run(kSettle);
  }
  // Given before the key that brings up the question.
  game_.Answer("いいえ");
  Press({Keyboard::Escape});
  EXPECT_TRUE(game_.IsRunning());
}

TEST_F(MessageWindowTest, OnlyYesQuits) {
  const auto byMouse = Open(Message::MakeEndDialog());
  Click("いいえ");
  EXPECT_FALSE(IsOnTop(byMouse));
  const auto byKeys = Open(Message::MakeEndDialog());
  Press({Keyboard::Down, Keyboard::Right, Keyboard::Return});
  EXPECT_FALSE(IsOnTop(byKeys));
  ASSERT_TRUE(game_.IsRunning());
  Open(Message::MakeEndDialog());
  // Uses the driver's own click, because the fixture's would go on to run 25 frames. The loop
  // below stops as soon as the game has ended.
  game_.Click("はい");
  for (int frame = 0; frame < kSettle && game_.IsRunning(); ++frame) game_.Run();
  EXPECT_FALSE(game_.IsRunning());
}

TEST_F(MessageWindowTest, TheDemolitionChoiceCanBeLeft) {
  const auto choice = Open(Message::MakeDestroyDialog(0, 0, MODEL::BAKERY, MODEL::BAKERY));
  // The two halves of the choice stand 106 apart: 15 and 121 for the upper pair of boxes, 22 and
  // 128 for the lower.
  ExpectPlaces(*choice, {kMessageBody,
                         kMessageText.Moved(0, -35),
                         {11, 25, 200, 65},
                         {15, 25, 85, 12},
                         {121, 25, 85, 12},
                         {22, 43, 72, 38},
                         {128, 43, 72, 38}});
  Press({Keyboard::Escape});
  EXPECT_FALSE(IsOnTop(choice));
  EXPECT_EQ(choice->result_, -1);

  const auto clicked = Open(Message::MakeDestroyDialog(0, 0, MODEL::BAKERY, MODEL::BAKERY));
  Click("戻る");
  EXPECT_FALSE(IsOnTop(clicked));
}

// A keyboard's digits are the keys of every button, shown or not.
TEST_F(MessageWindowTest, AKeyActsOnlyWhileItsButtonShows) {
  struct Case {
    const char* window;
    // Makes the window when its case is reached, so that no window exists before its turn.
    Message::Ptr (*make)();
    // These keys go to one and the same window, one after another, and it must survive them all.
    std::vector<Key::ID> ignored;
    Key::ID answer;
    int result;
  };
  const Case cases[] = {
      {"notice",
       [] { return Message::MakeDialog("Noted."); },
       {Key::_0, Key::_1, Key::_2, Key::_3},
       Key::_4,
       Message::kNoResult},
      {"question",
       [] { return Message::MakeConfirmDialog("Well?"); },
       {Key::_2, Key::_3, Key::_4},
       Key::_1,
       Message::RESULT_ID::NO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const auto window = Open(c.make());
    for (Key::ID key : c.ignored) {
      window->InputKey(key);
      game_.Run(kSettle);
      // The assertion stops at the first key that closes the window, since the later ones would
      // reach a finished screen.
      ASSERT_TRUE(IsOnTop(window)) << Key::NameOf(key).Utf8();
    }
    window->InputKey(c.answer);
    game_.Run(kSettle);
    EXPECT_FALSE(IsOnTop(window));
    EXPECT_EQ(window->result_, c.result);
  }
}

// Opened as windows of their own, these two of the preview would save over a slot if they were
// save windows.
TEST_F(MessageWindowTest, ThePreviewsFilledInWindowsAreNoticesThatSaveNothing) {
  for (const LayoutEntry& entry : AllLayouts()) {
    if (entry.id != FORM_EDITOR::MessageWindow_EndMessage &&
        entry.id != FORM_EDITOR::MessageWindow_Pattern0) {
      continue;
    }
    SCOPED_TRACE(FormEditorName(entry.id).Utf8());
    // Gives null when the entry makes some other kind of screen, which the next line turns into a
    // failure.
    const auto window = std::dynamic_pointer_cast<Message>(entry.make());
    ASSERT_TRUE(window);
    // Read before the opening. A save window would change its text once it had saved, so the same
    // text after twice the usual frames shows that nothing of the kind ran.
    const String message = window->Message();
    Open(window, 2 * kSettle);
    EXPECT_EQ(window->Message(), message);
    Click("了解");
    EXPECT_FALSE(IsOnTop(window));
  }
}

using SaveWindowTest = test::InStoreTest;

TEST_F(SaveWindowTest, OffersItsButtonOnceItHasSaved) {
  const std::function<void()> closes[] = {
      [&] { Click("了解"); },
      [&] {
        for (Keyboard key : {Keyboard::Down, Keyboard::Return}) {
          game_.Press(key);
          game_.Run(kSettle);
        }
      }};
  // Goes through the whole save once for the mouse and once for the keys.
  for (const auto& close : closes) {
    MainScreen::Push(Message::MakeSaveDialog());
    // Three frames after the push the window is still saving, and its button must not be offered
    // yet.
    game_.Run(3);
    EXPECT_FALSE(game_.Shows("了解"));
    game_.WaitForText("ゲームセーブ完了");
    close();
    EXPECT_FALSE(game_.IsOpen("SubFormMessageWindowSub"));
  }
}

using TalkWindowTest = RuntimeTest;

TEST_F(TalkWindowTest, ATapFinishesThePageAndTheNextTurnsIt) {
  // Long enough for the talk to open and begin to type, but short enough for the first page to be
  // unfinished.
  constexpr int kOpening = 14;
  constexpr int kReaction = 4;
  const String pages[] = {"A long first page, with quite some text that is typed out slowly.",
                          "And a second page, which is also long enough to take a while."};
  const std::function<void()> taps[] = {[&] { game_.Click(50, 50); },
                                        [&] { game_.Press(Keyboard::Return); }};
  for (const auto& tap : taps) {
    // The tab divides the text into its two pages.
    const auto talk = Open(std::make_shared<SubFormTalkSub>(pages[0] + "\t" + pages[1]), kOpening);
    ExpectPlaces(*talk,
                 {{16, 29, 204, 74}, {62, 124, 120, 12}, {220, 131, 6, 3}, {31, 138, 20, 10}});
    // Two taps go to each page. The first completes the typing and leaves the page in place, and
    // the second turns it. After the second page there is none to turn to, so the fourth tap
    // closes the talk.
    for (const String& page : pages) {
      // Holds only because the pages are long: the next one is still being typed four frames after
      // the turn.
      EXPECT_TRUE(talk->IsTyping());
      tap();
      game_.Run(kReaction);
      EXPECT_FALSE(talk->IsTyping());
      EXPECT_EQ(talk->Page(), page);
      tap();
      game_.Run(kReaction);
    }
    ASSERT_FALSE(IsOnTop(talk));
  }
}

TEST_F(TalkWindowTest, AnEmptyTextIsOneEmptyPage) {
  const auto talk = Open(std::make_shared<SubFormTalkSub>(String("")));
  ASSERT_TRUE(IsOnTop(talk));
  // A single key closes the talk, as there is no text whose typing it would have to finish first.
  Press({Keyboard::Return});
  EXPECT_FALSE(IsOnTop(talk));
}

// Shows five rows at a time.
class ListScreen : public SubFormEx {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;
  static constexpr int kRowHeight = 20;

  // Row n holds the number n, so a row's text is also its index.
  explicit ListScreen(int count) : rows_(count) { std::iota(rows_.begin(), rows_.end(), 0); }

  // Stays -1 until a row is chosen. Selecting a row does not change it.
  int chosen_ = -1;
  int updates_ = 0;
  int finishes_ = 0;

 private:
  // The list is given the address of the rows and not a copy, so they must live as long as the
  // screen does. Five rows of 20 fill the height of 100, which lets 20 rows scroll by at most 15.
  ui::Layout Describe() override {
    using namespace ui;
    Widget list = List(TopLeft(10, 40, kWidth, kHeight),
                       {.count = CountOf(&rows_), .cellW = kWidth, .cellH = kRowHeight, .rows = 5});
    list.With({TextBox(Left(4, 0, 50, 12), &rows_)});
    return {.widgets = {Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "List").With({list})}};
  }
  bool OnTouch(Key::ID) override { return false; }
  bool OnSelectedScrollList(int id) override {
    chosen_ = id;
    return false;
  }
  void OnUpdate() override { ++updates_; }
  void OnFinish() override { ++finishes_; }

  std::vector<int> rows_;
};

class ScrollListTest : public RuntimeTest {
 protected:
  // Measured from the list's left edge, like the other positions here. The rows end at 200, so
  // this lies beside them.
  static constexpr int kBarX = 207;

  void OpenList(int rows) {
    screen_ = Open(std::make_shared<ListScreen>(rows));
    // Finds the list on the screen by its size. The positions given to clicks, drags and the wheel
    // are worked out from this area, so the list has to be opened first.
    area_ = Find(*screen_, ListScreen::kWidth, ListScreen::kHeight);
  }

  // Turns a position inside the list into one on the screen. At(50, 30) is the middle of the row
  // with index 1, which covers 20 to 40.
  Point At(float x, float y) const { return {area_.x + x, area_.y + y}; }

  void Drag(float x, float fromY, float toY) {
    game_.Drag(At(x, fromY), At(x, toY), 15);
    game_.Run(kSettle);
  }

  std::shared_ptr<ListScreen> screen_;
  Area area_;
};

TEST_F(ScrollListTest, OneTapSelectsARowAndTheNextChoosesIt) {
  OpenList(20);
  Click(At(50, 30));
  EXPECT_EQ(screen_->GetList().GetSelectId(), 1);
  EXPECT_EQ(screen_->chosen_, -1);
  Click(At(50, 30));
  EXPECT_EQ(screen_->chosen_, 1);
}

TEST_F(ScrollListTest, ScrollsByDragAndByItsBar) {
  OpenList(20);
  // Moves up by 65, a little over three rows. The test asks for two rows at least, which leaves
  // room for the part of the drag that passes before the list follows.
  Drag(50, 90, 25);
  EXPECT_LE(screen_->GetList().GetScroll(), -2 * ListScreen::kRowHeight);
  // Ends 5 below the list, so the bar goes as far as it can: 20 rows less the 5 shown.
  Drag(kBarX, 20, 105);
  EXPECT_EQ(screen_->GetList().GetScroll(), -15 * ListScreen::kRowHeight);
  EXPECT_EQ(screen_->chosen_, -1);
}

// A swipe whose press, moves and release all come between two frames scrolls as a slower drag
// does, and chooses nothing, not even the row that was selected under its end.
TEST_F(ScrollListTest, ASwipeWithinOneFrameScrollsAndChoosesNothing) {
  OpenList(20);
  Click(At(50, 30));
  ASSERT_EQ(screen_->GetList().GetSelectId(), 1);
  // Ends on the selected row. Taken for a tap, the release there would choose that row.
  game_.QuickDrag(At(50, 90), At(50, 30));
  game_.Run(kSettle);
  EXPECT_LE(screen_->GetList().GetScroll(), -2 * ListScreen::kRowHeight);
  EXPECT_EQ(screen_->chosen_, -1);
}

// A notch of the wheel over the list or its bar moves it a line, up for a turn away from the
// player, and as far as the list goes. It presses nothing: the selected row stays selected and
// none is chosen. The wheel elsewhere leaves the list where it is.
TEST_F(ScrollListTest, TheWheelScrollsALineANotchAndChoosesNothing) {
  constexpr int kLastTopLine = 15;
  OpenList(20);
  // The turns build on each other, each starting where the one before stopped: 3, back to 2, on to
  // 3, then 15 and 0, where the ends cut off the 30 notches. The last turn is outside the list and
  // leaves it at 0.
  const struct {
    Point at;
    int notches;
    int topLine;
  } turns[] = {
      {At(50, 30), -3, 3},              // on the selected row
      {At(50, 70), 1, 2},               //
      {At(kBarX, 50), -1, 3},           // on the bar
      {At(50, 70), -30, kLastTopLine},  //
      {At(50, 70), 30, 0},              //
      {At(50, -30), -2, 0},             // on the window above the list
  };
  Click(At(50, 30));
  ASSERT_EQ(screen_->GetList().GetSelectId(), 1);
  for (const auto& turn : turns) {
    game_.Wheel(turn.at, turn.notches);
    game_.Run(kSettle);
    EXPECT_EQ(screen_->GetList().GetScroll(), -turn.topLine * ListScreen::kRowHeight)
        << turn.notches << " notches at " << turn.at.x << ", " << turn.at.y;
  }
  EXPECT_EQ(screen_->GetList().GetSelectId(), 1);
  EXPECT_EQ(screen_->chosen_, -1);
}

// A click while the list moves to the next line stops it between two; the wheel turned back then
// goes to the line that the list left, not one further.
TEST_F(ScrollListTest, TheWheelTakesAListStoppedBetweenLinesBackToTheLineItLeft) {
  constexpr int kIntoTheScroll = 4;
  constexpr int kLineLeft = 2;
  OpenList(20);
  game_.Wheel(At(50, 50), -kLineLeft);
  game_.Run(kSettle);
  // With false the call comes back early, so that the click can still catch the list in motion.
  game_.Wheel(At(50, 50), -1, /*untilTheZoomEnds=*/false);
  game_.Run(kIntoTheScroll);
  Click(At(50, 50));
  // Makes sure that the list really stopped between two lines, as the rest would otherwise test an
  // ordinary notch.
  ASSERT_NE(screen_->GetList().GetScroll() % ListScreen::kRowHeight, 0);
  game_.Wheel(At(50, 50), 1);
  game_.Run(kSettle);
  // Stopped at -47, say, the list goes back to -40 and not on to -20.
  EXPECT_EQ(screen_->GetList().GetScroll(), -kLineLeft * ListScreen::kRowHeight);
}

TEST_F(ScrollListTest, FollowsTheKeyFocus) {
  OpenList(20);
  // The first press brings the focus to row 0, so seven presses reach row 6.
  for (int press = 0; press < 7; ++press) Press({Keyboard::Down});
  EXPECT_EQ(screen_->GetList().KeyFocusId(), 6);
  // Row 6 becomes the last of the five shown, 2 to 6. The list scrolls no further than the focus
  // needs.
  EXPECT_EQ(screen_->GetList().GetScroll(), -2 * ListScreen::kRowHeight);
  // The first Return selects the focused row and the second chooses it, as two taps do.
  Press({Keyboard::Return, Keyboard::Return});
  EXPECT_EQ(screen_->chosen_, 6);
}

// A tap hides the key focus and takes it out of the list. The first Return after it only brings the
// focus back, searching down from the top, so that it lands on the list's first row and not on the
// tapped one; the tapped row stays selected until a Return selects the focused row instead.
TEST_F(ScrollListTest, AfterATapTheFirstReturnOnlyBringsTheKeyFocusBack) {
  constexpr int kTappedRow = 1;
  OpenList(20);
  Click(At(50, kTappedRow * ListScreen::kRowHeight + ListScreen::kRowHeight / 2));
  ASSERT_EQ(screen_->GetList().GetSelectId(), kTappedRow);

  Press({Keyboard::Return});
  EXPECT_TRUE(screen_->GetList().IsKeyFocus());
  EXPECT_EQ(screen_->GetList().KeyFocusId(), 0);
  EXPECT_EQ(screen_->GetList().GetSelectId(), kTappedRow);
  EXPECT_EQ(screen_->chosen_, -1);

  // The first of these selects row 0 in place of the tapped row, and the second chooses it.
  Press({Keyboard::Return, Keyboard::Return});
  EXPECT_EQ(screen_->chosen_, 0);
}

TEST_F(ScrollListTest, WithNoRowsNothingMovesOrIsChosen) {
  // With fewer rows than fit, the number of hidden rows would come out at -5. None of these inputs
  // may turn that into a scroll, or report a row that does not exist.
  OpenList(0);
  Press({Keyboard::Down, Keyboard::Down, Keyboard::Return, Keyboard::Return});
  Click(At(50, 10));
  Click(At(50, 10));
  Drag(50, 90, 25);
  Drag(kBarX, 20, 105);
  EXPECT_EQ(screen_->GetList().GetScroll(), 0);
  EXPECT_EQ(screen_->chosen_, -1);
}

TEST_F(RuntimeTest, AFinishedScreenTakesNoFurtherKeyUpdateOrPop) {
  const auto screen = Open(std::make_shared<ListScreen>(3));
  Press({Keyboard::Down});
  const int updates = screen->updates_;
  screen->Pop();
  // Repeated before the next frame, and once more after the screen has gone. The screen must be
  // told of its end a single time in spite of both.
  screen->Pop();
  Press({Keyboard::Return});
  screen->Pop();
  EXPECT_FALSE(IsOnTop(screen));
  EXPECT_EQ(screen->finishes_, 1);
  EXPECT_EQ(screen->updates_, updates);
  EXPECT_EQ(screen->chosen_, -1);
}

// Two buttons with the same key frames: touchable during the first, not during the second, and
// then none. Only the first button follows them.
class KeyedButtons : public SubFormEx {
 public:
  // The ids of the stops on the timeline, which stand at frames 2, 7 and 12: one inside each key
  // frame and one after both.
  enum TimeLineEventId : int { kTouchable, kUntouchable, kAfterAll };
  static constexpr Key::ID kFollowing = Key::_5;
  static constexpr Key::ID kOwn = Key::_6;

 private:
  ui::Layout Describe() override {
    using namespace ui;
    // The first covers the frames 0 to 4 and can be touched, the second 5 to 9 without the touch.
    // From frame 10 on there is no key frame at all.
    const std::initializer_list<KeyFrame> keys = {{.start = 0, .frames = 5, .touch = true},
                                                  {.start = 5, .frames = 5}};
    Widget following = Box(TopLeft(10, 40, 40, 20), {kWhite}).Keys(keys);
    // This option ties the touch to the key frames. The other button has the same key frames
    // without it and stays touchable throughout.
    following.Button(kFollowing, {.followsKeyFrames = true});
    Widget own = Box(TopLeft(60, 40, 40, 20), {kWhite}).Keys(keys).Button(kOwn);
    return {
        .timeline = {20,
                     {{.frame = 2, .id = kTouchable, .stop = true},
                      {.frame = 7, .id = kUntouchable, .stop = true},
                      {.frame = 12, .id = kAfterAll, .stop = true}}},
        .widgets =
            {Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "Keys").With({following, own})},
    };
  }
  bool OnTouch(Key::ID) override { return false; }
};

TEST_F(RuntimeTest, AButtonThatFollowsItsKeyFramesIsTouchableOnlyDuringOneThatSaysSo) {
  using Event = KeyedButtons::TimeLineEventId;
  const auto screen = Open(std::make_shared<KeyedButtons>());
  for (const auto& [event, isTouchable] :
       {std::pair(Event::kTouchable, true), std::pair(Event::kUntouchable, false),
        std::pair(Event::kAfterAll, false)}) {
    screen->GotoTimeLineFrame(event);
    // One frame is needed after the jump, so that the buttons are registered for the new place on
    // the timeline.
    game_.Run();
    SCOPED_TRACE(screen->CurrentTimeLineFrame());
    EXPECT_EQ(SubFormEx::GetTouchComponent(KeyedButtons::kFollowing) != nullptr, isTouchable);
    EXPECT_NE(SubFormEx::GetTouchComponent(KeyedButtons::kOwn), nullptr);
  }
}

// A window with a line inside, which tells how often it has been told of its end.
class ClosingScreen : public SubFormEx {
 public:
  // Found again by its text, so nothing else in the window may say the same.
  static constexpr const char* kInside = "Inside";

  // Chooses whether closing fades the whole screen. The window's own closing is a separate effect
  // with a switch of its own.
  explicit ClosingScreen(bool isFaded) { isUseScreenFadeOut_ = isFaded; }

  int finishes_ = 0;

 private:
  ui::Layout Describe() override {
    using namespace ui;
    Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "Closing");
    return {.widgets = {window.With({Label(Center(0, 0), kInside)})}};
  }
  bool OnTouch(Key::ID) override { return false; }
  void OnFinish() override { ++finishes_; }
};

class ClosingTest : public RuntimeTest {
 protected:
  static constexpr int kFadeUpdates = SubFormEx::SCREEN_EFFECT_FRAME;
  // Slack on either side of an expected moment, so that the tests do not depend on the exact frame
  // of a close.
  static constexpr int kMargin = 3;

  void SetUp() override {
    RuntimeTest::SetUp();
    // The hook is shared by all screens, so it is set once the title has settled. It keeps a
    // pointer to this fixture and has to be cleared before the fixture is destroyed.
    SubFormEx::onEvent_ = [this](const String&, SubFormEx&, SubFormEx::EVENT_ID event) {
      if (event == SubFormEx::EVENT_ID::END) ++ends_;
    };
  }
  void TearDown() override { SubFormEx::onEvent_ = nullptr; }

  // Whether the line inside the window was drawn in the next frame.
  bool DrawsInside(ClosingScreen& screen) {
    // Runs a frame of the game, so each call also moves fades and countdowns on by one.
    bool drawn = false;
    screen.onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      drawn = drawn || widget.text == ClosingScreen::kInside;
    };
    game_.Run();
    screen.onWidgetDrawn_ = nullptr;
    return drawn;
  }

  int ends_ = 0;
};

TEST_F(ClosingTest, AFadedCloseShutsTheWindowAtOnceAndLeavesWhenTheFadeEnds) {
  const auto screen = Open(std::make_shared<ClosingScreen>(true));
  ASSERT_TRUE(DrawsInside(*screen));
  screen->Pop();
  EXPECT_FALSE(DrawsInside(*screen));
  EXPECT_FALSE(screen->IsNotEffectStartOrEnd());
  EXPECT_EQ(screen->finishFrame_, 0);
  EXPECT_EQ(ends_, 2);  // on the close, and as the window shut

  // Looks shortly before the fade is due to end and again shortly after, which holds the end of
  // the screen to a few frames.
  game_.Run(kFadeUpdates - kMargin);
  EXPECT_TRUE(IsOnTop(screen));
  EXPECT_EQ(screen->finishes_, 0);
  game_.Run(2 * kMargin);
  EXPECT_FALSE(IsOnTop(screen));
  EXPECT_EQ(screen->finishes_, 1);
  EXPECT_EQ(screen->finishFrame_, SubFormEx::kNoCloseEffect);
  EXPECT_EQ(ends_, 3);
}

TEST_F(ClosingTest, WithoutTheWindowsClosingAFadedWindowStaysWhole) {
  const auto screen = Open(std::make_shared<ClosingScreen>(true));
  // Switches off the window's own closing and leaves the fade alone. The contents stay to the
  // last, and a single end is reported instead of three.
  screen->isUseFinishProduction_ = false;
  screen->Pop();
  EXPECT_TRUE(DrawsInside(*screen));
  game_.Run(kFadeUpdates + kMargin);
  EXPECT_FALSE(IsOnTop(screen));
  EXPECT_EQ(screen->finishes_, 1);
  EXPECT_EQ(ends_, 1);
}

TEST_F(ClosingTest, ACountdownOfTheWindowClosesTheScreenOnItsLastUpdate) {
  constexpr int kCountdown = 3;
  const auto screen = Open(std::make_shared<ClosingScreen>(false));
  // Set by hand and stepped by direct calls, with no frame in between that could count as well.
  // With 3 the first two calls still return true, and the third returns false and finishes the
  // screen.
  screen->finishFrame_ = kCountdown;
  EXPECT_TRUE(screen->UpdateFinishProduction());
  EXPECT_TRUE(screen->UpdateFinishProduction());
  EXPECT_EQ(screen->finishes_, 0);
  EXPECT_FALSE(screen->UpdateFinishProduction());
  EXPECT_EQ(screen->finishes_, 1);
  game_.Run(kMargin);
  EXPECT_FALSE(IsOnTop(screen));
  EXPECT_EQ(screen->finishes_, 1);
}

TEST_F(ClosingTest, AWindowCountingDownHoldsStillAndThenCloses) {
  constexpr int kCountdown = 6;
  const auto screen = Open(std::make_shared<ClosingScreen>(false));
  screen->finishFrame_ = kCountdown;
  // This counter must not move while the window counts down, even though a frame is drawn.
  const int counter = screen->loopCounterEx_;
  EXPECT_FALSE(DrawsInside(*screen));
  EXPECT_EQ(screen->loopCounterEx_, counter);
  game_.Run(kCountdown + kMargin);
  EXPECT_FALSE(IsOnTop(screen));
  EXPECT_EQ(screen->finishes_, 1);
}

TEST_F(RuntimeTest, AFlashRestsWhereItsRegionWasDrawnAtItsScaledSize) {
  constexpr int kScale = 150;
  TouchComponent region;
  region.SetPaint(30, 40);
  const ImagePtr picture = Image::CreateImage(41, 20);
  // The region's position and the last two arguments add up to 32 and 43. At 150 percent the
  // picture of 41 by 20 comes to 61.5 by 30, and the half is dropped.
  const TouchEffect* flash = MyEffect::AddButtonEffect(region, picture, 0, 0, -1, -1, kScale, 2, 3);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->x_, 32);
  EXPECT_EQ(flash->y_, 43);
  const auto& rest = std::get<TouchEffect::Picture>(flash->arg_);
  EXPECT_EQ(rest.width, 61);
  EXPECT_EQ(rest.height, 30);
  // The source keeps the picture's real width, as the scale applies to the drawn size alone.
  EXPECT_EQ(rest.source.width, 41);
  EXPECT_EQ(MyEffect::AddEffect(TouchEffect::ID_BUTTON, 0, 0, 7, nullptr), nullptr);
  // One manager serves the whole program, so a flash left in it would carry over into the next
  // test.
  ButtonEffectManager::GetInstance().Clear();
}

TEST_F(RuntimeTest, AColouredFlashIsAPatchOfItsRegionsSize) {
  TouchComponent region;
  region.SetPaint(30, 40);
  region.width = 24;
  region.height = 10;
  const TouchEffect* flash = MyEffect::AddButtonEffect(region, 1.0f, 0.0f, 1.0f);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->x_, 30);
  EXPECT_EQ(flash->y_, 40);
  const auto& rest = std::get<TouchEffect::Picture>(flash->arg_);
  ASSERT_NE(rest.image, nullptr);
  EXPECT_EQ(rest.image->GetWidth(), 24);
  EXPECT_EQ(rest.image->GetHeight(), 10);
  EXPECT_EQ(rest.width, 24);
  EXPECT_EQ(rest.height, 10);
  // The far corner shows that the colour fills the whole patch. The mask drops the alpha, and full
  // red and blue without green give 0xff00ff.
  EXPECT_EQ(rest.image->GetRGBPixel(23, 9) & 0xffffff, 0xff00ff);
  ButtonEffectManager::GetInstance().Clear();
}

// The pad's button is 73 wide; its pressed picture reaches 5 units left and 7 up, and its touch
// 10 further on three sides but 7 short on the right.
TEST_F(RuntimeTest, AThirdSoftKeyStandsBetweenTheOthersWithItsTouchAroundItsPressedPicture) {
  class WithThirdKey : public SubFormEx {
    ui::Layout Describe() override { return {}; }
    void OnUpdate() override { SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU, SoftLabel::OK); }
  };
  Open(std::make_shared<WithThirdKey>());
  const TouchComponent* key =
      GamePad::GetInstance().GetComponent(GamePad::SOFT3, Canvas::KEY_SOFT3);
  ASSERT_NE(key, nullptr);
  // The centred button would start at (width - 73) / 2. The picture's 5 and the touch's 10 move
  // that 15 to the left. With a width of 89 the touch ends 1 beyond the button's right edge, since
  // 89 - 15 - 73 = 1.
  EXPECT_EQ(key->x, (SubFormEx::GetGameWidth() - 73) / 2 - 15);
  EXPECT_EQ(key->width, 89);
  EXPECT_EQ(key->height, 74);
}

// A window 1080 wide has the view scale 450.
TEST_F(RuntimeTest, TheViewStandsOnTheFootOfATallWindowAndCoversAWideOne) {
  struct Case {
    int width;
    int height;
    bool layoutMode;
    BoxI view;
  };
  // In the layout mode the tall window gives the view 1260 of its 1920, so it starts at 660 and
  // ends at the foot. Without that mode the view takes the full height, as it does in the wide
  // window.
  const Case cases[] = {
      {1080, 1920, false, {0, 0, 1080, 1920}},
      {1080, 1920, true, {0, 660, 1080, 1260}},
      {1920, 1080, true, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << c.layoutMode);
    SurfaceManager::GetInstance().SetLayoutMode(c.layoutMode);
    game_.Resize(c.width, c.height);
    game_.Run(2);
    const GameView& view = GameView::GetInstance();
    EXPECT_EQ((BoxI{view.GetX(), view.GetY(), view.GetWidth(), view.GetHeight()}), c.view);
  }
  // The mode belongs to a shared manager and would otherwise stay on for the tests that follow.
  SurfaceManager::GetInstance().SetLayoutMode(false);
}

TEST_F(RuntimeTest, CountsInEnglishDropTheirUnitOrBecomeThousands) {
  EXPECT_TRUE(FormTexts::En());
  // The unit stands for ten thousand, so 5 of them are 50,000. The unit for people below has no
  // counterpart and is left out.
  EXPECT_EQ(FormTexts::UNI("万", 5), "50K");
  EXPECT_EQ(FormTexts::UNI("人", 1234), "1,234");
}

// A bare window that measures itself as it draws.
class MeasuredWindow : public SubForm {
 public:
  MeasuredWindow() : SubForm(TYPE::DIALOG_HOME) {}

  void Draw(Graphics& g) override {
    SubForm::Draw(g);
    metrics_ = DrawWindow(g, 200, 160, "", {.sideSpace = 4, .topSpace = 2, .bottomSpace = 6});
  }

  WindowMetrics metrics_;
};

TEST_F(RuntimeTest, AWindowAndItsBoxStandWhereTheirSpacesPutThem) {
  const auto window = Open(std::make_shared<MeasuredWindow>());
  const WindowMetrics& drawn = window->metrics_;
  // The corners belong to the window, so its width is 220 - 20 + 1 = 201 and its height 200 - 56 +
  // 1 = 145.
  EXPECT_EQ(drawn.window, Rectangle(20, 56, 220, 200));
  EXPECT_EQ(drawn.Width(), 201);
  EXPECT_EQ(drawn.Height(), 145);
  // Each side moves in by its space: 20 + 4 and 220 - 4 across, 56 + 2 and 200 - 6 down.
  EXPECT_EQ(drawn.box, Rectangle(24, 58, 216, 194));
}

// A bare window that reports whether its contents may be drawn yet.
class OpeningWindow : public SubForm {
 public:
  OpeningWindow() : SubForm(TYPE::DIALOG_HOME) {}

  void Draw(Graphics& g) override {
    SubForm::Draw(g);
    isOpen_ = DrawWindow(g, "", 0);
    isNearlyOpen_ = IsDrawWindowEnd();
    // Takes back the origin that drawing the window has moved, so that whatever is drawn next is
    // not shifted. It is done whether or not the window has opened.
    g.PopOrigin();
  }

  bool isOpen_ = false;
  bool isNearlyOpen_ = false;
};

TEST_F(RuntimeTest, AWindowShowsItsContentsOnceItHasOpened) {
  const auto window = Open(std::make_shared<OpeningWindow>());
  for (int frame = 0; frame <= 10; ++frame) {
    // Sets the window's age by hand ahead of each frame. The contents may be drawn from 9 on,
    // while the looser test already passes from 6.
    window->loopCounter_ = frame;
    game_.Run();
    EXPECT_EQ(window->isOpen_, frame > 8) << "frame " << frame;
    EXPECT_EQ(window->isNearlyOpen_, frame > 5) << "frame " << frame;
  }
}

TEST_F(RuntimeTest, WindowProductionsRunFiveFramesAndAClosingOnePops) {
  const auto window = Open(std::make_shared<MeasuredWindow>());
  window->InitWindowProduction();
  // Five updates report a running production. The sixth finds none and returns false, with the
  // counter back at 0.
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(window->UpdateWindowProduction());
  EXPECT_FALSE(window->CheckWindowProduction());
  EXPECT_EQ(window->prodctionFrame_, 0);
  EXPECT_FALSE(window->UpdateWindowProduction());

  window->PopWindowProduction();
  // One update short of the end, the window must still be there after two frames of the game,
  // which do not advance the production themselves. The fifth update pops it.
  for (int frame = 0; frame < 4; ++frame) window->UpdateWindowProduction();
  game_.Run(2);
  ASSERT_TRUE(IsOnTop(window));
  window->UpdateWindowProduction();
  game_.Run(2);
  EXPECT_FALSE(IsOnTop(window));
}

TEST_F(RuntimeTest, AClosingCountdownPopsOnItsLastFrame) {
  // A countdown of 8 lasts seven updates and closes on the eighth. One of -1 has no frames to wait
  // and closes on its first update.
  for (const auto& [countdown, framesOpen] : {std::pair(8, 7), std::pair(-1, 0)}) {
    const auto window = Open(std::make_shared<MeasuredWindow>());
    window->finishFrame_ = countdown;
    for (int frame = 0; frame < framesOpen; ++frame) EXPECT_TRUE(window->UpdateFinishProduction());
    game_.Run(2);
    ASSERT_TRUE(IsOnTop(window));
    window->UpdateFinishProduction();
    game_.Run(2);
    EXPECT_FALSE(IsOnTop(window)) << "counting down from " << countdown;
  }
}

TEST_F(RuntimeTest, AWaitClosesItselfWhenItsFramesRunOut) {
  constexpr int kWait = 10;
  const auto wait = Open(SubForm::MakeWait(kWait), kWait / 2);
  EXPECT_TRUE(IsOnTop(wait));
  // With the 5 frames from the opening this makes 15, well past the 10 of the wait.
  game_.Run(kWait);
  EXPECT_FALSE(IsOnTop(wait));
  EXPECT_EQ(wait->ToString(), "SubForm:WAIT");
}

// Three pages, turned by the arrow keys.
class PagedScreen : public SubFormEx {
 public:
  // The pages are numbered 0 to 2, and the screen starts on page 0.
  PagedScreen() {
    maxPage_ = 3;
    keyIdPageLeft_ = Key::LEFT;
    keyIdPageRight_ = Key::RIGHT;
  }

  std::vector<int> shown_;

 private:
  ui::Layout Describe() override {
    using namespace ui;
    return {.widgets = {Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "Pages")}};
  }
  bool OnTouch(Key::ID) override { return false; }
  void UpdatePage() override { shown_.push_back(pageNum_); }
};

TEST_F(RuntimeTest, PageKeysTurnThePagesRoundInBothDirections) {
  const auto screen = Open(std::make_shared<PagedScreen>());
  Press({Keyboard::Left, Keyboard::Left, Keyboard::Right, Keyboard::Right, Keyboard::Right});
  // From page 0, two turns to the left lead over the end to 2 and then 1. Three to the right go by
  // 2 and over the end to 0 and 1.
  EXPECT_EQ(screen->shown_, (std::vector{2, 1, 2, 0, 1}));
  EXPECT_TRUE(IsOnTop(screen));
}

// Registers its regions each time it draws, and records the keys that reach it.
class RegionScreen : public SubFormEx {
 public:
  struct Region {
    Key::STATE kind;
    Area area;
    int value;
    std::vector<int> args = {};  // an option's, when there are any
  };

  // The regions are registered in this order, which matters where they overlap, since the later
  // one is fitted against those before it.
  explicit RegionScreen(std::vector<Region> regions) : regions_(std::move(regions)) {}

  std::vector<Key::ID> touched_;

  bool HasTouched(Key::ID key) const { return std::ranges::count(touched_, key) > 0; }

 private:
  ui::Layout Describe() override { return {}; }

  void DrawAfter(Graphics& g) override {
    for (const auto& [kind, area, value, args] : regions_) {
      // An option is made afresh for each drawing, and a region without arguments gets none.
      TouchOption* option = args.empty() ? nullptr : TouchOption::Create(Array<int>(args));
      GameView::AddTouch(g, kind, area.x, area.y, area.w, area.h, value, option);
    }
  }

  bool OnTouch(Key::ID key) override {
    touched_.push_back(key);
    return false;
  }

  std::vector<Region> regions_;
};

TEST_F(RuntimeTest, OverlappingRegionsOfCollidingKindsShareTheOverlap) {
  using enum Key::STATE;
  struct Case {
    std::vector<RegionScreen::Region> registered;
    std::vector<Area> expected;
  };
  // In the first case 40 to 50 belongs to both, so they meet at 45. In the second the width of 31
  // is split into 16 for the later region and 15 for the earlier. In the last, margins widen the
  // title entry to 90 to 160, which meets the arrow's 150 to 200 at 155.
  const Case cases[] = {
      {{{KEYPRESS, {0, 0, 50, 20}, 1}, {KEYPRESS, {40, 0, 50, 20}, 2}},
       {{0, 0, 45, 20}, {45, 0, 45, 20}}},
      // The later region takes the left part of the same rectangle.
      {{{KEYPRESS, {10, 10, 31, 20}, 1}, {KEYPRESS, {10, 10, 31, 20}, 2}},
       {{26, 10, 15, 20}, {10, 10, 16, 20}}},
      // A click region does not collide.
      {{{KEYCLICK, {0, 0, 50, 20}, 1}, {KEYPRESS, {40, 0, 50, 20}, 2}},
       {{0, 0, 50, 20}, {40, 0, 50, 20}}},
      // The kinds from 32 on share the collision bits of those from 0 on. This one has margins.
      {{{TITLEMENU, {100, 100, 50, 20}, 1}, {ARROWPRESS_R, {150, 90, 50, 40}, 2}},
       {{90, 90, 65, 40}, {155, 90, 45, 40}}},
  };
  for (const auto& [registered, expected] : cases) {
    const auto screen = Open(std::make_shared<RegionScreen>(registered), 3);
    for (size_t i = 0; i < registered.size(); ++i) {
      const auto& [kind, area, value, args] = registered[i];
      const TouchComponent* c = GameView::GetInstance().GetComponent(kind, value);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ((Area{c->x, c->y, c->width, c->height}), expected[i]) << "region " << i + 1;
    }
    // Closed before the next case, so that its regions are not there to collide with the new ones.
    screen->Pop();
    game_.Run(2);
  }
}

TEST_F(RuntimeTest, KeyRegionsPressTheirKeysWhenTheirKindSays) {
  using enum Key::STATE;
  constexpr Area kButton = {20, 100, 60, 30};
  // The centre of the button: 20 + 60 / 2 and 100 + 30 / 2.
  constexpr Point kMiddle = {50, 115};
  struct Case {
    Key::STATE kind;
    int value;
    Key::ID pressedOnDown;  // MAX for none
    Key::ID pressedOnUp;
  };
  // The kinds that press a key without letting it go come last.
  const Case cases[] = {
      {KEYCLICK, 0, Key::MAX, Key::SELECT},
      {KEYCLICK, Key::Value(Key::RIGHT), Key::MAX, Key::RIGHT},  // through the screen
      {KEYDOWN, static_cast<int>(Key::USER2), Key::USER2, Key::MAX},
      {KEYUP, static_cast<int>(Key::USER3), Key::MAX, Key::USER3},
  };
  for (const auto& [kind, value, pressedOnDown, pressedOnUp] : cases) {
    SCOPED_TRACE("kind " + std::to_string(kind) + ", value " + std::to_string(value));
    const auto screen = Open(
        std::make_shared<RegionScreen>(std::vector<RegionScreen::Region>{{kind, kButton, value}}));
    game_.MouseDown(kMiddle);
    game_.Run(3);
    // No key with the value MAX ever arrives, so for such a case both sides are false and the
    // check still holds.
    EXPECT_EQ(screen->HasTouched(pressedOnDown), pressedOnDown != Key::MAX);
    // Looked at while the mouse is down, so a key meant for the release must not have come yet.
    EXPECT_FALSE(screen->HasTouched(pressedOnUp));
    game_.MouseUp();
    game_.Run(3);
    EXPECT_EQ(screen->HasTouched(pressedOnUp), pressedOnUp != Key::MAX);
    screen->Pop();
    game_.Run(2);
  }
}

TEST_F(RuntimeTest, ListRowsReachFurtherAndTakeTheRoomOfABarWithNothingToScroll) {
  using enum Key::STATE;
  constexpr int kShown = 5;
  constexpr int kBarX = 210;
  constexpr int kFirstRow = Key::VALUE_KEY_SCROLL_LIST;
  // A row's index is put into the low bits of the common value for list rows.
  constexpr int kSecondRow = Key::VALUE_KEY_SCROLL_LIST | 1;
  // Three rows fit into the five shown, so there is nothing to scroll and the rows gain the 20
  // units of the bar. With 20 rows the bar keeps them.
  for (const auto& [rows, shift] : {std::pair(3, 20), std::pair(20, 0)}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    const auto screen =
        Open(std::make_shared<RegionScreen>(std::vector<RegionScreen::Region>{
                 {SLIST, {100, 100, 100, 20}, kFirstRow},
                 {SLIST, {100, 120, 100, 20}, kSecondRow},
                 {VSCROLLBAR3, {kBarX, 100, 5, 40}, GameView::VALUE_SCROLL, {rows, kShown}},
             }),
             3);
    const GameView& view = GameView::GetInstance();
    const auto areaOf = [&](int kind, int value) {
      const TouchComponent& c = Deref(view.GetComponent(kind, value));
      return Area{c.x, c.y, c.width, c.height};
    };
    // A row reaches 80 to its left and falls 10 short on its right, and the ends reach 10 further.
    EXPECT_EQ(areaOf(SLIST, kFirstRow), (Area{20, 87, 170 + shift, 36}));
    // Rows reach 3 beyond their edges where they meet: the first covers 87 to 123 and this one 117
    // to 153. The extra 10 at the outer ends is included in 87 and 153.
    EXPECT_EQ(areaOf(SLIST, kSecondRow), (Area{20, 117, 170 + shift, 36}));
    const TouchComponent& bar = Deref(view.GetComponent(VSCROLLBAR3, GameView::VALUE_SCROLL));
    EXPECT_EQ(bar.x, kBarX - 20 + shift);
    // A bar with nothing to scroll gives way to whatever else lies under the touch.
    EXPECT_EQ(bar.Check(TouchOption::FLAG_MIN_PRIORITY), shift != 0);
    screen->Pop();
    game_.Run(2);
  }
}

// The driver fails the test on any swallowed error.
TEST_F(RuntimeTest, EveryLayoutOpensDrawsAndClosesInPortraitAndLandscape) {
  EXPECT_EQ(std::ssize(AllLayouts()), kFormEditorCount);
  // An id just past the last layout gives null and not some neighbouring screen.
  EXPECT_EQ(SubFormEx::MakeFormEditor(static_cast<FORM_EDITOR>(kFormEditorCount)), nullptr);
  for (const auto& [width, height] : {std::pair(720, 960), std::pair(1280, 720)}) {
    game_.Resize(width, height);
    for (const LayoutEntry& entry : AllLayouts()) {
      SCOPED_TRACE(FormEditorName(entry.id).Utf8() + " at width " + std::to_string(width));
      const auto screen = SubFormEx::MakeFormEditor(entry.id);
      int drawn = 0;
      screen->onWidgetDrawn_ = [&](const auto&) { ++drawn; };
      EXPECT_NO_THROW(Open(screen, 12));
      EXPECT_GT(drawn, 0);
      // The hook counts into a variable of this round of the loop, so it is removed before the
      // screen closes.
      screen->onWidgetDrawn_ = nullptr;
      screen->Pop();
      game_.Run(2);
      ASSERT_FALSE(IsOnTop(screen));
    }
  }
}

// A scene of pixel art over the whole view: a ground, a turned square, and rising sparks.
class PixelSceneScreen : public SubFormEx {
 public:
  // The three colours differ, so that a pixel read back from the window tells which shape it
  // belongs to.
  static constexpr int kGround = Rgb(40, 90, 160);
  static constexpr int kSquare = Rgb(250, 200, 30);
  static constexpr int kSpark = Rgb(230, 40, 60);
  static constexpr Area kSquareBox = {100, 120, 40, 40};
  static constexpr int kTurn = 30;  // degrees

 private:
  ui::Layout Describe() override {
    using namespace ui;
    // Height above the foot follows age alone: in a box 4 high, a spark of age 0 stands at 4 and
    // one of age 96 at -92, far above the box.
    const auto rising = [](int age, const Area& box) { return Pos{0, box.h - age}; };
    Widget sparks = Particles(Bottom(0, 0, 200, 4), {.every = 4, .life = 100, .path = rising});
    return {
        .widgets = {PixelScene(kWhole).With({
            Box(kWhole, {kGround}),
            Box(TopLeft(kSquareBox.x, kSquareBox.y, kSquareBox.w, kSquareBox.h), {kSquare})
                .Rotate(kTurn, kSquareBox.w / 2, kSquareBox.h / 2),
            sparks.With({Box(TopLeft(0, 0, 3, 3), {kSpark})}),
        })},
    };
  }
  bool OnTouch(Key::ID) override { return false; }
};

// Drops the alpha, which the pixels read back are compared without.
uint32_t RgbOf(int colour) { return static_cast<uint32_t>(colour) & 0xFFFFFFu; }

// Pixels lie row after row with four bytes each, red first. The position is not checked, so it
// must lie inside the picture.
uint32_t RgbAt(const platform::Picture& screen, int x, int y) {
  const uint8_t* pixel = &screen.rgba[4 * (y * screen.width + x)];
  return uint32_t{pixel[0]} << 16 | uint32_t{pixel[1]} << 8 | pixel[2];
}

// Composed at one pixel to the unit and stretched, the scene lies on the grid of units: each unit
// of the window is one colour, along the turned square's edges too. Its sparks go on rising, as
// they would outside a scene.
TEST(PixelSceneTest, LiesOnTheGridOfUnitsAndItsParticlesLive) {
  play::GameDriver game({.render = true});
  game.WaitForTopScreen("TitleForm");
  FormManager::GetInstance().Push(std::make_shared<PixelSceneScreen>());
  game.Run(60);
  const platform::Picture screen = platform::ReadScreen();
  const int perUnit = screen.width / SubFormEx::GetGameWidth();
  // With one pixel to a unit there would be nothing to mix, and the count below would be 0 for any
  // drawing.
  ASSERT_GT(perUnit, 1);

  const Area around = PixelSceneScreen::kSquareBox;
  int squareUnits = 0;
  int mixedUnits = 0;
  // Goes half a box beyond the square on every side, 80 to 160 across and 100 to 180 down. Turned
  // by 30 degrees, the square reaches about 27 from its centre, so its corners lie well inside.
  for (int y = around.y - around.h / 2; y < around.y + around.h * 3 / 2; ++y) {
    for (int x = around.x - around.w / 2; x < around.x + around.w * 3 / 2; ++x) {
      const uint32_t corner = RgbAt(screen, x * perUnit, y * perUnit);
      bool uniform = true;
      for (int dy = 0; dy < perUnit; ++dy) {
        for (int dx = 0; dx < perUnit; ++dx)
          uniform = uniform && RgbAt(screen, x * perUnit + dx, y * perUnit + dy) == corner;
      }
      // Smoothing along the turned edges would show here, as a unit with more than one colour.
      if (!uniform) ++mixedUnits;
      if (corner == RgbOf(PixelSceneScreen::kSquare)) ++squareUnits;
    }
  }
  EXPECT_EQ(mixedUnits, 0);
  // The square covers about 1600 units. Asking for half of them proves that it was drawn, without
  // fixing how its edges are stepped.
  EXPECT_GT(squareUnits, around.w * around.h / 2);

  int sparkPixels = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (RgbAt(screen, x, y) == RgbOf(PixelSceneScreen::kSpark)) ++sparkPixels;
    }
  }
  EXPECT_GT(sparkPixels, 0);
}

// A closed screen that something still holds draws nothing more of its scene, not even ahead of
// the screens that follow it.
TEST(PixelSceneTest, ClosedScreenComposesNoMore) {
  play::GameDriver game({.render = true});
  game.WaitForTopScreen("TitleForm");
  const auto screen = std::make_shared<PixelSceneScreen>();
  FormManager::GetInstance().Push(screen);
  game.Run(30);
  screen->Pop();
  // Gives the close time to take effect, so that the count starts with a screen that has left the
  // stack.
  game.Run(2);
  int drawnAfterClosing = 0;
  screen->onWidgetDrawn_ = [&](const auto&) { ++drawnAfterClosing; };
  game.Run(10);
  EXPECT_EQ(drawnAfterClosing, 0);
}

// Sparks are born, and later die, on frames of their own, so that their number changes every other
// frame, and grows at first. A veil drawn over them all keeps its depth meanwhile, or each such
// frame would redraw the whole scene and the window over it.
class VeiledSparksScreen : public SubFormEx {
 public:
  static constexpr int kEvery = 4;
  // Births fall on multiples of 4 and deaths two frames off them, so a frame with a death is never
  // one with a birth, which would keep the number the same.
  static constexpr int kLife = 102;  // not a multiple of kEvery

 private:
  ui::Layout Describe() override {
    using namespace ui;
    constexpr int kVeilAlpha = 96;
    const auto rising = [](int age, const Area& box) { return Pos{0, box.h - age}; };
    // About 25 sparks live at a time, 102 / 4, so the limit of 100 is never reached and cannot
    // steady their number.
    Widget sparks = Particles(Bottom(0, 0, 200, 4),
                              {.every = kEvery, .life = kLife, .most = 100, .path = rising});
    return {
        .widgets = {PixelScene(kWhole).With({
            Box(kWhole, {PixelSceneScreen::kGround}),
            sparks.With({Box(TopLeft(0, 0, 3, 3), {PixelSceneScreen::kSpark})}),
            Box(kWhole, {PixelSceneScreen::kSquare}).Alpha(kVeilAlpha),
        })},
    };
  }
  bool OnTouch(Key::ID) override { return false; }
};

TEST(PixelSceneTest, AVeilKeepsItsDepthWhileTheParticlesUnderItComeAndGo) {
  // Starts with a few sparks already there, while their number is still growing.
  constexpr int kFirstSparks = 3 * VeiledSparksScreen::kEvery;
  // Two lifetimes take in both the growth and the time when births and deaths alternate.
  constexpr int kMeasuredFrames = 2 * VeiledSparksScreen::kLife;
  constexpr double kMostWindowsAFrame = 0.25;
  play::GameDriver game({.render = true});
  game.WaitForTopScreen("TitleForm");
  FormManager::GetInstance().Push(std::make_shared<VeiledSparksScreen>());
  game.Run(kFirstSparks);

  platform::Gpu& gpu = platform::GetGpu();
  // Empties the count, so that what was filled during the start is left out.
  gpu.TakeFilledPixels();
  int64_t filled = 0;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    game.Run(1);
    for (const platform::TargetFill& fill : gpu.TakeFilledPixels()) filled += fill.pixels;
  }
  const double window = double(gpu.ScreenWidth()) * gpu.ScreenHeight();
  // The average is in whole windows for each frame. Filling the window once every other frame
  // would alone give 0.5, twice the limit.
  EXPECT_LT(filled / window / kMeasuredFrames, kMostWindowsAFrame);
}

using FramedTest = fw::test::ScreenTest;

// A frame drawn much lower and narrower than its picture keeps every ring of its sides, and only
// its middle shrinks.
TEST_F(FramedTest, AFrameDrawnSmallerKeepsItsSidesWhole) {
  using Rows = std::vector<std::string>;
  // Counts the rings to be kept on each side, here the red and the green one.
  constexpr int kSides = 2;
  const ImagePtr frame = fw::test::ImageOfLetters({
      "RRRRRRRRR",
      "RGGGGGGGR",
      "RGWWWWWGR",
      "RGWWWWWGR",
      "RGWWWWWGR",
      "RGWWWWWGR",
      "RGWWWWWGR",
      "RGGGGGGGR",
      "RRRRRRRRR",
  });
  const fw::test::Snapshot shot =
      Frame([&](Graphics& g) { Shape::DrawFramed(g, frame, 0, 0, 6, 5, kSides); });
  // Two rings on each side take 4 of the 6 columns and 4 of the 5 rows. The white middle of 5 by 5
  // is left with 2 by 1.
  EXPECT_EQ(shot.Letters(0, 0, 6, 5), (Rows{"RRRRRR", "RGGGGR", "RGWWGR", "RGGGGR", "RRRRRR"}));
}

}  // namespace
}  // namespace game
