#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Says that the newspaper has come. Any key closes it, and uncovers the paper that its opener has
// put beneath it.
class SubFormBeforeNewsSub : public SubFormEx {
 public:
  explicit SubFormBeforeNewsSub(LayoutOnly = {}) {}

 private:
  ui::Layout Describe() override;
};

}  // namespace game
