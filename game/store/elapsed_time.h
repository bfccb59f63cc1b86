#pragma once

#include <cstdint>

#include "game/core/prelude.h"
#include "game/core/singleton.h"

namespace game {

// The calendar. It reads the game save's tick counter, which starts again every year, and keeps no
// state of its own. One month is one business day of the store.
class CElapsedTime : public Singleton<CElapsedTime> {
 public:
  enum SEASON_ID : int { SPRING, SUMMER, AUTUMN, WINTER };

  static constexpr int WEEKS = 4;  // in a month
  static constexpr int MONTHS = 12;
  static constexpr int FRAME_NUM = 600;  // ticks in a week
  static constexpr int MONTH_FRAME = FRAME_NUM * WEEKS;
  static constexpr int YEAR_FRAME = MONTH_FRAME * MONTHS;
  static constexpr int NEW_GAME_START_MONTH = 0;
  static constexpr int GAME_WEEK_SECOND = 20;
  static constexpr int FRAME_TIME = 30;  // what a countdown loses in a tick
  static constexpr int WEEK_SECOND = FRAME_NUM * FRAME_TIME;

  // Advances one tick; true when it begins a month.
  bool Update();

  // True on the first tick of the period.
  bool isUpdateYear() const;
  bool isUpdateMonth() const;
  bool isUpdateWeek() const;

  // The month and the week, from 0, of a count of ticks into the year.
  static int MonthAt(int64_t ticks);
  static int WeekAt(int64_t ticks);

  int GetYear() const;      // from 1
  int GetMonth() const;     // from 0
  int GetWeek() const;      // from 0
  int GetWeekLamp() const;  // the quarter of the week
  int GetTickOfWeek() const;
  SEASON_ID GetSeasonId(int monthsAhead = 0) const;
  String GetSeasonText() const;
};

}  // namespace game
