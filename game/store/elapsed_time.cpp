/*
 * Turns one saved tick counter into year, month, week and season. Update moves the counter and
 * writes year, month and week back to the save at their boundaries, while the month and week
 * getters work from the ticks and not from those copies.
 */
#include "game/store/elapsed_time.h"

#include "framework/language/language.h"
#include "game/core/app_data.h"

namespace game {
namespace {

constexpr int kLampSteps = 4;
constexpr int kMonthsPerSeason = 3;
constexpr FixedArray kSeasonNames{"春", "夏", "秋", "冬"};

int64_t Ticks() { return App().Save().GetLong(SAVEL::ELAPSED_TIME); }

}  // namespace

bool CElapsedTime::Update() {
  MySecureProperty& save = App().Save();
  // Counting up comes first, so the 0 of a fresh counter is not taken for the end of a year.
  save.AddLong(SAVEL::ELAPSED_TIME, 1);
  if (isUpdateYear()) {
    save.AddInt(SAVEI::YEAR, 1);
    // At tick 28800 the counter returns to 0, which also counts as the start of a week and a
    // month. The checks below then store 0 for both, and Update returns true.
    save.SetLong(SAVEL::ELAPSED_TIME, 0);
  }
  if (isUpdateWeek()) save.SetInt(SAVEI::WEEK, GetWeek());
  if (!isUpdateMonth()) return false;
  save.SetInt(SAVEI::MONTH, GetMonth());
  return true;
}

bool CElapsedTime::isUpdateYear() const { return Ticks() % YEAR_FRAME == 0; }

bool CElapsedTime::isUpdateMonth() const { return Ticks() % MONTH_FRAME == 0; }

bool CElapsedTime::isUpdateWeek() const { return GetTickOfWeek() == 0; }

int CElapsedTime::GetYear() const { return App().Save().GetInt(SAVEI::YEAR); }

int CElapsedTime::MonthAt(int64_t ticks) { return static_cast<int>(ticks / MONTH_FRAME) % MONTHS; }

int CElapsedTime::WeekAt(int64_t ticks) { return static_cast<int>(ticks / FRAME_NUM) % WEEKS; }

int CElapsedTime::GetMonth() const { return MonthAt(Ticks()); }

int CElapsedTime::GetWeek() const { return WeekAt(Ticks()); }

// Each quarter lasts 150 ticks, so tick 449 gives 2 and tick 450 gives 3.
int CElapsedTime::GetWeekLamp() const { return GetTickOfWeek() / (FRAME_NUM / kLampSteps); }

int CElapsedTime::GetTickOfWeek() const { return static_cast<int>(Ticks() % FRAME_NUM); }

CElapsedTime::SEASON_ID CElapsedTime::GetSeasonId(int monthsAhead) const {
  constexpr int kMarch = 2;
  constexpr int kDecember = 11;
  if (GetYear() == 1 && GetMonth() <= kMarch) return SPRING;  // a game opens in spring
  const int month = GetMonth() + monthsAhead;
  if (month < kMarch || month >= kDecember) return WINTER;
  // June is month 5: (5 - 2) / 3 is 1, SUMMER. November, month 10, gives 2, AUTUMN.
  return static_cast<SEASON_ID>((month - kMarch) / kMonthsPerSeason);
}

String CElapsedTime::GetSeasonText() const { return Language::LT(kSeasonNames[GetSeasonId()]); }

}  // namespace game
