#pragma once

#include "game/core/data/base_data.h"

namespace game {

// An item of the newsletter.
class NewsData : public BaseData {
 public:
  String subject_;
  String text_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
