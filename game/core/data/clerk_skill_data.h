#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A clerk's skill. Its id is also the kind of bonus that it gives.
class ClerkSkillData : public BaseData {
 public:
  static constexpr int ADD_NONE = -1;
  static constexpr int ADD_STOCK = 0;
  static constexpr int ADD_HEART = 1;
  static constexpr int ADD_SLOT = 2;
  static constexpr int ADD_DPOINT = 3;

  String name_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
