#pragma once

#include "game/building/door.h"
#include "game/core/prelude.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class Tenant;

// The door on one floor of a shaft. No car moves: riders vanish behind one door and step out of
// another. Those who wait to board stand in the cell's queue.
class Elevator : public Door {
 public:
  static constexpr int MAX_NUM = 12;
  static constexpr int MAX_PROCESSTION = 12;
  static constexpr int MAX_WAIT_OUTCUSTOMER = 35;  // ticks over which the riders step out
  static constexpr int MAX_WAIT_TO_OPEN = 20;

  explicit Elevator(Tenant& cell) : tenant(&cell) {}

  void Update();
  bool ChOpen();
  void SetAnime();
  int GetNumInElevator() const;

  void Serialize(fw::OutputStream& out) const;
  void Deserialize(fw::InputStream& in);

  Tenant* tenant = nullptr;
  int wait_cnt = 0;
  int num_inElevator = 0;  // places still free for boarding
  // The character slots of those who have arrived and wait to get out; -1 is a free place.
  FixedArray<int, MAX_NUM> pro_inElevator = FixedArray<int, MAX_NUM>::Filled(-1);

 private:
  void StaggerRiders();
};

}  // namespace game
