#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The half-year ranking: a board of five stores that spins and comes to rest around the player's.
// A tap then leads through the result and its prize to the draw of the next theme.
class SubFormSaleRankingSub : public SubFormEx {
 public:
  static constexpr int MAX_ROW = 5;

  struct Row {
    int place = 0;
    String name;
  };

  SubFormSaleRankingSub();
  explicit SubFormSaleRankingSub(LayoutOnly) {}

  const std::vector<Row>& Rows() const { return rank_ary; }

 private:
  ui::Layout Describe() override;
  void OnUpdate() override;
  void DrawBefore(Graphics& g) override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  void InitRankingList();
  void OnDrawRanking(Graphics& g, int x, int y) const;
  void DrawRow(Graphics& g, const Row& row, int x, int y) const;
  void ShowResult();
  void MoveOn();

  String title;
  String condition;
  int saleIconFrame = 0;
  std::vector<Row> rank_ary;
  int playerIndex = 0;
  int tempAnime_cnt = 0;
  int offY = 0;   // how far the strip of rows has turned
  int alpha = 0;  // of the places
  bool hasShownResult_ = false;
};

}  // namespace game
