/*
 * Checks calendars, time texts, the game clock, worker threads and the profiler. Except for the
 * fine clock test, the tests run on a stepped clock that starts at the year 2000, so waits and
 * retries over minutes take place when a test advances it. Hooks replace the server, the locale
 * and the UI work, and the fixture resets them after each of its tests. Time zone, game clock and
 * profiler state live outside the fixture, so some tests put them back themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/base/clock_time.h"
#include "framework/base/hooks.h"
#include "framework/base/jcalendar.h"
#include "framework/base/jlocale.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/profiler.h"
#include "framework/base/time_util.h"

namespace fw {
namespace {

constexpr int64_t kSecond = TimeElements::kSecond;
constexpr int64_t kMinute = TimeElements::kMinute;
constexpr int64_t kHour = TimeElements::kHour;
constexpr int64_t kDay = TimeElements::kDay;
// 10,957 days after the start of 1970, in milliseconds and UTC.
constexpr int64_t kYear2000 = 946'684'800'000;

class Time : public testing::Test {
 protected:
  // The destructor body runs before members are destroyed, so the hooks are reset while the
  // stepped clock still exists.
  ~Time() override { Hooks::Reset(); }

  platform::SteppedClock clock_{1, kYear2000};
};

TEST_F(Time, ACalendarReadsItsZonesWallTime) {
  JCalendar calendar(JTimeZone("East", 9 * kHour));
  // 15:00 UTC on January 1 is midnight of January 2 in a zone nine hours ahead, hence the second
  // day of the year.
  calendar.SetTimeInMillis(kYear2000 + 15 * kHour);
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_YEAR), 2);
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_WEEK), JCalendar::SUNDAY);
  calendar.Add(JCalendar::HOUR, 12);
  // Noon is hour 0 of the afternoon, not hour 12.
  EXPECT_EQ(calendar.Get(JCalendar::HOUR), 0);
  EXPECT_EQ(calendar.Get(JCalendar::AM_PM), JCalendar::PM);

  calendar.SetTimeZone({"West", -kHour});
  calendar.SetTimeInMillis(0);
  EXPECT_EQ(calendar.Get(JCalendar::YEAR), 1969);
  EXPECT_EQ(calendar.Get(JCalendar::HOUR_OF_DAY), 23);
  EXPECT_FALSE(JDate(0).Equals(JDate(kDay)));
}

TEST_F(Time, AStampPadsEachFieldAfterTheYearAndCountsMonthsFromOne) {
  JCalendar calendar(JTimeZone("East", 9 * kHour));
  calendar.Set(2001, JCalendar::JANUARY, 2, 3, 4, 5);
  EXPECT_EQ(StampText(calendar), String("2001.01.02_03.04.05"));
  calendar.Set(1999, JCalendar::DECEMBER, 31, 23, 59, 58);
  EXPECT_EQ(StampText(calendar), String("1999.12.31_23.59.58"));
}

// Runs on the real clock, whose microseconds give the fraction.
TEST(FineClock, HasAFractionAndKeepsTheZoneOfItsFirstReading) {
  const ScopeExit restore([] { TimeUtil::SetTimeZone(JTimeZone::GetDefault()); });
  TimeUtil::SetTimeZone({"East", kHour});
  // Subtracts the East offset even after the zone is switched to West, because the fine clock
  // keeps the zone of its first reading. East must therefore be set before anything in the process
  // reads that clock.
  const auto expected = [] {
    const int64_t local = JSystem::CurrentTimeMillis() + JTimeZone::GetDefault().UtcOffset();
    return static_cast<double>(local - kHour);
  };
  EXPECT_NEAR(TimeUtil::GetTimeMillisF(), expected(), kSecond);
  TimeUtil::SetTimeZone({"West", -kHour});
  EXPECT_NEAR(TimeUtil::GetTimeMillisF(), expected(), kSecond);

  constexpr int kReadings = 1'000;
  bool sawFraction = false;
  // One reading may fall exactly on a whole millisecond, so several are tried until a fraction
  // shows up.
  for (int reading = 0; reading < kReadings && !sawFraction; ++reading) {
    const double millis = TimeUtil::GetTimeMillisF();
    sawFraction = millis != std::floor(millis);
  }
  EXPECT_TRUE(sawFraction);
}

TEST_F(Time, ACalendarClampsMonthsAndCarriesTheRest) {
  JCalendar calendar(JTimeZone("East", 9 * kHour));
  calendar.Set(2000, JCalendar::FEBRUARY, 29, 1, 0);
  calendar.Set(JCalendar::YEAR, 2001);
  EXPECT_EQ(calendar.Get(JCalendar::DATE), 28);
  calendar.Set(JCalendar::MONTH, -1);
  calendar.Set(JCalendar::DATE, 32);
  // Month -1 led back to December 2000, and day 32 carries on to January 1, 2001. That is 366 days
  // after the start of the leap year 2000, and 01:00 in a zone of +9 hours is 8 hours before
  // midnight UTC.
  EXPECT_EQ(calendar.GetTimeInMillis(), kYear2000 + 366 * kDay - 8 * kHour);
  EXPECT_THROW(calendar.Set(3, 0), NotSupportedException);
  // 67,537 is 65,536 + 2001, so a year cut to 16 bits would pass as valid.
  EXPECT_THROW(calendar.Set(JCalendar::YEAR, 67'537), ArgumentOutOfRangeException);

  TimeUtil::SetTimeZone({"East", kHour});
  Calendar date(2001, 2, 30, 0, 0, 0, 0);
  // February 30 carries over to Friday, March 2. Choosing weekday 1 then moves forward to Monday
  // the 5th, not back into February.
  EXPECT_EQ(std::tuple(date.Month(), date.Day(), date.DeyOfWeek()), std::tuple(3, 2, 5));
  date.SetDeyOfWeek(1);
  EXPECT_EQ(TimeUtil::GetCalendar(date.GetTime()).Day(), 5);
  EXPECT_EQ(TimeUtil::GetCalendarTime(1970, 1, 1, 1, 0, 0, 7), 7);
}

TEST_F(Time, DurationsBecomeTexts) {
  using namespace TimeUtil;
  constexpr int64_t kOneOfEach = kDay + kHour + kMinute + kSecond;
  // The unit texts round the last shown unit up: 1:02:05 with two units gives 3 minutes, and 59:59
  // with one unit carries to a full hour. Milliseconds are cut instead, so 59.999 seconds stay 59.
  // Without days, one day and a second count as 24 hours.
  const std::pair<String, const char*> cases[] = {
      {GetTimeText(-5), "0秒"},
      {GetTimeText(kHour + kSecond), "1時間"},
      {GetTimeText(kOneOfEach), "1日と1時間"},
      {GetTimeText(59 * kSecond, true), "00:00:59"},
      {GetTimeDigital(kOneOfEach, false, false), "1d 01:01:01"},
      {GetTimeDigital(9 * kSecond, false, false), "09"},
      {GetTimeDigital(9 * kSecond, false, true), "0:09"},
      {GetTimeDigital(9 * kSecond, true, false), "0:00:09"},
      {GetTimeTextUnit(kHour + 2 * kMinute + 5 * kSecond, true, 2, false, u'0'), "1時間3分"},
      {GetTimeTextUnit(kHour - kSecond, true, 1, false, u'0'), "1時間"},
      {GetTimeTextUnit(kMinute - 1, true, 1, false, u'0'), "59秒"},
      {GetTimeTextUnit(kDay + kSecond, false, 3, true, u'0'), "24時間00分01秒"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  Hooks::Get().IsJapanese = [] { return false; };
  EXPECT_EQ(GetTimeTextUnit(kHour + kSecond, true, 3, false, u'0'), "1時間 1秒");
}

TEST_F(Time, TheLocaleCanBeEmulated) {
  Hooks::Get().GetPreferenceString = [](const String&) { return "ko-KR"; };
  EXPECT_EQ(JLocale::GetDefault(), JLocale::KOREA);
}

TEST_F(Time, TheGameClockDistrustsJumpsOfTheDeviceClock) {
  ClockTime::SetTime(5000, 10);
  clock_.Advance(100);
  EXPECT_EQ(ClockTime::GetTime(), 5100);
  clock_.SetNow(kYear2000 - kHour);
  clock_.Advance(10);
  // The device clock went back, so the game clock stands still instead of following it.
  EXPECT_EQ(ClockTime::GetTime(), 5100);
  clock_.SetNow(kYear2000 + kHour);
  clock_.Advance(10);
  // A leap forward of hours counts as only 1000 ms.
  EXPECT_EQ(ClockTime::GetTime(), 6100);
  ClockTime::Destroy();
  EXPECT_EQ(ClockTime::GetTime(), kYear2000 + kHour + 10);
}

TEST_F(Time, TheServerIsAskedAgainEverMoreRarelyUntilItRefuses) {
  std::vector<int64_t> askedAt;
  Hooks::Get().ConnectTime = [&] {
    askedAt.push_back((platform::NowMillis() - kYear2000) / kSecond);
    throw IOException(askedAt.size() < 6 ? "timeout" : "HTTP 404");
  };
  ClockTime::SetTime(0, 1000);
  ClockTime::UpdateServerTime();
  ClockTime::UpdateServerTime();
  clock_.Advance(5 * kMinute);
  // The waits grow from 5 to 15, 30 and 60 seconds and then stay at 60. The sixth answer is a
  // refusal, which ends the series although five minutes leave room for more. The second update
  // call started no series of its own.
  EXPECT_EQ(askedAt, (std::vector<int64_t>{0, 5, 20, 50, 110, 170}));
}

TEST_F(Time, AFailedRegistrationEndsTheServerWorker) {
  int asked = 0;
  int released = 0;
  Hooks::Get().ReadyConnection = [&] {
    if (asked > 0) throw InvalidOperationException("no connection slot");
  };
  Hooks::Get().ReleaseConnection = [&] { ++released; };
  Hooks::Get().ConnectTime = [&] {
    ++asked;
    throw IOException("timeout");
  };
  ClockTime::SetTime(0, 1000);
  ClockTime::UpdateServerTime();
  clock_.Advance(5 * kMinute);
  // The first attempt times out and releases its connection. The second fails while registering,
  // so it neither asks nor releases, and the worker ends with its error recorded.
  EXPECT_EQ(std::pair(asked, released), std::pair(1, 1));
  EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>{"JThread: no connection slot"});
  ClockTime::Destroy();
}

TEST_F(Time, JoiningServesTheWorkerAndItsErrorIsCounted) {
  bool served = false;
  Hooks::Get().ExecuteUIMethods = [&] { served = true; };
  JThread seenFromInside;
  JThread thread([&] {
    seenFromInside = JThread::CurrentThread();
    // The worker waits for a hook that runs on behalf of the UI, so a Join that merely blocked
    // would never return.
    platform::WaitUntil([&] { return served; });
    JThread::Sleep(30);
    throw IOException("lost");
  });
  thread.Start();
  thread.Join();
  EXPECT_TRUE(seenFromInside == thread);
  EXPECT_FALSE(JThread::IsCurrentThread(thread));
  EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>{"JThread: lost"});
  EXPECT_THROW(thread.Start(), InvalidOperationException);
}

TEST_F(Time, TheProfilerNestsOrSeparatesByMode) {
  const auto measure = [&](Profiler::Modes mode) {
    Profiler::SetMode(mode);
    for (int frame = 0; frame < 3; ++frame) {
      // A sample ends when its object leaves the scope, so B is closed in each round of the inner
      // loop while A stays open around both.
      const auto outer = Profiler::BeginSample("A");
      clock_.Advance(2);
      for (int call = 0; call < 2; ++call) {
        const auto inner = Profiler::BeginSample("B");
        clock_.Advance(3);
      }
      Profiler::FrameUpdate();
    }
    Profiler::SecondUpdate();
    String table;
    for (const auto& row : Profiler::Logs()) table += row.label + row.time;
    return table;
  };
  Profiler::SetEnabled(true);
  // Per frame, A spends 2 ms itself and 6 ms in two calls of B. Normal shows the total of 8, while
  // the other two modes show only its own 2; Flat also drops the indentation.
  EXPECT_EQ(measure(Profiler::Modes::Normal), "A (1)  8.00 ms 　B (2)  6.00 ms ");
  EXPECT_EQ(measure(Profiler::Modes::Unit), "A (1)  2.00 ms 　B (2)  6.00 ms ");
  EXPECT_EQ(measure(Profiler::Modes::Flat), "A (1)  2.00 ms B (2)  6.00 ms ");
  Profiler::SetEnabled(false);
}

}  // namespace
}  // namespace fw
