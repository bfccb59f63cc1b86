/*
 * Plays whole games with an automatic player, year by year to the ending, and judges the pace of
 * the game by the outcome. A sensible strategy must rise through the ranks within set years and
 * find most things; an idle one must stay low. Each test owns its game, so the store can still be
 * examined after the player has gone.
 */
#include <gtest/gtest.h>

#include "game/store/shortcuts.h"
#include "tests/play/auto_player.h"

namespace game {
namespace {

using play::GameRecord;

GameRecord PlayToTheEnd(play::StoreDriver& game, play::Strategy strategy) {
  play::AutoPlayer player(game, strategy);
  std::cout << GameRecord::YearHeading() << '\n';
  for (int year = 1; year <= Define::ENDING_YEAR; ++year) {
    // Checked before each year and again after the last, so the ending must fall within the final
    // year.
    EXPECT_EQ(App().Save().GetInt(SAVEI::ENDING), 0);
    player.PlayYear();
    std::cout << GameRecord::YearLine(year) << '\n';
  }
  std::cout << player.Record().Summary();
  EXPECT_EQ(App().Save().GetInt(SAVEI::ENDING), 1);
  return player.Record();
}

void ExpectRankInYears(const GameRecord& record, int rank, int firstYear, int lastYear) {
  SCOPED_TRACE("rank " + std::to_string(rank));
  // Ranks count from 1 and the list from 0: rank 3 reads entry 2. A failure here leaves this
  // helper, not the test.
  ASSERT_GE(std::ssize(record.rankMonths), rank);
  const int year = GameRecord::YearOf(record.rankMonths[rank - 1]);
  EXPECT_GE(year, firstYear);
  EXPECT_LE(year, lastYear);
}

void ExpectMostFound(const Array<bool>& found) {
  // Four fifths, rounded down: 9 of 12.
  EXPECT_GE(std::ranges::count(found, true), found.Length() * 4 / 5);
}

TEST(WholeGameTest, ASensiblePlayerRisesToTheTopAndKeepsFindingThings) {
  constexpr int kLastLeanYear = 10;
  constexpr int kWindfalls = 2;  // months in which chance may leave nothing to save up for
  constexpr int kLastLivelyYear = 13;
  play::StoreDriver game;
  const GameRecord record = PlayToTheEnd(game, play::Strategy::Sensible);

  ASSERT_TRUE(record.firstProfitMonth);
  EXPECT_LE(*record.firstProfitMonth, 6);
  ExpectRankInYears(record, 1, 1, 2);
  ExpectRankInYears(record, 3, 4, 8);
  ExpectRankInYears(record, 5, 10, 15);
  const auto isEarly = [](int month) { return GameRecord::YearOf(month) <= kLastLeanYear; };
  EXPECT_LE(std::ranges::count_if(record.satedMonths, isEarly), kWindfalls);
  for (const int month : record.dullHalfYears)
    EXPECT_GT(GameRecord::YearOf(month), kLastLivelyYear);
  ExpectMostFound(Store().chipModel_find);
  ExpectMostFound(Store().customer_find);
  EXPECT_GT(App().GetHighScore(), 0);
}

TEST(WholeGameTest, ThreeShopsAndPatienceAreNotEnough) {
  play::StoreDriver game;
  PlayToTheEnd(game, play::Strategy::Idle);
  EXPECT_LE(Store().depart_lv, 1);
}

}  // namespace
}  // namespace game
