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

// Empty for data that is damaged or in another format, or that declares more pixels than any
// picture of the game holds.
std::optional<Picture> DecodePicture(std::span<const uint8_t> file);

std::vector<uint8_t> EncodePng(const Picture& picture);

}  // namespace platform
