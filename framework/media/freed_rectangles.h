#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace fw {

// The rectangles of a page that pictures held and gave back, for other pictures to take, in the
// rows of the page from its top. Draws may have sampled a rectangle given back, and the frames
// that compare work by digests would take a new picture's draw there for the old one's while the
// page's colour digest is what it was then: such a rectangle is stale, and can be taken only by
// an upload that gives the page a new digest. Once the page's digest has changed, every rectangle
// given back before is fresh, and takes pictures as space never used does.
class FreedRectangles {
 public:
  struct Rectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rectangle&) const = default;
  };
  struct Taken {
    int left = 0;
    int top = 0;
    bool stale = false;  // the upload must renew the page's digest
  };

  // The page's size; each picture keeps `gap` free columns to its right and rows below it.
  FreedRectangles(int pageWidth, int pageHeight, int gap);

  // `footprint` is what the picture held, its gap included; `pageDigest` the page's colour
  // digest as it is given back.
  void GiveBack(const Rectangle& footprint, uint64_t pageDigest);
  // A place for a picture of this size, taken: the smallest fresh rectangle that holds it, or
  // where `mayRenew`, the smallest stale one when no fresh one does.
  std::optional<Taken> Take(int width, int height, uint64_t pageDigest, bool mayRenew);
  int Count() const { return static_cast<int>(freed_.size()); }

 private:
  struct Freed {
    Rectangle area;
    std::optional<uint64_t> staleWhile;  // the page's digest as it was given back; none: fresh
  };

  // Marks fresh what was given back under another digest than the page's.
  void Refresh(uint64_t pageDigest);
  // The columns or rows that a picture of this extent takes from `start` on, its gap included.
  int Footprint(int start, int extent, int pageExtent) const;
  bool Holds(const Rectangle& area, int width, int height) const;
  std::optional<size_t> Smallest(int width, int height, bool stale) const;
  void Split(size_t chosen, int width, int height);
  void JoinNeighbours();

  int pageWidth_ = 0;
  int pageHeight_ = 0;
  int gap_ = 0;
  std::vector<Freed> freed_;
};

}  // namespace fw
