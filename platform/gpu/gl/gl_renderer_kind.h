// Which way the work into render targets is drawn, chosen from the renderer that the context has:
// where the renderer fills its pixels on the CPU, composing the pixel art there ourselves is far
// cheaper than handing the renderer its draws; where a GPU fills them, it is not.
#pragma once

#include <string>
#include <string_view>

#include "platform/gpu/gpu.h"

namespace platform {

// Whether a renderer of this name (as GL_RENDERER gives it) fills its pixels on the CPU: the
// software rasterisers that drivers ship, and any whose name says that it is software.
bool IsSoftwareRenderer(std::string_view renderer);

// The renderer of the context current on this thread.
std::string CurrentRendererName();

// `asked`, with `ByRenderer` settled for a renderer of this name.
TargetDrawing SettledTargetDrawing(TargetDrawing asked, std::string_view renderer);

// One line for the log: the renderer and the way chosen, and whether a setting chose it.
std::string TargetDrawingNote(TargetDrawing asked, std::string_view renderer);

}  // namespace platform
