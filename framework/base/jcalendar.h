// Instants, zones of a fixed offset, and an instant seen through a zone, field by field.
// The calendar is the Gregorian one from year 1 to 9999; leaving it throws.
#pragma once

#include "framework/base/types.h"

namespace fw {

// Milliseconds since 1970-01-01 00:00 UTC.
class JDate {
 public:
  JDate();  // Now.
  explicit JDate(int64_t time) { SetTime(time); }

  int64_t GetTime() const { return time_; }
  void SetTime(int64_t time);

  bool operator==(const JDate&) const = default;
  bool Equals(const JDate& other) const { return *this == other; }

 private:
  int64_t time_ = 0;
};

// A zone keeps its standard offset all year.
class JTimeZone {
 public:
  explicit JTimeZone(const String& id);  // An unknown zone has the offset 0.
  JTimeZone(const String& id, int64_t utcOffset) : id_(id), utcOffset_(utcOffset) {}

  static JTimeZone GetDefault();
  static std::optional<JTimeZone> GetTimeZone(const String& id);  // Nothing for an empty id.

  const String& GetID() const { return id_; }
  String ToString() const { return id_; }
  int64_t UtcOffset() const { return utcOffset_; }  // Milliseconds east of UTC.

 private:
  String id_;
  int64_t utcOffset_ = 0;
};

class JCalendar {
 public:
  enum : int {
    YEAR = 1,
    MONTH = 2,
    DATE = 5,
    DAY_OF_MONTH = DATE,
    DAY_OF_YEAR = 6,
    DAY_OF_WEEK = 7,
    AM_PM = 9,
    HOUR = 10,
    HOUR_OF_DAY = 11,
    MINUTE = 12,
    SECOND = 13,
    MILLISECOND = 14,
  };
  enum : int { SUNDAY = 1, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };
  enum : int {
    JANUARY,
    FEBRUARY,
    MARCH,
    APRIL,
    MAY,
    JUNE,
    JULY,
    AUGUST,
    SEPTEMBER,
    OCTOBER,
    NOVEMBER,
    DECEMBER
  };
  enum : int { AM, PM };

  // Both give a new calendar at the present instant.
  explicit JCalendar(const JTimeZone& zone = JTimeZone::GetDefault()) : timezone_(zone) {}
  static JCalendar GetInstance(const JTimeZone& zone = JTimeZone::GetDefault()) {
    return JCalendar(zone);
  }

  int Get(int field) const;

  // A value beyond the field's range carries over. A change of year or month keeps the day of the
  // month where it can, and otherwise takes the month's last.
  void Set(int field, int value);
  void Set(int year, int month, int date);
  void Set(int year, int month, int date, int hourOfDay, int minute);
  void Set(int year, int month, int date, int hourOfDay, int minute, int second);
  void Add(int field, int value) { Set(field, Get(field) + value); }
  void Clear();  // To the start of year 1.

  JDate GetTime() const { return date_; }
  void SetTime(const JDate& date) { date_ = date; }
  int64_t GetTimeInMillis() const { return date_.GetTime(); }
  void SetTimeInMillis(int64_t millis) { date_.SetTime(millis); }
  JTimeZone GetTimeZone() const { return timezone_; }
  void SetTimeZone(const JTimeZone& zone) { timezone_ = zone; }

  bool After(const JCalendar& when) const { return GetTimeInMillis() > when.GetTimeInMillis(); }
  bool Before(const JCalendar& when) const { return when.After(*this); }
  bool Equals(const JCalendar& other) const { return date_ == other.date_; }

 private:
  int64_t WallTime() const { return date_.GetTime() + timezone_.UtcOffset(); }

  JDate date_;
  JTimeZone timezone_;
};

// The calendar's fields as year.MM.dd_HH.mm.ss, each after the year in two digits: the stamp that
// the support uploads carry.
String StampText(const JCalendar& calendar);

}  // namespace fw
