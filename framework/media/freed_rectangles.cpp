/*
 * Keeps the free rectangles of one page in a list, each fresh or stale under a page digest. Giving
 * back adds a rectangle and merges neighbours; taking picks the smallest that fits and puts the
 * unused rest back. Both first refresh the list, so freshness is judged by the digest passed in,
 * which must be the page's current one.
 */
#include "framework/media/freed_rectangles.h"

#include <algorithm>

namespace fw {
namespace {

using Rectangle = FreedRectangles::Rectangle;

// Widened before multiplying, as 65536 * 65536 overflows an int.
int64_t AreaOf(const Rectangle& area) { return int64_t{area.width} * area.height; }

// The rectangle that two make together, where they share a whole edge.
std::optional<Rectangle> Joined(const Rectangle& a, const Rectangle& b) {
  // Side by side: left 0, width 10 and left 10, width 5 in the same rows make left 0, width 15.
  const bool sameRows = a.top == b.top && a.height == b.height;
  if (sameRows && a.left + a.width == b.left)
    return Rectangle{a.left, a.top, a.width + b.width, a.height};
  if (sameRows && b.left + b.width == a.left)
    return Rectangle{b.left, a.top, a.width + b.width, a.height};
  const bool sameColumns = a.left == b.left && a.width == b.width;
  if (sameColumns && a.top + a.height == b.top)
    return Rectangle{a.left, a.top, a.width, a.height + b.height};
  if (sameColumns && b.top + b.height == a.top)
    return Rectangle{a.left, b.top, a.width, a.height + b.height};
  return std::nullopt;
}

}  // namespace

FreedRectangles::FreedRectangles(int pageWidth, int pageHeight, int gap)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), gap_(gap) {}

void FreedRectangles::GiveBack(const Rectangle& footprint, uint64_t pageDigest) {
  Refresh(pageDigest);
  freed_.push_back({footprint, pageDigest});
  JoinNeighbours();
}

std::optional<FreedRectangles::Taken> FreedRectangles::Take(int width, int height,
                                                            uint64_t pageDigest, bool mayRenew) {
  Refresh(pageDigest);
  std::optional<size_t> chosen = Smallest(width, height, false);
  if (!chosen && mayRenew) chosen = Smallest(width, height, true);
  if (!chosen) return std::nullopt;
  const Freed& freed = freed_[*chosen];
  // Copied out first, since Split erases the entry that `freed` refers to.
  const Taken taken = {freed.area.left, freed.area.top, freed.staleWhile.has_value()};
  Split(*chosen, width, height);
  return taken;
}

void FreedRectangles::Refresh(uint64_t pageDigest) {
  for (Freed& freed : freed_) {
    // Once fresh, a rectangle stays fresh even if the digest later returns to its old value.
    if (freed.staleWhile && *freed.staleWhile != pageDigest) freed.staleWhile.reset();
  }
}

// At the page's edge the gap is cut off, as the skyline cuts it.
int FreedRectangles::Footprint(int start, int extent, int pageExtent) const {
  // With a gap of 2 on a page 100 wide, an extent of 10 takes 12 from 50 on, but only 10 from 90
  // on.
  return std::min(extent + gap_, pageExtent - start);
}

bool FreedRectangles::Holds(const Rectangle& area, int width, int height) const {
  // The picture itself must fit first: at the page's edge Footprint is cut, so 20 columns from 90
  // on a page of 100 would count as 10 and seem to fit.
  if (width > area.width || height > area.height) return false;
  return Footprint(area.left, width, pageWidth_) <= area.width &&
         Footprint(area.top, height, pageHeight_) <= area.height;
}

std::optional<size_t> FreedRectangles::Smallest(int width, int height, bool stale) const {
  std::optional<size_t> smallest;
  for (size_t at = 0; at < freed_.size(); ++at) {
    const Freed& freed = freed_[at];
    if (freed.staleWhile.has_value() != stale || !Holds(freed.area, width, height)) continue;
    if (!smallest || AreaOf(freed.area) < AreaOf(freed_[*smallest].area)) smallest = at;
  }
  return smallest;
}

// What the picture leaves of the rectangle: the columns to its right, as tall as the rectangle,
// and the rows below it, as wide as the picture.
void FreedRectangles::Split(size_t chosen, int width, int height) {
  const Freed freed = freed_[chosen];
  freed_.erase(freed_.begin() + static_cast<std::ptrdiff_t>(chosen));
  const Rectangle& area = freed.area;
  const int usedWidth = Footprint(area.left, width, pageWidth_);
  const int usedHeight = Footprint(area.top, height, pageHeight_);
  // Away from the page's edge, a 30 by 20 picture with gap 2 in a 100 by 50 area at 0, 0 uses 32
  // by 22. That leaves 68 by 50 at 32, 0 and 32 by 28 at 0, 22.
  const Rectangle right = {area.left + usedWidth, area.top, area.width - usedWidth, area.height};
  const Rectangle below = {area.left, area.top + usedHeight, usedWidth, area.height - usedHeight};
  for (const Rectangle& rest : {right, below}) {
    if (rest.width > 0 && rest.height > 0) freed_.push_back({rest, freed.staleWhile});
  }
}

// Neighbours of one freshness become one rectangle, so that the space of small pictures given
// back together can take a larger one.
void FreedRectangles::JoinNeighbours() {
  // The scan starts over after each join, as the grown rectangle may now match one already passed.
  // Each join removes an entry, so the loop ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t a = 0; a < freed_.size() && !joined; ++a) {
      for (size_t b = a + 1; b < freed_.size() && !joined; ++b) {
        if (freed_[a].staleWhile != freed_[b].staleWhile) continue;
        const std::optional<Rectangle> both = Joined(freed_[a].area, freed_[b].area);
        if (!both) continue;
        freed_[a].area = *both;
        freed_.erase(freed_.begin() + static_cast<std::ptrdiff_t>(b));
        joined = true;
      }
    }
  }
}

}  // namespace fw
