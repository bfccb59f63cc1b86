#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// The cars and scooters that pass the store by day, unless performance comes first.
class PassingTraffic {
 public:
  explicit PassingTraffic(const SelectForm& screen) : screen_(screen) {}

  // Once a step. They stand still whenever time does.
  void Update();
  void FollowCamera();
  void Draw(Graphics& g) const;

 private:
  struct Car {
    bool isScooter = false;
    int speed = 0;  // pixels to the right in a tick
    int globalX = 0;
    int globalY = 0;
    Pixel disp_pos;
    int frame = 0;
    int alpha = 0;
  };

  void GenerateDecoVehicle();
  void Drive();

  const SelectForm& screen_;
  std::vector<Car> vehicle_;
};

}  // namespace game
