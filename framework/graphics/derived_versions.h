// Versions for the draws of a static group whose vertices or indices are made anew each frame from
// the group's own, as its depths placed at their ranks, or the triangles left once the hidden ones
// are left out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/frame_memory.h"
#include "platform/engine/gpu.h"

namespace fw {

// A draw keeps the version that it had in the last frame for as long as its group's version, and
// the bytes made of the group, are as they were; what a frame does not draw is forgotten.
class DerivedVersions {
 public:
  platform::DrawVersion Of(platform::DrawVersion source, std::span<const platform::Vertex> vertices,
                           std::span<const uint32_t> indices);
  void EndFrame();

 private:
  // The bytes that a version names.
  struct Derived {
    std::vector<platform::Vertex> vertices;
    std::vector<uint32_t> indices;
    platform::DrawVersion version = platform::kUnversioned;
  };

  platform::FrameMemory<Derived> derived_;  // by the group's version
};

}  // namespace fw
