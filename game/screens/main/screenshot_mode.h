#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// The states CAPTURE, in which the player frames the store without the HUD, and CAPTURE_EXE, in
// which the picture is taken and shared.
class ScreenshotMode {
 public:
  explicit ScreenshotMode(SelectForm& screen) : screen_(screen) {}

  void Enter();
  void StateCapture();
  void Capture();
  static void DrawControls(Graphics& g);

 private:
  void FinishCapture();

  SelectForm& screen_;
  bool captured_ = false;  // the picture has been asked for
};

}  // namespace game
