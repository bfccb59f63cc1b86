#include "framework/media/skyline.h"

#include <algorithm>

namespace fw {

Skyline::Skyline(int width, int height, int gap)
    : width_(width), height_(height), gap_(gap), runs_{{.left = 0, .width = width, .top = 0}} {}

// The gap's columns count as the rectangle's, so that a place never lowers the skyline, where
// the area leaves room for them.
std::optional<int> Skyline::TopFrom(size_t first, int width) const {
  const int left = runs_[first].left;
  if (left + width > width_) return std::nullopt;
  const int right = std::min(left + width + gap_, width_);
  int top = 0;
  for (size_t run = first; run < runs_.size() && runs_[run].left < right; ++run) {
    top = std::max(top, runs_[run].top);
  }
  return top;
}

std::optional<Skyline::Corner> Skyline::Take(int width, int height) {
  std::optional<Corner> best;
  for (size_t first = 0; first < runs_.size(); ++first) {
    const std::optional<int> top = TopFrom(first, width);
    if (!top || *top + height > height_) continue;
    if (!best || *top < best->top) best = Corner{runs_[first].left, *top};
  }
  if (best) {
    const int right = std::min(best->left + width + gap_, width_);
    Raise(best->left, right - best->left, std::min(best->top + height + gap_, height_));
  }
  return best;
}

// The columns from `left` on, `width` of them, now start free at `top`; neighbours that end up
// at one height are joined.
void Skyline::Raise(int left, int width, int top) {
  const int right = left + width;
  std::vector<Run> raised;
  for (const Run& run : runs_) {
    const int runRight = run.left + run.width;
    if (runRight <= left || run.left >= right) {
      raised.push_back(run);
      continue;
    }
    if (run.left < left) raised.push_back({run.left, left - run.left, run.top});
    if (run.left <= left) raised.push_back({left, width, top});
    if (runRight > right) raised.push_back({right, runRight - right, run.top});
  }
  runs_.clear();
  for (const Run& run : raised) {
    if (!runs_.empty() && runs_.back().top == run.top) {
      runs_.back().width += run.width;
    } else {
      runs_.push_back(run);
    }
  }
}

}  // namespace fw
