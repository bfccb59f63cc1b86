/*
 * Adds up income and expense from the store's report, by the month or by the year, and picks the
 * colour of a balance.
 */
#include "game/screens/reports/accounts.h"

#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"

namespace game::Accounts {

Sums& Sums::operator+=(const Sums& other) {
  income += other.income;
  expense += other.expense;
  return *this;
}

Sums OfMonth(int year, int category, int month) {
  const auto& entry = Store().player_income[year][category][month];
  return {entry[PlayerData::INCOME], entry[PlayerData::EXPENSE]};
}

Sums OfYear(int year, int category) {
  // Starts from zeros, so a year without entries sums to 0.
  Sums sums;
  for (int month = 0; month < CElapsedTime::MONTHS; ++month) sums += OfMonth(year, category, month);
  return sums;
}

// A balance of exactly 0 is blue.
int BalanceColor(int balance) { return balance < 0 ? Rgb(255, 80, 80) : ui::kTextBlue; }

}  // namespace game::Accounts
