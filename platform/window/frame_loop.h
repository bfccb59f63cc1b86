#pragma once

#include <cstdint>
#include <functional>

#include "platform/input/event.h"

namespace platform {

class Window;
struct Picture;

// What the frame loop calls. Create and Start come once; each frame is Update, LateUpdate,
// TouchInput when a finger did something, and Repaint; Quit comes last.
class FrameListener {
 public:
  virtual ~FrameListener() = default;
  virtual void HandleCreate() = 0;
  virtual void HandleStart() = 0;
  virtual void HandleUpdate() = 0;
  virtual void HandleLateUpdate() = 0;
  virtual void HandleTouchInput() = 0;
  virtual void HandleRepaint() = 0;
  virtual void HandleResize() = 0;
  virtual void HandleFocus(bool focused) = 0;
  virtual void HandlePause(bool paused) = 0;
  virtual void HandleQuit() = 0;
};

// Frames per second; a value below 1 is ignored.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
// Ends the loop after the current frame.
void RequestQuit();

enum class CaptureLayers { Game, GameAndOverlay };
// Hands the next painted frame to `receiver`, on the UI thread. Call it on that thread too.
void CaptureNextFrame(CaptureLayers layers, std::function<void(const Picture&)> receiver);

// Runs an application in a window. A frame ends by sleeping on the platform clock until the next
// is due, so under the stepped clock each Step takes exactly one frame of time.
class FrameLoop {
 public:
  FrameLoop(Window& window, FrameListener& listener);

  // Start, then Step until the application quits.
  void Run();

  void Start();
  // Runs one frame. False once the application has quit.
  bool Step();
  // Quits as closing the window does. Does nothing when the application is not running.
  void Quit();
  bool IsRunning() const { return running_; }

 private:
  void DispatchEvents();
  void DispatchInput(const Event& event);
  void DispatchWindowEvent(const Event& event);
  bool OverlayCapturesInput() const;
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  void Paint();
  void WaitForNextFrame();

  Window& window_;
  FrameListener& listener_;
  bool running_ = false;
  bool focused_ = true;
  bool paused_ = false;
  int64_t frameStartNanos_ = 0;
  int64_t nextFrameNanos_ = 0;
};

}  // namespace platform
