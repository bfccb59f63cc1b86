#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

// Sails in from the right along the ground floor, moors by playing its animation, and sails on.
class Ship final : public Vehicle {
 public:
  Ship();
  void Draw(Graphics& g, int tick) override;
  void Write(FieldWriter& fields) const override;
  void Read(FieldReader& fields) override;

  Vector3D v;
  Vector3D a;
  int bridgeFrame = 0;  // Always zero, but part of the save.

 private:
  void MoveToStart() override;
  void Approach() override;
  void Stand() override;
  void Leave() override;

  int RideSwell();
  void Sail();
  void MarkPier(bool inUse);
};

}  // namespace game
