/*
 * Drives the application shell one frame at a time and compares the trace of form events, the
 * messages shown and the links opened with what a player would meet. Events, keys and tasks are
 * queued first and take effect in a later step or wait, so the order of posting, stepping and
 * taking the trace is part of each test. The first test runs on the real clock with real threads.
 * Two tests at the end need no application: they check the parsing of launch arguments and the
 * streaming of an id.
 */
#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "framework/app/common_control.h"
#include "framework/app/dialog.h"
#include "framework/app/handler.h"
#include "framework/app/launch_arguments.h"
#include "framework/app/updated_event.h"
#include "framework/base/config.h"
#include "framework/codec/streams.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

using enum platform::Event::Type;

// Inheriting the rig lets a test call the application's members, such as RunOnUiThread or Wait, as
// its own.
class ApplicationTest : public testing::Test, public test::ShellRig {};

// On the real clock, where the threads truly run side by side.
TEST(UiThreadTest, WorkersGetResultsAndErrorsOfTheirTasksInOrder) {
  constexpr int kWorkers = 4;
  constexpr int kTasksEach = 50;
  test::ShellRig app(test::ShellRig::Clock::Real);
  // Plain integers are enough: the workers hand over the increments as tasks, and the UI thread
  // alone runs them.
  std::array<int, kWorkers> counts{};
  int finished = 0;

  for (int& count : counts) {
    platform::Worker::Start([&] {
      // Not awaited, so the fifty tasks may still be queued when the loop ends. The awaited task
      // after them sees 50 only if one worker's tasks run in the order in which it posted them.
      for (int i = 0; i < kTasksEach; ++i) app.RunOnUiThread([&] { ++count; }, false);
      EXPECT_EQ(app.RunOnUiThread([&] { return app.CheckUiThread() ? count : -1; }), kTasksEach);
      // An awaited task's error is thrown again in the worker that waits, with its type kept.
      EXPECT_THROW(app.RunOnUiThread([] { throw IOException("full"); }), IOException);
      app.RunOnUiThread([&] { ++finished; }, false);
    });
  }
  EXPECT_TRUE(app.Wait([&] { return finished == kWorkers; }, 1, 10'000));
}

TEST_F(ApplicationTest, AnErrorOfATaskThatNobodyAwaitsIsCounted) {
  // Posted once from the test's own thread and once from a worker, which makes the two errors
  // counted below.
  const auto fail = [&] { RunOnUiThread([] { throw Exception("lost"); }, false); };
  fail();
  platform::Worker::Start(fail);
  Step(2);
  EXPECT_EQ(TakeSwallowedErrors().size(), 2u);
}

TEST_F(ApplicationTest, UpdateTasksRunBeforeTheFormsAndSubscribersOnceAfter) {
  const auto note = [&](const char* word) { return [this, word] { trace.Add(word); }; };
  // The outer call is made between updates and answers false, the inner one is made during an
  // update and answers true. Both run ahead of base.Update.
  EXPECT_FALSE(RunOnUpdate([&] { EXPECT_TRUE(RunOnUpdate(note("task"))); }));
  Updated().Subscribe(this, note("updated"));
  // The same owner a second time, and still one "updated" in the trace.
  Updated().Subscribe(this, note("updated"));
  Step();
  EXPECT_EQ(trace.Take(), "task base.Update updated base.Draw");
}

TEST_F(ApplicationTest, DelayedPostsArriveInTimeOrderAlsoDuringAWait) {
  GetHandler().PostDelayed([&] { trace.Add("late"); }, 600);
  GetHandler().PostDelayed([&] { trace.Add("soon"); }, 300);
  // Time 0 has long passed, so this one is due at once although it was posted last.
  GetHandler().PostAtTime([&] { trace.Add("overdue"); }, 0);
  EXPECT_FALSE(Wait([] { return false; }, 1, 500));
  EXPECT_EQ(trace.Take(), "overdue soon");
  // 500 and 110 make 610 ms, just past the 600 of the late post.
  Wait([] { return false; }, 1, 110);
  EXPECT_EQ(trace.Take(), "late");
}

TEST_F(ApplicationTest, ThirtyFramesTakeASecond) {
  const int64_t start = platform::NowMillis();
  Step(30);
  // A frame is 33.33 ms. Cut to 33, thirty would take 990, so the tolerance of 1 shows any
  // rounding that adds up.
  EXPECT_NEAR(platform::NowMillis() - start, 1000, 1);
}

TEST_F(ApplicationTest, LosingFocusHaltsTheGameAndMinimisingSuspendsFromTheTop) {
  forms.Push(MakeForm("top"));
  Step();
  trace.Take();
  Post(FocusLost);
  Post(Minimized);
  Step();
  // No update runs without focus, but both forms are still drawn, from the bottom up.
  EXPECT_EQ(trace.Take(), "top.Suspend base.Suspend base.Draw top.Draw");
  Post(Restored);
  Post(FocusGained);
  Step();
  EXPECT_EQ(trace.Take(), "top.Resume base.Resume top.Update base.Draw top.Draw");
}

TEST_F(ApplicationTest, ClosingTheWindowQuitsAndUnwindsWorkers) {
  const auto worker = platform::Worker::Start([&] {
    // The loop has no end of its own: the closing application has to break into one of the two
    // calls, and the worker is already over when Step returns.
    while (true) {
      RunOnUiThread([] {});
      platform::Sleep(1);
    }
  });
  Step();
  trace.Take();
  Post(Close);
  EXPECT_FALSE(loop.Step());
  EXPECT_EQ(trace.Take(), "base.Exit destroyed");
  EXPECT_FALSE(worker.IsRunning());
}

// The player is told that something went wrong, and the log what it was.
TEST_F(ApplicationTest, AnErrorThatEscapesAnUpdateIsShownAndEndsTheApplication) {
  base->onUpdate = []() -> bool { throw IndexOutOfRangeException("out of stock"); };
  Step();
  ASSERT_EQ(plugin.messages.size(), 1u);
  EXPECT_NE(plugin.messages[0].find("エラーが発生しました"), std::string::npos);
  EXPECT_EQ(plugin.messages[0].find("Exception"), std::string::npos) << "no error's name";
  EXPECT_EQ(plugin.messages[0].find("out of stock"), std::string::npos) << "no error's own text";
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
  EXPECT_FALSE(loop.Step());
  EXPECT_EQ(trace.Take(), "base.Update base.Exit destroyed");
}

TEST_F(ApplicationTest, QuittingRightAfterOpeningALinkWaitsThreeFrames) {
  // The pop takes away the last form, which would end the game; three frames still run and the
  // fourth step ends it.
  base->onUpdate = [&] {
    return Canvas::GetInstance().OpenBrowser("http://a.test") && base->Pop();
  };
  Step(3);
  EXPECT_TRUE(loop.IsRunning());
  EXPECT_FALSE(loop.Step());
}

// A link that is not opened is logged without its query, which may carry the installation's key.
TEST_F(ApplicationTest, ALinkThatIsNotOpenedIsLoggedWithoutItsQuery) {
  const bool print = fw::Config::PRINT;
  fw::Config::PRINT = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Canvas::GetInstance().OpenBrowser("ftp://a.test/login?keyword2=0123456789ab#top"));
  const std::string logged = testing::internal::GetCapturedStderr();
  fw::Config::PRINT = print;
  EXPECT_NE(logged.find("ftp://a.test/login"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("0123456789ab"), std::string::npos) << logged;
}

TEST_F(ApplicationTest, AConfirmedDialogOpensItsLinkOnlyIfThatIsAWebOrStoreLink) {
  const struct {
    const char* link;
    int answer;
    const char* opened;
  } cases[] = {
      {"https://a.test", Dialog::BUTTON_NO, ""},
      {"file:///etc/passwd", Dialog::BUTTON_YES, ""},
      {"--help http://", Dialog::BUTTON_YES, ""},
      {"http://a.test/p?q=1#top", Dialog::BUTTON_YES, "http://a.test/p?q=1&_lh=ja-JP#top"},
      {"market://details", Dialog::BUTTON_OK, "market://details?_lh=ja-JP"},
  };
  for (const auto& c : cases) {
    plugin.answers = {c.answer};
    // The text before the tab is shown, with <br> as a line break; what follows the tab is the
    // link.
    EXPECT_EQ(Dialog::Show(Dialog::DIALOG_YESNO, "", String("one<br>two\t") + c.link), c.answer);
    EXPECT_EQ(plugin.messages.back(), "one\ntwo");
    EXPECT_EQ(window.LastOpenedUrl(), c.opened) << c.link;
  }
}

TEST_F(ApplicationTest, TheScaleFollowsTheWindowAndAResolutionChangeSkipsTenPaints) {
  window.SetSize(1920, 1080);
  Step();
  EXPECT_FLOAT_EQ(GetScaleRatio(), 450);
  EXPECT_NEAR(GetHalfResolutionScaleRatio(), 66.67, 0.01);
  EXPECT_TRUE(IsSide());

  SetResolutionScaleRatio(75);
  // 75 percent of 1920 by 1080.
  EXPECT_EQ(std::pair(window.Width(), window.Height()), std::pair(1440, 810));
  trace.Take();
  Step(10);
  EXPECT_EQ(trace.Take().find("Draw"), std::string::npos);
  Step();
  EXPECT_EQ(trace.Take(), "base.Draw");
}

TEST(LaunchArgumentsTest, QuotesKeepPiecesTogether) {
  // The wide space separates as the plain one does. A quote begins a new piece even right behind a
  // letter, so d"" gives "d" and an empty piece, and an unclosed quote runs to the end.
  EXPECT_EQ(ParseLaunchArguments("a \"b c\"　d\"\" \"open"),
            (Array<String>{"a", "b c", "d", "", "open"}));
}

TEST(IdTest, AnIdKeepsItsIdentityThroughAStream) {
  ByteArrayOutputStream out;
  CommonControl::EVT_EXIT().Serialize(out);
  ByteArrayInputStream in(out.ToByteArray());
  Id id;
  id.Deserialize(in);
  EXPECT_EQ(id, CommonControl::EVT_EXIT());
  // The number is 4 in both; the class name tells them apart.
  EXPECT_NE(id, Id(4, "game.Other"));
  EXPECT_EQ(id.ToString(), "CommonControl.EVT_EXIT(4)");
}

}  // namespace
}  // namespace fw
