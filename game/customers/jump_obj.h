#pragma once

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

// A hop that repeats itself after a pause. Heights are in 1/10000 pixel, upwards.
struct JumpObj {
  JumpObj() = default;
  JumpObj(int startHeight, int height, int ticksToTop, int pause) {
    SetInitData(startHeight, height, ticksToTop, pause);
  }

  void SetInitData(int startHeight, int height, int ticksToTop, int pause);
  void Init();
  bool Update();  // true when a hop has just ended
  int GetAllTime() const { return wait + 2 * TIME; }
  bool ChAir() const;

  void Serialize(fw::OutputStream& out) const;
  void Deserialize(fw::InputStream& in);

  int py = 0;
  int init_py = 0;
  int vy = 0;
  int ay = 0;
  int DIS = 0;
  int TIME = 0;
  int frame = 0;  // negative during the pause
  int wait = 0;
};

}  // namespace game
