#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

// Swoops down from three floors up, hovers over its stop and lowers its passengers in a beam.
class Ufo final : public Vehicle {
 public:
  Ufo();
  void Draw(Graphics& g, int tick) override;
  void Write(FieldWriter& fields) const override;
  void Read(FieldReader& fields) override;
  void Dispatch() override;

  int beamFrame = 0;  // 0 is fully down.

 private:
  void MoveToStart() override;
  void Approach() override;
  void Stand() override;
  void Leave() override;

  Vector3D HoverPoint() const;
  Vector3D CurveEnd(int side) const;
  double CurveProgress() const;
  void PlaceBetween(const Vector3D& from, const Vector3D& to, double share);
};

}  // namespace game
