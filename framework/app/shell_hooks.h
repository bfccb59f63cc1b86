#pragma once

#include "framework/base/hooks.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/io/io_hooks.h"
#include "framework/media/media_hooks.h"

namespace fw {

class IApplication;

// While it lives, the lower folders reach the application through their hooks.
class ShellHooks {
 public:
  explicit ShellHooks(IApplication& app);
  ShellHooks(const ShellHooks&) = delete;
  ShellHooks& operator=(const ShellHooks&) = delete;
  ~ShellHooks();

 private:
  Hooks previous_ = Hooks::Get();
  GraphicsHooks previousGraphics_ = GraphicsHooks::GetInstance();
  IoHooks previousIo_ = IoHooks::Get();
  MediaHooks previousMedia_ = MediaHooks::GetInstance();
};

}  // namespace fw
