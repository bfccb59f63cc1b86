#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

// Flies in three floors above its pad, hovers, comes down, and leaves the same way to either side.
class Helicopter final : public Vehicle {
 public:
  Helicopter();
  void Draw(Graphics& g, int tick) override;
  void Write(FieldWriter& fields) const override;
  void Read(FieldReader& fields) override;

  // The phases of a flight: in this order on the way in, backwards on the way out.
  enum : int { LEVEL_FLIGHT, HOVER, VERTICAL_FLIGHT, ON_PAD };
  int movePoint = LEVEL_FLIGHT;
  Vector3D oldPos;    // Before the last tick of the way in.
  Vector3D goalPos;   // The pad, then the point where it leaves the map.
  Vector3D startPos;  // Where it took off.
  Vector3D v;
  Vector3D a;  // Always zero, but part of the save.

 private:
  void MoveToStart() override;
  void Step() override;
  void Approach() override;
  void Stand() override;
  void Leave() override;

  void FlyLevel(const Vector3D& slowestAt);
  bool FlyVertically(float speed);
  bool HasPassedGoalX() const;
  bool HasWaited(int ticks);
  void Descend();
  void Climb();
  void TurnRotor();
  void DrawShadow(Graphics& g) const;
};

}  // namespace game
