#pragma once

#include "game/core/data/base_data.h"

namespace game {

// An entry of the icon catalogue.
class ThumbnailData : public BaseData {
 public:
  String name_;
  String res_;
  int img_ = 0;  // an image of the thumbnail set

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
