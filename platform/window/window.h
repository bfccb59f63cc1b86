// The window that the game is drawn in: its size, its place on the desktop, full screen, the
// overlays shown above the game, and the events it gathers. frame_loop.h runs the frames in it;
// sdl_window.cpp is the real window, and a headless one stands in without a display.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/gpu/gpu.h"
#include "platform/input/event.h"

namespace platform {

struct Picture;

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Where a window stands on the desktop, in the desktop's points.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Something shown above the game, such as a toast or a text panel.
class Overlay {
 public:
  virtual ~Overlay() = default;
  // While true, HandleInput gets all input and the game gets none.
  virtual bool CapturesInput() const = 0;
  virtual void HandleInput(const Event& event) = 0;
  // Called after the game has painted, every frame.
  virtual void Draw() = 0;
};

// The application's one window. The newest window alive is the current one. UI thread only.
class Window {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 960;

  // Without any window, a HeadlessWindow of the default size stands in.
  static Window& Current();

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // The drawable's size in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Asks for a drawable size; a Resize event follows once it has changed.
  virtual void SetSize(int width, int height) = 0;
  virtual float Dpi() const = 0;
  // Whether the window fills the screen. A desktop that refuses leaves it a window.
  virtual bool IsFullscreen() const = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  // The place that the window has, or had before it went full screen; none off a desktop.
  virtual std::optional<WindowPlace> WindowedPlace() const { return std::nullopt; }
  virtual void KeepScreenAwake() {}
  // Asks for the keyboard's focus, as a click on the window does where a window manager gives it.
  virtual void TakeFocus() {}
  virtual void SetIcon(const Picture& /*icon*/) {}
  // Ends the frame, and shows what has been drawn unless the window shows that picture already.
  void Present();
  // The frames that Present has shown.
  int64_t ShownFrames() const { return shownFrames_; }
  // Turns Text and Composition events on; the input method's list opens beside the rectangle.
  virtual void StartTextInput(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  virtual void StopTextInput() {}
  // Hands the link to the desktop's browser as one argument.
  virtual bool OpenUrl(const std::string& url) = 0;

  // A window cannot be turned: it is in landscape while it is wider than high.
  Orientation GetOrientation() const;

  // Scripted input: the event is reported as if the user had caused it.
  void Post(Event event);
  // The next event. A modal loop reads its input here, and posts again, once it has ended, the
  // events that are no input, so that the frame loop still learns of them.
  std::optional<Event> NextEvent();

  // The overlay is not owned; pass null before it is destroyed.
  void SetOverlay(Overlay* overlay) { overlay_ = overlay; }
  Overlay* GetOverlay() const { return overlay_; }

 protected:
  Window();

 private:
  virtual std::optional<Event> NextDeviceEvent() { return std::nullopt; }
  // Puts the finished frame on the display.
  virtual void Show() {}

  std::deque<Event> posted_;
  Overlay* overlay_ = nullptr;
  Window* previous_ = nullptr;
  int64_t shownFrames_ = 0;
};

// A window that needs no display: only a size and the posted events. It draws on whichever GPU is
// installed, so install that first.
class HeadlessWindow final : public Window {
 public:
  explicit HeadlessWindow(int width = kDefaultWidth, int height = kDefaultHeight);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetSize(int width, int height) override;
  float Dpi() const override;
  bool IsFullscreen() const override { return fullscreen_; }
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen && fullscreenAvailable_; }
  bool OpenUrl(const std::string& url) override;
  void TakeFocus() override { ++focusRequests_; }

  const std::string& LastOpenedUrl() const { return lastOpenedUrl_; }
  int FocusRequests() const { return focusRequests_; }
  int OpenedUrlCount() const { return openedUrlCount_; }
  // False makes OpenUrl fail, as on a desktop without a browser.
  void SetBrowserAvailable(bool available) { browserAvailable_ = available; }
  // False makes full screen stay a window, as on a desktop without a window manager.
  void SetFullscreenAvailable(bool available) { fullscreenAvailable_ = available; }

 private:
  int width_ = 0;
  int height_ = 0;
  bool fullscreen_ = false;
  std::string lastOpenedUrl_;
  int openedUrlCount_ = 0;
  int focusRequests_ = 0;
  bool browserAvailable_ = true;
  bool fullscreenAvailable_ = true;
};

struct WindowOptions {
  std::string title{};
  // 0: the default size, or the largest of its shape that the desktop holds.
  int width = 0;
  int height = 0;
  // Where the window stood last time. Ignored unless it lies on a display.
  std::optional<WindowPlace> place{};
  // Who draws into render targets; by default, as the renderer that the window gets is best served.
  TargetDrawing targets = TargetDrawing::ByRenderer;
};

// Opens a desktop window and, for as long as it lives, installs the OpenGL GPU on it. Throws
// std::runtime_error with a one-line reason when there is no display or no OpenGL.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);

}  // namespace platform
