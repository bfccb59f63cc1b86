#pragma once

#include "game/core/data/base_data.h"

namespace game {

// The name of a competing store in the ranking.
class OpponentData : public BaseData {
 public:
  String name_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
