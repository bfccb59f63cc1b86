#include "platform/window/frame_loop.h"

#include <atomic>
#include <utility>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/screen_copy.h"
#include "platform/input/input.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr int kDefaultFrameRate = 30;
constexpr int64_t kNanosPerMilli = 1'000'000;
constexpr int64_t kNanosPerSecond = 1'000'000'000;

using FrameReceivers = std::vector<std::function<void(const Picture&)>>;

std::atomic<int> targetFrameRate = kDefaultFrameRate;
std::atomic<bool> quitRequested = false;

FrameReceivers& Receivers(CaptureLayers layers) {
  static FrameReceivers ofGame;
  static FrameReceivers ofGameAndOverlay;
  return layers == CaptureLayers::Game ? ofGame : ofGameAndOverlay;
}

void DeliverCaptures(CaptureLayers layers) {
  if (Receivers(layers).empty()) return;
  const Picture picture = ReadScreen();
  for (const auto& receiver : std::exchange(Receivers(layers), {})) receiver(picture);
}

}  // namespace

void SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond > 0) targetFrameRate = framesPerSecond;
}

int TargetFrameRate() { return targetFrameRate; }

void RequestQuit() { quitRequested = true; }

void CaptureNextFrame(CaptureLayers layers, std::function<void(const Picture&)> receiver) {
  Receivers(layers).push_back(std::move(receiver));
}

FrameLoop::FrameLoop(Window& window, FrameListener& listener)
    : window_(window), listener_(listener) {}

void FrameLoop::Run() {
  Start();
  while (Step()) {
  }
}

void FrameLoop::Start() {
  quitRequested = false;
  targetFrameRate = kDefaultFrameRate;
  Input::GetInstance() = {};
  running_ = true;
  listener_.HandleCreate();
  listener_.HandleStart();
  frameStartNanos_ = nextFrameNanos_ = MonotonicNanos();
}

bool FrameLoop::Step() {
  if (!running_) return false;

  const int64_t previousStart = std::exchange(frameStartNanos_, MonotonicNanos());
  const auto elapsedNanos = static_cast<float>(frameStartNanos_ - previousStart);
  Input::GetInstance().BeginFrame(elapsedNanos / kNanosPerSecond);
  DispatchEvents();

  if (!quitRequested) {
    listener_.HandleUpdate();
    listener_.HandleLateUpdate();
    if (Input::GetInstance().TouchesChanged()) listener_.HandleTouchInput();
    Paint();
  }

  if (quitRequested) {
    Quit();
  } else {
    WaitForNextFrame();
  }
  return running_;
}

void FrameLoop::Quit() {
  if (!std::exchange(running_, false)) return;
  listener_.HandleQuit();
  Receivers(CaptureLayers::Game).clear();
  Receivers(CaptureLayers::GameAndOverlay).clear();
}

void FrameLoop::DispatchEvents() {
  if (OverlayCapturesInput()) Input::GetInstance().ReleaseAll();
  while (const std::optional<Event> event = window_.NextEvent()) {
    if (event->IsInput()) {
      DispatchInput(*event);
    } else {
      DispatchWindowEvent(*event);
    }
  }
}

bool FrameLoop::OverlayCapturesInput() const {
  return window_.GetOverlay() != nullptr && window_.GetOverlay()->CapturesInput();
}

// The game stands still while another window has the keyboard. Without a window manager nothing
// gives the focus back when the player clicks the window, so the click asks for it itself.
void FrameLoop::DispatchInput(const Event& event) {
  const bool press = event.type == Event::Type::MouseDown || event.type == Event::Type::FingerDown;
  if (press && !focused_) window_.TakeFocus();
  if (OverlayCapturesInput()) {
    window_.GetOverlay()->HandleInput(event);
  } else {
    Input::GetInstance().Feed(event, window_.Height());
  }
}

void FrameLoop::DispatchWindowEvent(const Event& event) {
  switch (event.type) {
    case Event::Type::Resize:
      listener_.HandleResize();
      break;
    case Event::Type::Exposed:
      GetGpu().ForgetShownFrame();
      break;
    case Event::Type::FocusGained:
    case Event::Type::FocusLost:
      SetFocused(event.type == Event::Type::FocusGained);
      break;
    case Event::Type::Minimized:
    case Event::Type::Restored:
      SetPaused(event.type == Event::Type::Minimized);
      break;
    case Event::Type::Close:
      RequestQuit();
      break;
    default:
      break;
  }
}

// Whatever was held when the focus left is let go, as its release goes to another window. The
// focus that comes back keeps what came with it: a window manager hands the focus over on the
// press of the click that brings the window forward, and that click is the player's.
void FrameLoop::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) Input::GetInstance().ReleaseAll();
  listener_.HandleFocus(focused);
}

void FrameLoop::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) listener_.HandlePause(paused);
}

void FrameLoop::Paint() {
  listener_.HandleRepaint();
  DeliverCaptures(CaptureLayers::Game);
  if (Overlay* overlay = window_.GetOverlay()) overlay->Draw();
  DeliverCaptures(CaptureLayers::GameAndOverlay);
  window_.Present();
}

// Deadlines add up exactly, so rounding a sleep does not change the rate. After a frame that ran
// more than a whole period late the schedule starts afresh: the game slows down and never races.
void FrameLoop::WaitForNextFrame() {
  const int64_t period = kNanosPerSecond / targetFrameRate;
  const int64_t now = MonotonicNanos();
  nextFrameNanos_ += period;
  if (now - nextFrameNanos_ > period) nextFrameNanos_ = now;

  const int64_t millis = (nextFrameNanos_ - now + kNanosPerMilli / 2) / kNanosPerMilli;
  if (millis > 0) Sleep(millis);
  SettleWorkers();
}

}  // namespace platform
