#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"

namespace platform {

// Counts the pixels that each target has had filled since the last `Take`: the area that
// triangles cover once cut to the target and its scissor, a pixel for each pixel of a line's
// length, and every clear and copy; apart from them, the uploads of pixels composed on the CPU
// into a render target. It reckons from the geometry rather than asking the driver, so a frame
// gives the same count on every machine. Reckoning costs the UI thread a few points of each
// frame, so nothing is counted until the figure is first taken.
class GlFillCount {
 public:
  // `target` names what is bound: null for the screen. `scissor` has y from the bottom.
  void AddTriangles(const Texture* target, int width, int height, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices, const Transform& transform,
                    const std::optional<PixelRect>& scissor, FillLabel label = kNoFillLabel);
  void AddLines(const Texture* target, int width, int height, std::span<const Vertex> vertices,
                std::span<const uint32_t> indices, const Transform& transform,
                FillLabel label = kNoFillLabel);
  enum class AreaKind : uint8_t { Clear, Copy };
  void AddArea(const Texture* target, int width, int height, const PixelRect& area, AreaKind kind);
  void AddDraws(const Texture* target, int width, int height, int64_t draws,
                int64_t afterATextureAlone);
  void AddUpload(const Texture* target, int width, int height, const PixelRect& area);

  // The first call starts the count and returns nothing.
  std::vector<TargetFill> Take();

 private:
  struct Tally {
    const Texture* target = nullptr;
    TargetFill fill;
    // With the fractions of a pixel, summed before they are rounded.
    double pixels = 0;
    double cleared = 0;
    double copied = 0;
    std::map<FillLabel, double> labelled;
  };

  Tally& TallyOf(const Texture* target, int width, int height);
  void AddDrawn(const Texture* target, int width, int height, double pixels, FillLabel label);

  bool counting_ = false;
  // In the order in which the targets were first filled.
  std::vector<Tally> tallies_;
};

}  // namespace platform
