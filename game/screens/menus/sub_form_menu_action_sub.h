#pragma once

#include "game/screens/menus/icon_menu.h"
#include "game/screens/menus/next_ranking_panel.h"
#include "game/store/store_flags.h"

namespace game {

// The action menu: rank-up, tenant shop, expansion, sales, floor clerks and advertisements, above
// a panel on the coming ranking. The screens that it closes for bring it back.
class SubFormMenuActionSub : public IconMenu {
 public:
  explicit SubFormMenuActionSub(bool noAnim);
  explicit SubFormMenuActionSub(LayoutOnly) {}

 private:
  enum Button : int {
    kRankUp,
    kTenantShop,
    kExpansion,
    kSales,
    kClerks,
    kAdvertisements,
    kButtons
  };

  ui::Layout Describe() override;
  void Decorate(ui::Widget& cell, int index) override;
  void OnUpdate() override;
  void DrawBefore(Graphics& g) override;
  bool OnClick(Key::ID key) override;
  bool Choose(int index) override;
  void OnFinish() override;

  String GetBadgeText(int index) const;
  void TalkOnce(ShownOnce word, int bit, int talkId);

  std::optional<NextRankingPanel> rankingPanel_;
  FixedArray<String, kButtons> badgeText_;  // empty for no badge
  bool showSoldOut_ = false;
  bool showComplete_ = false;
  bool showInfoBar_ = false;
  std::optional<int> opensOnClosing_;
};

}  // namespace game
