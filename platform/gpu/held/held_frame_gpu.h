// The held frames: the GPU that draws only what changed since the last frame. The rest of this
// folder is how it knows that: the redraw of damaged areas, what paints over what (the covers),
// and the draws it has seen before.
#pragma once

#include <functional>
#include <memory>

#include "platform/gpu/basic_gpu.h"

namespace platform {

// Makes a GPU that holds each frame's work back until the frame ends, digesting it as it comes, and
// hands it to the GPU that `makeGpu` makes only where it changes something. A frame that would
// leave every target as it was and show the picture shown last is dropped whole; of a frame that
// is drawn, the work into a render target that leaves it as it was is left out, and of one that
// changes, only the pixels that the work which differs from its last frame's can reach are drawn
// again. Reading pixels, resizing and counting fills hand over all that is held at once, and the
// rest of that frame too. `makeGpu` gets the step to run before a texture takes new pixels.
using BeforeUpload = std::function<void(const Texture& texture)>;
std::unique_ptr<Gpu> HoldFrames(
    const std::function<std::unique_ptr<BasicGpu>(BeforeUpload beforeUpload)>& makeGpu,
    FrameRedraw redraw = FrameRedraw::Changed);

}  // namespace platform
