// The game clock as dates, and durations as texts. Times and durations are in milliseconds.
#pragma once

#include "framework/base/jcalendar.h"

namespace fw {

// A broken-down date. Every change carries over what is out of range: 30 February is 2 March.
class Calendar {
 public:
  Calendar() = default;
  explicit Calendar(const JCalendar& calendar);
  Calendar(int year, int month, int day, int hour, int minute, int second, int milisecond);

  void Set(int year, int month, int day, int hour, int minute, int second, int milisecond);
  int64_t GetTime() const;

  int Year() const { return year_; }
  int Month() const { return month_; }  // From 1.
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  int Milisecond() const { return milisecond_; }
  int DeyOfWeek() const { return deyOfWeek_; }  // Sunday is 0.

  void SetYear(int year) { Change(&Calendar::year_, year); }
  void SetMonth(int month) { Change(&Calendar::month_, month); }
  void SetDay(int day) { Change(&Calendar::day_, day); }
  void SetHour(int hour) { Change(&Calendar::hour_, hour); }
  void SetMinute(int minute) { Change(&Calendar::minute_, minute); }
  void SetSecond(int second) { Change(&Calendar::second_, second); }
  void SetMilisecond(int milisecond) { Change(&Calendar::milisecond_, milisecond); }
  void SetDeyOfWeek(int deyOfWeek);  // Moves forward, unless it is that day.

 private:
  void Change(int Calendar::*field, int value);

  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  int milisecond_ = 0;
  int deyOfWeek_ = 0;
};

// A broken-down duration. Its parts carry over too: 90 minutes are 1 hour 30 minutes.
class TimeElements {
 public:
  static constexpr int64_t kSecond = 1000;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;

  explicit TimeElements(int64_t milis = 0) : milis_(milis) {}

  void Set(int64_t milis) { milis_ = milis; }
  void Set(int days, int hour, int minute, int second, int milisecond) {
    milis_ = days * kDay + hour * kHour + minute * kMinute + second * kSecond + milisecond;
  }
  int64_t GetTime() const { return milis_; }

  int Days() const { return static_cast<int>(milis_ / kDay); }
  int Hour() const { return static_cast<int>(milis_ % kDay / kHour); }
  int Minute() const { return static_cast<int>(milis_ % kHour / kMinute); }
  int Second() const { return static_cast<int>(milis_ % kMinute / kSecond); }
  int Milisecond() const { return static_cast<int>(milis_ % kSecond); }

  void SetDays(int days) { milis_ += (days - Days()) * kDay; }
  void SetHour(int hour) { milis_ += (hour - Hour()) * kHour; }
  void SetMinute(int minute) { milis_ += (minute - Minute()) * kMinute; }
  void SetSecond(int second) { milis_ += (second - Second()) * kSecond; }
  void SetMilisecond(int milisecond) { milis_ += milisecond - Milisecond(); }

 private:
  int64_t milis_ = 0;
};

// A negative time or duration counts as 0 throughout.
namespace TimeUtil {

JTimeZone TimeZone();
void SetTimeZone(const JTimeZone& zone);

// Added to the clock, to skip ahead while debugging.
int64_t TimeOffset();
void SetTimeOffset(int64_t offset);

int64_t GetTimeMillis();  // By ClockTime.
double GetTimeMillisF();  // The device's local time less the offset of TimeZone().

// The two largest units in words, or "3d 04:05:06".
String GetTimeText(int64_t time, bool digital = false);

// "09", "5:09", "1:05:09" or "3d 04:05:06". The flags show hours or minutes that are zero.
String GetTimeDigital(int64_t time, bool hour, bool minute);

// In words, rounded up to at most `unitMax` units. With `fig`, the units after the first are shown
// even when zero, and padded with `fill` to two places.
String GetTimeTextUnit(int64_t time, bool useDay, int unitMax, bool fig, char16_t fill);

TimeElements GetTimeElements(int64_t time);
Calendar GetCalendar(int64_t time = GetTimeMillis());
int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms);

}  // namespace TimeUtil
}  // namespace fw
