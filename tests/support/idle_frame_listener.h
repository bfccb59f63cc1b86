#pragma once

#include "platform/window/frame_loop.h"

namespace test {

// Lets a frame loop run with nothing to update or paint.
class IdleFrameListener : public platform::FrameListener {
 public:
  void HandleCreate() override {}
  void HandleStart() override {}
  void HandleUpdate() override {}
  void HandleLateUpdate() override {}
  void HandleTouchInput() override {}
  void HandleRepaint() override {}
  void HandleResize() override {}
  void HandleFocus(bool) override {}
  void HandlePause(bool) override {}
  void HandleQuit() override {}
};

}  // namespace test
