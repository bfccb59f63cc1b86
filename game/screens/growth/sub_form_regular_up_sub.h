#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Celebrates a customer who has just become a regular, or a satisfied one. Making the screen pays
// the bonus.
class SubFormRegularUpSub : public SubFormEx {
 public:
  explicit SubFormRegularUpSub(int id);
  explicit SubFormRegularUpSub(LayoutOnly) {}

 private:
  struct Award {
    int hearts = 0;
    int dPoints = 0;
    int iconFrame = 0;
  };
  static Award AwardFor(int regularInfo);

  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  int charaId_ = 0;
  int imgId_ = 0;
  String explain_ = "0";
  Award award_;
};

}  // namespace game
