// The times of the store's day.

#include "game/core/util.h"
#include "game/store/player_data.h"

namespace game {
namespace {

// Tells whether the store's fixed times of day have come, and which season a month belongs to. A
// time is one number, the week times 100 plus the percent of that week gone by, and HasReached
// compares it with the calendar or with a given week and tick. The two reports also ask for their
// month.
constexpr int kJune = 5;
constexpr int kDecember = 11;

// A time of 250 means halfway through week 2. A later week has reached it whatever its percent, an
// earlier one has not.
bool HasReached(int timeOfDay, int week, int tickOfWeek) {
  const int percent = Util::RateConvert(tickOfWeek, 0, CElapsedTime::FRAME_NUM, 0, 100, true);
  if (week != timeOfDay / 100) return week > timeOfDay / 100;
  return percent >= timeOfDay % 100;
}

bool HasReached(int timeOfDay) {
  const CElapsedTime& calendar = CElapsedTime::GetInstance();
  return HasReached(timeOfDay, calendar.GetWeek(), calendar.GetTickOfWeek());
}

}  // namespace

int PlayerData::GetSeason(int month) {
  constexpr Months kSeasons{SEASON_WINTER, SEASON_WINTER, SEASON_SPRING, SEASON_SPRING,
                            SEASON_SPRING, SEASON_SUMMER, SEASON_SUMMER, SEASON_SUMMER,
                            SEASON_AUTUMN, SEASON_AUTUMN, SEASON_AUTUMN, SEASON_WINTER};
  // Months count from 0; one outside the table passes for spring.
  return kSeasons.HasIndex(month) ? kSeasons[month] : SEASON_SPRING;
}

bool PlayerData::ChReturnHour() { return HasReached(RETURNHOUR); }

bool PlayerData::ChReturnHour(int week, int tickOfWeek) {
  return HasReached(RETURNHOUR, week, tickOfWeek);
}

bool PlayerData::ChReturnHour_entrance() { return HasReached(RETURNHOUR_ENTRANCE); }

bool PlayerData::ChLineReturnHour() { return HasReached(RETURNHOUR_LINE); }

bool PlayerData::ChAnnualReport() {
  return CElapsedTime::GetInstance().GetMonth() == kDecember && HasReached(REPORTHOUR);
}

bool PlayerData::ChRankingReport() {
  const int month = CElapsedTime::GetInstance().GetMonth();
  return (month == kJune || month == kDecember) && HasReached(REPORTRANKING);
}

}  // namespace game
