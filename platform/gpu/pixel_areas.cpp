#include "platform/gpu/pixel_areas.h"

#include <algorithm>

namespace platform {

void PixelAreas::Add(const PixelRect& area) {
  if (platform::IsEmpty(area)) return;
  const auto holds = [&](const PixelRect& kept) { return HoldsAll(kept, area); };
  if (std::ranges::any_of(areas_, holds)) return;
  Merge(area);
}

void PixelAreas::Add(const PixelAreas& others) {
  for (const PixelRect& area : others.areas_) Add(area);
}

// Takes in `area`, and lets it absorb what it holds, and then grows it into its cheapest
// neighbour while there are too many areas.
void PixelAreas::Merge(PixelRect area) {
  for (;;) {
    std::erase_if(areas_, [&](const PixelRect& kept) { return HoldsAll(area, kept); });
    if (areas_.size() < kMostAreas) break;
    const auto cheapest = std::ranges::min_element(
        areas_, {}, [&](const PixelRect& kept) { return GrowthOfMerging(kept, area); });
    area = BoxAround(*cheapest, area);
  }
  areas_.push_back(area);
}

bool PixelAreas::Meets(const PixelRect& area) const {
  return std::ranges::any_of(areas_,
                             [&](const PixelRect& kept) { return platform::Meets(kept, area); });
}

std::vector<PixelRect> PixelAreas::Within(int width, int height) const {
  std::vector<PixelRect> within;
  for (const PixelRect& kept : areas_) {
    const PixelRect cut = Intersection(kept, {0, 0, width, height});
    if (!platform::IsEmpty(cut)) within.push_back(cut);
  }
  return within;
}

// What is left of an area stays as it is, never merged: a merge could grow over pixels that a
// draw has written since.
PixelAreas::Split PixelAreas::SplitAt(const PixelRect& area) {
  Split split;
  std::vector<PixelRect> left;
  std::erase_if(areas_, [&](const PixelRect& kept) {
    const PixelRect inside = Intersection(kept, area);
    if (platform::IsEmpty(inside)) return false;
    split.inside.push_back(inside);
    for (const PixelRect& strip : Around(kept, inside)) {
      if (!platform::IsEmpty(strip)) left.push_back(strip);
    }
    return true;
  });
  for (const PixelRect& strip : left) {
    if (areas_.size() < kMostAreas) {
      areas_.push_back(strip);
    } else {
      split.homeless.push_back(strip);
    }
  }
  return split;
}

std::vector<PixelRect> PixelAreas::TakeWithin(const PixelRect& area) {
  Split split = SplitAt(area);
  split.inside.insert(split.inside.end(), split.homeless.begin(), split.homeless.end());
  return split.inside;
}

std::vector<PixelRect> PixelAreas::DropWithin(const PixelRect& area) {
  return SplitAt(area).homeless;
}

}  // namespace platform
