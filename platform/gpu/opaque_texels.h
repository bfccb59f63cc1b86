// Which texels of a texture are wholly opaque, as its uploads left them, so that a draw that
// samples only such texels is known to pass any alpha test that keeps opaque pixels; and which may
// be translucent, neither wholly opaque nor wholly clear, as every texel is until it is uploaded.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpu/pixel_rect.h"

namespace platform {

// A bit for each texel of a run of a texture's columns, the run's first column at the lowest bit
// of the first word.
struct ColumnBits {
  int firstColumn = 0;
  int columns = 0;
  std::vector<uint64_t> words;

  // Whether the bits of the texture's columns `first` to `last` are all set; false for a column
  // outside the run.
  bool AllSet(int first, int last) const {
    if (first < firstColumn || last >= firstColumn + columns) return false;
    for (int column = first; column <= last; ++column) {
      const auto bit = static_cast<size_t>(column - firstColumn);
      if (((words[bit / kBitsPerWord] >> (bit % kBitsPerWord)) & 1) == 0) return false;
    }
    return true;
  }

  // The first bit from `from` on (counted from the run's first column) that is set, or clear;
  // `columns` where there is none.
  int NextSet(int from) const { return Next(from, /*set=*/true); }
  int NextClear(int from) const { return Next(from, /*set=*/false); }

  static constexpr int kBitsPerWord = 64;

 private:
  int Next(int from, bool set) const;
};

class OpaqueTexels {
 public:
  // Notes the texels of an upload into a texture of this size: bytes R, G, B, A, lowest row first,
  // with `area`'s y counted from the bottom row.
  void Note(const PixelRect& area, std::span<const uint8_t> rgba, int width, int height);
  // False for a texel outside the texture, or one that no upload has made opaque.
  bool IsOpaque(int x, int y) const;
  // Whether a texel of `area` (y from the bottom) may be translucent; true for one outside the
  // texture.
  bool MayBeTranslucent(const PixelRect& area) const;
  // Whether every texel of `area` is opaque; false for one outside the texture.
  bool AllOpaque(const PixelRect& area) const;
  // Sets the bits of `bits`'s columns whose texels are opaque in every row from `firstRow` to
  // `lastRow`, and clears the others: a word of columns at a time, for a pixel row's painted runs.
  void OpaqueInEveryRow(int firstRow, int lastRow, ColumnBits& bits) const;

 private:
  // What a search of a large area found, kept until an upload changes a texel of the area.
  struct Answer {
    PixelRect area;
    bool mayBeTranslucent = true;
  };

  void NoteRow(const PixelRect& area, std::span<const uint8_t> rgba, const PixelRect& inside,
               int y);
  bool SearchForTranslucent(const PixelRect& area) const;
  void OpaqueInEveryRowTexelByTexel(int firstRow, int lastRow, ColumnBits& bits) const;
  const Answer* AnswerFor(const PixelRect& area) const;
  void Remember(const PixelRect& area, bool mayBeTranslucent) const;
  void ForgetAnswersMeeting(const PixelRect& area);

  int width_ = 0;
  int height_ = 0;
  // A bit per texel each, row by row from the bottom; empty until noted.
  std::vector<uint64_t> bits_;
  std::vector<uint64_t> translucent_;
  // The same pictures are drawn from the same texels frame after frame, and a search of a whole
  // background costs thousands of words, so its answer is kept. The texture belongs to the UI
  // thread, as everything that asks does.
  mutable std::vector<Answer> answers_;
};

}  // namespace platform
