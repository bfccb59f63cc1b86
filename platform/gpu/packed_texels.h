// The texels of a texture that draws sample a little at a time, as a page of many pictures is:
// kept packed in square blocks, each unpacked only once a draw first reads it, so that what is held
// whole is what has been drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/pixel_rect.h"

namespace platform {

// The texels within a rectangle of a texture, bytes R, G, B, A, rows from the bottom; or, of
// indexed texels, a byte each that names its colour in a palette.
struct TexelWindow {
  PixelRect area;                  // of the texture
  const uint8_t* first = nullptr;  // the texel at the area's lower left corner
  size_t rowBytes = 0;
  const uint8_t* palette = nullptr;  // of indexed texels: their colours, 4 bytes each

  static constexpr size_t kTexelBytes = 4;

  // Of a row and a column of the texture that lie within the area.
  const uint8_t* Row(int row) const { return first + static_cast<size_t>(row - area.y) * rowBytes; }
  size_t OffsetOf(int column) const {
    const size_t texelBytes = palette ? 1 : kTexelBytes;
    return static_cast<size_t>(column - area.x) * texelBytes;
  }
  // The colour of a texel within the area.
  const uint8_t* ColorAt(int column, int row) const {
    const uint8_t* texel = Row(row) + OffsetOf(column);
    if (!palette) return texel;
    return palette + static_cast<size_t>(*texel) * kTexelBytes;
  }
};

class PackedTexels {
 public:
  static constexpr int kBlockSide = 16;

  PackedTexels(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether nothing has been written yet: every texel is clear.
  bool IsEmpty() const { return !written_; }

  // Replaces the texels of `area` with `rgba`, rows of its width from the bottom; what lies beyond
  // the texture is left out.
  void Write(const PixelRect& area, std::span<const uint8_t> rgba);
  // The texels of `area`, which lies within the texture, unpacking the blocks that it reaches.
  // They stay valid until the next call.
  TexelWindow Within(const PixelRect& area);
  // Each block that holds a texel that is not clear, with its texels in rows of its width.
  void ForEachWritten(
      const std::function<void(const PixelRect& block, std::span<const uint8_t> rgba)>& take) const;
  // Lets go of the unpacked copy of each block that no call of `Within` has read since the last
  // call of this, so that what is held unpacked is what draws read lately, and not every pose that
  // a sheet's draws ever sampled. Such a block is unpacked again when a draw next reads it.
  void LetGoOfUnread();
  // The bytes that its texels take, packed and unpacked, with what each block takes to say so.
  size_t HeldBytes() const;

 private:
  static constexpr size_t kBlockTexels = size_t{kBlockSide} * kBlockSide;
  using Unpacked = std::array<uint32_t, kBlockTexels>;
  using Indices = std::array<uint8_t, kBlockTexels>;

  // Packed, its distinct texels and the index of each texel among them in as few bits as they
  // need, where a block of clear texels alone holds nothing; and, while draws read it, those
  // indices a byte each beside that, which draws look the colours up by. A block being written is
  // held unpacked alone, as colours. A page of pictures has thousands of blocks, so a block is kept
  // small: one allocation for its packed bytes, and its counts in the room that they need.
  struct Block {
    std::vector<uint8_t> packed;         // its distinct texels, 4 bytes each, then the indices
    std::unique_ptr<Unpacked> unpacked;  // while it is written
    std::unique_ptr<Indices> indices;    // while draws read it
    uint32_t readInPeriod = 0;           // of `LetGoOfUnread`, when it was last read
    uint16_t colors = 0;                 // its distinct texels
    bool beingWritten = false;

    bool IsClear() const { return !unpacked && colors == 0; }
  };

  Block& BlockAt(int column, int row);
  PixelRect AreaOf(int column, int row) const;
  // A block's texels as draws read them: an index a texel, rows of the block's side, and the
  // colours that they name.
  struct ReadBlock {
    const uint8_t* indices = nullptr;
    const uint8_t* palette = nullptr;
  };

  static Unpacked Unpack(const Block& block);
  static Indices IndicesOf(const Block& block);
  void Pack(const Unpacked& texels, Block& block);
  ReadBlock Read(Block& block);
  // The colours of a row of `texels` of the block's indices, 4 bytes each.
  static void GatherRow(const ReadBlock& block, const uint8_t* indices, int texels, uint8_t* rgba);
  void WriteBlock(int column, int row, const PixelRect& area, std::span<const uint8_t> rgba);
  void PackWrittenBlocks(const std::optional<PixelRect>& lastWrite);

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;  // of blocks
  int rows_ = 0;
  std::vector<Block> blocks_;  // rows from the bottom
  bool written_ = false;
  uint32_t readPeriod_ = 0;  // the calls of `LetGoOfUnread` so far
  struct BlockPlace {
    int column = 0;
    int row = 0;
  };
  std::vector<BlockPlace> beingWritten_;  // unpacked for the writes alone, no draw having read them
  std::vector<uint8_t> gathered_;         // a window that reaches more than one block
  std::vector<uint32_t> palette_;         // of the block being packed
};

}  // namespace platform
