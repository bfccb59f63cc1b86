#include "platform/gpu/packed_texels.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/gpu/pixel_rect.h"

namespace platform {
namespace {

constexpr size_t kTexelBytes = TexelWindow::kTexelBytes;  // R, G, B, A
constexpr size_t kBitsAByte = 8;
constexpr uint32_t kClearTexel = 0;
// The indices of a block of one colour, or of clear texels alone, for reading it without
// unpacking it, and the colour of clear texels.
constexpr std::array<uint8_t, size_t{PackedTexels::kBlockSide}* PackedTexels::kBlockSide>
    kFirstColorOnly = {};
constexpr std::array<uint8_t, kTexelBytes> kClearColor = {};

// The fewest bits of the widths that fit a byte evenly that tell `count` texels apart.
uint8_t IndexBitsFor(size_t count) {
  constexpr std::array<uint8_t, 4> kWidths = {1, 2, 4, 8};
  if (count <= 1) return 0;
  for (const uint8_t bits : kWidths) {
    if (count <= size_t{1} << bits) return bits;
  }
  throw std::logic_error("a block holds more texels than a byte can tell apart");
}

uint32_t TexelAt(std::span<const uint8_t> rgba, size_t texel) {
  uint32_t value = 0;
  std::memcpy(&value, rgba.data() + texel * kTexelBytes, kTexelBytes);
  return value;
}

}  // namespace

PackedTexels::PackedTexels(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kBlockSide - 1) / kBlockSide),
      rows_((height + kBlockSide - 1) / kBlockSide),
      blocks_(static_cast<size_t>(columns_) * rows_) {}

PackedTexels::Block& PackedTexels::BlockAt(int column, int row) {
  return blocks_.at(static_cast<size_t>(row) * columns_ + column);
}

// Of the texture: a block at its right or top edge may reach beyond it.
PixelRect PackedTexels::AreaOf(int column, int row) const {
  const PixelRect block = {column * kBlockSide, row * kBlockSide, kBlockSide, kBlockSide};
  return Intersection(block, {0, 0, width_, height_});
}

void PackedTexels::Write(const PixelRect& area, std::span<const uint8_t> rgba) {
  if (rgba.size() < static_cast<size_t>(area.width) * area.height * kTexelBytes) {
    throw std::invalid_argument("too few texels for the area written");
  }
  const PixelRect inside = Intersection(area, {0, 0, width_, height_});
  if (platform::IsEmpty(inside)) return;
  written_ = true;
  for (int row = inside.y / kBlockSide; row <= (inside.y + inside.height - 1) / kBlockSide; ++row) {
    for (int column = inside.x / kBlockSide; column <= (inside.x + inside.width - 1) / kBlockSide;
         ++column) {
      WriteBlock(column, row, area, rgba);
    }
  }
  PackWrittenBlocks(inside);
}

// The block's texels with those of `area` in their place. It is held unpacked alone while the
// writes go on, since a picture is written a row at a time, and packed again after them.
void PackedTexels::WriteBlock(int column, int row, const PixelRect& area,
                              std::span<const uint8_t> rgba) {
  Block& block = BlockAt(column, row);
  if (!block.beingWritten) {
    if (!block.unpacked) block.unpacked = std::make_unique<Unpacked>(Unpack(block));
    block.indices.reset();
    block.packed = {};
    block.colors = 0;
    block.beingWritten = true;
    beingWritten_.push_back({column, row});
  }
  Unpacked& texels = *block.unpacked;
  const PixelRect blockArea = AreaOf(column, row);
  const PixelRect changed = Intersection(blockArea, area);
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    for (int x = changed.x; x < changed.x + changed.width; ++x) {
      const size_t from = static_cast<size_t>(y - area.y) * area.width + (x - area.x);
      const size_t to = static_cast<size_t>(y - blockArea.y) * kBlockSide + (x - blockArea.x);
      texels[to] = TexelAt(rgba, from);
    }
  }
}

// All of them, but for those of which the last write covered only some rows: their other rows are
// likely to come next.
void PackedTexels::PackWrittenBlocks(const std::optional<PixelRect>& lastWrite) {
  const auto waitsForRows = [&](const PixelRect& block) {
    if (!lastWrite || platform::IsEmpty(Intersection(block, *lastWrite))) return false;
    const bool fromBelow = lastWrite->y > block.y;
    const bool toAbove = lastWrite->y + lastWrite->height < block.y + block.height;
    return fromBelow || toAbove;
  };
  std::erase_if(beingWritten_, [&](const BlockPlace& place) {
    if (waitsForRows(AreaOf(place.column, place.row))) return false;
    Block& block = BlockAt(place.column, place.row);
    Pack(*block.unpacked, block);
    block.unpacked.reset();
    block.beingWritten = false;
    return true;
  });
}

// Pixel art repeats its texels along a row and holds few colours a block, so each texel is first
// matched against the one before it, then against the colours met so far in their order.
void PackedTexels::Pack(const Unpacked& texels, Block& block) {
  block.packed = {};
  block.colors = 0;
  const bool clear =
      std::ranges::all_of(texels, [](uint32_t texel) { return texel == kClearTexel; });
  if (clear) return;
  std::array<uint8_t, kBlockTexels> indices = {};
  palette_.clear();
  for (size_t texel = 0; texel < kBlockTexels; ++texel) {
    const uint32_t value = texels[texel];
    if (texel > 0 && value == texels[texel - 1]) {
      indices[texel] = indices[texel - 1];
      continue;
    }
    const auto known = std::ranges::find(palette_, value);
    indices[texel] = static_cast<uint8_t>(known - palette_.begin());
    if (known == palette_.end()) palette_.push_back(value);
  }
  const uint8_t indexBits = IndexBitsFor(palette_.size());
  const size_t colorBytes = palette_.size() * kTexelBytes;
  std::vector<uint8_t> packed(colorBytes + kBlockTexels * indexBits / kBitsAByte, 0);
  std::memcpy(packed.data(), palette_.data(), colorBytes);
  uint8_t* const packedIndices = packed.data() + colorBytes;
  for (size_t texel = 0; texel < kBlockTexels && indexBits > 0; ++texel) {
    const size_t bit = texel * indexBits;
    packedIndices[bit / kBitsAByte] |= static_cast<uint8_t>(indices[texel] << (bit % kBitsAByte));
  }
  block.packed = std::move(packed);
  block.colors = static_cast<uint16_t>(palette_.size());
}

PackedTexels::Unpacked PackedTexels::Unpack(const Block& block) {
  if (block.unpacked) return *block.unpacked;
  Unpacked texels = {};
  if (block.IsClear()) return texels;
  const Indices indices = IndicesOf(block);
  for (size_t texel = 0; texel < kBlockTexels; ++texel) {
    texels[texel] = TexelAt(block.packed, indices[texel]);
  }
  return texels;
}

PackedTexels::Indices PackedTexels::IndicesOf(const Block& block) {
  Indices indices = {};
  const uint8_t indexBits = IndexBitsFor(block.colors);
  if (indexBits == 0) return indices;
  const uint32_t mask = (uint32_t{1} << indexBits) - 1;
  const uint8_t* const packedIndices = block.packed.data() + block.colors * kTexelBytes;
  for (size_t texel = 0; texel < kBlockTexels; ++texel) {
    const size_t bit = texel * indexBits;
    indices[texel] =
        static_cast<uint8_t>((packedIndices[bit / kBitsAByte] >> (bit % kBitsAByte)) & mask);
  }
  return indices;
}

// The packed form stays, so that letting go of the indices costs nothing. A block of one colour
// needs none of its own.
PackedTexels::ReadBlock PackedTexels::Read(Block& block) {
  if (block.IsClear()) return {kFirstColorOnly.data(), kClearColor.data()};
  const uint8_t* const palette = block.packed.data();
  if (block.colors == 1) return {kFirstColorOnly.data(), palette};
  block.readInPeriod = readPeriod_;
  if (!block.indices) block.indices = std::make_unique<Indices>(IndicesOf(block));
  return {block.indices->data(), palette};
}

void PackedTexels::LetGoOfUnread() {
  for (Block& block : blocks_) {
    const bool readLately = block.readInPeriod == readPeriod_;
    if (!readLately) block.indices.reset();
  }
  ++readPeriod_;
}

// A block of one colour, as the clear margins of pictures are, repeats it along the row. The
// colours are read into locals first: a store of a byte could alias them.
void PackedTexels::GatherRow(const ReadBlock& block, const uint8_t* indices, int texels,
                             uint8_t* rgba) {
  const uint8_t* const palette = block.palette;
  if (block.indices == kFirstColorOnly.data()) {
    const uint32_t color = TexelAt({palette, kTexelBytes}, 0);
    for (int x = 0; x < texels; ++x, rgba += kTexelBytes) std::memcpy(rgba, &color, kTexelBytes);
    return;
  }
#pragma GCC unroll 4
  for (int x = 0; x < texels; ++x, rgba += kTexelBytes) {
    std::memcpy(rgba, palette + size_t{indices[x]} * kTexelBytes, kTexelBytes);
  }
}

// A window within one block reads the block itself; one that reaches more is gathered.
TexelWindow PackedTexels::Within(const PixelRect& area) {
  const PixelRect inside = Intersection(area, {0, 0, width_, height_});
  if (platform::IsEmpty(area) || !(inside == area)) {
    throw std::invalid_argument("a window beyond the texture");
  }
  if (!beingWritten_.empty()) PackWrittenBlocks(std::nullopt);
  const int firstColumn = area.x / kBlockSide;
  const int endColumn = (area.x + area.width - 1) / kBlockSide + 1;
  const int firstRow = area.y / kBlockSide;
  const int endRow = (area.y + area.height - 1) / kBlockSide + 1;
  if (endColumn - firstColumn == 1 && endRow - firstRow == 1) {
    const ReadBlock block = Read(BlockAt(firstColumn, firstRow));
    const size_t first = static_cast<size_t>(area.y - firstRow * kBlockSide) * kBlockSide +
                         (area.x - firstColumn * kBlockSide);
    return {area, block.indices + first, kBlockSide, block.palette};
  }
  const size_t rowBytes = static_cast<size_t>(area.width) * kTexelBytes;
  gathered_.resize(rowBytes * area.height);
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const ReadBlock block = Read(BlockAt(column, row));
      const PixelRect blockArea = AreaOf(column, row);
      const PixelRect part = Intersection(blockArea, area);
      for (int y = part.y; y < part.y + part.height; ++y) {
        const uint8_t* from = block.indices + static_cast<size_t>(y - blockArea.y) * kBlockSide +
                              (part.x - blockArea.x);
        uint8_t* to = gathered_.data() + static_cast<size_t>(y - area.y) * rowBytes +
                      static_cast<size_t>(part.x - area.x) * kTexelBytes;
        GatherRow(block, from, part.width, to);
      }
    }
  }
  return {area, gathered_.data(), rowBytes};
}

void PackedTexels::ForEachWritten(
    const std::function<void(const PixelRect& block, std::span<const uint8_t> rgba)>& take) const {
  std::vector<uint8_t> rgba;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Block& block = blocks_.at(static_cast<size_t>(row) * columns_ + column);
      if (block.IsClear()) continue;
      const Unpacked texels = Unpack(block);
      const PixelRect area = AreaOf(column, row);
      rgba.resize(static_cast<size_t>(area.width) * area.height * kTexelBytes);
      for (int y = 0; y < area.height; ++y) {
        std::memcpy(rgba.data() + static_cast<size_t>(y) * area.width * kTexelBytes,
                    texels.data() + static_cast<size_t>(y) * kBlockSide, area.width * kTexelBytes);
      }
      take(area, rgba);
    }
  }
}

size_t PackedTexels::HeldBytes() const {
  size_t bytes = blocks_.size() * sizeof(Block);
  for (const Block& block : blocks_) {
    bytes += block.packed.size();
    if (block.unpacked) bytes += sizeof(Unpacked);
    if (block.indices) bytes += sizeof(Indices);
  }
  return bytes;
}

}  // namespace platform
