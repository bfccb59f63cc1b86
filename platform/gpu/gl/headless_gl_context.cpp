/*
 * Opens an OpenGL ES 3 context on Mesa's surfaceless EGL platform, with a pbuffer standing in for
 * the screen. The constructor makes display, config and context in that order, since later steps
 * take what earlier ones produced, then leaves the surface to `Resize`, which also makes the
 * context current. Checked steps go through `Require`, which throws on failure.
 */
#include "platform/gpu/gl/headless_gl_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

// clang-format off
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
    EGL_RED_SIZE, 8,
    EGL_GREEN_SIZE, 8,
    EGL_BLUE_SIZE, 8,
    EGL_ALPHA_SIZE, 8,
    EGL_DEPTH_SIZE, 24,
    EGL_STENCIL_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

void Require(bool succeeded, const char* step) {
  if (succeeded) return;
  // `eglGetError` reports on the thread's latest EGL call, so no other may come between the
  // checked step and this.
  throw std::runtime_error(fmt::format("cannot {} (EGL error {:#x})", step, eglGetError()));
}

}  // namespace

HeadlessGlContext::HeadlessGlContext(int width, int height) {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(eglInitialize(display_, nullptr, nullptr), "start a driver without a display");
  Require(eglBindAPI(EGL_OPENGL_ES_API), "select OpenGL ES");
  EGLint count = 0;
  eglChooseConfig(display_, kConfigAttributes, &config_, 1, &count);
  // `eglChooseConfig` also succeeds when nothing matches, so the count is what tells.
  Require(count > 0, "find a pixel format with depth and stencil");
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kContextAttributes);
  Require(context_ != EGL_NO_CONTEXT, "create an OpenGL ES 3 context");
  Resize(width, height);
}

// The display stays open: it is shared with any other context of the process.
HeadlessGlContext::~HeadlessGlContext() {
  // EGL puts off destroying a context while it is current, so it is released first; another
  // current context stays bound.
  if (eglGetCurrentContext() == context_) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
}

void HeadlessGlContext::Resize(int width, int height) {
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLSurface surface = eglCreatePbufferSurface(display_, config_, size);
  Require(surface != EGL_NO_SURFACE, "create a screen in memory");
  Require(eglMakeCurrent(display_, surface, surface, context_), "make the context current");
  // Only now is the old surface no longer current. On the constructor's call there is none yet.
  if (surface_) eglDestroySurface(display_, surface_);
  surface_ = surface;
}

}  // namespace platform
