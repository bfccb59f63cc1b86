#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The loading screen. It is never on the form stack: the boot form updates and draws it.
class SubFormOpLoadSub : public SubFormEx {
 public:
  explicit SubFormOpLoadSub(int loadMax) : loadMax_(loadMax) {}
  explicit SubFormOpLoadSub(LayoutOnly) {}

  using SubFormEx::Update;
  // Moves the shown count one step towards the loader's. True once it has run out.
  bool Update(int loadCnt);

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  int loadMax_ = 1;
  int dispNum_ = 0;
  String loadText_;
  String rate_;
};

}  // namespace game
