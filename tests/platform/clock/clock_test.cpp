/*
 * Drives workers under a SteppedClock, where time passes only as the test advances it or sleeps or
 * waits itself, so each wake-up falls on an exact millisecond. The EitherClock cases then run with
 * and without that clock, so they check outcomes and no times.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace platform {
namespace {

TEST(SteppedClock, WakesEachSleeperAtItsMomentAndInOrder) {
  std::string trace;
  SteppedClock clock(1, 0);
  for (const auto& [name, period] : {std::pair{"a", 20}, {"b", 30}}) {
    Worker::Start([&trace, name, period] {
      while (true) {
        Sleep(period);
        trace += name + std::to_string(NowMillis()) + " ";
      }
    });
  }
  // Stops a millisecond short of 60, where both periods meet. The test's own one-millisecond sleep
  // then reaches it and wakes both, a before b.
  clock.Advance(59);
  EXPECT_EQ(trace, "a20 b30 a40 ");
  Sleep(1);
  EXPECT_EQ(trace, "a20 b30 a40 a60 b60 ");
}

TEST(SteppedClock, SettlingRunsWorkersAsFarAsTheyCanGoInNoTime) {
  int stage = 0;
  SteppedClock clock(1, 0);
  const Worker last = Worker::Start([&] {
    WaitUntil([&] { return stage == 1; });
    stage = 2;
    WaitUntil([&] { return stage == 3; });
  });
  Worker::Start([&] { stage = 1; });
  // A started worker has not run yet: it waits until this thread gives way.
  EXPECT_EQ(stage, 0);

  // The second worker sets 1, which lets the first go on to 2 and block again, all at time 0.
  SettleWorkers();
  EXPECT_EQ(stage, 2);
  EXPECT_TRUE(last.IsRunning());
  stage = 3;
  SettleWorkers();
  EXPECT_FALSE(last.IsRunning());
  EXPECT_EQ(NowMillis(), 0);
}

TEST(SteppedClock, AWaitLetsTimePassUntilItsTimeout) {
  SteppedClock clock(1, 1000);
  EXPECT_FALSE(WaitUntil([] { return false; }, 500));
  EXPECT_EQ(NowMillis(), 1500);
  // Setting the time moves NowMillis only; the monotonic count keeps the 500 ms that the wait
  // took.
  clock.SetNow(7);
  EXPECT_EQ(NowMillis(), 7);
  EXPECT_EQ(MonotonicNanos(), 500'000'000);
}

TEST(SteppedClock, SeedsRepeatWithTheRunAndDifferWithinIt) {
  const auto twoSeeds = [](uint64_t seed) {
    const SteppedClock clock(seed);
    // Drawn in a statement of its own, as the order of evaluating arguments is unspecified.
    const int64_t first = NextSeed();
    return std::pair(first, NextSeed());
  };
  EXPECT_EQ(twoSeeds(5), twoSeeds(5));
  EXPECT_NE(twoSeeds(5), twoSeeds(6));
  EXPECT_NE(twoSeeds(5).first, twoSeeds(5).second);
}

// What must hold under the real clock (false) and the stepped one (true) alike.
class EitherClock : public testing::TestWithParam<bool> {
  std::unique_ptr<SteppedClock> clock_ = GetParam() ? std::make_unique<SteppedClock>() : nullptr;
};

INSTANTIATE_TEST_SUITE_P(Clock, EitherClock, testing::Bool());

TEST_P(EitherClock, AnInterruptionEndsOneSleep) {
  bool sleptAgain = false;
  const Worker worker = Worker::Start([&] {
    EXPECT_THROW(Sleep(kForever), Interrupted);
    // Would throw too if the interruption outlasted the first sleep, leaving sleptAgain false.
    Sleep(1);
    sleptAgain = true;
  });
  Sleep(2);
  worker.Interrupt();
  ASSERT_TRUE(WaitUntil([&] { return !worker.IsRunning(); }, 10'000));
  EXPECT_TRUE(sleptAgain);
}

TEST_P(EitherClock, StoppingPassesRetryLoopsAndServesWaitingWorkers) {
  std::atomic<bool> served = false;
  const Worker worker = Worker::Start([&] {
    WaitUninterruptibly([&] { return served.load(); });
    while (true) {
      try {
        Sleep(60'000);
      } catch (const std::exception&) {
      }
    }
  });
  // The callback releases the uninterruptible wait; the loop behind it swallows exceptions, yet
  // must still end.
  StopWorkers([&] { served = true; });
  EXPECT_FALSE(worker.IsRunning());
}

TEST_P(EitherClock, AMonitorExcludesAcrossSleeps) {
  Monitor monitor;
  int count = 0;
  const auto slowIncrements = [&] {
    for (int i = 0; i < 5; ++i) {
      const std::lock_guard outer(monitor);
      const std::lock_guard again(monitor);
      const int before = count;
      // Sleeps between reading and writing: if the other thread got in here, an increment would be
      // lost and the total fall below 10.
      Sleep(1);
      count = before + 1;
    }
  };
  const Worker worker = Worker::Start(slowIncrements);
  slowIncrements();
  WaitUntil([&] { return !worker.IsRunning(); });
  EXPECT_EQ(count, 10);
}

}  // namespace
}  // namespace platform
