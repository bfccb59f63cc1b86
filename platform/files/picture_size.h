// Private to the picture decoder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

struct PictureSize {
  int64_t width = 0;
  int64_t height = 0;
};

// The size that a PNG or JPEG file declares ahead of its pixels. None when the file is of
// another kind, or ends or goes wrong before it says.
std::optional<PictureSize> DeclaredSize(std::span<const uint8_t> file);

}  // namespace platform
