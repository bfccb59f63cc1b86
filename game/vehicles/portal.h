#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

// Goes nowhere: a while after each dispatch, customers step out of the cell itself.
class Portal final : public Vehicle {
 public:
  Portal();
  void Draw(Graphics& g, int tick) override;
  void Write(FieldWriter& fields) const override;
  void Read(FieldReader& fields) override;
  void Dispatch() override;

  enum : int { OPENING, OPENED };
  int movePoint = OPENING;

 private:
  void MoveToStart() override;
  void Step() override;
};

}  // namespace game
