#include "platform/window/frame_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock/clock.h"
#include "platform/input/input.h"
#include "platform/window/window.h"
#include "tests/support/idle_frame_listener.h"

namespace platform {
namespace {

using enum Event::Type;

class FrameLoopTest : public testing::Test, public test::IdleFrameListener, public Overlay {
 protected:
  FrameLoopTest() {
    window.SetOverlay(this);
    loop.Start();
  }

  bool CapturesInput() const override { return capturing; }
  void HandleInput(const Event&) override { ++captured; }
  void Draw() override {}

  // 'x' for each frame in which a poll finds the space bar down.
  std::string Polls(int frames) {
    std::string polls;
    for (int i = 0; i < frames; ++i) {
      loop.Step();
      input.Poll();
      polls += input.IsKeyDown(Key::Space) ? 'x' : '.';
    }
    return polls;
  }

  void Space(std::initializer_list<Event::Type> changes) {
    for (const Event::Type type : changes) window.Post({.type = type, .key = Key::Space});
  }

  SteppedClock clock;
  HeadlessWindow window;
  FrameLoop loop{window, *this};
  Input& input = Input::GetInstance();
  bool capturing = false;
  int captured = 0;
};

TEST_F(FrameLoopTest, ChangesWaitForAPollButDoNotPileUp) {
  Space({KeyDown, KeyUp, KeyDown, KeyUp});
  loop.Step();
  EXPECT_EQ(Polls(3), "x..");
  Space({KeyDown});
  EXPECT_EQ(Polls(2), "xx");
  Space({KeyUp, KeyDown});
  EXPECT_EQ(Polls(3), ".xx");
}

// A double click may come within one long frame. The mouse's button keeps both of its clicks for
// the polls, each where it came down, and of more clicks the latest two.
TEST_F(FrameLoopTest, TheMouseKeepsADoubleClickThatCameBetweenTwoPolls) {
  for (const float x : {10.0f, 20.0f, 30.0f}) {
    window.Post({.type = MouseDown, .button = MouseButton::Left, .x = x});
    window.Post({.type = MouseUp, .button = MouseButton::Left, .x = x});
  }
  std::string polls;
  for (int frame = 0; frame < 5; ++frame) {
    loop.Step();
    input.Poll();
    polls += input.IsMouseDown(MouseButton::Left) ? "x" : ".";
    polls += std::to_string(static_cast<int>(input.MousePosition().x)) + " ";
  }
  EXPECT_EQ(polls, "x20 .20 x30 .30 .30 ");
}

TEST_F(FrameLoopTest, NothingStaysHeldWhenFocusOrAnOverlayTakesTheInput) {
  Space({KeyDown});
  EXPECT_EQ(Polls(1), "x");
  window.Post({.type = FocusLost});
  EXPECT_EQ(Polls(1), ".");

  Space({KeyDown});
  EXPECT_EQ(Polls(1), "x");
  capturing = true;
  Space({KeyUp, KeyDown});
  EXPECT_EQ(Polls(2), "..");
  EXPECT_EQ(captured, 2);
}

// Without a window manager, nothing else would give the window its focus back.
TEST_F(FrameLoopTest, APressOnTheWindowWithoutTheFocusAsksForIt) {
  window.Post({.type = MouseDown, .button = MouseButton::Left});
  loop.Step();
  EXPECT_EQ(window.FocusRequests(), 0);
  window.Post({.type = FocusLost});
  window.Post({.type = MouseMove});
  window.Post({.type = MouseDown, .button = MouseButton::Left});
  loop.Step();
  EXPECT_EQ(window.FocusRequests(), 1);
}

// A window manager gives the focus back on the press of the click that brings the window forward.
TEST_F(FrameLoopTest, TheClickThatBringsTheFocusBackCounts) {
  window.Post({.type = FocusLost});
  loop.Step();
  window.Post({.type = MouseDown, .button = MouseButton::Left, .x = 10, .y = 20});
  window.Post({.type = FocusGained});
  window.Post({.type = MouseUp, .button = MouseButton::Left, .x = 10, .y = 20});
  loop.Step();
  input.Poll();
  EXPECT_TRUE(input.WasMousePressed(MouseButton::Left));
}

TEST_F(FrameLoopTest, FingersTakeTheLowestFreeId) {
  window.Post({.type = FingerDown, .finger = 70});
  window.Post({.type = FingerDown, .finger = 71});
  window.Post({.type = FingerUp, .finger = 70});
  loop.Step();
  loop.Step();
  EXPECT_TRUE(input.HasTouch(Touch::Phase::Ended));

  window.Post({.type = FingerDown, .y = 60, .finger = 72});
  loop.Step();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[1].fingerId, 0);
  EXPECT_EQ(input.Touches()[1].position.y, 900);
}

TEST_F(FrameLoopTest, DoesNotRaceToMakeUpForALongStop) {
  clock.Advance(5000);
  loop.Step();
  const int64_t start = NowMillis();
  Polls(3);
  EXPECT_NEAR(NowMillis() - start, 100, 1);
}

}  // namespace
}  // namespace platform
