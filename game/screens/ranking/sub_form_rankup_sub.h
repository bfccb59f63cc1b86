#pragma once

#include "game/core/screen_bridge.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class DepartRankingData;

// What the store must achieve to reach its next rank, and the button that applies for it.
class SubFormRankupSub : public SubFormEx {
 public:
  // Three figures to reach, and last a shop to build.
  struct Requirement {
    String name;
    int target = 0;
    bool isMet = false;
    String progress;  // shown while it is not met
  };
  static constexpr int kRequirements = 4;

  explicit SubFormRankupSub(Screens::RankUpMode mode);
  explicit SubFormRankupSub(LayoutOnly) { ShowPlaceholders(); }

  String getExplainText(int index) const;

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;

  void ShowPlaceholders();
  void ReadRequirements();
  bool Apply();
  void Judge();
  void LogMode() const;

  Screens::RankUpMode mode_ = Screens::RANKUP_INTRODUCTION;
  const DepartRankingData* rup_data = nullptr;  // none at the top rank
  FixedArray<Requirement, kRequirements> requirements_;
  String rank_;
  String explain_;
  bool showApplyButton_ = false;
};

}  // namespace game
