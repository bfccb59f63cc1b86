/*
 * Gathers the figures of the current year from the store and the request table, weighs each with
 * kPointsEach, and adds the rounded points into a total. The Figure enum ties the arrays together:
 * one index picks a figure, its weight and its points.
 */
#include "game/store/year_score.h"

#include <algorithm>

#include "game/core/data/data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/core/util.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

// In the order of YearScore::Figure: sales of 12000 give 1200 points, and rank 3 gives 3000.
constexpr FixedArray<double, YearScore::FIGURES> kPointsEach{0.1, 1.0, 1000.0, 100.0, 100.0, 100.0};

int SalesThisYear(const PlayerData& store) {
  const auto& months = store.player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_BENEFIT];
  int sales = 0;
  for (int month = 0; month < CElapsedTime::MONTHS; ++month) {
    sales += months[month][PlayerData::INCOME];
  }
  return sales;
}

int CountFinishedRequests() {
  return std::ranges::count_if(Data::questionnaireData(), [](const QuestionnaireData& request) {
    return (request.flagCheck_ & QuestionnaireData::FLG_FINISH) != 0;
  });
}

}  // namespace

YearScore YearScore::OfThisYear() {
  const PlayerData& store = Store();
  YearScore score;
  score.figures[SALES] = SalesThisYear(store);
  score.figures[HEARTS] = Util::Sum(store.depart_month_heartGet);
  // The length itself is allowed, since this is the number of steps reached and not an index.
  score.figures[RANK] = std::clamp(store.ranking_step, 0, Data::rankingEvaData().Length());
  score.figures[REQUESTS] = CountFinishedRequests();
  score.figures[FLOORS] = store.now_FNum + store.now_BFNum;
  score.figures[MODELS] = store.GetTotalDistinctTenant();
  for (int figure = 0; figure < FIGURES; ++figure) {
    // Rounded one by one, so the total equals the sum of the stored points.
    score.points[figure] = RoundHalfEven(score.figures[figure] * kPointsEach[figure]);
    score.total += score.points[figure];
  }
  return score;
}

}  // namespace game
