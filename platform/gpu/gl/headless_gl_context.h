#pragma once

namespace platform {

// An OpenGL ES 3 context whose screen is a buffer in memory, made current on the calling thread.
class HeadlessGlContext {
 public:
  // Throws when no driver can render without a display.
  HeadlessGlContext(int width, int height);
  ~HeadlessGlContext();
  HeadlessGlContext(const HeadlessGlContext&) = delete;
  HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

  // Replaces the screen, losing its pixels.
  void Resize(int width, int height);

 private:
  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
};

}  // namespace platform
