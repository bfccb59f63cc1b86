/*
 * Holds a picture as one palette index per texel plus a palette that grows as new colours are
 * written. Writing cuts the area to the picture, looks each colour up in a hash table rebuilt from
 * the palette, and stores the results only once the whole area has fitted. Expanding reverses
 * this, copying each texel's colour out of the palette by its index.
 */
#include "platform/gpu/indexed_texels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/gpu/pixel_rect.h"

namespace platform {
namespace {

constexpr size_t kTexelBytes = IndexedTexels::kTexelBytes;

// Copied rather than cast, so the texel needs no alignment; colours are only compared and copied
// back the same way, so byte order does not matter.
uint32_t ColorAt(const uint8_t* texel) {
  uint32_t color = 0;
  std::memcpy(&color, texel, kTexelBytes);
  return color;
}

// The palette's colours by their index, found by open addressing in a table that a full palette
// fills a quarter of, so that a search meets few others.
class ColorIndices {
 public:
  static constexpr uint16_t kNone = UINT16_MAX;

  // Zero is a real index, so the slots must be filled with kNone before the first search.
  ColorIndices() { indices_.fill(kNone); }

  // The colour's index, or kNone where it has none; `slot` is where it would go.
  uint16_t Find(uint32_t color, size_t& slot) const {
    // The search ends at the colour or at a free slot, and the table must keep one free for it to
    // stop.
    slot = SlotOf(color);
    while (indices_[slot] != kNone && colors_[slot] != color) slot = (slot + 1) % kSlots;
    return indices_[slot];
  }
  void Add(size_t slot, uint32_t color, uint16_t index) {
    colors_[slot] = color;
    indices_[slot] = index;
  }

 private:
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;
  static constexpr int kColorBits = 32;
  static constexpr uint32_t kSpread = 2654435761u;  // a multiplier that mixes all bits upward

  // The product wraps at 32 bits and its top ten bits are the slot: colour 0 gives slot 0, colour
  // 1 gives 632.
  static size_t SlotOf(uint32_t color) { return (color * kSpread) >> (kColorBits - kSlotBits); }

  std::array<uint32_t, kSlots> colors_ = {};
  std::array<uint16_t, kSlots> indices_ = {};
};

}  // namespace

// Every index starts at 0, the palette's single zeroed colour, so a new picture expands to clear
// black.
IndexedTexels::IndexedTexels(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      indices_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0),
      palette_(kTexelBytes, 0) {}

bool IndexedTexels::Write(const PixelRect& area, std::span<const uint8_t> rgba) {
  const PixelRect inside = Intersection(area, {0, 0, width_, height_});
  if (IsEmpty(inside)) return true;
  // Worked on as a copy, so that running out of colours midway leaves both palette and texels as
  // they were.
  std::vector<uint8_t> palette = palette_;
  std::vector<uint8_t> indices;
  if (!IndexOf(area, rgba, inside, palette, indices)) return false;
  palette.shrink_to_fit();
  palette_ = std::move(palette);
  const auto rowTexels = static_cast<size_t>(inside.width);
  for (int row = 0; row < inside.height; ++row) {
    const size_t to = static_cast<size_t>(inside.y + row) * width_ + inside.x;
    std::copy_n(indices.begin() + static_cast<ptrdiff_t>(row * rowTexels), rowTexels,
                indices_.begin() + static_cast<ptrdiff_t>(to));
  }
  return true;
}

// Runs of one colour are common in pixel art, so the colour last met is matched first.
bool IndexedTexels::IndexOf(const PixelRect& area, std::span<const uint8_t> rgba,
                            const PixelRect& inside, std::vector<uint8_t>& palette,
                            std::vector<uint8_t>& indices) const {
  ColorIndices indexOfColor;
  size_t colors = 0;
  for (; colors * kTexelBytes < palette.size(); ++colors) {
    const uint32_t color = ColorAt(&palette[colors * kTexelBytes]);
    size_t slot = 0;
    indexOfColor.Find(color, slot);
    indexOfColor.Add(slot, color, static_cast<uint16_t>(colors));
  }
  indices.resize(static_cast<size_t>(inside.width) * static_cast<size_t>(inside.height));
  // The palette's first colour, clear black.
  uint32_t lastColor = 0;
  uint8_t lastIndex = 0;
  size_t to = 0;
  for (int y = inside.y; y < inside.y + inside.height; ++y) {
    // Rows of `rgba` are as long as the uncut area: with `area.x` at -2, each row's first two
    // texels are skipped.
    const size_t rowStart = static_cast<size_t>(y - area.y) * static_cast<size_t>(area.width);
    for (int x = inside.x; x < inside.x + inside.width; ++x) {
      const uint32_t color = ColorAt(&rgba[(rowStart + (x - area.x)) * kTexelBytes]);
      if (color != lastColor) {
        size_t slot = 0;
        uint16_t index = indexOfColor.Find(color, slot);
        if (index == ColorIndices::kNone) {
          // A full palette still takes areas whose colours it already has; only a new colour
          // fails.
          if (colors == kMostColors) return false;
          index = static_cast<uint16_t>(colors++);
          indexOfColor.Add(slot, color, index);
          palette.resize(palette.size() + kTexelBytes);
          std::memcpy(&palette[palette.size() - kTexelBytes], &color, kTexelBytes);
        }
        lastColor = color;
        lastIndex = static_cast<uint8_t>(index);
      }
      indices[to++] = lastIndex;
    }
  }
  return true;
}

// Nothing is cut here: the area must lie within the picture, and `rgba` must have room for its
// rows packed end to end.
void IndexedTexels::Expand(const PixelRect& area, std::span<uint8_t> rgba) const {
  size_t to = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const uint8_t* row = &indices_[static_cast<size_t>(y) * width_];
    for (int x = area.x; x < area.x + area.width; ++x) {
      std::memcpy(&rgba[to], &palette_[row[x] * kTexelBytes], kTexelBytes);
      to += kTexelBytes;
    }
  }
}

std::vector<uint8_t> IndexedTexels::Expanded() const {
  std::vector<uint8_t> rgba(indices_.size() * kTexelBytes);
  Expand({0, 0, width_, height_}, rgba);
  return rgba;
}

}  // namespace platform
