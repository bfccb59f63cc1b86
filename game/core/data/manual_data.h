#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A page of the how-to-play screen.
class ManualData : public BaseData {
 public:
  String picText_;  // a picture tag in front of the text, or empty
  String text_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
