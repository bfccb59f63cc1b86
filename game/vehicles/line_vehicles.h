#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

// A vehicle that runs along its stop's floor, braking and pulling away by one unit a tick. It comes
// from the left on odd floors and from the right on even ones.
class LineVehicle : public Vehicle {
 public:
  // How it runs in one direction, in blocks from its stop's origin.
  struct Run {
    int start = 0;
    int brakesAt = 0;
    int slowsFrom = 0;   // Its target speed falls with the distance from here,
    int speedsFrom = 0;  // and on leaving rises with the distance from here.
  };
  struct Line {
    int speed = 0;
    float brakingBlocks = 0;
    float leavingBlocks = 0;
    Run fromRight;
    Run fromLeft;
  };

  void Write(FieldWriter& fields) const override;
  void Read(FieldReader& fields) override;

  Vector3D v;
  Vector3D a;

 protected:
  LineVehicle(int modelId, const Line& line) : Vehicle(modelId), line_(line) {}

  void MoveToStart() override;
  void Approach() override;
  void Leave() override;
  virtual bool HasArrived(int blocksFromStop) const;

  const Run& CurrentRun() const { return direct == LEFT ? line_.fromLeft : line_.fromRight; }
  void Advance();
  // Speeds up toward the speed that suits its `distance` from the stop.
  void PullAway(float distance);
  // One tick of a stop with doors; true when the passengers are to get out now.
  bool WorkDoors(int ticksPerFrame, int doorBlock);
  // For a body of this size, drawn at the level of the road.
  bool IsCoachInView(Pixel size) const;

 private:
  Line line_;
};

class Train final : public LineVehicle {
 public:
  Train();
  void Draw(Graphics& g, int tick) override;

 private:
  bool HasArrived(int blocksFromStop) const override;
  void Stand() override;
  void Leave() override;
};

class Bus final : public LineVehicle {
 public:
  Bus();
  void Draw(Graphics& g, int tick) override;

 private:
  void Stand() override;
};

// Its riders board when it is dispatched, and step off when `drop_customer` is raised.
class Carpet final : public LineVehicle {
 public:
  Carpet();
  void Dispatch() override;
  void Draw(Graphics& g, int tick) override;

 private:
  void Step() override;
  void Stand() override;
};

class CableCar final : public LineVehicle {
 public:
  CableCar();
  void Draw(Graphics& g, int tick) override;

 private:
  bool HasArrived(int blocksFromStop) const override;
  void Stand() override;
};

}  // namespace game
