#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// Birds, moles, and whatever falls: petals, leaves, rain and snow. There is none of it while the
// quality setting puts performance first.
class AmbientLife {
 public:
  struct Thing {
    int kind = 0;  // the layer of its animation
    int x = 0;
    int y = 0;
    int frame = 0;
    int vx = 0;
    int vy = 0;
  };

  explicit AmbientLife(const SelectForm& screen) : screen_(screen) {}

  void Init();
  void StartMonth();
  void Update();  // once a tick
  void Draw(Graphics& g) const;

 private:
  void AddLeaves(int count);
  void AddPrecipitation();
  void UpdateBirds();
  void UpdateMoles();
  void UpdateLeaves();
  void DrawBirds(Graphics& g) const;
  void DrawMoles(Graphics& g) const;
  void DrawLeaves(Graphics& g) const;

  const SelectForm& screen_;
  std::vector<Thing> birds_;
  std::vector<Thing> mole_;
  std::vector<Thing> leaf_;
  int leafWind_ = 0;       // to the right
  int leafWindFrame_ = 0;  // ticks since it changed
};

}  // namespace game
