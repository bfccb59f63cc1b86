#pragma once

#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/year_score.h"

namespace game {

// Scores the year from six results and keeps the best total. It leads to the high score, or after
// the last year of the main game to the ending.
class SubFormAnnualReportSub : public SubFormEx {
 public:
  enum : int {
    RESULT_PROFIT = YearScore::SALES,
    RESULT_HEART = YearScore::HEARTS,
    RESULT_RANK = YearScore::RANK,
    RESULT_QUESTIONNAIRE = YearScore::REQUESTS,
    RESULT_FLOOR = YearScore::FLOORS,
    RESULT_TENANT = YearScore::MODELS,
    RESULT_MAX_ROW = YearScore::FIGURES
  };
  // The updates at which the stages begin.
  struct ANIM_TIME {
    enum : int { RESULT = 20, POINT = 60, TOTAL = 75, FINAL = 105 };
  };

  SubFormAnnualReportSub();
  explicit SubFormAnnualReportSub(LayoutOnly) {}

 private:
  // Texts that slide in from the right, one for each result.
  struct SlidingColumn {
    int width = 0;
    int slideTicks = 0;
    FixedArray<String, RESULT_MAX_ROW> texts;
    FixedArray<int, RESULT_MAX_ROW> offsets;  // to the right of the place where each text rests
    FixedArray<bool, RESULT_MAX_ROW> atRest;
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  void OnUpdated() override;
  void DrawBefore(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  void FadeInTotal();
  void Slide(SlidingColumn& column);
  void DrawColumn(Graphics& g, int x, int y, const SlidingColumn& column) const;
  void OnDrawResult(Graphics& g, int x, int y);
  void OnDrawResultPoint(Graphics& g, int x, int y);
  void OnDrawTotalpoint(Graphics& g, int x, int y);
  void CheckRecord();
  void ShowEnding();

  SlidingColumn results_ = {.width = 65, .slideTicks = 45};
  SlidingColumn points_ = {.width = 70, .slideTicks = 60};
  int totalPoint_ = 0;
  int rankStep_ = 0;
  int anime_cnt_ = 0;
  int result_cnt_ = 0;  // ticks once an update for each text on the move
  int totalAlpha_ = 0;
  bool showNewRecord_ = false;
  bool showNoResgisterHiScore_ = false;
};

}  // namespace game
