#pragma once

#include <functional>
#include <string_view>

#include "platform/gpu/gpu.h"

namespace fw {

// For tools that read the screen: told of each run of text that reaches the font, with the pixels
// that it covers and those to which drawing is cut. UI thread only.
inline std::function<void(std::u16string_view text, const platform::PixelRect& area,
                          const platform::PixelRect& clip)>
    textObserver;

// For the same tools: told of each picture without words that the application names for them,
// such as the tick that confirms a place, with the pixels that it covers and those to which
// drawing is cut. UI thread only.
inline std::function<void(std::u16string_view name, const platform::PixelRect& area,
                          const platform::PixelRect& clip)>
    pictureObserver;

}  // namespace fw
