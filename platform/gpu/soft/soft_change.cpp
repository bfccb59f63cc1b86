/*
 * Tracks writes to a pixel buffer tile by tile and works out which pixels ended up different. Keep
 * runs before a write and, at a tile's first touch, saves its pixels or, once many tiles are
 * saved, digests of its rows. TakeChanged compares that with the buffer, gives a box for each tile
 * that differs and starts afresh. Both must be given the same buffer, of the constructor's size.
 * JoinedForUpload then merges such boxes and relies on the order TakeChanged gives them in.
 */
#include "platform/gpu/soft/soft_change.h"

#include <algorithm>
#include <cstring>

#include "platform/gpu/content_digest.h"
#include "platform/gpu/pixel_rect.h"
#include "platform/gpu/soft/soft_quad_rows.h"

namespace platform {
namespace {

constexpr size_t kChannels = kSoftChannels;
constexpr size_t kTileRowBytes = SoftChange::kTile * kChannels;
constexpr size_t kTileBytes = kTileRowBytes * SoftChange::kTile;

// Pixels that an upload of its own costs as much as, in the work of handing it to the renderer.
constexpr int64_t kPixelsAnUploadCosts = 1024;

int TileRowOf(const PixelRect& box) { return box.y / SoftChange::kTile; }
// Counts to the last pixel row inside the box: y 0 with height 16 gives row 0, where 16 / 16 would
// give 1.
int TopTileRowOf(const PixelRect& box) { return (box.y + box.height - 1) / SoftChange::kTile; }

// Joins a box into one of `joined` that reaches its row of tiles or the row below, where that
// costs less than an upload of its own.
bool JoinsEarlier(std::vector<PixelRect>& joined, std::span<const size_t> reaching,
                  const PixelRect& box) {
  // Newest first, and the first box that is cheap enough wins, even if an older one would grow
  // less.
  for (auto nth = reaching.rbegin(); nth != reaching.rend(); ++nth) {
    PixelRect& earlier = joined[*nth];
    if (GrowthOfMerging(earlier, box) > kPixelsAnUploadCosts) continue;
    earlier = *Union(earlier, box);
    return true;
  }
  return false;
}

}  // namespace

// Tile counts round up: a width of 40 makes 3 columns, the last covering 8 pixels.
SoftChange::SoftChange(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      copyOf_(static_cast<size_t>(columns_) * ((height + kTile - 1) / kTile), kNotWritten),
      digestsOf_(copyOf_.size()) {}

void SoftChange::Keep(const PixelRect& area, std::span<const uint8_t> rgba) {
  // Clipping keeps the coordinates from going negative, so that the divisions below give valid
  // tiles.
  const PixelRect inside = Intersection(area, {0, 0, width_, height_});
  if (IsEmpty(inside)) return;
  const int firstColumn = inside.x / kTile;
  const int lastColumn = (inside.x + inside.width - 1) / kTile;
  const int firstRow = inside.y / kTile;
  const int lastRow = (inside.y + inside.height - 1) / kTile;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const size_t tile = static_cast<size_t>(row) * columns_ + column;
      // A tile already written is skipped, as its kept pixels must stay those from before the
      // first write.
      if (copyOf_[tile] == kNotWritten) KeepTile(tile, rgba);
    }
  }
}

PixelRect SoftChange::TileArea(size_t tile) const {
  const int column = static_cast<int>(tile % columns_);
  const int row = static_cast<int>(tile / columns_);
  return Intersection({column * kTile, row * kTile, kTile, kTile}, {0, 0, width_, height_});
}

void SoftChange::KeepTile(size_t tile, std::span<const uint8_t> rgba) {
  written_.push_back(static_cast<uint32_t>(tile));
  // The tile is already counted here: the 1024th still gets a copy, the 1025th only digests.
  if (written_.size() > kMostKeptTiles) {
    KeepRowDigests(tile, rgba);
    return;
  }
  const size_t copy = kept_.size();
  copyOf_[tile] = static_cast<int32_t>(copy);
  // A tile cut off by the target's edge takes a full slot too, its rows still kTileRowBytes apart,
  // as ChangedWithin expects.
  kept_.resize(copy + kTileBytes);
  const PixelRect area = TileArea(tile);
  for (int y = 0; y < area.height; ++y) {
    const size_t from = (static_cast<size_t>(area.y + y) * width_ + area.x) * kChannels;
    std::memcpy(kept_.data() + copy + y * kTileRowBytes, rgba.data() + from,
                area.width * kChannels);
  }
}

void SoftChange::KeepRowDigests(size_t tile, std::span<const uint8_t> rgba) {
  copyOf_[tile] = kDigestsOnly;
  digestsOf_[tile] = static_cast<int32_t>(rowDigests_.size());
  const PixelRect area = TileArea(tile);
  for (int y = 0; y < area.height; ++y) rowDigests_.push_back(RowDigest(area, y, rgba));
}

uint64_t SoftChange::RowDigest(const PixelRect& tileArea, int row,
                               std::span<const uint8_t> rgba) const {
  const size_t from = (static_cast<size_t>(tileArea.y + row) * width_ + tileArea.x) * kChannels;
  return Digest().AddAll(rgba.subspan(from, tileArea.width * kChannels)).Value();
}

PixelRect SoftChange::ChangedRows(size_t tile, std::span<const uint8_t> rgba) const {
  const PixelRect area = TileArea(tile);
  const auto first = static_cast<size_t>(digestsOf_[tile]);
  int bottom = area.height;
  int top = -1;
  for (int y = 0; y < area.height; ++y) {
    if (RowDigest(area, y, rgba) == rowDigests_[first + y]) continue;
    bottom = std::min(bottom, y);
    top = y;
  }
  if (top < 0) return {};
  return {area.x, area.y + bottom, area.width, top - bottom + 1};
}

PixelRect SoftChange::ChangedWithin(size_t tile, std::span<const uint8_t> rgba) const {
  // Has to come first: this marker is negative and no offset into kept_.
  if (copyOf_[tile] == kDigestsOnly) return ChangedRows(tile, rgba);
  const PixelRect area = TileArea(tile);
  const size_t copy = static_cast<size_t>(copyOf_[tile]);
  int left = area.width;
  int right = -1;
  int bottom = area.height;
  int top = -1;
  for (int y = 0; y < area.height; ++y) {
    const uint8_t* now =
        rgba.data() + (static_cast<size_t>(area.y + y) * width_ + area.x) * kChannels;
    const uint8_t* before = kept_.data() + copy + y * kTileRowBytes;
    if (std::memcmp(now, before, area.width * kChannels) == 0) continue;
    // The row holds a changed pixel: only one left of the box or right of it can widen the box.
    const auto differs = [&](int x) {
      return std::memcmp(now + x * kChannels, before + x * kChannels, kChannels) != 0;
    };
    // Stops at the edge found so far: after changes at 5 and 9 in an earlier row, this looks at 0
    // to 4, and the scan from the right goes no lower than 10.
    for (int x = 0; x < left; ++x) {
      if (!differs(x)) continue;
      left = x;
      break;
    }
    for (int x = area.width - 1; x > right; --x) {
      if (!differs(x)) continue;
      right = x;
      break;
    }
    bottom = std::min(bottom, y);
    top = y;
  }
  if (top < 0) return {};
  return {area.x + left, area.y + bottom, right - left + 1, top - bottom + 1};
}

std::vector<PixelRect> SoftChange::TakeChanged(std::span<const uint8_t> rgba) {
  // Tiles were noted in the order drawn; ascending indices give the rows from the lowest that
  // JoinedForUpload needs.
  std::ranges::sort(written_);
  std::vector<PixelRect> changed;
  for (const uint32_t tile : written_) {
    const PixelRect box = ChangedWithin(tile, rgba);
    if (!IsEmpty(box)) changed.push_back(box);
    // Lets the next Keep save this tile afresh. Resetting only written tiles spares a pass over
    // the whole target.
    copyOf_[tile] = kNotWritten;
  }
  written_.clear();
  kept_.clear();
  rowDigests_.clear();
  return changed;
}

std::vector<PixelRect> JoinedForUpload(std::span<const PixelRect> boxes) {
  std::vector<PixelRect> joined;
  // Those of `joined` that reach the row of tiles of the box in hand or the row below it.
  std::vector<size_t> reaching;
  for (const PixelRect& box : boxes) {
    const int row = TileRowOf(box);
    // Rows never decrease from box to box, so one dropped here would be dropped for later boxes
    // too. For row 2, a box that ends in row 0 goes and one that ends in row 1 stays.
    std::erase_if(reaching, [&](size_t nth) { return TopTileRowOf(joined[nth]) < row - 1; });
    if (JoinsEarlier(joined, reaching, box)) continue;
    reaching.push_back(joined.size());
    joined.push_back(box);
  }
  return joined;
}

}  // namespace platform
