/*
 * Turns clock times into dates and back, and keeps the zone and the debugging offset that the
 * clocks use. Calendar stores plain fields without a zone; it normalises them through a JCalendar
 * in UTC, and TimeZone() comes in only when a date is converted from or to a time.
 */
#include "framework/base/time_util.h"

#include <atomic>
#include <mutex>

#include "framework/base/clock_time.h"
#include "framework/base/jsystem.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

constexpr int kDaysInWeek = 7;

// Guards cachedZone and firstZoneOffsetMicros. timeOffset is atomic and needs no lock.
std::mutex zoneMutex;
std::optional<JTimeZone> cachedZone;
std::atomic<int64_t> timeOffset = 0;
constexpr int64_t kMicrosPerMilli = 1'000;
std::optional<int64_t> firstZoneOffsetMicros;  // Taken by the first GetTimeMillisF, then kept.

JCalendar CalendarAt(const JTimeZone& zone, int year, int month, int day, int hour, int minute,
                     int second, int milisecond) {
  JCalendar calendar(zone);
  // JCalendar counts months from 0, Calendar from 1.
  calendar.Set(year, month - 1, day, hour, minute, second);
  calendar.Set(JCalendar::MILLISECOND, milisecond);
  return calendar;
}

}  // namespace

Calendar::Calendar(const JCalendar& calendar)
    : year_(calendar.Get(JCalendar::YEAR)),
      month_(calendar.Get(JCalendar::MONTH) + 1),
      day_(calendar.Get(JCalendar::DATE)),
      hour_(calendar.Get(JCalendar::HOUR_OF_DAY)),
      minute_(calendar.Get(JCalendar::MINUTE)),
      second_(calendar.Get(JCalendar::SECOND)),
      milisecond_(calendar.Get(JCalendar::MILLISECOND)),
      deyOfWeek_(calendar.Get(JCalendar::DAY_OF_WEEK) - JCalendar::SUNDAY) {}

// Carrying over comes out the same in every zone of a fixed offset.
Calendar::Calendar(int year, int month, int day, int hour, int minute, int second, int milisecond)
    : Calendar(CalendarAt({"UTC", 0}, year, month, day, hour, minute, second, milisecond)) {}

void Calendar::Set(int year, int month, int day, int hour, int minute, int second, int milisecond) {
  *this = Calendar(year, month, day, hour, minute, second, milisecond);
}

// Reads the fields as a date in the current TimeZone(), so the same Calendar gives another time
// after SetTimeZone.
int64_t Calendar::GetTime() const {
  return TimeUtil::GetCalendarTime(year_, month_, day_, hour_, minute_, second_, milisecond_);
}

void Calendar::SetDeyOfWeek(int deyOfWeek) {
  // Adding a week before the subtraction keeps the remainder from going negative for days 0 to 6:
  // from Wednesday (3) to Monday (1) is (1 + 7 - 3) % 7 = 5 days ahead. SetDay carries over into
  // the next month.
  SetDay(day_ + (deyOfWeek + kDaysInWeek - deyOfWeek_) % kDaysInWeek);
}

// Writes the raw value into a copy and rebuilds the whole date from it, day of the week included.
// Each setter therefore normalises at once, and their order matters: SetMonth(2) on 31 January
// lands in March, whatever day is set next. Use Set to change several fields together.
void Calendar::Change(int Calendar::*field, int value) {
  Calendar raw = *this;
  raw.*field = value;
  Set(raw.year_, raw.month_, raw.day_, raw.hour_, raw.minute_, raw.second_, raw.milisecond_);
}

namespace TimeUtil {

JTimeZone TimeZone() {
  const std::scoped_lock lock(zoneMutex);
  // The device's zone is asked for once; later changes on the device have no effect here unless
  // SetTimeZone is called.
  if (!cachedZone) cachedZone = JTimeZone::GetDefault();
  return *cachedZone;
}

void SetTimeZone(const JTimeZone& zone) {
  const std::scoped_lock lock(zoneMutex);
  cachedZone = zone;
}

// The offset of TimeZone() when the fine clock was first read: a later change of zone does not
// move that clock.
int64_t ZoneOffsetMicros() {
  // Must come before the lock: TimeZone() takes the same mutex, which is not recursive.
  const int64_t current = TimeZone().UtcOffset() * kMicrosPerMilli;
  const std::scoped_lock lock(zoneMutex);
  if (!firstZoneOffsetMicros) firstZoneOffsetMicros = current;
  return *firstZoneOffsetMicros;
}

int64_t TimeOffset() { return timeOffset; }

void SetTimeOffset(int64_t offset) { timeOffset = offset; }

int64_t GetTimeMillis() { return ClockTime::GetTime() + TimeOffset(); }

double GetTimeMillisF() {
  const int64_t deviceOffsetMicros = JTimeZone::GetDefault().UtcOffset() * kMicrosPerMilli;
  // The two offsets cancel out while the device is in the zone that was first read. With the
  // device at UTC and that zone at +9 hours, the result lies 9 hours behind. The sum is made in
  // whole microseconds, and the division then keeps the fraction of a millisecond.
  const int64_t shiftedMicros = platform::NowMicros() + deviceOffsetMicros - ZoneOffsetMicros();
  const double shiftedMillis = static_cast<double>(shiftedMicros) / kMicrosPerMilli;
  return shiftedMillis + static_cast<double>(TimeOffset());
}

TimeElements GetTimeElements(int64_t time) { return TimeElements(std::max<int64_t>(time, 0)); }

Calendar GetCalendar(int64_t time) {
  JCalendar calendar(TimeZone());
  calendar.SetTimeInMillis(std::max<int64_t>(time, 0));
  return Calendar(calendar);
}

int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms) {
  return CalendarAt(TimeZone(), year, month, day, hour, minute, second, ms).GetTimeInMillis();
}

}  // namespace TimeUtil
}  // namespace fw
