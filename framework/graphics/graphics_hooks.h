#pragma once

#include <functional>

namespace fw {

class Font;

// What drawing needs to know of the application above it. The shell replaces these at start-up.
struct GraphicsHooks {
  // The colour of Graphics::ClearRect.
  std::function<int()> backgroundColor = [] { return static_cast<int>(0xFF000000); };
  // The font that every paint starts with; null keeps the standard one.
  std::function<const Font*()> defaultFont = [] { return nullptr; };
  // Idle batches age only while the top form is a main window.
  std::function<bool()> isMainWindowOnTop = [] { return false; };
  // Offscreen targets are not composed while forms are being changed.
  std::function<bool()> isFormChanging = [] { return false; };
  std::function<bool()> isApplicationRendering = [] { return false; };

  static GraphicsHooks& GetInstance();
};

}  // namespace fw
