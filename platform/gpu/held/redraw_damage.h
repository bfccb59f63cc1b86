// What a target must redraw of a frame whose work differs from the last frame's only here and
// there. A pixel's colour, depth and stencil depend only on the work that touches it, in order, so
// matching the two lists of work tells which pixels may have changed: those that unmatched work
// of either list can touch.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/gpu/pixel_rect.h"

namespace platform {

// One piece of work into a target: a digest of all it depends on but what the target holds, and
// the pixels (y from the bottom) that it can touch.
struct DrawnWork {
  uint64_t digest = 0;
  PixelRect reach;
};

// Which pieces of each list the longest common subsequence of their digests pairs: 1 for a
// paired piece. A byte each, as the plan of a frame at the widest zoom reads thousands of them
// again and again.
struct WorkMatch {
  std::vector<uint8_t> beforeMatched;
  std::vector<uint8_t> nowMatched;
};

// The most pieces of work that two lists may differ by in their middle, once their common start
// and end are set aside, for the longest common subsequence to be sought; beyond it a shorter
// one is found quickly.
inline constexpr int kMostEdits = 1024;

WorkMatch MatchWork(std::span<const DrawnWork> before, std::span<const DrawnWork> now);

// The pixels of a target that must be redrawn, as rectangles that do not overlap, so that each
// can be redrawn on its own without drawing any pixel twice. The target is cut into square tiles,
// and each tile keeps the box around the damage within it: a sprite that moves far from another
// is redrawn apart from it, however many sprites move.
class Damage {
 public:
  // Pixels to a side of a tile, as changes are added.
  static constexpr int kTileSize = 16;
  // What redrawing one more area costs beside its pixels, in pixels: each area draws again all the
  // work that meets it. Two areas are joined when their union adds fewer pixels than this.
  static constexpr int64_t kAreaCost = 256;
  // Beyond this many areas, unless told otherwise, the two whose joining adds the fewest pixels
  // are joined, again and again, until no more than this many are left.
  static constexpr size_t kMostAreas = 64;
  // Beyond this many, which would take too long to join pair by pair, the tiles are first joined
  // two by two on each side, and the areas found again.
  static constexpr size_t kMostAreasToMerge = 256;
  // Once past the most areas, areas are still merged while that adds fewer pixels than this.
  static constexpr int64_t kCheapMergeInACrowd = 1024;
  // Merges that add more pixels than this are weighed only once the cheaper ones run out.
  static constexpr int64_t kDearestFirstCandidate = 4096;

  Damage(int width, int height, size_t mostAreas = kMostAreas);

  // Cut to the target; before it settles.
  void Add(const PixelRect& area);
  void AddWhole() { Add({0, 0, width_, height_}); }
  // Whether adding `area` would add nothing, as it lies within the damage of each tile it meets
  // or beside the target; before it settles.
  bool Holds(const PixelRect& area) const;
  bool IsWhole() const;
  // Joins the damaged tiles into rectangles, where that costs less than redrawing them apart:
  // runs of tiles along each row, and a run with the run of the same tiles in the row before;
  // then, past the most areas, those that lie closest; into one of the whole target when they
  // nearly cover it.
  void Settle();
  // Once settled.
  std::span<const PixelRect> Areas() const { return areas_; }
  // The places in `Areas()` of those that `reach` meets, in order, once settled.
  void AreasMeeting(const PixelRect& reach, std::vector<uint32_t>& met) const;

 private:
  static constexpr uint32_t kNoArea = ~uint32_t{0};

  // Tiles from `first` to before `end` of one row, some of them perhaps clean, and the box around
  // their damage.
  struct Run {
    int first = 0;
    int end = 0;
    PixelRect box;
  };
  // A run that may be joined with one of the same tiles in the next row.
  struct OpenRun {
    Run run;
    uint32_t area = kNoArea;
  };
  // The columns of a row from its first damaged tile to the one after its last; none where `end`
  // is not beyond `first`. They may take in clean tiles.
  struct Columns {
    int first = 0;
    int end = 0;
  };
  // Of the tiles that an area within the target meets, the first of each side and the one after
  // the last.
  struct TileSpan {
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;

    bool Meets(const TileSpan& other) const {
      return firstColumn < other.endColumn && other.firstColumn < endColumn &&
             firstRow < other.endRow && other.firstRow < endRow;
    }
    // The tiles of the rectangle around both.
    TileSpan With(const TileSpan& other) const {
      return {.firstColumn = std::min(firstColumn, other.firstColumn),
              .endColumn = std::max(endColumn, other.endColumn),
              .firstRow = std::min(firstRow, other.firstRow),
              .endRow = std::max(endRow, other.endRow)};
    }
  };

  // An area as areas are merged: the tiles marked as its own, which are a rectangle of them, and
  // the box around its damage, which lies within them, so that areas whose tiles do not overlap
  // do not overlap either.
  struct MergingArea {
    TileSpan tiles;
    PixelRect box;
    bool mergedOnward = false;  // into a later area
    uint32_t lastWeighed = 0;   // the last merge weighed that takes it in
  };
  // Two areas that may be merged, and the pixels that merging them adds to what is redrawn.
  struct Candidate {
    int64_t cost = 0;
    uint32_t first = 0;
    uint32_t second = 0;
    // Whether the cost counts the areas that the merged one takes in, as its tiles overlap theirs;
    // without them it may be off either way.
    bool exact = false;

    // The cheapest first, and of the same cost the first found.
    bool operator>(const Candidate& other) const {
      if (cost != other.cost) return cost > other.cost;
      if (first != other.first) return first > other.first;
      return second > other.second;
    }
  };

  TileSpan TilesOf(const PixelRect& area) const;
  PixelRect& TileAt(int column, int row) { return tiles_[TileIndex(column, row)]; }
  size_t TileIndex(int column, int row) const { return size_t(row) * columns_ + column; }
  void NoteDamaged(int row, Columns columns);
  void Join();
  // Into `runs_`.
  void FindRunsOfRow(int row);
  // Each run of the row becomes an area, or joins that of a run of the same tiles in `above_`,
  // the runs of the row before; the row's runs then take their place.
  void JoinRow(int row);
  void Coarsen();
  // What merging two areas makes, and the pixels that it adds.
  struct Merge {
    MergingArea area;
    int64_t cost = 0;
  };

  void MergeClosest();
  void StartMerging();
  // Of the areas not merged yet, those no dearer than `dearestCandidate_`, as a heap.
  void FindCandidates();
  bool MergesOn(size_t left) const;
  // The number of areas fewer than before.
  size_t MergeCheapest();
  // Of the area with each of `before`, at the end of `candidates_`, those no dearer than
  // `dearestCandidate_`.
  void AddCandidatesOf(uint32_t area, std::span<const uint32_t> before);
  // Taking in every area whose tiles the merged area's tiles overlap, which it notes in
  // `takenIn_`.
  Merge MergeOf(uint32_t first, uint32_t second);
  void KeepMergedAreas();
  void CoverAllWhenNearlyAll();

  int width_ = 0;
  int height_ = 0;
  size_t mostAreas_ = kMostAreas;
  int tileSize_ = kTileSize;
  int columns_ = 0;
  int rows_ = 0;
  bool whole_ = false;
  std::vector<PixelRect> tiles_;  // the box around each tile's damage; empty where it has none
  std::vector<Columns> damaged_;  // of each row, so that clean tiles beside them are passed by
  // Used row after row as the tiles are joined, and kept for the next joining.
  std::vector<Run> runs_;
  std::vector<OpenRun> open_;
  std::vector<OpenRun> above_;
  std::vector<uint32_t> areaOfTile_;  // once settled
  std::vector<PixelRect> areas_;
  std::vector<TileSpan> tilesOfArea_;  // the tiles marked as each area's own
  // Used as areas are merged, and kept for the next merging.
  std::vector<MergingArea> merging_;
  std::vector<uint32_t> unmerged_;  // of `merging_`, those not merged onward, in order
  uint32_t mergesWeighed_ = 0;
  std::vector<Candidate> candidates_;  // a heap, the cheapest on top
  int64_t dearestCandidate_ = kDearestFirstCandidate;
  std::vector<uint32_t> takenIn_;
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

// The triangles of a draw that can reach each area of a settled damage, in the draw's order, found
// in one pass over the draw, so that each area is redrawn with only the triangles that lie in it,
// and hands the GPU below only their own corners.
struct TrianglesByArea {
  std::vector<Vertex> vertices;     // those of each area, one area after another
  std::vector<uint32_t> indices;    // likewise, each into its own area's vertices
  std::vector<size_t> firstVertex;  // of each area, and where the last ends
  std::vector<size_t> firstIndex;   // of each area, and where the last ends
  size_t cornerCount = 0;           // of the whole draw
  // The triangles that meet any area, each once, numbered afresh like those of an area.
  std::vector<Vertex> metVertices;
  std::vector<uint32_t> metIndices;

  std::span<const Vertex> VerticesIn(size_t area) const {
    return std::span(vertices).subspan(firstVertex[area],
                                       firstVertex[area + 1] - firstVertex[area]);
  }
  std::span<const uint32_t> IndicesIn(size_t area) const {
    return std::span(indices).subspan(firstIndex[area], firstIndex[area + 1] - firstIndex[area]);
  }
  bool AllIn(size_t area) const { return IndicesIn(area).size() == cornerCount; }
};

// Sorts draws' triangles by area. It keeps its buffers, and those of what it sorts into, from draw
// to draw and frame to frame, so that a frame sorted like the last allocates nothing.
class TriangleSorter {
 public:
  // The triangles of a draw into a target of this size, into `sorted`; false when the draw must
  // be taken whole, as one with an index beyond its vertices.
  bool Sort(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
            const Transform& transform, int width, int height, const Damage& damage,
            TrianglesByArea& sorted);

 private:
  using Triangle = std::array<uint32_t, 3>;
  // A triangle that meets an area.
  struct Meeting {
    uint32_t area = 0;
    uint32_t triangle = 0;
  };

  bool FindMeetings(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    const Transform& transform, int width, int height, const Damage& damage,
                    size_t cornerCount);
  void SortMeetingsByArea(size_t areaCount);
  void Renumber(std::span<const Vertex> vertices, size_t areaCount, TrianglesByArea& sorted);
  void RenumberMet(std::span<const Vertex> vertices, TrianglesByArea& sorted);

  std::vector<Triangle> triangles_;
  std::vector<uint32_t> met_;
  std::vector<Meeting> meetings_;
  std::vector<size_t> firstOfArea_;  // of each area in `byArea_`, and where the last ends
  std::vector<size_t> nextOfArea_;   // where each area's next triangle goes, as they are sorted
  std::vector<uint32_t> byArea_;     // the triangles of each area, one area after another
  std::vector<uint32_t> renumbered_;
};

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

// The texels along one side of a texture that a pixel's centre can sample through a map, filtered
// to the nearest texel and clamped to the texture: two where the centre falls so near the edge
// between them that the GPU's rounding may take either.
struct TexelSpan {
  int first = 0;
  int last = 0;
};
TexelSpan ColumnsSampledAt(const TexelMap& map, int x, int textureWidth);
TexelSpan RowsSampledAt(const TexelMap& map, int y, int textureHeight);
// The texels that a quad can sample through its map.
PixelRect TexelsSampledBy(const TexelMap& map, int textureWidth, int textureHeight);
// Whether every texel in both spans is opaque.
bool OpaqueThroughout(const OpaqueTexels& opaque, const TexelSpan& columns, const TexelSpan& rows);

}  // namespace platform
