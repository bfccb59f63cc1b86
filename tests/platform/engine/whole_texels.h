#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/pixel_rect.h"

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

}  // namespace platform::test
