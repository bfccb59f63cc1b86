#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/gpu/pixel_rect.h"

namespace platform {

// A few rectangles (y from the bottom) that hold every pixel added to them. They may overlap, and
// once there are too many, an added one is merged into the one that grows least by it.
class PixelAreas {
 public:
  static constexpr size_t kMostAreas = 16;

  void Add(const PixelRect& area);
  void Add(const PixelAreas& others);
  void Clear() { areas_.clear(); }
  bool IsEmpty() const { return areas_.empty(); }
  size_t Count() const { return areas_.size(); }
  std::span<const PixelRect> Areas() const { return areas_; }
  std::vector<PixelRect> TakeAll() { return std::exchange(areas_, {}); }
  bool Meets(const PixelRect& area) const;
  // Cut to a target of this size, leaving out what falls outside.
  std::vector<PixelRect> Within(int width, int height) const;
  // The parts inside `area` leave, and are given back, with any part outside that finds no room.
  std::vector<PixelRect> TakeWithin(const PixelRect& area);
  // The parts inside `area` leave; gives back the parts outside that find no room.
  std::vector<PixelRect> DropWithin(const PixelRect& area);

 private:
  struct Split {
    std::vector<PixelRect> inside;
    std::vector<PixelRect> homeless;  // outside, with no room left
  };

  void Merge(PixelRect area);
  Split SplitAt(const PixelRect& area);

  std::vector<PixelRect> areas_;
};

}  // namespace platform
