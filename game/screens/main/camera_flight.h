#pragma once

#include "game/core/prelude.h"

namespace game {

class SelectForm;
class TenantData;

// Flies the camera through the main screen's queue of camera positions, `focus_cam_pos_list`: each
// step covers a growing share of what is left of the way to the first. The screen drops the
// positions reached; once none is left, the flight returns the screen to MAIN.
class CameraFlight {
 public:
  explicit CameraFlight(SelectForm& screen) : screen_(screen) {}

  // Zooms out, marks the shop and flies there, in the state FOCUS.
  void FocusOn(const TenantData& shop);
  // Flies to the positions already queued.
  void Start();
  // Once for each update of the main screen.
  void Update();

 private:
  void Land();

  SelectForm& screen_;
};

}  // namespace game
