// What a composition of a target really changed: the pixels of each tile as they were before it
// was first written over, so that pixels drawn again as they were can be told from those that
// changed. Only those then go to the renderer's copy, and only they reach what samples the target.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpu/pixel_rect.h"

namespace platform {

class SoftChange {
 public:
  // Pixels to a side of a tile.
  static constexpr int kTile = 16;
  // The most tiles whose pixels are kept in one composition. Past them a tile keeps only a digest
  // of each of its rows, so that a target drawn whole holds no copy of itself; the rows whose
  // digests differ afterwards count as changed, across the tile.
  static constexpr size_t kMostKeptTiles = 1024;

  // For a target of this size, whose colour is bytes R, G, B, A, lowest row first.
  SoftChange(int width, int height);

  // Before pixels of `area` are written: keeps the tiles that it meets as they are in `rgba`.
  void Keep(const PixelRect& area, std::span<const uint8_t> rgba);
  // The boxes around the pixels that differ in `rgba` from what was kept, a box for each tile at
  // most, in rows of tiles from the lowest, and forgets what was kept.
  std::vector<PixelRect> TakeChanged(std::span<const uint8_t> rgba);

 private:
  static constexpr int32_t kNotWritten = -1;
  static constexpr int32_t kDigestsOnly = -2;  // written past the most kept tiles

  PixelRect TileArea(size_t tile) const;
  void KeepTile(size_t tile, std::span<const uint8_t> rgba);
  void KeepRowDigests(size_t tile, std::span<const uint8_t> rgba);
  uint64_t RowDigest(const PixelRect& tileArea, int row, std::span<const uint8_t> rgba) const;
  // The box of the pixels of `tile` that differ from its kept copy; empty where none does.
  PixelRect ChangedWithin(size_t tile, std::span<const uint8_t> rgba) const;
  // Of a tile that kept the digests of its rows: the box of the rows whose digests differ.
  PixelRect ChangedRows(size_t tile, std::span<const uint8_t> rgba) const;

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;  // of tiles
  // Of each tile, where its copy begins in `kept_`, or why it has none.
  std::vector<int32_t> copyOf_;
  std::vector<uint32_t> written_;  // the tiles written since the last take
  std::vector<uint8_t> kept_;
  // Of each tile that keeps digests alone, where those of its rows begin in `rowDigests_`.
  std::vector<int32_t> digestsOf_;
  std::vector<uint64_t> rowDigests_;
};

// Joins boxes in rows of tiles, as `SoftChange` gives them, where the pixels that a join adds
// between them cost less than going to the renderer apart, so that few uploads carry them.
std::vector<PixelRect> JoinedForUpload(std::span<const PixelRect> boxes);

}  // namespace platform
