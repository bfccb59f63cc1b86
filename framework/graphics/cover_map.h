#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/pixel_rect.h"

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

  // Sets the columns of the rows from `first` to before `end`; or only those there that `unless`,
  // of the same size, has not.
  void Add(int first, int end, const Columns& columns) {
    Touch(first, end);
    ForEachWord(first, end, columns, [&](size_t word, uint64_t bits) { words_[word] |= bits; });
  }
  void AddUnless(int first, int end, const Columns& columns, const RowBits& unless) {
    Touch(first, end);
    ForEachWord(first, end, columns,
                [&](size_t word, uint64_t bits) { words_[word] |= bits & ~unless.words_[word]; });
  }

  // Clears the columns of the rows from `first` to before `end`.
  void Remove(int first, int end, const Columns& columns) {
    ForEachWord(first, end, columns, [&](size_t word, uint64_t bits) { words_[word] &= ~bits; });
  }
  // After the caller has removed all that it added: the next clear has nothing left to do.
  void Cleared() {
    touchedFrom_ = 0;
    touchedTo_ = 0;
  }

  // Whether every pixel of the columns is set in each row from `first` to before `end`. A cover
  // asked about is most often found wanting in its first row, and a hidden one is asked about
  // every row, so a row costs a few steps.
  bool Holds(int first, int end, const Columns& columns) const {
    const size_t middle = MiddleWords(columns);
    const size_t stop = WordIndex(end, columns.firstWord);
    for (size_t row = WordIndex(first, columns.firstWord); row < stop; row += wordsPerRow_) {
      if (!RowHolds(row, middle, columns)) return false;
    }
    return true;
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

  void Touch(int first, int end) {
    const bool none = touchedFrom_ >= touchedTo_;
    touchedFrom_ = none ? first : std::min(touchedFrom_, first);
    touchedTo_ = none ? end : std::max(touchedTo_, end);
  }

  // The whole words between the first and the last word of the columns.
  static size_t MiddleWords(const Columns& columns) {
    return columns.lastWord > columns.firstWord
               ? static_cast<size_t>(columns.lastWord - columns.firstWord - 1)
               : 0;
  }

  // Of the row whose first word of the columns is at `row`.
  bool RowHolds(size_t row, size_t middle, const Columns& columns) const {
    if ((words_[row] & columns.firstBits) != columns.firstBits) return false;
    if (columns.firstWord == columns.lastWord) return true;
    for (size_t word = row + 1; word <= row + middle; ++word) {
      if (words_[word] != kAllBits) return false;
    }
    return (words_[row + middle + 1] & columns.lastBits) == columns.lastBits;
  }

  // Each word that the columns meet in the rows from `first` to before `end`, by its index, with
  // the bits of it that they hold.
  template <typename Action>
  void ForEachWord(int first, int end, const Columns& columns, Action action) const {
    const size_t middle = MiddleWords(columns);
    const bool oneWord = columns.firstWord == columns.lastWord;
    const size_t stop = WordIndex(end, columns.firstWord);
    for (size_t row = WordIndex(first, columns.firstWord); row < stop; row += wordsPerRow_) {
      action(row, columns.firstBits);
      if (oneWord) continue;
      for (size_t word = row + 1; word <= row + middle; ++word) action(word, kAllBits);
      action(row + middle + 1, columns.lastBits);
    }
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
    bars_.clear();
    anyCovered_ = false;
  }

  bool AnyCovered() const { return anyCovered_; }
  // Every pixel of `reach` within the target is covered.
  bool Hides(const platform::PixelRect& reach) const {
    const platform::PixelRect cut = Within(reach);
    if (platform::IsEmpty(cut) || !anyCovered_) return false;
    return covered_.Holds(cut.y, cut.y + cut.height, RowBits::ColumnsOf(cut.x, cut.x + cut.width));
  }

  void Cover(const platform::PixelRect& pixels) {
    const platform::PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    anyCovered_ = true;
    const RowBits::Columns columns = RowBits::ColumnsOf(cut.x, cut.x + cut.width);
    covered_.AddUnless(cut.y, cut.y + cut.height, columns, barred_);
  }

  void Bar(const platform::PixelRect& pixels) {
    const platform::PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    barred_.Add(cut.y, cut.y + cut.height, RowBits::ColumnsOf(cut.x, cut.x + cut.width));
    bars_.push_back(cut);
  }
  // The bars of a run are a few sprites scattered over the target, so they are removed one by one
  // rather than with all the rows between the first and the last.
  void UnbarAll() {
    for (const platform::PixelRect& bar : bars_) {
      barred_.Remove(bar.y, bar.y + bar.height, RowBits::ColumnsOf(bar.x, bar.x + bar.width));
    }
    barred_.Cleared();
    bars_.clear();
  }

 private:
  // What lies beyond the target is never drawn.
  platform::PixelRect Within(const platform::PixelRect& area) const {
    return platform::Intersection(area, {0, 0, width_, height_});
  }

  int width_ = 0;
  int height_ = 0;
  RowBits covered_;
  RowBits barred_;
  std::vector<platform::PixelRect> bars_;  // since they were last removed, cut to the target
  bool anyCovered_ = false;
};

}  // namespace fw
