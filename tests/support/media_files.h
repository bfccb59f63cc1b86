// Builds the files that the media layer reads.
#pragma once

#include <vector>

#include "framework/base/types.h"

namespace test {

// Pixels are 0xAARRGGBB, top row first.
fw::Bytes PngFile(int width, const std::vector<uint32_t>& pixels);
fw::Bytes PlainPngFile(int width, int height, uint32_t color);

struct SpriteKey {
  int frame = 0;
  int texId = 0;
  int x = 0;
  int y = 0;
  int u = 0;
  int v = 0;
  int w = 0;
  int h = 0;
  int blend = 0;
  uint32_t color = 0;
  int mirror = 0;  // of an image: 1 left to right, 2 top to bottom
};
using SpriteLayers = std::vector<std::vector<SpriteKey>>;
fw::Bytes SebFile(int frames, const SpriteLayers& layers);

struct ArchiveEntry {
  fw::String name;
  fw::Bytes data;
};
fw::Bytes ArchiveFile(const std::vector<ArchiveEntry>& entries);

}  // namespace test
