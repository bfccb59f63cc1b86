// Feeds the drawing statistics and the draw-call log. Each call is cheap while they are off.
#pragma once

#include <span>

#include "framework/media/media_fwd.h"
#include "platform/gpu/gpu.h"

namespace fw {

class Material;

namespace Diagnostics {

void CountShape();
void CountString();
// Also stamps the image as used in this frame, which keeps it from expiring.
void CountImage(Image& image, int area);

void LogDrawCall(const char* label);
void LogDrawCall(const Image* image);
void LogMesh(const Material& material, std::span<const platform::Vertex> vertices);

}  // namespace Diagnostics
}  // namespace fw
