#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// The clouds, which drift to the right. The worse the weather, the more there are.
class Clouds {
 public:
  explicit Clouds(const SelectForm& screen) : screen_(screen) {}

  void Init();
  // Both once a tick.
  void Drift();
  void Replenish();
  void Draw(Graphics& g) const;

 private:
  struct Cloud {
    int x = 0;
    int height = 0;  // above the horizon
    int shape = 0;
    int wait = 0;  // ticks since its last chance to move
  };

  void CreateCloud();

  const SelectForm& screen_;
  std::vector<Cloud> cloud_;
};

}  // namespace game
