#pragma once

#include <string_view>

#include "platform/engine/glyphs.h"
#include "platform/engine/gpu.h"

namespace platform {

// Draws a text in the GUI pass, with its top-left corner on the pixel of the GUI group nearest to
// (x, y). A text that was drawn before costs one lookup. UI thread only.
void DrawLabel(const TextStyle& style, std::u16string_view text, float x, float y,
               const Color& color);

}  // namespace platform
