#include <SDL.h>
#define EGL_NO_X11
#include <EGL/egl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/clock/clock.h"
#include "platform/desktop/desktop_link.h"
#include "platform/files/picture.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"
#include "platform/input/sdl_events.h"
#include "platform/window/glx_sub_buffer_copy.h"
#include "platform/window/window.h"
#include "platform/window/x11_display_loss.h"
#include "platform/window/x11_geometry.h"
#include "platform/window/x11_request_errors.h"

namespace platform {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kTitleBarAllowance = 40;  // a window's frame cannot be measured before it is open
constexpr float kFallbackDpi = 96;
// How long a window manager may take to make a window full screen before we call it refused.
constexpr int64_t kFullscreenPatienceMillis = 500;
constexpr int64_t kFullscreenPollMillis = 10;
// Mesa's software renderer starts a thread for each processor, and wakes them all for each run of
// work that it is given. The window gives it little to fill, as the store's view and the title's
// scene are composed on the CPU, so on a machine of many processors the waking and meeting cost
// far more than the threads save; two keep a frame's fill in step with the game. Read as the
// driver starts; a variable of that name in the environment wins, and other drivers ignore it.
constexpr const char* kSoftwareRendererThreadsVariable = "LP_NUM_THREADS";
constexpr const char* kSoftwareRendererThreads = "2";

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// How SDL is to make the window's GL context. Under X11 it uses GLX unless told otherwise; Wayland
// always uses EGL. An EGL surface can be asked to keep its colours through a swap; a GLX window
// keeps them where it can be shown by copying from its back buffer, which is then never swapped.
enum class GlInterface { Egl, SdlDefault };

// The ways tried in turn to open the window: the first whose screen keeps the frame shown is
// taken, and the last whenever it opens. GLX copies to the X server, through shared memory, only
// the part of a frame that changed; EGL sends every frame whole through the X socket.
constexpr std::array kWaysToOpen = {GlInterface::SdlDefault, GlInterface::Egl,
                                    GlInterface::SdlDefault};

// SDL's video subsystem, on a real display.
class Video {
 public:
  explicit Video(GlInterface gl) {
    // SDL reads it as the subsystem starts. A variable of the same name in the environment wins.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, gl == GlInterface::Egl ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL drops a press that comes just after the window takes the focus, which is the click
    // that brought it forward; the game, paused while it lacked the focus, would lose it too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    constexpr int kKeepTheUsersOwn = 0;
    SDL_setenv(kSoftwareRendererThreadsVariable, kSoftwareRendererThreads, kKeepTheUsersOwn);
    // Wayland needs this folder, and its library complains aloud when it is tried without.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    EndAtOnceWhenTheDisplayGoes();
    GoOnAfterXErrors();  // in place of SDL's handler, which it has just installed
    if (FellBackToInvisibleDriver()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("no display: neither an X11 nor a Wayland server was found");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

 private:
  static bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!requested || driver != requested);
  }
};

SDL_Point InitialSize(const WindowOptions& options) {
  if (options.width > 0 && options.height > 0) return {options.width, options.height};

  int height = Window::kDefaultHeight;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    const int heightAtFullWidth = desktop.w * Window::kDefaultHeight / Window::kDefaultWidth;
    height = std::min({height, desktop.h - kTitleBarAllowance, heightAtFullWidth});
  }
  return {height * Window::kDefaultWidth / Window::kDefaultHeight, height};
}

// Moved as little as it takes to lie whole within the bounds, which can hold it.
WindowPlace Within(const SDL_Rect& bounds, WindowPlace place) {
  place.x = std::clamp(place.x, bounds.x, bounds.x + bounds.w - place.width);
  place.y = std::clamp(place.y, bounds.y, bounds.y + bounds.h - place.height);
  return place;
}

// A remembered place is used only while its middle lies on a display that can hold it whole, and
// it is moved onto that display where it hangs over an edge (the display has shrunk, or another
// desktop framed it): without a window manager nothing else would bring its corners back in sight.
std::optional<WindowPlace> PlaceOnADisplay(const std::optional<WindowPlace>& place) {
  if (!place || place->width < kSmallestSide || place->height < kSmallestSide) return std::nullopt;
  const SDL_Point middle{place->x + place->width / 2, place->y + place->height / 2};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0 || !SDL_PointInRect(&middle, &bounds)) continue;
    if (place->width <= bounds.w && place->height <= bounds.h) return Within(bounds, *place);
  }
  return std::nullopt;
}

bool IsEglContext(SDL_GLContext context) {
  // A GLX context leaves EGL's current context as it was, which may be another one of ours.
  return context != nullptr && eglGetCurrentContext() == context;
}

// Asks the current EGL surface to keep the colours of the frame shown until the next frame draws
// over them, and tells what it promises.
ShownColors AskToKeepShownColors() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return ShownColors::Undefined;
  // A surface whose configuration cannot keep them refuses, and goes on as before.
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  EGLint behaviour = EGL_BUFFER_DESTROYED;
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) != EGL_TRUE) {
    return ShownColors::Undefined;
  }
  return behaviour == EGL_BUFFER_PRESERVED ? ShownColors::Kept : ShownColors::Undefined;
}

SDL_Window* CreateGlWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  // Hidden until it is ready: SDL's set-up of a shown window moves it back to where SDL last
  // put it, undoing a place that the desktop gave it meanwhile, and a way of opening that is
  // given up would flash a window.
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (const std::optional<WindowPlace> place = PlaceOnADisplay(options.place)) {
    return SDL_CreateWindow(options.title.c_str(), place->x, place->y, place->width, place->height,
                            flags);
  }
  const SDL_Point size = InitialSize(options);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.x, size.y, flags);
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options) {
    OpenInTheBestWay(options);
    SDL_GL_SetSwapInterval(0);  // a frame is a tick of the game, so the frame loop sets the pace
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
    Measure();
    InstallGpu(MakeGlGpu(drawable_.width, drawable_.height, shown_, options.targets));
    OpenAudioDevice();  // without one the game runs silently
  }

  ~SdlWindow() override {
    CloseAudioDevice();
    InstallGpu(nullptr);
  }

  int Width() const override { return drawable_.width; }
  int Height() const override { return drawable_.height; }

  void SetSize(int width, int height) override {
    SDL_SetWindowSize(window_.get(), ToPoints(width), ToPoints(height));
  }

  float Dpi() const override {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr);
    return dpi > 0 ? dpi : kFallbackDpi;
  }

  // What the desktop granted when last asked; it must not be asked every frame.
  bool IsFullscreen() const override { return fullscreen_; }

  void SetFullscreen(bool fullscreen) override {
    if (fullscreen_ == fullscreen) return;
    if (fullscreen) {
      EnterFullscreen();
    } else {
      LeaveFullscreen();
    }
    TakeNewSize();
    Post({.type = Event::Type::Resize});
  }

  // The frame's corner, since a window manager puts a new window's frame where it was asked to:
  // the inner corner, kept instead, would come back lower by the title bar at every start.
  std::optional<WindowPlace> WindowedPlace() const override {
    if (fullscreen_) return windowedFrame_;
    return FramePlace();
  }

  void KeepScreenAwake() override { SDL_DisableScreenSaver(); }

  void TakeFocus() override { SDL_SetWindowInputFocus(window_.get()); }

  void SetIcon(const Picture& icon) override {
    constexpr int kBytesPerPixel = 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height, 8 * kBytesPerPixel,
        icon.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }

  void StartTextInput(int x, int y, int width, int height) override {
    SDL_Rect field{ToPoints(x), ToPoints(y), ToPoints(width), ToPoints(height)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
  }

  void StopTextInput() override { SDL_StopTextInput(); }

  bool OpenUrl(const std::string& url) override { return OpenWithDesktop(url); }

 private:
  std::optional<Event> NextDeviceEvent() override {
    SDL_Event raw;
    while (SDL_PollEvent(&raw)) {
      std::optional<Event> event = TranslateSdlEvent(raw, drawable_);
      if (!event) continue;
      if (event->type == Event::Type::Resize) TakeNewSize();
      // The window has lost what it showed: the next frame is shown whole.
      if (event->type == Event::Type::Exposed) showWhole_ = true;
      return event;
    }
    return std::nullopt;
  }

  void Show() override {
    if (!subBufferCopy_) {
      SDL_GL_SwapWindow(window_.get());
      return;
    }
    const uint64_t errorsBefore = XErrorsSoFar();
    CopyToWindow();
    // Mesa learns of a new size at a swap, and the window may have changed size again between
    // that and our measure: a copy that reaches beyond Mesa's buffers is refused by the X server.
    if (XErrorsSoFar() != errorsBefore) ShowAgainAtTheNewSize();
  }

  void CopyToWindow() {
    if (showWhole_) {
      const PixelRect whole = {0, 0, drawable_.width, drawable_.height};
      subBufferCopy_->Copy({&whole, 1});
      showWhole_ = false;
      return;
    }
    subBufferCopy_->Copy(GetGpu().RedrawnScreenAreas());
  }

  // The frame was drawn for a size that the window no longer has: the game lays out the next one
  // for the size measured now, and that frame goes whole to the window.
  void ShowAgainAtTheNewSize() {
    TakeNewSize();
    Post({.type = Event::Type::Resize});
  }

  void TakeNewSize() {
    Measure();
    // Mesa's GLX learns of a new window size only when a frame is swapped, and would go on
    // drawing into buffers of the old size, copying beyond them. The swap shows the last frame
    // again, so that the GPU then meets the buffers of the new size, and the next frame is drawn
    // whole into them.
    if (subBufferCopy_) SDL_GL_SwapWindow(window_.get());
    GetGpu().SetScreenSize(drawable_.width, drawable_.height);
    showWhole_ = true;
  }

  // Opens the window with its context current, trying each way in turn, or throws.
  void OpenInTheBestWay(const WindowOptions& options) {
    std::optional<std::string> failure;
    for (size_t nth = 0; nth < kWaysToOpen.size(); ++nth) {
      const bool isLast = nth + 1 == kWaysToOpen.size();
      // SDL keeps the GL library that it loaded first until its video starts again.
      context_.reset();
      window_.reset();
      video_.emplace(kWaysToOpen[nth]);
      failure = OpenGl(options);
      if (failure) continue;
      ChooseHowToShow();
      if (shown_ == ShownColors::Kept || isLast) return;
    }
    Fail(*failure);
  }

  // Chooses, for the context just made, how frames reach the window and what its screen keeps.
  void ChooseHowToShow() {
    subBufferCopy_.reset();
    if (IsEglContext(context_.get())) {
      shown_ = AskToKeepShownColors();
      return;
    }
    subBufferCopy_ = GlxSubBufferCopy::ForCurrentContext(window_.get());
    shown_ = subBufferCopy_ ? ShownColors::Kept : ShownColors::Undefined;
  }

  // Opens the window with its context current, or tells what failed and leaves neither.
  std::optional<std::string> OpenGl(const WindowOptions& options) {
    window_.reset(CreateGlWindow(options));
    if (!window_) return "cannot open an OpenGL window";
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (context_) return std::nullopt;
    window_.reset();
    return "OpenGL ES 3.0 is not available";
  }

  void EnterFullscreen() {
    windowed_ = CurrentPlace();
    windowedFrame_ = FramePlace();
    const bool asked = SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    if (asked && AwaitDisplaySize()) {
      fullscreen_ = true;
      return;
    }
    SDL_SetWindowFullscreen(window_.get(), 0);
    RestoreWindowedPlace();
  }

  void LeaveFullscreen() {
    fullscreen_ = false;
    SDL_SetWindowFullscreen(window_.get(), 0);
    RestoreWindowedPlace();
  }

  // True once the window really covers its display.
  bool AwaitDisplaySize() {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &display) != 0) return false;
    const int64_t deadline = NowMillis() + kFullscreenPatienceMillis;
    while (true) {
      SDL_PumpEvents();
      const PixelSize size = RealSize();
      if (size.width >= display.w && size.height >= display.h) return true;
      if (NowMillis() >= deadline) return false;
      Sleep(kFullscreenPollMillis);
    }
  }

  void RestoreWindowedPlace() {
    SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
  }

  WindowPlace CurrentPlace() const {
    WindowPlace place;
    SDL_GetWindowPosition(window_.get(), &place.x, &place.y);
    SDL_GetWindowSize(window_.get(), &place.width, &place.height);
    return place;
  }

  // The current place moved out by the frame's left and top edges, where the desktop tells them.
  WindowPlace FramePlace() const {
    WindowPlace place = CurrentPlace();
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) == 0) {
      place.x -= left;
      place.y -= top;
    }
    return place;
  }

  // The X server knows the size that the window has; SDL only the size that it asked for.
  PixelSize RealSize() const {
    if (const std::optional<PixelSize> size = X11WindowSize(window_.get())) return *size;
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
  }

  void Measure() {
    if (const std::optional<PixelSize> size = X11WindowSize(window_.get())) {
      drawable_ = {size->width, size->height, 1};  // X11 has no scale between points and pixels
      return;
    }
    int widthInPoints = 0;
    SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.width, &drawable_.height);
    drawable_.pixelsPerPoint =
        static_cast<float>(drawable_.width) / static_cast<float>(std::max(widthInPoints, 1));
  }

  int ToPoints(int pixels) const {
    return static_cast<int>(std::lround(static_cast<float>(pixels) / drawable_.pixelsPerPoint));
  }

  std::optional<Video> video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
  DrawableGeometry drawable_;
  ShownColors shown_ = ShownColors::Undefined;
  std::optional<GlxSubBufferCopy> subBufferCopy_;  // none: frames are swapped to the window
  bool showWhole_ = true;                          // the window has not got the whole frame
  bool fullscreen_ = false;
  WindowPlace windowed_;       // before it went full screen, inside the frame
  WindowPlace windowedFrame_;  // the same, with the frame's corner
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}

}  // namespace platform
