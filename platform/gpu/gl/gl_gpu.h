// The GPU over OpenGL ES 3: each frame's work passes through the held frames, which leave out what
// is drawn as it was, and render targets of pixel art are composed on the CPU where they can be.
#pragma once

#include <memory>

#include "platform/gpu/gpu.h"

namespace platform {

// OpenGL ES 3 on the context that is current on this thread, which must outlive the result and
// have 24 depth bits and 8 stencil bits. Textures may outlive both. `shown` is what the context's
// window promises of its colours after a swap. The way that targets are drawn, once chosen, is
// written to the error stream with the renderer's name.
std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight, ShownColors shown,
                               TargetDrawing targets = TargetDrawing::ByRenderer);
// OpenGL ES 3 on a context of its own that needs no display. Throws when there is no driver.
std::unique_ptr<Gpu> MakeHeadlessGlGpu(
    int screenWidth, int screenHeight, FrameRedraw redraw = FrameRedraw::Changed,
    TargetDrawing targets = TargetDrawing::ComposedWherePossible);

}  // namespace platform
