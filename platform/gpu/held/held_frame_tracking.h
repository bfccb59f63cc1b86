#pragma once

// The small tools with which the held frames digest work as it comes: what a draw samples and
// reaches, which parts of an area later work paints over, and what the bound target has had
// written into its depth and stencil since its last clear.

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/held/held_frame_work.h"
#include "platform/gpu/pixel_areas.h"

namespace platform::held_frames {

// A render target is redrawn in up to this many areas. The GPU below composes one on the CPU
// where it can, placing each draw's quads once for all the areas that they meet, so that an area
// costs it little beside its pixels; on the screen, each area is a draw of its own for each piece
// of work that meets it.
constexpr size_t kMostAreasOfATarget = 128;

// GUI quads laid over a sampled target one by one; beyond this many, their whole reach.
constexpr size_t kMostMappedQuads = 16;

// Gives a texture the filter and wrap that a held draw saw, for as long as the draw runs.
class ScopedSampling {
 public:
  ScopedSampling(Texture* texture, const Sampling& sampling)
      : texture_(texture),
        previous_{texture ? texture->Filter() : TextureFilter::Nearest,
                  texture ? texture->Wrap() : TextureWrap::Clamp} {
    Apply(sampling);
  }
  ~ScopedSampling() { Apply(previous_); }
  ScopedSampling(const ScopedSampling&) = delete;
  ScopedSampling& operator=(const ScopedSampling&) = delete;

 private:
  void Apply(const Sampling& sampling) {
    if (!texture_) return;
    texture_->SetFilter(sampling.filter);
    texture_->SetWrap(sampling.wrap);
  }

  Texture* texture_ = nullptr;
  Sampling previous_;
};

inline Sampling SamplingOf(const Texture* texture) {
  if (!texture) return {};
  return {texture->Filter(), texture->Wrap()};
}

// A texture that a held draw keeps alive; none when it is not owned by a shared pointer.
inline std::optional<TexturePtr> Share(const Texture* texture) {
  if (!texture) return TexturePtr();
  TexturePtr shared = std::const_pointer_cast<Texture>(texture->weak_from_this().lock());
  if (!shared) return std::nullopt;
  return shared;
}

inline ContentDigest UnknownContent() { return {UniqueDigest(), UniqueDigest(), UniqueDigest()}; }

inline void AddArea(Digest& digest, const std::optional<PixelRect>& area) {
  digest.Add(area.has_value());
  if (area) digest.Add(area->x).Add(area->y).Add(area->width).Add(area->height);
}

inline void AddColor(Digest& digest, const Color& color) {
  digest.Add(color.r).Add(color.g).Add(color.b).Add(color.a);
}

// `color` is the digest of the texture's colour that the work is known by.
inline void AddSampled(Digest& digest, const Texture* texture, uint64_t color) {
  digest.Add(texture != nullptr);
  if (!texture) return;
  digest.Add(color).Add(texture->Width()).Add(texture->Height());
  digest.Add(static_cast<int>(texture->Filter())).Add(static_cast<int>(texture->Wrap()));
}

inline bool WritesStencil(const RenderState& state) {
  return state.stencil == Stencil::WriteOne || state.stencil == Stencil::WriteZero;
}

inline bool Meets(const TexelSpan& span, int first, int count) {
  return span.last >= first && span.first < first + count;
}

// The pixels whose centres can take one of `texels` through a map that samples the nearest texel:
// those that a filtered map could reach, less the columns and rows at its sides that take none.
inline PixelRect SampledThroughNearest(const TexelMap& map, const PixelRect& texels,
                                       int textureWidth, int textureHeight) {
  PixelRect pixels = CarriedThrough(map, texels, textureWidth, textureHeight);
  const auto columnMeets = [&](int x) {
    return Meets(ColumnsSampledAt(map, x, textureWidth), texels.x, texels.width);
  };
  const auto rowMeets = [&](int y) {
    return Meets(RowsSampledAt(map, y, textureHeight), texels.y, texels.height);
  };
  while (pixels.width > 0 && !columnMeets(pixels.x)) {
    ++pixels.x;
    --pixels.width;
  }
  while (pixels.width > 0 && !columnMeets(pixels.x + pixels.width - 1)) --pixels.width;
  while (pixels.height > 0 && !rowMeets(pixels.y)) {
    ++pixels.y;
    --pixels.height;
  }
  while (pixels.height > 0 && !rowMeets(pixels.y + pixels.height - 1)) --pixels.height;
  return pixels;
}

// What is left of `areas` once `covered` is taken out of each, into `left`, which it clears first.
inline void UncoveredInto(std::span<const PixelRect> areas, const PixelRect& covered,
                          std::vector<PixelRect>& left) {
  left.clear();
  for (const PixelRect& area : areas) {
    const PixelRect hole = Intersection(area, covered);
    if (IsEmpty(hole)) {
      left.push_back(area);
      continue;
    }
    for (const PixelRect& strip : Around(area, hole)) {
      if (!IsEmpty(strip)) left.push_back(strip);
    }
  }
}

// Takes `covered` out of `areas` in place; `spare` is a buffer that it may swap in for them.
inline void Uncover(std::vector<PixelRect>& areas, const PixelRect& covered,
                    std::vector<PixelRect>& spare) {
  UncoveredInto(areas, covered, spare);
  std::swap(areas, spare);
}

// The box around the parts of `areas` within `bounds`; none where they lie beside it.
inline std::optional<PixelRect> PartsWithin(std::span<const PixelRect> areas,
                                            const PixelRect& bounds) {
  std::optional<PixelRect> box;
  for (const PixelRect& area : areas) {
    const PixelRect part = Intersection(area, bounds);
    if (!IsEmpty(part)) box = Union(box, part);
  }
  return box;
}

// Work that tests depth may lose to what earlier work, in this frame or the last, laid nearer,
// which then shows through it.
inline bool PaintsOverAllBefore(const AnyWork& work) {
  const auto* draw = std::get_if<DrawWork>(&work);
  return !draw || !draw->state.depthTest;
}

inline size_t PlaceOfMatched(size_t matchedBefore) { return 2 * matchedBefore + 1; }
inline size_t PlaceOfUnmatched(size_t matchedBefore) { return 2 * matchedBefore; }

// The parts of changed areas that no later cover paints over. A frame at the widest zoom weighs a
// thousand changes and more, each cut into a few pieces, so the buffers are kept from one change
// to the next.
class Unpainted {
 public:
  explicit Unpainted(const LaterCovers& covers) : covers_(covers) {}

  // The parts of `area` that none of the covers after `place` paints over, until the next call.
  // Past `mostPieces` pieces it seeks no more covers, and keeps the rest.
  std::span<const PixelRect> PartsOf(const PixelRect& area, size_t place, size_t mostPieces) {
    covers_.Meeting(area, place, meeting_);
    left_.assign(1, area);
    for (const ColorCover* cover : meeting_) {
      if (left_.empty() || left_.size() > mostPieces) break;
      const std::optional<PixelRect> met = PartsWithin(left_, cover->pixels);
      if (!met) continue;
      PaintedPixels(*cover, *met, painted_);
      for (const PixelRect& painted : painted_) Uncover(left_, painted, spare_);
    }
    return left_;
  }

 private:
  const LaterCovers& covers_;
  std::vector<const ColorCover*> meeting_;
  std::vector<PixelRect> left_;
  std::vector<PixelRect> spare_;
  std::vector<PixelRect> painted_;
};

// Adds the change at `place` where no later cover paints over it.
inline void AddUnlessPaintedOver(Damage& damage, const PixelRect& change, size_t place,
                                 Unpainted& unpainted) {
  constexpr size_t kMostPieces = 64;
  for (const PixelRect& piece : unpainted.PartsOf(change, place, kMostPieces)) damage.Add(piece);
}

inline void AddState(Digest& digest, const RenderState& state) {
  digest.Add(static_cast<int>(state.colorSource)).Add(static_cast<int>(state.alphaTest));
  digest.Add(static_cast<int>(state.blending)).Add(static_cast<int>(state.stencil));
  digest.Add(state.depthTest).Add(state.depthWrite);
  AddColor(digest, state.blendColor);
}

// A draw of more quads than this is a crowd of sprites, which hide little of what lies behind.
constexpr size_t kMostCoveringQuads = 64;

// Where draws have written into one of the bound target's buffers since its last clear; all of it
// until the first clear.
class WrittenSinceClear {
 public:
  // Keeps the buffer of the areas, since each binding of a target starts again.
  void Forget() {
    known_ = false;
    written_.Clear();
  }
  void Cleared() {
    known_ = true;
    written_.Clear();
  }
  void Add(const PixelRect& area) { written_.Add(area); }
  bool Meets(const PixelRect& area) const { return !known_ || written_.Meets(area); }
  // Into `left`, which it clears first: the parts of `area` that no draw has written into; none
  // while anything may have been. `spare` is a buffer for the work.
  void Beside(const PixelRect& area, std::vector<PixelRect>& left,
              std::vector<PixelRect>& spare) const {
    left.clear();
    if (!known_) return;
    left.push_back(area);
    const PixelRect below = {0, 0, area.x + area.width, area.y + area.height};
    for (const PixelRect& written : written_.Areas()) {
      const PixelRect cut = Intersection(written, below);
      if (!IsEmpty(cut)) Uncover(left, cut, spare);
    }
  }
  // None while anything may have been written anywhere.
  std::optional<std::vector<PixelRect>> Within(int width, int height) const {
    if (!known_) return std::nullopt;
    return written_.Within(width, height);
  }

 private:
  bool known_ = false;
  PixelAreas written_;
};

// What the bound target's depth may hold beside what its last clear left, as the GPU below knows
// it, so that a draw can be known to pass the depth test: where no draw has written a depth since,
// or in front of every depth written. Where every depth written came with a colour that took
// nothing of what the pixel held, a draw that fails the test there finds such a colour.
class DepthSinceClear {
 public:
  void Forget() {
    written_.Forget();
    notWhole_.Forget();
    nearest_ = kAnyDepth;
  }
  void Cleared() {
    written_.Cleared();
    notWhole_.Cleared();
    nearest_ = std::numeric_limits<float>::infinity();
  }
  // The two triangles of an upright quad reach the same pixels, which once added are held.
  void Written(std::span<const DrawnWork> pieces, float nearest, bool withWholeColor) {
    std::optional<PixelRect> last;
    for (const DrawnWork& piece : pieces) {
      if (piece.reach == last) continue;
      last = piece.reach;
      written_.Add(piece.reach);
      if (!withWholeColor) notWhole_.Add(piece.reach);
    }
    nearest_ = std::min(nearest_, nearest);
  }
  // For a draw within the depth range, no farther than `farthest`.
  bool Passes(const PixelRect& area, float farthest) const {
    constexpr float kDepthRounding = 1;
    return !written_.Meets(area) || farthest + kDepthRounding <= nearest_;
  }
  // Into `parts`, which it clears first: the parts of `area` where a fragment of such a draw that
  // sets its pixel's colour, whatever the pixel held, leaves a colour that owes nothing to what
  // the target held before its clear: where it passes the test, or fails it behind a depth that
  // came with such a colour. `spare` is a buffer for the work.
  void SetWholly(const PixelRect& area, float farthest, std::vector<PixelRect>& parts,
                 std::vector<PixelRect>& spare) const {
    if (Passes(area, farthest)) {
      parts.assign(1, area);
      return;
    }
    notWhole_.Beside(area, parts, spare);
  }
  const WrittenSinceClear& Written() const { return written_; }

 private:
  WrittenSinceClear written_;
  // Where a depth may have come with a colour that kept some of what the pixel held.
  WrittenSinceClear notWhole_;
  // Before the first clear, any depth may have been written.
  static constexpr float kAnyDepth = -std::numeric_limits<float>::infinity();

  float nearest_ = kAnyDepth;  // of the depths written since the clear
};

}  // namespace platform::held_frames
