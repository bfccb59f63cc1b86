#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/engine/gl_written_area.h"
#include "platform/engine/gpu.h"

namespace fw {

// The pixels of each row of a target, as sorted spans that neither overlap nor touch.
class RowSpans {
 public:
  explicit RowSpans(int rows) : rows_(rows) {}

  void Add(int row, int from, int to) {
    std::vector<Span>& spans = rows_[row];
    // The spans that the new one overlaps or touches merge into it.
    auto first = std::ranges::lower_bound(spans, from, {}, &Span::to);
    auto last = first;
    while (last != spans.end() && last->from <= to) {
      from = std::min(from, last->from);
      to = std::max(to, last->to);
      ++last;
    }
    first = spans.erase(first, last);
    spans.insert(first, {from, to});
    touched_.push_back(row);
  }

  bool Holds(int row, int from, int to) const {
    const std::vector<Span>& spans = rows_[row];
    const auto after = std::ranges::upper_bound(spans, from, {}, &Span::from);
    return after != spans.begin() && std::prev(after)->to >= to;
  }

  // The parts of [from, to) that no span of the row holds.
  template <typename Action>
  void ForEachGap(int row, int from, int to, Action action) const {
    for (const Span& span : rows_[row]) {
      if (span.to <= from) continue;
      if (span.from >= to) break;
      if (span.from > from) action(from, span.from);
      from = std::max(from, span.to);
    }
    if (from < to) action(from, to);
  }

  void Clear() {
    for (const int row : touched_) rows_[row].clear();
    touched_.clear();
  }
  // Empty, for a target of this many rows; the rows keep their storage.
  void Reset(int rows) {
    Clear();
    if (std::ssize(rows_) < rows) rows_.resize(rows);
  }

 private:
  struct Span {
    int from = 0;
    int to = 0;  // past the last pixel
  };

  std::vector<std::vector<Span>> rows_;
  std::vector<int> touched_;
};

// Which pixels of the target are covered, and which a run's own see-through writers of depth rule
// out as covers for that run. Pixels rather than coarser cells: neighbouring quads meet on pixel
// edges, and a cell that two of them share would count as covered by neither.
class CoverMap {
 public:
  CoverMap(int width, int height)
      : width_(width), height_(height), covered_(height), barred_(height) {}

  // Nothing covered, in a target of this size; what was kept for the rows stays for reuse.
  void Reset(int width, int height) {
    width_ = width;
    height_ = height;
    covered_.Reset(height);
    barred_.Reset(height);
    anyCovered_ = false;
  }

  bool AnyCovered() const { return anyCovered_; }
  // Every pixel of `reach` within the target is covered.
  bool Hides(const platform::PixelRect& reach) const {
    const platform::PixelRect cut = Within(reach);
    if (platform::IsEmpty(cut) || !anyCovered_) return false;
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      if (!covered_.Holds(row, cut.x, cut.x + cut.width)) return false;
    }
    return true;
  }

  void Cover(const platform::PixelRect& pixels) {
    const platform::PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    anyCovered_ = true;
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      barred_.ForEachGap(row, cut.x, cut.x + cut.width,
                         [&](int from, int to) { covered_.Add(row, from, to); });
    }
  }

  void Bar(const platform::PixelRect& pixels) {
    const platform::PixelRect cut = Within(pixels);
    if (platform::IsEmpty(cut)) return;
    for (int row = cut.y; row < cut.y + cut.height; ++row) {
      barred_.Add(row, cut.x, cut.x + cut.width);
    }
  }
  void UnbarAll() { barred_.Clear(); }

 private:
  // What lies beyond the target is never drawn.
  platform::PixelRect Within(const platform::PixelRect& area) const {
    return platform::Intersection(area, {0, 0, width_, height_});
  }

  int width_ = 0;
  int height_ = 0;
  RowSpans covered_;
  RowSpans barred_;
  bool anyCovered_ = false;
};

}  // namespace fw
