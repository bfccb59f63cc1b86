#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace play {

// What happened in a game, as far as its balance is judged by it. Months count from the start of
// the game, from 1.
class GameRecord {
 public:
  // Call it at the start of every month but the first, before anything is bought.
  void CloseMonth();

  static std::string YearHeading();
  static std::string YearLine(int year);  // the store as it is now
  std::string Summary() const;

  static int YearOf(int month) { return (month - 1) / 12 + 1; }

  int months = 0;
  std::optional<int> firstProfitMonth;  // takings above running costs
  std::vector<int> rankMonths;          // when rank 1, 2, ... was reached
  // When the broker, the build menu and the builder had nothing that was too dear; and when every
  // shop's next level could be paid for as well.
  std::vector<int> richMonths;
  std::vector<int> satedMonths;
  // The last months of half-years without a new shop, customer, vehicle or story.
  std::vector<int> dullHalfYears;
  std::set<int> vipsMet;

 private:
  int discoveries_ = 0;
};

}  // namespace play
