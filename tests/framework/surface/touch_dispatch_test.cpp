/*
 * Drives the surface's touch dispatch frame by frame and compares the events it delivers, written
 * out as text, with the expected sequence. Show installs a drawing that registers the rectangles
 * at each paint; Send queues one motion event, runs a frame and takes the text gathered since the
 * last take. The touch lives on in the surface between calls, so the order of Down, Move and Up
 * within a test matters, and some tests change the rectangles while the finger is still down.
 */
#include <gtest/gtest.h>

#include "framework/surface/image_touch_task.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

using enum platform::Event::Type;

class TouchDispatchTest : public testing::Test, public test::ShellRig {
 protected:
  // Has every paint register what `regions` does.
  void Show(const std::function<void()>& regions) {
    // Captured by copy, because the form goes on calling it in later frames, long after the
    // argument of Show is gone.
    base->onDraw = [=](Graphics&) { regions(); };
    Step(2);
    surface.events.Take();
  }

  TouchComponent* Square(int id, int x, TouchOption* option = nullptr) {
    return surface.AddTouchComponent(id, x, 0, 100, 100, 0, option);
  }

  // What one motion event, with nothing else since the last dispatch, is delivered as.
  std::string Send(int action, float x, float y = 50) {
    surface.OnReceiveTouchEvent(MotionEvent(action, {{.x = x, .y = y}}, true));
    return Frames(1);
  }
  std::string Down(float x) { return Send(MotionEvent::ACTION_DOWN, x); }
  std::string Move(float x) { return Send(MotionEvent::ACTION_MOVE, x); }
  std::string Up(float x) { return Send(MotionEvent::ACTION_UP, x); }
  std::string Tap(float x) {
    // No frame runs between press and release, so one dispatch has to deliver both.
    surface.OnReceiveTouchEvent(MotionEvent(MotionEvent::ACTION_DOWN, {{.x = x, .y = 50}}, true));
    return Up(x);
  }

  std::string Frames(int count) {
    Step(count);
    return surface.events.Take();
  }
};

TEST_F(TouchDispatchTest, FollowsATouchAcrossTwoRectangles) {
  Show([&] { Square(1, 0), Square(2, 200); });
  EXPECT_EQ(Down(10), "ENTER:1 ON:1 DOWN:1");
  EXPECT_EQ(Frames(1), "ON:1");
  EXPECT_EQ(Move(30), "DRAG:1(20,0) ON:1");
  EXPECT_TRUE(surface.CheckFirstTouch(1, 0));
  // The right edge is outside and the left one inside: 100 has left the square at 0 to 100, and
  // 200 is already on the second. As the touch began on the first, the second gets MOVE instead of
  // DRAG, and no CLICK at the release.
  EXPECT_EQ(Move(100), "LEAVE:1 LOST:1");
  EXPECT_EQ(Move(200), "ENTER:2 ON:2");
  EXPECT_EQ(Move(210), "MOVE:2 ON:2");
  EXPECT_EQ(Up(210), "UP:2 LEAVE:2");
  EXPECT_FALSE(surface.IsTouch());
}

TEST_F(TouchDispatchTest, AReleaseIsAClickOnlyWithinFifteenSurfaceUnits) {
  surface.SetScaleRatio(200);
  Show([&] { Square(1, 0); });
  Down(20);
  // At ratio 200 two pixels make one unit: 28 pixels are 14 units and still a click, 30 pixels are
  // 15 units and already a drag. The tap at 199 lies at 99.5 units, just inside the square.
  EXPECT_EQ(Up(48), "CLICK:1 UP:1 LEAVE:1 LOST:1");
  Down(20);
  EXPECT_EQ(Up(50), "DRAG:1(15,0) UP:1 LEAVE:1 LOST:1");
  EXPECT_EQ(Tap(199), "DOWN:1 CLICK:1 UP:1 LEAVE:1 LOST:1");
}

TEST_F(TouchDispatchTest, PriorityThenDrawingOrderDecideWhoIsHit) {
  const struct {
    int firstFlag;
    int secondFlag;
    const char* events;
  } cases[] = {
      {0, 0, "ENTER:2 ON:2 DOWN:2"},
      {TouchOption::FLAG_TOP_PRIORITY, TouchOption::FLAG_MAX_PRIORITY, "ENTER:1 ON:1 DOWN:1"},
      {0, TouchOption::FLAG_MIN_PRIORITY, "ENTER:1 ON:1 DOWN:1"},
      {0, TouchOption::FLAG_THROUGH, "ENTER:2 ON:2 ON:1 DOWN:2 ENTER:1 DOWN:1"},
  };
  // Both squares cover the same place. With equal priority the one drawn later wins;
  // FLAG_TOP_PRIORITY outranks FLAG_MAX_PRIORITY, FLAG_MIN_PRIORITY loses to no flag, and
  // FLAG_THROUGH takes the touch and passes it on to the square beneath.
  for (const auto& c : cases) {
    Show([&] {
      Square(1, 0, TouchOption::Create(c.firstFlag));
      Square(2, 0, TouchOption::Create(c.secondFlag));
    });
    EXPECT_EQ(Down(10), c.events);
    Up(10);
    // Clears the rectangles, so that the next case starts from an empty surface.
    Show([] {});
  }
}

TEST_F(TouchDispatchTest, SameIdRectanglesIgnoreATouchThatBeganOnAnotherKind) {
  Show([&] { Square(7, 0), Square(5, 200, TouchOption::Create(TouchOption::FLAG_SAME_ID)); });
  Down(10);
  // Square 5 gets no ENTER, although a square without the flag would, as in the first test.
  EXPECT_EQ(Move(210), "LEAVE:7 LOST:7");
}

TEST_F(TouchDispatchTest, GridDragsCountWholeStepsAndCellDragsNameTheCell) {
  Show([&] { Square(1, 0, TouchOption::Drag(10.0f, 0.0f)); });
  Down(0);
  // Steps are counted from the last one taken: 25 gives two steps of 10 and leaves the reference
  // at 20, 29 is only 9 past it and is reported as a plain drag from the start, and 30 completes
  // the next step.
  EXPECT_EQ(Move(25), "GRID:1(2,0) ON:1");
  EXPECT_EQ(Move(29), "DRAG:1(29,0) ON:1");
  EXPECT_EQ(Move(30), "GRID:1(1,0) ON:1");

  // The finger stays down from above; the new square has the same id and so carries the touch on.
  // Going from 35 to 55 moves two cells on, and 99 is held at cell 5, the last of six.
  Show([&] { Square(1, 0, TouchOption::Create())->option->dragCell = {10, 0, 60, 9, 6, 1, 1, 2}; });
  EXPECT_EQ(Move(35), "CELL:1(1,0) ON:1");
  EXPECT_EQ(Move(55), "CELL:1(3,0) ON:1");
  EXPECT_EQ(Move(99), "CELL:1(5,0) ON:1");
  EXPECT_EQ(Move(0), "CELL:1 ON:1");
}

TEST_F(TouchDispatchTest, AVanishedRectangleIsCancelledThoughThePoolsAreReused) {
  int cancels = 0;
  const auto count = [&](TouchEvent& event) {
    // The id is read through the event's component, so a cancel that arrived with a component
    // already reused for square 2 or 3 would not be counted.
    cancels += event.type == TouchEvent::TYPE_CANCEL && event.component->id == 1;
  };
  Show([&] { Square(1, 0, TouchOption::Create()->OnTouchEvent(count)); });
  Down(10);
  Step(3);
  Show([&] { Square(2, 200, TouchOption::Create()), Square(3, 400, TouchOption::Create()); });
  EXPECT_EQ(cancels, 2);  // as where the touch started, and as where it was
}

TEST_F(TouchDispatchTest, TheTopFormsHookFiltersAndAFormChangeDropsInput) {
  Show([&] { Square(1, 0); });
  // The hook lets through the events for which it returns true.
  surface.RegistTouchEventHook(*base, [](TouchEvent& e) { return e.type == TouchEvent::TYPE_UP; });
  EXPECT_EQ(Tap(10), "UP:1");

  forms.Push(MakeForm("top"));
  // A new top form costs two frames of input. The third tap arrives whole, because the hook
  // belongs to the form below and no longer filters.
  EXPECT_EQ(Tap(10), "");
  EXPECT_EQ(Tap(10), "");
  EXPECT_EQ(Tap(10), "DOWN:1 CLICK:1 UP:1 LEAVE:1 LOST:1");
}

TEST_F(TouchDispatchTest, AClickShorterThanAFrameCountsWhereItHappenedAndHoveringDoesNot) {
  Show([&] { Square(1, 0), Square(2, 200); });
  Post(MouseDown, 10, 10);
  Post(MouseUp, 10, 10);
  // The pointer is over square 2 before the first frame runs, yet the click belongs to square 1,
  // and resting there without a button gives square 2 nothing.
  Post(MouseMove, 210, 10);
  EXPECT_EQ(Frames(5), "ENTER:1 ON:1 DOWN:1 CLICK:1 UP:1 LEAVE:1 LOST:1");

  Post(FingerDown, 210, 10, 77);
  Post(FingerUp, 210, 10, 77);
  EXPECT_EQ(Frames(5), "ENTER:2 ON:2 DOWN:2 CLICK:2 UP:2 LEAVE:2 LOST:2");
}

TEST_F(TouchDispatchTest, TwoFingersPinchAndSoDoesTheWheelNearTheRightEdge) {
  Show([&] { surface.AddTouchComponent(1, 0, 0, 720, 960, 0); });
  surface.RegistTouchEventHook(*base, [](TouchEvent& e) {
    return e.type == TouchEvent::TYPE_PINCH || e.type == TouchEvent::TYPE_PINCH_START;
  });
  Post(FingerDown, 300, 500, 8);
  Post(FingerDown, 400, 500, 9);
  // The fingers start 100 apart and go to 110 and then 140; the pinch reports the 30 between the
  // last two, not the 40 from the start.
  for (const float spread : {5, 20}) {
    Step();
    Post(FingerMove, 300 - spread, 500, 8);
    Post(FingerMove, 400 + spread, 500, 9);
  }
  EXPECT_EQ(Frames(2), "PINCH:1(30)");
  Post(FingerUp, 280, 500, 8);
  Post(FingerUp, 420, 500, 9);
  Step(2);

  Post(MouseMove, 700, 500);
  window.Post({.type = Wheel, .notches = 1});
  EXPECT_EQ(Frames(2), "PINCH_START:1/wheel PINCH:1(20)/wheel");
  EXPECT_TRUE(surface.IsTouch());
  // A wheel has no release, so its touch ends by itself once enough frames pass without a notch.
  Step(16);
  EXPECT_FALSE(surface.IsTouch());
}

TEST_F(TouchDispatchTest, ARectangleRecordedOnAnImageIsRegisteredOnceWhereThatIsDrawn) {
  std::optional<ImageTouchTask> task;
  Show([&] { task.emplace(*Square(4, 0, TouchOption::Create(TouchOption::FLAG_MARKER))); });
  // Square is no longer called here, so position, id and flag must come from the task. Only the
  // first of the two calls counts, which leaves the rectangle at 200.
  Show([&] { task->Register(200, 0), task->Register(400, 0); });
  ASSERT_EQ(surface.GetComponentLength(), 1);
  EXPECT_TRUE(surface.GetComponent(0)->Check(TouchOption::FLAG_MARKER));
  EXPECT_EQ(Down(210), "ENTER:4 ON:4 DOWN:4");
}

TEST(MotionEventRecordTest, KeepsEveryPointerRawAndOffsetsOnlyTheFirstPosition) {
  const MotionEvent event(MotionEvent::ACTION_POINTER_2_DOWN,
                          {{.id = 3, .x = 10, .y = 20, .deltaX = 1},
                           {.id = 7, .x = 30, .y = 40, .deltaY = 2, .deltaTime = 0.5f}},
                          false);
  const MotionEventRecord record = MotionEventRecord::Of(event, 5);
  // 20 + 5 in the record's own position, while GetY(0) below still gives the raw 20.
  EXPECT_EQ(record.y, 25);
  EXPECT_EQ(record.deltaX, 1);
  ASSERT_EQ(record.GetPointerCount(), 2);
  EXPECT_EQ(record.GetPointerId(1), 7);
  EXPECT_EQ(record.GetY(0), 20);
  EXPECT_EQ(record.GetX(1), 30);
  EXPECT_EQ(record.GetDeltaY(1), 2);
  EXPECT_EQ(record.GetDeltaTime(1), 0.5f);
  EXPECT_THROW(record.GetX(2), std::out_of_range);
}

TEST(TouchComponentTest, ANegativeValueLeavesTheIdOfAKeyAlone) {
  // The id and the value share one 64-bit number. A -1 widened with its sign would set the id's
  // bits too, so it has to be cut to its own part first.
  const int64_t key = TouchComponent::GetKey(3, -1);
  EXPECT_EQ(TouchComponent::GetId(key), 3);
  EXPECT_EQ(TouchComponent::GetValue(key), -1);
}

}  // namespace
}  // namespace fw
