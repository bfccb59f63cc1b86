#pragma once

#include "game/core/data/ad_data.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// One advertisement: whom it appeals to, and what it does to them while it runs.
class SubFormAdInfoSub : public SubFormEx {
 public:
  explicit SubFormAdInfoSub(int adId);
  explicit SubFormAdInfoSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  void OnDrawAdIcon(Graphics& g, int x, int y);

  int adId_ = 0;
  String adname_ = "0";
  String gender_ = "0";
  String age_ = "0";
  FixedArray<String, AdData::BONUS_MAX> effects_;
};

}  // namespace game
