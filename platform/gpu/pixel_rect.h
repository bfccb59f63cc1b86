// A rectangle of pixels or texels, whole numbers from a corner.
#pragma once

namespace platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

}  // namespace platform
