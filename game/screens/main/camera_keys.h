#pragma once

#include "game/core/prelude.h"

namespace game {

// Moves the camera's cursor with the direction keys: the longer a key is held, the faster the
// cursor goes, and at the edge of the view the view scrolls instead. The main screen is driven by
// touch and does not call `Update`; it serves a keypad.
class CameraKeys {
 public:
  // Once a step. `zoom` is the view's, in percent: a new zoom puts the cursor back in the middle.
  void Update(int zoom);
  // The next update puts the cursor in the middle of the view, as after a touch.
  void CentreCursorNext() { centreCursor_ = true; }

 private:
  bool centreCursor_ = true;
  int zoom_ = 0;  // at the last update
  int keyHoldFrames_ = 0;
};

}  // namespace game
