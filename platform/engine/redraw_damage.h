// What a target must redraw of a frame whose work differs from the last frame's only here and
// there. A pixel's colour, depth and stencil depend only on the work that touches it, in order, so
// matching the two lists of work tells which pixels may have changed: those that unmatched work
// of either list can touch.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/gl_written_area.h"
#include "platform/engine/gpu.h"

namespace platform {

// One piece of work into a target: a digest of all it depends on but what the target holds, and
// the pixels (y from the bottom) that it can touch.
struct DrawnWork {
  uint64_t digest = 0;
  PixelRect reach;
};

// Which pieces of each list the longest common subsequence of their digests pairs.
struct WorkMatch {
  std::vector<bool> beforeMatched;
  std::vector<bool> nowMatched;
};

// The most pieces of work that two lists may differ by in their middle, once their common start
// and end are set aside, for the longest common subsequence to be sought; beyond it a shorter
// one is found quickly.
inline constexpr int kMostEdits = 1024;

WorkMatch MatchWork(std::span<const DrawnWork> before, std::span<const DrawnWork> now);

// The pixels of a target that must be redrawn, as a few rectangles that do not overlap, so that
// each can be redrawn on its own without drawing any pixel twice.
class Damage {
 public:
  // Each is redrawn with all the work that meets it, so a few large ones cost less than many.
  static constexpr size_t kMostSettled = 6;

  Damage(int width, int height) : width_(width), height_(height) {}

  // Cut to the target.
  void Add(const PixelRect& area);
  void AddWhole() { Add({0, 0, width_, height_}); }
  bool IsWhole() const;
  // Merges the rectangles that overlap, then those whose union adds least, until there are few;
  // into one of the whole target when they nearly cover it.
  void Settle();
  std::span<const PixelRect> Areas() const { return areas_; }

 private:
  void MergeOverlapping();
  void MergeCheapestPair();

  int width_ = 0;
  int height_ = 0;
  PixelAreas adding_;
  std::vector<PixelRect> areas_;  // once settled
};

}  // namespace platform

namespace platform {

// The pieces of a draw, triangle by triangle or line by line, each known by `drawDigest` (all the
// draw depends on but its geometry) and its own corners, and reaching its own pixels of a target
// of this size, within its draw area. Those that reach no pixel are left out. A pixel's result
// depends only on the pieces that reach it, in order, so a draw that moves one sprite of many
// changes only that sprite's.
std::vector<DrawnWork> PiecesOf(uint64_t drawDigest, std::span<const Vertex> vertices,
                                std::span<const uint32_t> indices, const Transform& transform,
                                Primitive primitive, int width, int height,
                                const std::optional<PixelRect>& drawArea);

// The indices of those triangles of a draw that can reach `area` of a target of this size, so that
// a redraw of the area need not place the others; none when all of them can.
std::optional<std::vector<uint32_t>> TrianglesMeeting(std::span<const Vertex> vertices,
                                                      std::span<const uint32_t> indices,
                                                      const Transform& transform, int width,
                                                      int height, const PixelRect& area);

// How a quad lays a texture over pixels: x runs from `left` to `right` as u runs from `uLeft` to
// `uRight`, and y (from the bottom) from `bottom` to `top` as v runs from `vBottom` to `vTop`.
struct TexelMap {
  float left = 0;
  float right = 0;
  float uLeft = 0;
  float uRight = 0;
  float bottom = 0;
  float top = 0;
  float vBottom = 0;
  float vTop = 0;
};

// The map of a draw of one upright quad whose texture coordinates run along its sides and stay
// within the texture; none for any other draw.
std::optional<TexelMap> TexelMapOf(std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, const Transform& transform);
// The map of a quad of the GUI pass, whose group's top left corner lies at (left, top) with y
// from the bottom.
std::optional<TexelMap> TexelMapOf(const GuiQuad& quad, float left, float top);

// The pixels that can show a change to `texels` (y from the bottom) of a texture of this size,
// with a texel's margin for filtering and a pixel's for rounding.
PixelRect CarriedThrough(const TexelMap& map, const PixelRect& texels, int textureWidth,
                         int textureHeight);

}  // namespace platform
