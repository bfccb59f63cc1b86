#pragma once

#include <functional>

#include "framework/base/string.h"
#include "framework/media/media_fwd.h"

namespace fw {

// A text for the native plug-in to render into an image.
struct FontTextureRequest {
  String text;
  int color = 0;
  int pixelSize = 0;
  bool bold = false;  // outlined, with the next two
  int outlinePixels = 0;
  int outlineQuality = 0;
};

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
  std::function<void(const String&)> showToast = [](const String&) {};
  // Null draws nothing.
  std::function<ImagePtr(const FontTextureRequest&)> makeFontTexture =
      [](const FontTextureRequest&) { return nullptr; };

  static GraphicsHooks& GetInstance();
};

}  // namespace fw
