#pragma once

#include "game/core/data/base_data.h"

namespace game {

// The name of a customer's or clerk's job.
class JobData : public BaseData {
 public:
  String jobName_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
