#include "platform/gpu/gl/gl_texel_ties.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gpu/placed_geometry.h"
#include "platform/gpu/soft/soft_sampling.h"

namespace platform {
namespace {

// In texels. A centre nearer than this to the edge between two texels is a near tie. The insets of
// pictures leave many centres a few 10,000ths of a texel from an edge: in the store at four zooms
// and at the title, the renderer took the compositor's texel wherever a centre lay a 37,000th of a
// texel or more from one, and the other texel where a centre lay a millionth from it.
constexpr double kNearTie = 1.0 / 32768;
// No move takes a centre beyond the middle of a texel.
constexpr double kMostMove = 0.5;

// The corners of a quad among its six indices, in the order that `QuadCorners` gives them.
constexpr std::array<size_t, 4> kCornerIndices = {0, 1, 2, 5};

// One axis of an upright quad: its sides as placed, the texture coordinate at each, and the
// pixels whose centres lie between them.
struct QuadAxis {
  float from = 0;
  float to = 0;
  float coordFrom = 0;
  float coordTo = 0;
  int texels = 0;
  int firstPixel = 0;
  int endPixel = 0;

  // The texels from pixel to pixel, and where a pixel's centre falls among them.
  double Step() const { return (double{coordTo} - coordFrom) / (double{to} - from) * texels; }
  double PlaceAt(int pixel) const {
    const double centre = pixel + double{kPixelCentre};
    return (coordFrom + (centre - from) * (double{coordTo} - coordFrom) / (double{to} - from)) *
           texels;
  }
};

// Whether a centre along the axis may lie within `kNearTie` of an edge between texels, found
// without visiting each: the places step by the same share of a texel from pixel to pixel, so that
// over a few pixels (a period) they come back to nearly the same share, as 4 texels over 3 pixels
// do at the widest zoom. The centres a period apart then drift by a fixed, small share of a texel,
// and each such run of them meets only an edge or two, near one place that is worked out. Where no
// short period brings them back near enough, every centre is taken to be one.
bool MayMeetATie(const QuadAxis& axis) {
  constexpr int kMostPeriod = 8;
  const int count = axis.endPixel - axis.firstPixel;
  const double first = axis.PlaceAt(axis.firstPixel);
  const double step = axis.Step();
  for (int period = 1; period <= kMostPeriod; ++period) {
    const double drift = step * period - std::round(step * period);
    const int runLength = (count + period - 1) / period;
    // A run drifts less than a texel, so that it meets at most two edges.
    if (std::abs(drift) * runLength >= 1) continue;
    for (int phase = 0; phase < std::min(period, count); ++phase) {
      const double start = first + phase * step;
      const int last = (count - 1 - phase) / period;  // the run's last centre
      const double end = start + last * drift;
      const double low = std::min(start, end) - kNearTie;
      const double high = std::max(start, end) + kNearTie;
      for (double edge = std::ceil(low); edge <= high; ++edge) {
        if (drift == 0) return true;
        const double nearest = (edge - start) / drift;
        for (const double nth : {std::floor(nearest), std::ceil(nearest)}) {
          const bool inRun = nth >= 0 && nth <= last;
          if (inRun && std::abs(start + nth * drift - edge) < kNearTie) return true;
        }
      }
    }
    return false;
  }
  return true;
}

// How far, in texels, every centre along an axis may move together, down and up, before one of
// them leaves the texel that the compositor gives it.
struct Room {
  double down = -kMostMove;
  double up = kMostMove;

  // How far the nearest centre lies from the edges of its texel, as they lie now.
  double Clearance() const { return std::min(-down, up); }
  // The move that leaves the nearest centre as far from them as it can be.
  double BestMove() const { return (down + up) / 2; }
};

Room RoomOf(const QuadAxis& axis) {
  const TexelAxis picked = {axis.from, axis.to, axis.coordFrom, axis.coordTo, axis.texels};
  Room room;
  for (int pixel = axis.firstPixel; pixel < axis.endPixel; ++pixel) {
    const double place = axis.PlaceAt(pixel);
    const int texel = picked.TexelAt(pixel);
    // Beyond the first and last edges the clamp takes the same texel either way.
    if (texel > 0) room.down = std::max(room.down, texel - place);
    if (texel + 1 < axis.texels) room.up = std::min(room.up, texel + 1 - place);
  }
  return room;
}

// The axis's coordinates moved off its near ties; none where it has none, or where no move would
// leave its centres clearer of their texels' edges.
std::optional<std::array<float, 2>> CoordinatesOffTies(const QuadAxis& axis) {
  if (axis.texels <= 0 || axis.endPixel <= axis.firstPixel || !MayMeetATie(axis)) {
    return std::nullopt;
  }
  const Room room = RoomOf(axis);
  if (room.Clearance() >= kNearTie || room.down >= room.up) return std::nullopt;
  const double move = room.BestMove() / axis.texels;
  QuadAxis moved = axis;
  moved.coordFrom = static_cast<float>(axis.coordFrom + move);
  moved.coordTo = static_cast<float>(axis.coordTo + move);
  // The move is rounded to the coordinates' floats: it must still clear the ties.
  if (RoomOf(moved).Clearance() <= room.Clearance()) return std::nullopt;
  return std::array{moved.coordFrom, moved.coordTo};
}

// Where a coordinate of a corner goes: to the moved coordinate of the side that it lay on.
float MovedCoordinate(float coordinate, float coordFrom,
                      const std::optional<std::array<float, 2>>& moved) {
  if (!moved) return coordinate;
  return coordinate == coordFrom ? (*moved)[0] : (*moved)[1];
}

class TieMover {
 public:
  TieMover(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
           const Transform& transform, int texelsWide, int texelsHigh)
      : vertices_(vertices),
        indices_(indices),
        transform_(transform),
        texelsWide_(texelsWide),
        texelsHigh_(texelsHigh) {}

  // Moves the nth quad where it has near ties.
  void Move(size_t nth);
  std::optional<std::vector<Vertex>> TakeMoved() { return std::move(moved_); }

 private:
  // Whether the corners of the nth quad belong to it alone, so that moving them moves no other.
  bool OwnsItsCorners(size_t nth);

  std::span<const Vertex> vertices_;
  std::span<const uint32_t> indices_;
  const Transform& transform_;
  int texelsWide_ = 0;
  int texelsHigh_ = 0;
  std::optional<std::vector<Vertex>> moved_;
  std::vector<int> uses_;  // of each vertex, counted when a quad first moves
};

void TieMover::Move(size_t nth) {
  const std::optional<std::array<Vertex, 4>> corners = QuadCorners(vertices_, indices_, nth);
  if (!corners) return;
  const std::optional<PlacedQuad> placed = PlaceQuad(*corners, transform_);
  if (!placed) return;
  const PixelRect covered = CoveredPixels(*placed);
  if (IsEmpty(covered)) return;
  const QuadAxis across = {placed->left,
                           placed->right,
                           placed->uLeft,
                           placed->uRight,
                           texelsWide_,
                           covered.x,
                           covered.x + covered.width};
  const QuadAxis up = {placed->bottom, placed->top, placed->vBottom,           placed->vTop,
                       texelsHigh_,    covered.y,   covered.y + covered.height};
  const std::optional<std::array<float, 2>> us = CoordinatesOffTies(across);
  const std::optional<std::array<float, 2>> vs = CoordinatesOffTies(up);
  if ((!us && !vs) || !OwnsItsCorners(nth)) return;
  if (!moved_) moved_.emplace(vertices_.begin(), vertices_.end());
  for (const size_t corner : kCornerIndices) {
    Vertex& vertex = (*moved_)[indices_[nth * kQuadTriangles.size() + corner]];
    vertex.u = MovedCoordinate(vertex.u, placed->uLeft, us);
    vertex.v = MovedCoordinate(vertex.v, placed->vBottom, vs);
  }
}

bool TieMover::OwnsItsCorners(size_t nth) {
  if (uses_.empty()) {
    uses_.assign(vertices_.size(), 0);
    // An index beyond the vertices belongs to a quad that is never moved, as it has no corners.
    for (const uint32_t index : indices_) {
      if (index < uses_.size()) ++uses_[index];
    }
  }
  const std::span<const uint32_t> quad =
      indices_.subspan(nth * kQuadTriangles.size(), kQuadTriangles.size());
  const auto usesOf = [&](size_t corner) { return uses_[quad[corner]]; };
  // The first and third corners are those of the shared diagonal.
  constexpr int kDiagonalUses = 2;
  return usesOf(0) == kDiagonalUses && usesOf(1) == 1 && usesOf(2) == kDiagonalUses &&
         usesOf(5) == 1;
}

}  // namespace

std::optional<std::vector<Vertex>> MovedOffTexelTies(std::span<const Vertex> vertices,
                                                     std::span<const uint32_t> indices,
                                                     const Transform& transform, int texelsWide,
                                                     int texelsHigh) {
  if (indices.empty() || indices.size() % kQuadTriangles.size() != 0) return std::nullopt;
  TieMover mover(vertices, indices, transform, texelsWide, texelsHigh);
  const size_t quadCount = indices.size() / kQuadTriangles.size();
  for (size_t nth = 0; nth < quadCount; ++nth) mover.Move(nth);
  return mover.TakeMoved();
}

}  // namespace platform
