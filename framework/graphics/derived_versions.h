// Versions for draws whose vertices or indices are made anew each frame: those of a static group
// with its depths placed at their ranks, or with its hidden triangles left out, and those of the
// groups that the dynamic layer fills again in every repaint.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpu/frame_memory.h"
#include "platform/gpu/gpu.h"

namespace fw {

// A draw keeps the version that it had in the last frame for as long as the bytes made for its
// place, which `place` names, are as they were; what a frame does not draw is forgotten. A
// static group's place is its own version; a dynamic group's is where its builder puts it.
class DerivedVersions {
 public:
  platform::DrawVersion Of(uint64_t place, std::span<const platform::Vertex> vertices,
                           std::span<const uint32_t> indices);
  void EndFrame();

 private:
  // The bytes that a version names.
  struct Derived {
    std::vector<platform::Vertex> vertices;
    std::vector<uint32_t> indices;
    platform::DrawVersion version = platform::kUnversioned;
  };

  platform::FrameMemory<Derived> derived_;  // by place
};

}  // namespace fw
