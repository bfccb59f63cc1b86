#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/store_commands.h"

namespace game {

namespace ui {
class Widget;
}

class GorraxShopData;

// The contractor: plans and sells more floors, more width and more basements. Once it has closed,
// the main screen shows the work on what was bought, and the store grows as each part is done.
class SubFormGorraxSub : public SubFormEx {
 public:
  // Without `shortCut` it was opened from the action menu, and goes back there.
  explicit SubFormGorraxSub(bool shortCut);
  explicit SubFormGorraxSub(LayoutOnly) {}

 private:
  static constexpr Key::ID kBuild = Key::USER1;

  // One way to grow, counted in floors or in pairs of blocks.
  struct Row {
    static Row Of(const GorraxShopData& offer);

    int Subtotal() const;
    bool IsFinished() const { return limit > 0 && current == limit; }
    bool IsHeldByRank() const { return limit > 0 && current >= stageMax; }

    const GorraxShopData* offer = nullptr;
    int current = 0;
    int planned = 0;
    int stageMax = 0;  // at the store's rank
    int limit = 0;
  };

  // sub_form_gorrax_layout.cpp
  ui::Layout Describe() override;
  ui::Widget RowCell();
  static String GetExplainText(const Row& row);

  bool OnClickCustom(CUSTOM_KEY_ID key) override;
  bool OnTouchCustom(CUSTOM_KEY_ID /*key*/) override { return false; }
  bool OnTouch(Key::ID key) override;
  bool OnSelectedScrollList(int /*id*/) override { return false; }
  void OnFinish() override;

  Row* RowOf(CUSTOM_KEY_ID key, CUSTOM_KEY_ID base);
  void OfferToBuild();
  ExpansionUnits PlannedUnits() const;
  void Purchase();
  static void LogOrder(const ExpansionUnits& added);

  std::vector<Row> rows_;
  int expandCost = 0;
  String total_ = "0";
  bool isAffordable_ = true;
  bool flg_expand = false;
  bool isShortCut = false;
};

}  // namespace game
