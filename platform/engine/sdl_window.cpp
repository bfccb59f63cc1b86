/*
 * Opens a desktop window with an OpenGL ES 3.0 context through SDL, and carries size, fullscreen,
 * icon, text input and events between the game and the display. Opening goes in order: video
 * subsystem, window, context, measured size, GPU, audio; closing undoes it backwards. The open
 * window reports and takes its size in pixels while SDL counts in points, so the ratio kept in
 * `drawable_` links the two. It is measured at opening and again at each resize event.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/engine/audio.h"
#include "platform/engine/gpu.h"
#include "platform/engine/picture.h"
#include "platform/engine/sdl_events.h"
#include "platform/engine/window.h"

namespace platform {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kTitleBarAllowance = 40;  // a window's frame cannot be measured before it is open
constexpr float kFallbackDpi = 96;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's video subsystem, on a real display.
class Video {
 public:
  Video() {
    // By default SDL may also report a touch as a mouse event and the reverse, so one press could
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland needs this folder, and its library complains aloud when it is tried without.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    if (FellBackToInvisibleDriver()) {
      // A constructor that throws never reaches its destructor, so the subsystem is shut down by
      // hand here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("no display: neither an X11 nor a Wayland server was found");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

 private:
  // An invisible driver is accepted only when the hint names it: "dummy" passes if "dummy" was
  // requested, but not if nothing was.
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
    // The height at which the default shape fills the desktop's width: for a shape of 2:1, a
    // desktop 1000 wide allows 500. Taking the least of the three heights keeps the window within
    // the desktop both ways.
    const int heightAtFullWidth = desktop.w * Window::kDefaultHeight / Window::kDefaultWidth;
    height = std::min({height, desktop.h - kTitleBarAllowance, heightAtFullWidth});
  }
  return {height * Window::kDefaultWidth / Window::kDefaultHeight, height};
}

SDL_Window* CreateGlWindow(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and its context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const SDL_Point size = InitialSize(options);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.x, size.y, flags);
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options) {
    window_.reset(CreateGlWindow(options));
    if (!window_) Fail("cannot open an OpenGL window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("OpenGL ES 3.0 is not available");

    SDL_GL_SetSwapInterval(0);  // a frame is a tick of the game, so the frame loop sets the pace
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_StopTextInput();
    Measure();
    // The GPU needs a current context, which SDL_GL_CreateContext has left so, and the pixel size
    // that Measure has just found.
    InstallGpu(MakeGlGpu(drawable_.width, drawable_.height));
    OpenAudioDevice();  // without one the game runs silently
  }

  // The body runs before the members are destroyed, so the GPU is uninstalled while its context
  // still exists.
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
    // `dpi` stays 0 when the display's density cannot be read.
    return dpi > 0 ? dpi : kFallbackDpi;
  }

  // What was asked for. The desktop may take a while or refuse, and must not be asked every frame.
  bool IsFullscreen() const override { return fullscreen_; }

  void SetFullscreen(bool fullscreen) override {
    if (fullscreen_ == fullscreen) return;
    fullscreen_ = fullscreen;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void KeepScreenAwake() override { SDL_DisableScreenSaver(); }

  void SetIcon(const Picture& icon) override {
    constexpr int kBytesPerPixel = 4;
    // The surface only borrows the icon's pixels, and SDL makes its own copy for the window, so
    // the surface can be freed at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height, 8 * kBytesPerPixel,
        icon.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
  }

  void Present() override {
    GetGpu().Flush();
    SDL_GL_SwapWindow(window_.get());
  }

  void StartTextInput(int x, int y, int width, int height) override {
    SDL_Rect field{ToPoints(x), ToPoints(y), ToPoints(width), ToPoints(height)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
  }

  void StopTextInput() override { SDL_StopTextInput(); }

  bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

 private:
  // Events with no translation are dropped and polling goes on, so an empty result means that
  // SDL's queue has run out. A resize is measured and passed to the GPU before it is returned, so
  // whoever receives it already sees the new size.
  std::optional<Event> NextDeviceEvent() override {
    SDL_Event raw;
    while (SDL_PollEvent(&raw)) {
      std::optional<Event> event = TranslateSdlEvent(raw, drawable_);
      if (!event) continue;
      if (event->type == Event::Type::Resize) {
        Measure();
        GetGpu().SetScreenSize(drawable_.width, drawable_.height);
      }
      return event;
    }
    return std::nullopt;
  }

  void Measure() {
    int widthInPoints = 0;
    SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.width, &drawable_.height);
    // A drawable 1600 pixels wide in a window of 800 points gives 2, and ToPoints then turns 300
    // pixels into 150 points. The lower bound of 1 avoids a division by zero.
    drawable_.pixelsPerPoint =
        static_cast<float>(drawable_.width) / static_cast<float>(std::max(widthInPoints, 1));
  }

  int ToPoints(int pixels) const {
    return static_cast<int>(std::lround(static_cast<float>(pixels) / drawable_.pixelsPerPoint));
  }

  // The order matters: members are destroyed from the last to the first, so the context goes
  // before its window, and the window before the video subsystem.
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
  DrawableGeometry drawable_;
  bool fullscreen_ = false;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
  return std::make_unique<SdlWindow>(options);
}

}  // namespace platform
