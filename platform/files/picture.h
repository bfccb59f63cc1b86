// Picture files: PNG and JPEG in, PNG out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel, straight alpha, top row first
};

// Empty for data that is damaged or in another format.
std::optional<Picture> DecodePicture(std::span<const uint8_t> file);

std::vector<uint8_t> EncodePng(const Picture& picture);

}  // namespace platform
