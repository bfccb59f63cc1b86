/*
 * Works out which pixels must be drawn again when a list of drawn work changes. Draws are split
 * into pieces, each with a digest and the pixels it reaches, and two lists of pieces are matched
 * by digest, in order, to tell what stayed. Changed rectangles are gathered in `Damage`, which
 * takes them into its areas only when settled, merging them until they are few and do not overlap.
 * Texel maps carry a changed part of a texture to the pixels that show it, and draws can be cut
 * down to the triangles that meet an area.
 */
#include "platform/engine/redraw_damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>

#include "platform/engine/content_digest.h"

namespace platform {
namespace {

// Rectangles that cover this share of the target are redrawn as the whole of it.
constexpr int64_t kNearlyAllNumerator = 4;
constexpr int64_t kNearlyAllDenominator = 5;

// Widened before multiplying, so that a large area does not overflow an int.
int64_t AreaOf(const PixelRect& area) { return int64_t(area.width) * area.height; }

bool Overlap(const PixelRect& a, const PixelRect& b) { return !IsEmpty(Intersection(a, b)); }

PixelRect UnionOf(const PixelRect& a, const PixelRect& b) { return *GlWrittenArea::Union(a, b); }

// The furthest point reached on each diagonal k = x - y after some number of edits, the
// diagonals kept from -(edits + 1) to edits + 1.
class Furthest {
 public:
  // Three more than twice the edits: for 2 edits, seven entries hold diagonals -3 to 3. The spare
  // one at each end keeps the neighbours that the next step reads within the vector.
  explicit Furthest(int edits) : edits_(edits), x_(2 * edits + 3, 0) {}
  int& operator[](int diagonal) { return x_[diagonal + edits_ + 1]; }
  int operator[](int diagonal) const { return x_[diagonal + edits_ + 1]; }

 private:
  int edits_ = 0;
  std::vector<int> x_;
};

// Whether the path to diagonal k after `edits` edits comes down from diagonal k + 1 (a piece of
// the new list added), rather than across from k - 1 (a piece of the old one left out).
bool ComesDown(const Furthest& reached, int diagonal, int edits) {
  // The outermost diagonals have only one neighbour that was reached. Between them the path comes
  // from the neighbour that got further; a tie goes across, since that step adds one to x.
  if (diagonal == -edits) return true;
  if (diagonal == edits) return false;
  return reached[diagonal - 1] < reached[diagonal + 1];
}

// The shortest edit script of two lists, found greedily one edit at a time, and walked back to
// mark the pieces that it keeps.
class ShortestEdit {
 public:
  ShortestEdit(std::span<const DrawnWork> before, std::span<const DrawnWork> now)
      : before_(before), now_(now) {}

  // False when no script of at most `kMostEdits` edits exists; the trace then leads nowhere, and
  // `MarkKept` must not be called. Of {A, B} and {B, C}, leaving out A reaches x = 2, y = 1 past
  // the shared B, and adding C ends both lists after 2 edits.
  bool Find() {
    const int beforeSize = static_cast<int>(before_.size());
    const int nowSize = static_cast<int>(now_.size());
    // Leaving out the whole old list and adding the whole new one is a script too, so no more
    // edits than both sizes together are ever needed.
    const int most = std::min(beforeSize + nowSize, kMostEdits);
    Furthest reached(0);
    // Seeds the round of no edits, in which diagonal 0 comes down from diagonal 1 and so starts at
    // x = 0, y = 0.
    reached[1] = 0;
    for (int edits = 0; edits <= most; ++edits) {
      Furthest next(edits);
      // An edit moves the path by one diagonal, so after an even number of edits only even
      // diagonals can be reached, and after an odd number only odd ones.
      for (int diagonal = -edits; diagonal <= edits; diagonal += 2) {
        int x =
            ComesDown(reached, diagonal, edits) ? reached[diagonal + 1] : reached[diagonal - 1] + 1;
        int y = x - diagonal;
        // Equal pieces cost no edit, so the path runs along them as far as it can. An edit may
        // have stepped past the end of a list, hence both bounds are tested before the digests are
        // read.
        while (x < beforeSize && y < nowSize && before_[x].digest == now_[y].digest) {
          ++x;
          ++y;
        }
        next[diagonal] = x;
        if (x >= beforeSize && y >= nowSize) {
          // Stored before the edit is applied, so `trace_[n]` holds what n - 1 edits reached,
          // which is what the walk back needs to repeat the choice made in round n.
          trace_.push_back(std::move(reached));
          return true;
        }
      }
      trace_.push_back(std::move(reached));
      reached = std::move(next);
    }
    return false;
  }

  // Marks the pieces that the script keeps, walking it back from the end of both lists, which
  // start at `offset` in those of the match.
  void MarkKept(WorkMatch& match, size_t offset) const {
    int x = static_cast<int>(before_.size());
    int y = static_cast<int>(now_.size());
    for (int edits = static_cast<int>(trace_.size()) - 1; edits >= 0; --edits) {
      const Furthest& reached = trace_[edits];
      const int diagonal = x - y;
      // The same test on the same numbers as in `Find`, so the walk back takes the path that was
      // found.
      const int previous = ComesDown(reached, diagonal, edits) ? diagonal + 1 : diagonal - 1;
      // Without edits there is no earlier diagonal: the run of equal pieces goes back to the start
      // of both lists.
      const int previousX = edits == 0 ? 0 : reached[previous];
      const int previousY = edits == 0 ? 0 : previousX - previous;
      // Steps back over the run of equal pieces, until one coordinate meets the previous point;
      // what is left of the other is the edit itself, which marks nothing.
      while (x > previousX && y > previousY) {
        --x;
        --y;
        match.beforeMatched[offset + x] = true;
        match.nowMatched[offset + y] = true;
      }
      x = previousX;
      y = previousY;
    }
  }

 private:
  std::span<const DrawnWork> before_;
  std::span<const DrawnWork> now_;
  // What was reached before each number of edits.
  std::vector<Furthest> trace_;
};

// Where the lists differ too much for the shortest script, each piece of the old list is paired
// with the next piece of the new one that has its digest, unless that lies far ahead: a common
// subsequence, if not the longest.
void MatchNearby(std::span<const DrawnWork> before, std::span<const DrawnWork> now,
                 WorkMatch& match, size_t offset) {
  // Taking a place far ahead would leave all the new pieces before it without a partner, as the
  // pairs must keep their order.
  constexpr size_t kFarthestAhead = 64;
  std::unordered_map<uint64_t, std::vector<size_t>> places;
  // Places are listed in rising order, which lets the search below only move forward.
  for (size_t at = 0; at < now.size(); ++at) places[now[at].digest].push_back(at);
  std::unordered_map<uint64_t, size_t> passed;  // of each digest's places, those left behind
  size_t next = 0;
  for (size_t at = 0; at < before.size() && next < now.size(); ++at) {
    const auto found = places.find(before[at].digest);
    if (found == places.end()) continue;
    const std::vector<size_t>& place = found->second;
    // `next` only grows, so a place once behind it stays behind. Keeping the count for each digest
    // spares a digest that repeats often from passing over the same places again.
    size_t& skipped = passed[before[at].digest];
    while (skipped < place.size() && place[skipped] < next) ++skipped;
    // With `next` at 10, place 74 is still taken, and place 75 is too far.
    if (skipped == place.size() || place[skipped] - next > kFarthestAhead) continue;
    match.beforeMatched[offset + at] = true;
    match.nowMatched[offset + place[skipped]] = true;
    // Later pairs must lie beyond this one, so the pairs do not cross and no new piece is taken
    // twice.
    next = place[skipped] + 1;
  }
}

}  // namespace

// Equal heads and tails are paired first, which leaves the costlier search only the middle, where
// the lists differ. The marks are by index in the full lists, so the searches are given `start` as
// their offset.
WorkMatch MatchWork(std::span<const DrawnWork> before, std::span<const DrawnWork> now) {
  WorkMatch match = {std::vector<bool>(before.size()), std::vector<bool>(now.size())};
  const auto same = [&](size_t beforeAt, size_t nowAt) {
    return before[beforeAt].digest == now[nowAt].digest;
  };
  size_t start = 0;
  while (start < before.size() && start < now.size() && same(start, start)) {
    match.beforeMatched[start] = match.nowMatched[start] = true;
    ++start;
  }
  size_t end = 0;
  // Counting `start` in keeps the tail from taking pieces that the head has taken: of {A, A} and
  // {A}, the head pairs the only new piece, and the tail finds none left.
  while (start + end < before.size() && start + end < now.size() &&
         same(before.size() - 1 - end, now.size() - 1 - end)) {
    match.beforeMatched[before.size() - 1 - end] = match.nowMatched[now.size() - 1 - end] = true;
    ++end;
  }
  const std::span<const DrawnWork> beforeMiddle =
      before.subspan(start, before.size() - start - end);
  const std::span<const DrawnWork> nowMiddle = now.subspan(start, now.size() - start - end);
  // With one middle empty, the other holds only pieces added or left out, which stay unmarked.
  if (beforeMiddle.empty() || nowMiddle.empty()) return match;

  ShortestEdit edit(beforeMiddle, nowMiddle);
  if (!edit.Find()) {
    MatchNearby(beforeMiddle, nowMiddle, match, start);
    return match;
  }
  edit.MarkKept(match, start);
  return match;
}

// Clipped to the target first, and held in `adding_` until `Settle`; `IsWhole` does not see it
// before.
void Damage::Add(const PixelRect& area) {
  adding_.Add(Intersection(area, {0, 0, width_, height_}));
}

bool Damage::IsWhole() const {
  return areas_.size() == 1 && areas_.front() == PixelRect{0, 0, width_, height_};
}

void Damage::Settle() {
  // Joins the areas settled earlier, which stay.
  for (const PixelRect& area : adding_.TakeAll()) areas_.push_back(area);
  MergeOverlapping();
  // Each round takes away at least one rectangle, so this ends. A cheapest union may cover part of
  // a third, so overlaps are merged again before the count is tested.
  while (areas_.size() > kMostSettled) {
    MergeCheapestPair();
    MergeOverlapping();
  }
  // No two areas overlap by now, so their sum counts no pixel twice.
  int64_t covered = 0;
  for (const PixelRect& area : areas_) covered += AreaOf(area);
  const int64_t whole = int64_t(width_) * height_;
  // In whole numbers, to avoid rounding: on a target of 100 by 100, 8000 covered pixels make it
  // whole, and 7999 do not.
  if (covered * kNearlyAllDenominator >= whole * kNearlyAllNumerator) {
    areas_ = {{0, 0, width_, height_}};
  }
}

// Until no two overlap: a union may come to overlap a third.
void Damage::MergeOverlapping() {
  // Erasing shifts the indices, and the grown rectangle may meet one already passed, so the search
  // starts over after each merge. Each merge leaves one fewer, so it ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas_.size() && !merged; ++i) {
      for (size_t j = i + 1; j < areas_.size() && !merged; ++j) {
        if (!Overlap(areas_[i], areas_[j])) continue;
        areas_[i] = UnionOf(areas_[i], areas_[j]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}

// Needs at least two rectangles, none overlapping. The cost of a pair is the pixels its union
// adds: two squares of 10 by 10 with a gap of 10 between them, side by side, have a union of 300
// and cost 100.
void Damage::MergeCheapestPair() {
  int64_t cheapest = std::numeric_limits<int64_t>::max();
  size_t first = 0;
  size_t second = 1;
  for (size_t i = 0; i < areas_.size(); ++i) {
    for (size_t j = i + 1; j < areas_.size(); ++j) {
      const int64_t added =
          AreaOf(UnionOf(areas_[i], areas_[j])) - AreaOf(areas_[i]) - AreaOf(areas_[j]);
      if (added >= cheapest) continue;
      cheapest = added;
      first = i;
      second = j;
    }
  }
  areas_[first] = UnionOf(areas_[first], areas_[second]);
  // `second` is the greater index, so erasing it does not move `first`.
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace platform

namespace platform {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so those two corners give the
// quad's extent.
constexpr std::array<uint32_t, 6> kQuadCornerOrder = {0, 1, 2, 0, 2, 3};
constexpr size_t kQuadCorners = 4;
// Linear filtering blends in neighbouring texels, so a changed texel also shows just outside its
// own edges.
constexpr float kFilterMargin = 1;  // texels
constexpr int kRoundingMargin = 1;  // pixels
// Edges are clamped to this first, so that a far one cannot overflow an int.
constexpr float kFar = 1 << 24;

// A NaN fails both comparisons, and so counts as outside.
bool WithinTexture(float coordinate) { return coordinate >= 0 && coordinate <= 1; }

// Sides of no length are refused since `Along` divides by the span of the coordinates. A mirrored
// quad, with `uLeft` above `uRight`, is accepted.
bool IsUsable(const TexelMap& map) {
  const bool spans = map.left != map.right && map.bottom != map.top && map.uLeft != map.uRight &&
                     map.vBottom != map.vTop;
  return spans && WithinTexture(map.uLeft) && WithinTexture(map.uRight) &&
         WithinTexture(map.vBottom) && WithinTexture(map.vTop);
}

// Where a coordinate of the texture lands along one side of the quad.
float Along(float coordinate, float from, float to, float coordinateFrom, float coordinateTo) {
  // With x from 100 to 200 as u runs from 0 to 1, u = 0.25 lands at 125. A coordinate beyond the
  // quad's own is carried on along the same line.
  return from + (coordinate - coordinateFrom) * (to - from) / (coordinateTo - coordinateFrom);
}

}  // namespace

std::optional<TexelMap> TexelMapOf(std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, const Transform& transform) {
  // Only a quad of four corners in this order is taken, as corners 0 and 2 must be opposite for
  // the map below.
  if (vertices.size() != kQuadCorners || !std::ranges::equal(indices, kQuadCornerOrder)) {
    return std::nullopt;
  }
  const Vertex& first = vertices[0];
  const Vertex& opposite = vertices[2];
  const TexelMap map = {.left = PlacedX(first, transform),
                        .right = PlacedX(opposite, transform),
                        .uLeft = first.u,
                        .uRight = opposite.u,
                        .bottom = PlacedY(first, transform),
                        .top = PlacedY(opposite, transform),
                        .vBottom = first.v,
                        .vTop = opposite.v};
  // Each of the other corners shares its x and u with one of these two, and its y and v.
  const auto fits = [&](const Vertex& corner) {
    const float x = PlacedX(corner, transform);
    const float y = PlacedY(corner, transform);
    // Compared exactly, and place together with coordinate: a quad turned by a quarter has upright
    // sides, but its u changes along y, so it gets no map.
    const bool alongX =
        (x == map.left && corner.u == map.uLeft) || (x == map.right && corner.u == map.uRight);
    const bool alongY =
        (y == map.bottom && corner.v == map.vBottom) || (y == map.top && corner.v == map.vTop);
    return alongX && alongY;
  };
  if (!fits(vertices[1]) || !fits(vertices[3]) || !IsUsable(map)) return std::nullopt;
  // An infinite edge passes the tests above, as it differs from the other edge, but nothing can be
  // placed along it.
  const bool placed = std::isfinite(map.left) && std::isfinite(map.right) &&
                      std::isfinite(map.bottom) && std::isfinite(map.top);
  if (!placed) return std::nullopt;
  return map;
}

std::optional<TexelMap> TexelMapOf(const GuiQuad& quad, float left, float top) {
  // The quad's own y runs down from `top` while the map's runs up: with `top` at 100, a quad from
  // 10 to 30 has its top at 90 and its bottom at 70.
  const TexelMap map = {.left = left + quad.left,
                        .right = left + quad.right,
                        .uLeft = quad.uLeft,
                        .uRight = quad.uRight,
                        .bottom = top - quad.bottom,
                        .top = top - quad.top,
                        .vBottom = quad.vBottom,
                        .vTop = quad.vTop};
  if (!IsUsable(map)) return std::nullopt;
  return map;
}

std::vector<DrawnWork> PiecesOf(uint64_t drawDigest, std::span<const Vertex> vertices,
                                std::span<const uint32_t> indices, const Transform& transform,
                                Primitive primitive, int width, int height,
                                const std::optional<PixelRect>& drawArea) {
  constexpr size_t kTriangleCorners = 3;
  constexpr size_t kLineEnds = 2;
  const size_t perPiece = primitive == Primitive::Triangles ? kTriangleCorners : kLineEnds;
  const size_t cornerCount = indices.empty() ? vertices.size() : indices.size();
  const auto reachOf = [&](std::span<const Vertex> corners) {
    const PixelRect reach = ReachOf(corners, transform, width, height);
    return drawArea ? Intersection(reach, *drawArea) : reach;
  };
  // The fallback takes the indices into the digest too, since it cannot tell the corners of the
  // single pieces.
  const auto whole = [&] {
    const uint64_t digest = Digest(drawDigest).AddAll(vertices).AddAll(indices).Value();
    return std::vector<DrawnWork>{{digest, reachOf(vertices)}};
  };
  std::vector<DrawnWork> pieces;
  std::array<Vertex, kTriangleCorners> corners;
  // Looks into `corners`, so it shows whichever piece was filled in last; for lines it covers the
  // first two entries only.
  const std::span<const Vertex> piece(corners.data(), perPiece);
  // Corners left over at the end make no piece: 7 corners give two triangles.
  for (size_t first = 0; first + perPiece <= cornerCount; first += perPiece) {
    for (size_t corner = 0; corner < perPiece; ++corner) {
      const size_t index = indices.empty() ? first + corner : indices[first + corner];
      // With an index beyond the vertices, the draw is one piece.
      if (index >= vertices.size()) return whole();
      corners[corner] = vertices[index];
    }
    const PixelRect reach = reachOf(piece);
    // A piece that reaches no pixel is left out, so its coming or going does not count as a
    // change.
    if (IsEmpty(reach)) continue;
    // Made from the corners themselves and not their indices, so a piece still matches when the
    // vertices before it grow or shrink in number.
    pieces.push_back({Digest(drawDigest).AddAll(piece).Value(), reach});
  }
  return pieces;
}

std::optional<std::vector<uint32_t>> TrianglesMeeting(std::span<const Vertex> vertices,
                                                      std::span<const uint32_t> indices,
                                                      const Transform& transform, int width,
                                                      int height, const PixelRect& area) {
  constexpr size_t kTriangleCorners = 3;
  const size_t cornerCount = indices.empty() ? vertices.size() : indices.size();
  std::vector<uint32_t> kept;
  std::array<Vertex, kTriangleCorners> corners;
  // Triangles are kept in their order, so those that overlap are still drawn one over the other as
  // before.
  for (size_t first = 0; first + kTriangleCorners <= cornerCount; first += kTriangleCorners) {
    std::array<uint32_t, kTriangleCorners> triangle;
    for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
      const size_t nth = first + corner;
      triangle[corner] = indices.empty() ? static_cast<uint32_t>(nth) : indices[nth];
      // With an index beyond the vertices, the draw is taken whole.
      if (triangle[corner] >= vertices.size()) return std::nullopt;
      corners[corner] = vertices[triangle[corner]];
    }
    const PixelRect reach = ReachOf(corners, transform, width, height);
    if (!IsEmpty(Intersection(reach, area)))
      kept.insert(kept.end(), triangle.begin(), triangle.end());
  }
  // No list stands for the whole draw, as when all the triangles are kept; an empty list means
  // that none meets the area.
  if (kept.size() == cornerCount) return std::nullopt;
  return kept;
}

PixelRect CarriedThrough(const TexelMap& map, const PixelRect& texels, int textureWidth,
                         int textureHeight) {
  // With a texture 64 wide drawn from x = 100 to 164, texels 8 to 11 widen to the edges 7 and 13,
  // land at 107 and 113, and with the rounding margin give x = 106 and a width of 8.
  const float uFrom = (texels.x - kFilterMargin) / textureWidth;
  const float uTo = (texels.x + texels.width + kFilterMargin) / textureWidth;
  const float vFrom = (texels.y - kFilterMargin) / textureHeight;
  const float vTo = (texels.y + texels.height + kFilterMargin) / textureHeight;
  const float xFrom = Along(uFrom, map.left, map.right, map.uLeft, map.uRight);
  const float xTo = Along(uTo, map.left, map.right, map.uLeft, map.uRight);
  const float yFrom = Along(vFrom, map.bottom, map.top, map.vBottom, map.vTop);
  const float yTo = Along(vTo, map.bottom, map.top, map.vBottom, map.vTop);
  // A mirrored map swaps the edges, so they are put in order before rounding outward.
  const float left = std::min(xFrom, xTo);
  const float right = std::max(xFrom, xTo);
  const float bottom = std::min(yFrom, yTo);
  const float top = std::max(yFrom, yTo);
  const auto outward = [](float edge, bool up) {
    const float clamped = std::clamp(edge, -kFar, kFar);
    return static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
  };
  const int pixelLeft = outward(left, false) - kRoundingMargin;
  const int pixelBottom = outward(bottom, false) - kRoundingMargin;
  const int pixelRight = outward(right, true) + kRoundingMargin;
  const int pixelTop = outward(top, true) + kRoundingMargin;
  // Not clipped to the quad or the target: the margins can take it past either.
  return {pixelLeft, pixelBottom, pixelRight - pixelLeft, pixelTop - pixelBottom};
}

}  // namespace platform
