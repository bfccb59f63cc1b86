// Whole copies of texels, as the renderer keeps them, for the tests of the compact copies to be
// compared with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/pixel_rect.h"
#include "platform/gpu/soft/soft_compositor.h"

namespace platform::test {

inline constexpr int kWholeTexelBytes = 4;

// Writes `rgba`, the texels of `area`, into a whole copy of a picture of `width` x `height`, as the
// renderer would keep them: what lies beyond the picture's edges is left out.
inline void WriteWhole(std::vector<uint8_t>& whole, int width, int height, const PixelRect& area,
                       const std::vector<uint8_t>& rgba) {
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
      const size_t from =
          (static_cast<size_t>(y - area.y) * area.width + (x - area.x)) * kWholeTexelBytes;
      std::memcpy(&whole[(static_cast<size_t>(y) * width + x) * kWholeTexelBytes], &rgba[from],
                  kWholeTexelBytes);
    }
  }
}

// The two triangles of a quad whose corners go round from its bottom left.
inline constexpr std::array<uint32_t, 6> kTwoTriangles = {0, 1, 2, 0, 2, 3};

// A draw of the whole of a texture onto a target of its size, a texel a pixel, as it is.
class WholeTextureCopy {
 public:
  explicit WholeTextureCopy(const Texture& texture)
      : corners_(
            CornersOf(static_cast<float>(texture.Width()), static_cast<float>(texture.Height()))),
        call_{.vertices = corners_, .indices = kTwoTriangles, .texture = &texture, .state = kCopy} {
  }
  // The call points into the corners.
  WholeTextureCopy(const WholeTextureCopy&) = delete;
  WholeTextureCopy& operator=(const WholeTextureCopy&) = delete;

  const DrawCall& Call() const { return call_; }

 private:
  static constexpr RenderState kCopy = {
      .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};

  static std::array<Vertex, 4> CornersOf(float width, float height) {
    return {{{0, 0, 0, 0, 0, {}},
             {width, 0, 0, 1, 0, {}},
             {width, height, 0, 1, 1, {}},
             {0, height, 0, 0, 1, {}}}};
  }

  std::array<Vertex, 4> corners_;
  DrawCall call_;
};

// A quad's corners and the texture's coordinates at them: left, bottom, right, top, then u and v
// at the bottom left and at the top right.
using TexturedQuad = std::array<float, 8>;

// Draws each quad of `texture` with the compositor twice, over the whole of a target of the
// texture's size, reading its texels once from `whole` and once from `compact`, and expects the
// same pixels from both.
inline void ExpectComposedAlike(const TexelsOf& whole, const TexelsOf& compact,
                                const Texture& texture, const RenderState& state,
                                std::span<const TexturedQuad> quads, const Color& tint = {}) {
  const PixelRect target = {0, 0, whole.width, whole.height};
  for (size_t nth = 0; nth < quads.size(); ++nth) {
    SCOPED_TRACE("quad " + std::to_string(nth));
    const auto& [left, bottom, right, top, u0, v0, u1, v1] = quads[nth];
    const std::array<Vertex, 4> corners = {{{left, bottom, 0, u0, v0, tint},
                                            {right, bottom, 0, u1, v0, tint},
                                            {right, top, 0, u1, v1, tint},
                                            {left, top, 0, u0, v1, tint}}};
    const DrawCall call = {
        .vertices = corners, .indices = kTwoTriangles, .texture = &texture, .state = state};
    SoftCompositor fromWhole(target.width, target.height);
    SoftCompositor fromCompact(target.width, target.height);
    fromWhole.Draw(call, whole, target);
    fromCompact.Draw(call, compact, target);
    EXPECT_TRUE(std::ranges::equal(fromWhole.Rgba(), fromCompact.Rgba()));
  }
}

}  // namespace platform::test
