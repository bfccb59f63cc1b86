#pragma once

#include "game/building/address.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

// An icon that waits, moves, rests and vanishes. Its motion is in 1/10000 pixel.
struct EffectObj {
  enum : int { EFMODE_VELOCITY, EFMODE_V0 };  // moves evenly, or slows to a stop
  static constexpr int EFID_TENANTICON = 0;
  static constexpr int EFID_TENANTICON_NUM = 64;
  static constexpr int UNITS_PER_PIXEL = 10000;

  struct Setup {
    int img_id = 0;
    int ef_id = 0;
    int move_mode = EFMODE_VELOCITY;
    Pixel distance;
    int end_time = 0;
    int wait = 0;
    int stop_time = 0;
    Pixel start;  // in pixels
  };

  // Where an icon lies on its sheet.
  struct IconCell {
    int x, y, width, height, img_id;
  };
  static IconCell GetEffectParam(int img_id, int ef_id);

  void SetInitData(const Setup& setup);
  // Each cell and each person updates its icons every tick, and most of them are gone.
  void Update() {
    if (flg_exist) Advance();
  }
  int GetWait() const { return wait; }

  void Serialize(fw::OutputStream& out) const;
  void Deserialize(fw::InputStream& in);

  bool flg_exist = false;
  int img_id = 0;
  int ef_id = 0;
  int wait = 0;
  int stop_time = 0;
  Pixel pos;
  Pixel v;
  Pixel a;
  int time = 0;
  Pixel DIS;
  int END_TIME = 0;
  Pixel START_POS;

 private:
  void Advance();
};

}  // namespace game
