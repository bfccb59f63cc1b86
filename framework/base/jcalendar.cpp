/*
 * Splits a millisecond count into calendar fields and moves it by them. A JCalendar holds a UTC
 * instant and a zone: Get adds the zone's offset and breaks the resulting wall time down, and Set
 * reads the present value through Get and shifts the instant by the difference. Years and months
 * go through AddMonths because their lengths vary, and the other fields are multiples of a fixed
 * step. The shifted instant then passes JDate::SetTime, which enforces the range of years.
 */
#include "framework/base/jcalendar.h"

#include <chrono>

#include "framework/base/jsystem.h"
#include "platform/desktop/system_locale.h"

namespace fw {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;
using Instant = chrono::sys_time<chrono::milliseconds>;

constexpr int kLastYear = 9999;
constexpr int kMonthsInYear = 12;
constexpr int kHoursInHalfDay = 12;

constexpr int64_t MillisOf(Instant instant) { return instant.time_since_epoch().count(); }

// The first valid instant, itself included, whereas kEndTime is the first one past the range.
constexpr int64_t kFirstTime = MillisOf(chrono::sys_days(1y / 1 / 1));
constexpr int64_t kEndTime = MillisOf(chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1));

[[noreturn]] void ThrowOutOfCalendar() {
  throw ArgumentOutOfRangeException("The date lies outside the years 1 to 9999.");
}

[[noreturn]] void ThrowUnknownField(int field) {
  throw NotSupportedException(String("There is no calendar field ") + field + ".");
}

struct BrokenDown {
  // Rounding down, not towards zero, keeps times before 1970 right: -1 ms falls on 1969-12-31 at
  // 23:59:59.999.
  explicit BrokenDown(int64_t millis)
      : day(chrono::floor<chrono::days>(Instant(chrono::milliseconds(millis)))),
        date(day),
        time(Instant(chrono::milliseconds(millis)) - day) {}

  // Must stay the first member, since date and time are initialised from it.
  chrono::sys_days day;
  chrono::year_month_day date;
  chrono::hh_mm_ss<chrono::milliseconds> time;
};

// Takes and returns wall time, and keeps the time of day.
int64_t AddMonths(int64_t millis, int64_t months) {
  const BrokenDown from(millis);
  // Counts months from year 0 with January as 0, so March 2024 is 2024 * 12 + 2 = 24290.
  const int64_t monthIndex =
      int64_t{int(from.date.year())} * kMonthsInYear + unsigned(from.date.month()) - 1;
  const int64_t year = (monthIndex + months) / kMonthsInYear;
  // Checked before the date is computed, because chrono::year holds only a small range of years.
  if (year < 1 || year > kLastYear) ThrowOutOfCalendar();
  chrono::year_month_day date = from.date + chrono::months(months);
  // Adding months leaves the day number alone, so 31 January plus one month is 31 February, which
  // is not ok() and becomes the 28th or 29th.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return MillisOf(chrono::sys_days(date) + from.time.to_duration());
}

// For the fields below the month, whose steps are all of one length.
chrono::milliseconds StepOf(int field) {
  switch (field) {
    case JCalendar::DATE:
    case JCalendar::DAY_OF_YEAR:
    case JCalendar::DAY_OF_WEEK:
      return 24h;
    // Going from AM to PM at 9:00 therefore gives 21:00 on the same day.
    case JCalendar::AM_PM:
      return 12h;
    case JCalendar::HOUR:
    case JCalendar::HOUR_OF_DAY:
      return 1h;
    case JCalendar::MINUTE:
      return 1min;
    case JCalendar::SECOND:
      return 1s;
    case JCalendar::MILLISECOND:
      return 1ms;
  }
  ThrowUnknownField(field);
}

}  // namespace

JDate::JDate() : JDate(JSystem::CurrentTimeMillis()) {}

void JDate::SetTime(int64_t time) {
  // Throws before the assignment, so a refused time leaves the old one in place.
  if (time < kFirstTime || time >= kEndTime) ThrowOutOfCalendar();
  time_ = time;
}

JTimeZone::JTimeZone(const String& id)
    : JTimeZone(id, platform::StandardUtcOffsetMillis(id.Utf8()).value_or(0)) {}

JTimeZone JTimeZone::GetDefault() { return JTimeZone(platform::SystemTimeZoneId()); }

std::optional<JTimeZone> JTimeZone::GetTimeZone(const String& id) {
  if (id.IsEmpty()) return std::nullopt;
  // An id that the platform does not know still gives a zone, with offset 0.
  return JTimeZone(id);
}

int JCalendar::Get(int field) const {
  const auto [day, date, time] = BrokenDown(WallTime());
  const auto hour = static_cast<int>(time.hours().count());
  switch (field) {
    case YEAR:
      return int(date.year());
    case MONTH:
      return static_cast<int>(unsigned(date.month())) - 1;
    case DATE:
      return static_cast<int>(unsigned(date.day()));
    case DAY_OF_YEAR:
      return static_cast<int>((day - chrono::sys_days(date.year() / 1 / 1)).count()) + 1;
    case DAY_OF_WEEK:
      // c_encoding() counts from 0 for Sunday, while SUNDAY is 1.
      return SUNDAY + static_cast<int>(chrono::weekday(day).c_encoding());
    case AM_PM:
      return hour / kHoursInHalfDay;
    case HOUR:
      // Noon and midnight are both 0 here, never 12; AM_PM tells them apart.
      return hour % kHoursInHalfDay;
    case HOUR_OF_DAY:
      return hour;
    case MINUTE:
      return static_cast<int>(time.minutes().count());
    case SECOND:
      return static_cast<int>(time.seconds().count());
    case MILLISECOND:
      return static_cast<int>(time.subseconds().count());
  }
  ThrowUnknownField(field);
}

void JCalendar::Set(int field, int value) {
  // Get also rejects an unknown field before anything changes. Setting MINUTE to 75 at 10:20 makes
  // 55 steps and ends at 11:15.
  const int64_t steps = int64_t{value} - Get(field);
  if (field == YEAR || field == MONTH) {
    const int64_t months = field == YEAR ? steps * kMonthsInYear : steps;
    // Month lengths apply to the local date, so the sum is done in wall time and the offset taken
    // off again.
    date_.SetTime(AddMonths(WallTime(), months) - timezone_.UtcOffset());
  } else {
    date_.SetTime(date_.GetTime() + steps * StepOf(field).count());
  }
}

// The day comes last because its steps are counted within the month already chosen. From 31
// January, a call for 15 February first lands on the month's last day and then moves back to the
// 15th.
void JCalendar::Set(int year, int month, int date) {
  Set(YEAR, year);
  Set(MONTH, month);
  Set(DATE, date);
}

// Seconds and milliseconds keep their present values.
void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute) {
  Set(year, month, date);
  Set(HOUR_OF_DAY, hourOfDay);
  Set(MINUTE, minute);
}

void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute, int second) {
  Set(year, month, date, hourOfDay, minute);
  Set(SECOND, second);
}

void JCalendar::Clear() {
  const int64_t aheadOfDevice = timezone_.UtcOffset() - JTimeZone::GetDefault().UtcOffset();
  // The lower bound of 0 keeps the instant from falling before kFirstTime, where SetTime would
  // throw.
  date_.SetTime(kFirstTime + std::max<int64_t>(aheadOfDevice, 0));
}

String StampText(const JCalendar& calendar) {
  const auto twoDigits = [](int value) { return String::ValueOf(value).PadLeft(2, u'0'); };
  // MONTH counts from 0, so March is 2 and is written as 03.
  const int monthFromOne = calendar.Get(JCalendar::MONTH) + 1;
  return String::ValueOf(calendar.Get(JCalendar::YEAR)) + "." + twoDigits(monthFromOne) + "." +
         twoDigits(calendar.Get(JCalendar::DAY_OF_MONTH)) + "_" +
         twoDigits(calendar.Get(JCalendar::HOUR_OF_DAY)) + "." +
         twoDigits(calendar.Get(JCalendar::MINUTE)) + "." +
         twoDigits(calendar.Get(JCalendar::SECOND));
}

}  // namespace fw
