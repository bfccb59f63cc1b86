#pragma once

// Sums over the store's income report. Years and categories are those of `player_income`.
namespace game::Accounts {

struct Sums {
  int income = 0;
  int expense = 0;

  int Balance() const { return income - expense; }
  Sums& operator+=(const Sums& other);
};

Sums OfMonth(int year, int category, int month);
Sums OfYear(int year, int category);

// Blue, or red for a loss.
int BalanceColor(int balance);

}  // namespace game::Accounts
