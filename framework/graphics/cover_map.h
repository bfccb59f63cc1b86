#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/gl_written_area.h"
#include "platform/engine/gpu.h"

namespace fw {

// A bit for each pixel of a target, row by row. Whole words are set and tested at once, so that a
// row of a wide cover costs a few steps rather than one for each pixel.
class RowBits {
 public:
  // The words of a row that the columns [from, to) meet, and the bits of the first and the last
  // of them that the columns hold, found once for all the rows of a rectangle.
  struct Columns {
    int firstWord = 0;
    int lastWord = 0;
    uint64_t firstBits = 0;
    uint64_t lastBits = 0;
  };
  // `from` < `to`.
  static Columns ColumnsOf(int from, int to) {
    const int firstWord = from / kBitsPerWord;
    const int lastWord = (to - 1) / kBitsPerWord;
    const uint64_t fromFirst = kAllBits << (from % kBitsPerWord);
    const uint64_t upToLast = kAllBits >> (kBitsPerWord - 1 - (to - 1) % kBitsPerWord);
    if (firstWord == lastWord)
      return {firstWord, lastWord, fromFirst & upToLast, fromFirst & upToLast};
    return {firstWord, lastWord, fromFirst, upToLast};
  }

  // None set, in a target of this size; the storage stays for reuse.
  void Reset(int width, int height) {
    Clear();
    wordsPerRow_ = (width + kBitsPerWord - 1) / kBitsPerWord;
    const size_t words = static_cast<size_t>(wordsPerRow_) * std::max(height, 0);
    if (words_.size() < words) words_.resize(words);
  }

  // Sets the columns of the row; or only those there that `unless`, of the same size, has not.
  void Add(int row, const Columns& columns) {
    Touch(row);
    ForEachWord(row, columns, [&](size_t word, uint64_t bits) { words_[word] |= bits; });
  }
  void AddUnless(int row, const Columns& columns, const RowBits& unless) {
    Touch(row);
    ForEachWord(row, columns,
                [&](size_t word, uint64_t bits) { words_[word] |= bits & ~unless.words_[word]; });
  }

  // Whether every pixel of the columns of the row is set.
  bool Holds(int row, const Columns& columns) const {
    bool all = true;
    ForEachWord(row, columns,
                [&](size_t word, uint64_t bits) { all = all && (words_[word] & bits) == bits; });
    return all;
  }

  // Clears only the rows that were set since the last clear.
  void Clear() {
    if (touchedFrom_ >= touchedTo_) return;
    const auto first = words_.begin() + static_cast<ptrdiff_t>(WordIndex(touchedFrom_, 0));
    const auto end = words_.begin() + static_cast<ptrdiff_t>(WordIndex(touchedTo_, 0));
    std::fill(first, end, 0);
    touchedFrom_ = 0;
    touchedTo_ = 0;
  }

 private:
  static constexpr int kBitsPerWord = 64;
  static constexpr uint64_t kAllBits = ~uint64_t{0};

  size_t WordIndex(int row, int word) const {
    return static_cast<size_t>(row) * wordsPerRow_ + word;
  }

  void Touch(int row) {
    const bool none = touchedFrom_ >= touchedTo_;
    touchedFrom_ = none ? row : std::min(touchedFrom_, row);
    touchedTo_ = none ? row + 1 : std::max(touchedTo_, row + 1);
  }

  // Each word of the row that the columns meet, by its index, with the bits of it that they hold.
  template <typename Action>
  void ForEachWord(int row, const Columns& columns, Action action) const {
    const size_t first = WordIndex(row, columns.firstWord);
    const size_t last = WordIndex(row, columns.lastWord);
    action(first, columns.firstBits);
    if (first == last) return;
    for (size_t word = first + 1; word < last; ++word) action(word, kAllBits);
    action(last, columns.lastBits);
  }

  std::vector<uint64_t> words_;
  int wordsPerRow_ = 0;
  // The rows that may hold set bits, from the first to before the last.
  int touchedFrom_ = 0;
  int touchedTo_ = 0;
};

// Which pixels of the target are covered, and which a run's own see-through writers of depth rule
// out as covers for that run. Pixels rather than coarser cells: neighbouring quads meet on pixel
// edges, and a cell that two of them share would count as covered by neither.
class CoverMap {
 public:
  CoverMap(int width, int height) { Reset(width, height); }

  // Nothing covered, in a target of this size; what was kept for the rows stays for reuse.
  void Reset(int width, int height) {
    width_ = width;
    height_ = height;
    covered_.Reset(width, height);
    barred_.Reset(width, height);
    anyCovered_ = false;
  }

  bool AnyCovered() const { return anyCovered_; }
  // Every pixel of `reach` within the target is covered.
  bool Hides(const platform::PixelRect& reach) const {
    const platform::PixelRect cut = Within(reach);
    if (platform::IsEmpty(cut) || !anyCovered_) return false;
    const RowBits::Columns columns = RowBits::ColumnsOf(cut.x, cut.x + cut.width);
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      if (!covered_.Holds(row, columns)) return false;
    }
    return true;
  }

  void Cover(const platform::PixelRect& pixels) {
    const platform::PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    anyCovered_ = true;
    const RowBits::Columns columns = RowBits::ColumnsOf(cut.x, cut.x + cut.width);
    for (int row = cut.y; row < cut.y + cut.height; ++row)
      covered_.AddUnless(row, columns, barred_);
  }

  void Bar(const platform::PixelRect& pixels) {
    const platform::PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    const RowBits::Columns columns = RowBits::ColumnsOf(cut.x, cut.x + cut.width);
    for (int row = cut.y; row < cut.y + cut.height; ++row) barred_.Add(row, columns);
  }
  void UnbarAll() { barred_.Clear(); }

 private:
  // What lies beyond the target is never drawn.
  platform::PixelRect Within(const platform::PixelRect& area) const {
    return platform::Intersection(area, {0, 0, width_, height_});
  }

  int width_ = 0;
  int height_ = 0;
  RowBits covered_;
  RowBits barred_;
  bool anyCovered_ = false;
};

}  // namespace fw
