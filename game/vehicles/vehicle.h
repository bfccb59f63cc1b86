#pragma once

#include "framework/base/vector3d.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace fw {
class Graphics;
}

namespace game {

class FieldReader;
class FieldWriter;
class Tenant;

// One vehicle and its stop in the store. Each dispatch is one visit: it approaches, stands while
// its passengers get out, and leaves. Positions are global units, speeds units a tick.
class Vehicle {
 public:
  enum : int { VEHICLE_MODE_STANDBY, VEHICLE_MODE_GOING, VEHICLE_MODE_STOP, VEHICLE_MODE_RETURN };
  // The side that it comes in from.
  enum : int { RIGHT, LEFT };

  explicit Vehicle(int modelId) : modelId_(modelId) {}
  virtual ~Vehicle() = default;

  // The model of its stop.
  int ModelId() const { return modelId_; }
  bool StopsOn(int floor) const { return flgExist && stop.y == floor; }
  // Only a vehicle whose stop serves an area runs.
  bool HasHomeArea() const;

  // Its stop has been built at `origin`; it waits there for a dispatch.
  void Start(Address origin);
  // Sends it out, if its stop serves an area.
  virtual void Dispatch();
  // `tick` is the clock of the idle animations.
  void Update(int tick);
  virtual void Draw(Graphics& g, int tick) = 0;

  // The record that follows the flag `flgExist` in a save.
  virtual void Write(FieldWriter& fields) const = 0;
  virtual void Read(FieldReader& fields) = 0;

  bool flgExist = false;
  Address stop;  // The origin of its stop.
  int mode = VEHICLE_MODE_STANDBY;
  int stopCnt = 0;  // Ticks in the present stop or phase.
  int frame = 0;
  bool drop_customer = false;  // Its passengers have got out on this visit.
  int direct = RIGHT;
  Vector3D pos;
  Address address;  // Where `pos` was when last looked up.
  Pixel dispPos;

 protected:
  // Past this x, either way, a vehicle has left the map.
  static constexpr float kGoneX = 6000;

  // Puts it where a visit begins.
  virtual void MoveToStart() = 0;
  // One tick of the present mode.
  virtual void Step();
  virtual void Approach() {}
  virtual void Stand() {}
  virtual void Leave() {}

  Tenant& StopCell() const;
  // The corner of the cell that lies so many blocks right of the stop and floors above it.
  Vector3D FromStop(int blocks, int floors = 0) const;
  // Looks `address` up anew, and gives the blocks from the stop to there.
  int Locate();
  // +1 while it travels to the right, -1 to the left.
  int Heading() const { return direct == LEFT ? 1 : -1; }

  // Works the three frames of a pair of doors by `stopCnt`; they are open at kDoorsOpen.
  static constexpr int kDoorsOpen = 2;
  static constexpr int VEHICLE_MAX_STOPCNT = 120;
  void OpenDoors(int ticksPerFrame);
  void CloseDoors();
  // True once a visit, and only if the cell `blocks` right of the stop can be reached on foot.
  bool ReleasesPassengers(int blocks);
  void Depart();
  // Ends the visit with the vehicle parked at `x`.
  void Vanish(float x);

  // Whether to draw it: it is out on a visit and a box around its display position is in view.
  struct Bounds {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };
  bool IsOutAndInView(const Bounds& bounds) const;
  // Layer 0 of its present frame, facing the way it travels.
  void DrawBody(Graphics& g, Pixel at, int seb, int image) const;
  void DrawLayer(Graphics& g, Pixel at, int seb, int image, int layer, bool mirrored = false) const;

  int tick_ = 0;

 private:
  int modelId_ = 0;
};

}  // namespace game
