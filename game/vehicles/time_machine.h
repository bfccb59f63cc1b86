#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

// Glides out of a gate at one end of its stop and into another at the other, to a timetable of
// `stopCnt`.
class TimeMachine final : public Vehicle {
 public:
  TimeMachine();
  void Draw(Graphics& g, int tick) override;
  void Write(FieldWriter& fields) const override;
  void Read(FieldReader& fields) override;
  void Dispatch() override;

  int gateFrame = 0;  // 0 is closed.

 private:
  void MoveToStart() override;
  void Approach() override;
  void Stand() override;
  void Leave() override;

  void DrawGate(Graphics& g, Pixel at, int flipMode) const;
};

}  // namespace game
