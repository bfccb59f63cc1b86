/*
 * Pins down the frame arithmetic of the screens' animations: the curves, a particle's ageing, the
 * pose that key frames give a widget, and the events of a timeline. Expected values are exact,
 * rounding included, so a change of one unit in a curve shows up here. PoseAt is asked for a frame
 * directly and keeps no state between calls here, whereas Particle and Timeline are stepped
 * forward and carry their frame with them. The timeline's callbacks write to one log, which makes
 * their order part of what is checked.
 */
#include <gtest/gtest.h>

#include "game/screens/runtime/key_frame.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/particle.h"
#include "game/screens/runtime/timeline.h"

namespace game {
namespace {

// Arguments are the length, the elapsed frames, the start and the end. The cosine and
// constant-speed curves arrive on the last frame, length - 1, as in 9 of 10 or 7 of 8;
// GetPosConstant is still at 7 * 100 / 8 = 87 there.
TEST(MyMath, CurvesArriveWhenTheyShould) {
  EXPECT_EQ(MyMath::GetPosByCos(10, 2, 0, 100), 10);
  EXPECT_EQ(MyMath::GetPosByCos(10, 5, 0, 100), 50);
  EXPECT_EQ(MyMath::GetPosByCos(10, 9, 0, 100), 100);
  EXPECT_EQ(MyMath::GetPosByCos(4, 1, 0, 255), 39);
  // A length of zero gives the end value.
  EXPECT_EQ(MyMath::GetPosByCos(0, 0, 3, 7), 7);
  EXPECT_EQ(MyMath::GetPosConstant(8, 7, 0, 100), 87);
  EXPECT_EQ(MyMath::GetPosConstSpeed(8, 7, 0, 100), 100);
  EXPECT_EQ(MyMath::GetPosByCosMaxToMinSpeed(16, 8, 0, 100), 70);
  // The curve of the same name in MyLib gives 37 where MyMath gives 39, so one cannot stand in for
  // the other.
  EXPECT_EQ(MyLib::MyMath::GetPosByCos(4, 1, 0, 255), 37);
}

TEST(MyMath, AnEdgeWinsOverCentring) {
  constexpr int kCentreAndBottom = 2 | 64;
  // x is centred at (240 - 20) / 2 = 110, but the bottom edge decides y: 280 - 10 = 270, not the
  // centred 135.
  EXPECT_EQ(MyMath::GetAnchorPos(20, 10, 0, 0, 240, 280, kCentreAndBottom), (Pos{110, 270}));
}

TEST(Particle, ReachesItsEndsOverItsLifeAndIsPlacedOnlyByTheEmitter) {
  constexpr int kLife = 60;
  constexpr float kEndAlpha = 128 / 255.0f;
  constexpr float kStartAlpha = 0.5f;
  Particle particle(5, 7, 0, kLife, 90, 200, 128, 0, 0, 32);
  EXPECT_EQ(particle.StartX(), Particle::kNotPlaced);
  struct Age {
    int frames;
    int scale;
    int rotate;
    float alpha;
  };
  const auto fadedBy = [&](int frames) {
    return kStartAlpha + frames * (kEndAlpha - kStartAlpha) / kLife;
  };
  // At frame 59 the scale is still on its way, 100 + 100 * 59 / 60 = 198, and so is the alpha,
  // while the rotation has already arrived. Past its life, at 61, the particle holds its end
  // values.
  const Age ages[] = {{0, 100, 0, kStartAlpha},
                      {30, 150, 45, fadedBy(30)},
                      {59, 198, 90, fadedBy(59)},
                      {61, 200, 90, kEndAlpha}};
  // One particle serves all the rows and only moves forward, so the ages must stay in rising
  // order.
  for (const Age& age : ages) {
    SCOPED_TRACE(age.frames);
    while (particle.PassageFrame() < age.frames) particle.Update();
    EXPECT_EQ(particle.Scale(), age.scale);
    EXPECT_EQ(particle.Rotate(), age.rotate);
    EXPECT_FLOAT_EQ(particle.GetAlpha(kStartAlpha), age.alpha);
  }
  EXPECT_FLOAT_EQ(particle.Alpha(), kEndAlpha);
}

// The values differ from what a key sets, so a fallback to the widget's own shows.
constexpr Pose kOwn = {.x = 100, .y = 5, .w = 20, .h = 10, .alpha = 200, .scale = 300};

TEST(KeyFrames, WhatIsLeftOutOrUncoveredIsTheWidgetsOwn) {
  // The key covers frames 2 to 4, its start plus 3 frames with the end left out. A scale of 0
  // stands for full size, 100, not for the widget's 300.
  const std::vector<KeyFrame> keys = {{.start = 2, .frames = 3, .x = 7, .scale = 0}};
  Pose moved = kOwn;
  moved.x = 7;
  moved.scale = 100;
  EXPECT_EQ(PoseAt(keys, 1, kOwn), kOwn);
  EXPECT_EQ(PoseAt(keys, 2, kOwn), moved);
  EXPECT_EQ(PoseAt(keys, 4, kOwn), moved);
  EXPECT_EQ(PoseAt(keys, 5, kOwn), kOwn);
}

TEST(KeyFrames, TheFirstInTheListHoldsWhereTheyOverlap) {
  // Without a frame count a key lasts one frame, so the first holds at 9 only.
  const std::vector<KeyFrame> keys = {{.start = 9, .x = 1}, {.start = 0, .frames = 12, .x = 2}};
  EXPECT_EQ(PoseAt(keys, 8, kOwn).x, 2);
  EXPECT_EQ(PoseAt(keys, 9, kOwn).x, 1);
  EXPECT_EQ(PoseAt(keys, 10, kOwn).x, 2);
}

TEST(KeyFrames, ALinearTweenStillEasesItsAlpha) {
  // The tween starts from the key that precedes it in time, though that one is listed after it. At
  // frame 3, 2 of 10 frames have passed: x is 20 in a straight line, alpha 10 as on the cosine
  // curve.
  const std::vector<KeyFrame> keys = {
      {.start = 1, .frames = 10, .tween = Tween::Linear, .x = 100, .alpha = 100},
      {.start = 0, .x = 0, .alpha = 0},
  };
  EXPECT_EQ(PoseAt(keys, 3, kOwn).x, 20);
  EXPECT_EQ(PoseAt(keys, 3, kOwn).alpha, 10);
  EXPECT_EQ(PoseAt(keys, 10, kOwn).x, 90);
  EXPECT_EQ(PoseAt(keys, 10, kOwn).alpha, 100);
}

// It starts from the widget's place, size and alpha, but at full size, whatever its own scale.
TEST(KeyFrames, AFirstTweenStartsFromTheWidgetAtFullSizeAndMayTurnTheOtherWay) {
  const std::vector<KeyFrame> keys = {
      {.start = 5,
       .frames = 10,
       .tween = Tween::Eased,
       .x = 0,
       .rotation = 90,
       .reverseRotation = true},
  };
  Pose start = kOwn;
  start.scale = 100;
  EXPECT_EQ(PoseAt(keys, 5, kOwn), start);
  // Frame 10 is halfway: x from 100 to 0 gives 50, scale from 100 to the widget's 300 gives 200.
  // Turning to 90 the other way round ends at 90 - 360 = -270, so half is -135.
  EXPECT_EQ(PoseAt(keys, 10, kOwn).x, 50);
  EXPECT_EQ(PoseAt(keys, 10, kOwn).scale, 200);
  EXPECT_EQ(PoseAt(keys, 10, kOwn).rotation, -135);
}

TEST(KeyFrames, ATweenThatSetsNoAngleLeavesTheWidgetsOwn) {
  Pose turned = kOwn;
  turned.rotation = 30;
  const std::vector<KeyFrame> keys = {{.frames = 10, .tween = Tween::Eased, .x = 0}};
  EXPECT_EQ(PoseAt(keys, 5, turned).rotation, 30);
}

class TimelineTest : public testing::Test {
 protected:
  // The log shows these as numbers: event0, event1 and event2. No script holds kMissing.
  enum : int { kLoop, kBack, kMissing };

  // The callbacks capture the fixture, and all timelines of a test share its log.
  Timeline Make(Timeline::Script script) {
    return Timeline(
        std::move(script),
        {
            .playSound = [this](int sound) { log_ += "sound" + std::to_string(sound) + " "; },
            .report = [this](int id) { log_ += "event" + std::to_string(id) + " "; },
            .end = [this] { log_ += "end "; },
        });
  }

  // Advances before it reads, so a new timeline, which stands at -1, gives 0 first.
  static std::vector<int> Frames(Timeline& timeline, int updates) {
    std::vector<int> frames;
    for (int i = 0; i < updates; ++i) {
      timeline.Advance();
      frames.push_back(timeline.Frame());
    }
    return frames;
  }

  std::string log_;
};

TEST_F(TimelineTest, WrapsAtItsLengthAndStaysPutWithoutOne) {
  Timeline three = Make({3});
  EXPECT_EQ(Frames(three, 4), (std::vector{0, 1, 2, 0}));
  Timeline none = Make({});
  EXPECT_EQ(Frames(none, 2), (std::vector{-1, -1}));
}

TEST_F(TimelineTest, AJumpFiresItsTargetInTheSameUpdate) {
  Timeline timeline =
      Make({10, {{.frame = 3, .id = kBack, .goTo = kLoop}, {.frame = 1, .id = kLoop, .sound = 7}}});
  // The fourth update reaches frame 3, reports kBack and lands on frame 1, whose sound and report
  // follow at once; frame 3 is never seen from outside.
  EXPECT_EQ(Frames(timeline, 5), (std::vector{0, 1, 2, 1, 2}));
  EXPECT_EQ(log_, "sound7 event0 event1 sound7 event0 ");
}

TEST_F(TimelineTest, AnEndSkipsItsJumpAndAnUnnamedEventIsNotReported) {
  Timeline timeline = Make(
      {10, {{.frame = 1, .goTo = kLoop, .stop = true, .end = true}, {.frame = 5, .id = kLoop}}});
  EXPECT_EQ(Frames(timeline, 3), (std::vector{0, 1, 1}));
  EXPECT_EQ(log_, "end ");

  // Neither an unknown id nor a negative frame moves the timeline or starts it again: it stays
  // stopped at 1, although play is asked for.
  timeline.GoTo(kMissing);
  timeline.SetFrame(-1, /*play=*/true);
  EXPECT_EQ(Frames(timeline, 1), std::vector{1});
  EXPECT_EQ(timeline.FrameOf(kMissing), -1);
}

// Setting a frame reports its event a second time, an unnamed one by the id that stands for none:
// the one after the last that the screen names.
TEST_F(TimelineTest, AFrameSetByHandReportsItsEventOnceMore) {
  Timeline timeline = Make({10, {{.frame = 2}, {.frame = 4, .id = kBack}}});
  timeline.SetFrame(4, /*play=*/false);
  EXPECT_EQ(log_, "event1 event1 ");
  log_.clear();
  timeline.SetFrame(2, /*play=*/false);
  // Being unnamed, the event is missing from the first report, so only the second appears, with
  // the id after kBack: 1 + 1 = 2.
  EXPECT_EQ(log_, "event2 ");
}

}  // namespace
}  // namespace game
