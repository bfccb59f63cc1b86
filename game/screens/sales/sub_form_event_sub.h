#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The grid of all sales, with the tickets held for each. Starting one from its details leaves the
// main screen ready to place it.
class SubFormEventSub : public SubFormEx {
 public:
  SubFormEventSub();
  explicit SubFormEventSub(LayoutOnly) {}

 private:
  struct Cell {
    int image = 0;
    int tickets = 0;
    bool inSeason = false;
  };
  static constexpr int kNoSelection = -1;

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID key) override;
  void UpdatePage() override;

  void OpenDetails();

  std::vector<Cell> cells_;  // by sale id
  int selectedBox_ = kNoSelection;
};

}  // namespace game
