#pragma once

#include <array>
#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

namespace ui {
class Widget;
}

class SpFloorData;

// The book of special floors: one recipe of three shops to a page.
class SubFormSpFloorSub : public SubFormEx {
 public:
  // Every recipe that has been found.
  SubFormSpFloorSub();
  // One recipe; with `showEffect`, it has just been built for the first time.
  SubFormSpFloorSub(int id, bool showEffect);
  explicit SubFormSpFloorSub(LayoutOnly) {}

 private:
  static constexpr int ANIM_TIME = 30;

  struct Ingredient {
    String name;
    int imageId = -1;
    bool isFound = false;
  };

  ui::Layout Describe() override;
  ui::Widget Page();
  ui::Widget Ingredients();
  ui::Widget Badge();
  void CountBadgeFrame(Graphics& g, int x, int y);
  bool OnTouch(Key::ID key) override;
  void UpdatePage() override;

  void OpenFirstPage();

  std::vector<const SpFloorData*> spFloor_v;
  bool showEffect_ = false;
  int badgeFrame_ = 0;  // of its slide, counted as it is drawn

  String spFloorName_;
  std::array<Ingredient, 3> ingredients_;
  String bonusText_;
  bool isBuildable_ = false;
  bool isInDepart_ = false;
};

}  // namespace game
