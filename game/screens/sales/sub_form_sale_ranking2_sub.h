#pragma once

#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/sales/ranking_place.h"

namespace game {

// The store's place in the half-year ranking, on a ribbon. Closing it leads to the prize.
class SubFormSaleRanking2Sub : public SubFormEx {
 public:
  explicit SubFormSaleRanking2Sub(Prize prize);
  explicit SubFormSaleRanking2Sub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  bool IsGoodNews() const { return band_ <= RankingBand::TOP_TEN; }
  int Jingle() const;
  void OnDrawRank(Graphics& g, int x, int y) const;

  Prize prize_;
  int departRank = 1;
  RankingBand band_ = RankingBand::FIRST;
  String result;
  int clerkFrame = 0;
};

}  // namespace game
