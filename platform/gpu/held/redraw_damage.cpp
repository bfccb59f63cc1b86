#include "platform/gpu/held/redraw_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/gpu/content_digest.h"
#include "platform/gpu/placed_geometry.h"

namespace platform {
namespace {

// Rectangles that cover this share of the target are redrawn as the whole of it.
constexpr int64_t kNearlyAllNumerator = 4;
constexpr int64_t kNearlyAllDenominator = 5;

// Whether redrawing the box around both costs less than redrawing each apart.
bool JoinsCheaply(const PixelRect& a, const PixelRect& b) {
  const int64_t joined = AreaOf(*Union(a, b));
  return joined <= AreaOf(a) + AreaOf(b) + Damage::kAreaCost;
}

// Makes `box` hold `added` too; an empty box holds nothing.
void Grow(PixelRect& box, const PixelRect& added) {
  if (IsEmpty(added)) return;
  box = IsEmpty(box) ? added : BoxAround(box, added);
}

// The furthest point reached on each diagonal k = x - y after some number of edits. Those edits
// reach only the diagonals from -edits to edits whose parity is theirs, so only those are kept:
// the search keeps one of these for each edit, and a search that runs to its limit would hold
// twice as much with every diagonal. Before the first edit (-1 edits), the path starts on
// diagonal 1.
class Furthest {
 public:
  explicit Furthest(int edits) : edits_(edits), x_(std::max(edits + 1, 1), 0) {}
  int& operator[](int diagonal) { return x_[Slot(diagonal)]; }
  int operator[](int diagonal) const { return x_[Slot(diagonal)]; }

 private:
  size_t Slot(int diagonal) const { return static_cast<size_t>((diagonal + edits_) / 2); }

  int edits_ = 0;
  std::vector<int> x_;
};

// Whether the path to diagonal k after `edits` edits comes down from diagonal k + 1 (a piece of
// the new list added), rather than across from k - 1 (a piece of the old one left out).
bool ComesDown(const Furthest& reached, int diagonal, int edits) {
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

  bool Find() {
    const int beforeSize = static_cast<int>(before_.size());
    const int nowSize = static_cast<int>(now_.size());
    const int most = std::min(beforeSize + nowSize, kMostEdits);
    Furthest reached(-1);
    reached[1] = 0;
    for (int edits = 0; edits <= most; ++edits) {
      Furthest next(edits);
      for (int diagonal = -edits; diagonal <= edits; diagonal += 2) {
        int x =
            ComesDown(reached, diagonal, edits) ? reached[diagonal + 1] : reached[diagonal - 1] + 1;
        int y = x - diagonal;
        while (x < beforeSize && y < nowSize && before_[x].digest == now_[y].digest) {
          ++x;
          ++y;
        }
        next[diagonal] = x;
        if (x >= beforeSize && y >= nowSize) {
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
  // start at these places in those of the match.
  void MarkKept(WorkMatch& match, size_t beforeOffset, size_t nowOffset) const {
    int x = static_cast<int>(before_.size());
    int y = static_cast<int>(now_.size());
    for (int edits = static_cast<int>(trace_.size()) - 1; edits >= 0; --edits) {
      const Furthest& reached = trace_[edits];
      const int diagonal = x - y;
      const int previous = ComesDown(reached, diagonal, edits) ? diagonal + 1 : diagonal - 1;
      const int previousX = edits == 0 ? 0 : reached[previous];
      const int previousY = edits == 0 ? 0 : previousX - previous;
      while (x > previousX && y > previousY) {
        --x;
        --y;
        match.beforeMatched[beforeOffset + x] = true;
        match.nowMatched[nowOffset + y] = true;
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

// Two stretches of the lists being matched, and where they start in the lists of the match.
struct Stretch {
  std::span<const DrawnWork> before;
  std::span<const DrawnWork> now;
  size_t beforeOffset = 0;
  size_t nowOffset = 0;

  Stretch Sub(size_t beforeFrom, size_t beforeTo, size_t nowFrom, size_t nowTo) const {
    return {before.subspan(beforeFrom, beforeTo - beforeFrom),
            now.subspan(nowFrom, nowTo - nowFrom), beforeOffset + beforeFrom, nowOffset + nowFrom};
  }
};

void Pair(WorkMatch& match, const Stretch& stretch, size_t beforeAt, size_t nowAt) {
  match.beforeMatched[stretch.beforeOffset + beforeAt] = true;
  match.nowMatched[stretch.nowOffset + nowAt] = true;
}

// Where the lists differ too much for the shortest script, each piece of the old list is paired
// with the next piece of the new one that has its digest, unless that lies far ahead: a common
// subsequence, if not the longest.
void MatchNearby(const Stretch& stretch, WorkMatch& match) {
  constexpr size_t kFarthestAhead = 64;
  std::unordered_map<uint64_t, std::vector<size_t>> places;
  for (size_t at = 0; at < stretch.now.size(); ++at) places[stretch.now[at].digest].push_back(at);
  std::unordered_map<uint64_t, size_t> passed;  // of each digest's places, those left behind
  size_t next = 0;
  for (size_t at = 0; at < stretch.before.size() && next < stretch.now.size(); ++at) {
    const uint64_t digest = stretch.before[at].digest;
    const auto found = places.find(digest);
    if (found == places.end()) continue;
    const std::vector<size_t>& place = found->second;
    size_t& skipped = passed[digest];
    while (skipped < place.size() && place[skipped] < next) ++skipped;
    if (skipped == place.size() || place[skipped] - next > kFarthestAhead) continue;
    Pair(match, stretch, at, place[skipped]);
    next = place[skipped] + 1;
  }
}

// Whether a digest of the one list occurs in the other. Where none does, as where every sprite of
// a layer moved, no edit script keeps a piece, and the search for the shortest, which would take
// time as the square of the pieces, is not made.
bool SharesADigest(const Stretch& stretch) {
  std::vector<uint64_t> before(stretch.before.size());
  std::ranges::transform(stretch.before, before.begin(), &DrawnWork::digest);
  std::ranges::sort(before);
  return std::ranges::any_of(stretch.now, [&](const DrawnWork& piece) {
    return std::ranges::binary_search(before, piece.digest);
  });
}

void MatchByEdits(const Stretch& stretch, WorkMatch& match) {
  if (!SharesADigest(stretch)) return;
  ShortestEdit edit(stretch.before, stretch.now);
  if (edit.Find()) {
    edit.MarkKept(match, stretch.beforeOffset, stretch.nowOffset);
  } else {
    MatchNearby(stretch, match);
  }
}

// Places of the same digest, one in each list.
struct Anchor {
  size_t beforeAt = 0;
  size_t nowAt = 0;
};

// The longest run of anchors whose places in the new list rise too, by patience sorting: `tails`
// holds, for each length, the anchor that ends the run of that length with the lowest place.
std::vector<Anchor> LongestRisingRun(const std::vector<Anchor>& anchors) {
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  std::vector<size_t> tails;
  std::vector<size_t> previous(anchors.size(), kNone);
  const auto nowAtOf = [&](size_t tail) { return anchors[tail].nowAt; };
  for (size_t nth = 0; nth < anchors.size(); ++nth) {
    // The tails rise, and most anchors, of pieces that kept their order, lie beyond the last.
    const bool extendsLongest = tails.empty() || nowAtOf(tails.back()) < anchors[nth].nowAt;
    const auto longer = extendsLongest
                            ? tails.end()
                            : std::ranges::lower_bound(tails, anchors[nth].nowAt, {}, nowAtOf);
    if (longer != tails.begin()) previous[nth] = *(longer - 1);
    if (longer == tails.end()) {
      tails.push_back(nth);
    } else {
      *longer = nth;
    }
  }
  std::vector<Anchor> run;
  for (size_t at = tails.empty() ? kNone : tails.back(); at != kNone; at = previous[at]) {
    run.push_back(anchors[at]);
  }
  std::ranges::reverse(run);
  return run;
}

// How often each digest occurs in the two lists, up to twice, and where it last occurs in the new
// one: in a table of open addressing sized for all their pieces, whose slots are found from the
// digests' own bits, since a frame at the widest zoom matches thousands of pieces.
class DigestsSeen {
 public:
  struct Seen {
    uint64_t digest = 0;
    uint32_t nowAt = 0;
    uint8_t before = 0;
    uint8_t now = 0;
    bool used = false;
  };

  explicit DigestsSeen(size_t pieces)
      : bits_(std::bit_width(std::max(pieces * kSlotsPerPiece, kFewestSlots) - 1)),
        slots_(size_t{1} << bits_) {}

  void SeenBefore(uint64_t digest) { Count(Of(digest).before); }
  void SeenNow(uint64_t digest, size_t at) {
    Seen& entry = Of(digest);
    Count(entry.now);
    entry.nowAt = static_cast<uint32_t>(at);
  }
  // Taken by a digest once it is asked for.
  Seen& Of(uint64_t digest) {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = First(digest);; slot = (slot + 1) & mask) {
      Seen& entry = slots_[slot];
      if (!entry.used) {
        entry.used = true;
        entry.digest = digest;
        return entry;
      }
      if (entry.digest == digest) return entry;
    }
  }

 private:
  static constexpr size_t kSlotsPerPiece = 2;
  static constexpr size_t kFewestSlots = 16;
  static constexpr uint8_t kMany = 2;
  // Fibonacci hashing: the digest times 2^64 over the golden ratio, its top bits.
  static constexpr uint64_t kGoldenMultiplier = 0x9E37'79B9'7F4A'7C15;

  static void Count(uint8_t& count) { count = std::min<uint8_t>(count + 1, kMany); }
  size_t First(uint64_t digest) const {
    return static_cast<size_t>((digest * kGoldenMultiplier) >> (64 - bits_));
  }

  int bits_ = 0;
  std::vector<Seen> slots_;
};

// Of the digests that occur once in each list, the most that keep their order in both: a frame
// that moves many sprites still repeats most of its other pieces once each, and these split the
// lists into short stretches between them.
std::vector<Anchor> UniqueAnchors(const Stretch& stretch) {
  DigestsSeen seen(stretch.before.size() + stretch.now.size());
  for (const DrawnWork& piece : stretch.before) seen.SeenBefore(piece.digest);
  for (size_t at = 0; at < stretch.now.size(); ++at) seen.SeenNow(stretch.now[at].digest, at);
  std::vector<Anchor> unique;  // in the order of the old list
  for (size_t at = 0; at < stretch.before.size(); ++at) {
    const DigestsSeen::Seen& entry = seen.Of(stretch.before[at].digest);
    if (entry.before == 1 && entry.now == 1) unique.push_back({at, entry.nowAt});
  }
  return LongestRisingRun(unique);
}

// Stretches this short are matched by the shortest edit script at once.
constexpr size_t kShortStretch = 256;
// Anchors split stretches no deeper than this.
constexpr int kMostSplits = 8;

// Pairs the common start and end of the stretch, and gives back what lies between them.
Stretch PairCommonEnds(const Stretch& stretch, WorkMatch& match) {
  const std::span<const DrawnWork> before = stretch.before;
  const std::span<const DrawnWork> now = stretch.now;
  size_t start = 0;
  while (start < before.size() && start < now.size() && before[start].digest == now[start].digest) {
    Pair(match, stretch, start, start);
    ++start;
  }
  size_t end = 0;
  while (start + end < before.size() && start + end < now.size() &&
         before[before.size() - 1 - end].digest == now[now.size() - 1 - end].digest) {
    Pair(match, stretch, before.size() - 1 - end, now.size() - 1 - end);
    ++end;
  }
  return stretch.Sub(start, before.size() - end, start, now.size() - end);
}

// The shortest edit script takes time and memory as the square of the edits, so a long stretch is
// first split at its anchors, and each stretch between two of them matched on its own.
void MatchStretch(const Stretch& stretch, WorkMatch& match, int splits) {
  const Stretch middle = PairCommonEnds(stretch, match);
  if (middle.before.empty() || middle.now.empty()) return;
  const bool isShort = middle.before.size() + middle.now.size() <= kShortStretch;
  const std::vector<Anchor> anchors =
      isShort || splits == kMostSplits ? std::vector<Anchor>() : UniqueAnchors(middle);
  if (anchors.empty()) {
    MatchByEdits(middle, match);
    return;
  }
  Anchor last = {0, 0};
  for (const Anchor& anchor : anchors) {
    Pair(match, middle, anchor.beforeAt, anchor.nowAt);
    MatchStretch(middle.Sub(last.beforeAt, anchor.beforeAt, last.nowAt, anchor.nowAt), match,
                 splits + 1);
    last = {anchor.beforeAt + 1, anchor.nowAt + 1};
  }
  MatchStretch(middle.Sub(last.beforeAt, middle.before.size(), last.nowAt, middle.now.size()),
               match, splits + 1);
}

}  // namespace

WorkMatch MatchWork(std::span<const DrawnWork> before, std::span<const DrawnWork> now) {
  WorkMatch match = {std::vector<uint8_t>(before.size()), std::vector<uint8_t>(now.size())};
  MatchStretch({before, now}, match, 0);
  return match;
}

Damage::Damage(int width, int height, size_t mostAreas)
    : width_(width),
      height_(height),
      mostAreas_(mostAreas),
      columns_((width + kTileSize - 1) / kTileSize),
      rows_((height + kTileSize - 1) / kTileSize),
      tiles_(size_t(columns_) * rows_),
      damaged_(rows_) {}

Damage::TileSpan Damage::TilesOf(const PixelRect& area) const {
  return {.firstColumn = area.x / tileSize_,
          .endColumn = (area.x + area.width + tileSize_ - 1) / tileSize_,
          .firstRow = area.y / tileSize_,
          .endRow = (area.y + area.height + tileSize_ - 1) / tileSize_};
}

void Damage::Add(const PixelRect& area) {
  if (whole_) return;
  const PixelRect whole = {0, 0, width_, height_};
  const PixelRect cut = Intersection(area, whole);
  if (IsEmpty(cut)) return;
  if (cut == whole) {
    whole_ = true;
    return;
  }
  // Each tile of the span holds some of the cut, which is its part of the tile.
  const TileSpan span = TilesOf(cut);
  const int cutRight = cut.x + cut.width;
  const int cutTop = cut.y + cut.height;
  for (int row = span.firstRow; row < span.endRow; ++row) {
    const int bottom = std::max(cut.y, row * tileSize_);
    const int top = std::min(cutTop, (row + 1) * tileSize_);
    for (int column = span.firstColumn; column < span.endColumn; ++column) {
      const int left = std::max(cut.x, column * tileSize_);
      const int right = std::min(cutRight, (column + 1) * tileSize_);
      Grow(TileAt(column, row), {left, bottom, right - left, top - bottom});
    }
    NoteDamaged(row, {span.firstColumn, span.endColumn});
  }
}

void Damage::NoteDamaged(int row, Columns columns) {
  Columns& damaged = damaged_[row];
  if (damaged.end <= damaged.first) {
    damaged = columns;
    return;
  }
  damaged = {std::min(damaged.first, columns.first), std::max(damaged.end, columns.end)};
}

bool Damage::Holds(const PixelRect& area) const {
  if (whole_) return true;
  const PixelRect cut = Intersection(area, {0, 0, width_, height_});
  if (IsEmpty(cut)) return true;
  const TileSpan span = TilesOf(cut);
  for (int row = span.firstRow; row < span.endRow; ++row) {
    for (int column = span.firstColumn; column < span.endColumn; ++column) {
      const PixelRect tile = {column * tileSize_, row * tileSize_, tileSize_, tileSize_};
      const PixelRect part = Intersection(cut, tile);
      if (Intersection(tiles_[TileIndex(column, row)], part) != part) return false;
    }
  }
  return true;
}

bool Damage::IsWhole() const {
  return areas_.size() == 1 && areas_.front() == PixelRect{0, 0, width_, height_};
}

void Damage::Settle() {
  if (whole_) {
    areas_ = {{0, 0, width_, height_}};
    areaOfTile_.assign(tiles_.size(), 0);
    return;
  }
  for (Join(); areas_.size() > kMostAreasToMerge && (columns_ > 1 || rows_ > 1); Join()) Coarsen();
  if (areas_.size() > mostAreas_) MergeClosest();
  CoverAllWhenNearlyAll();
}

void Damage::Join() {
  areas_.clear();
  tilesOfArea_.clear();
  areaOfTile_.assign(tiles_.size(), kNoArea);
  above_.clear();
  for (int row = 0; row < rows_; ++row) JoinRow(row);
}

// Each tile of the coarser grid holds the boxes of the four it is made of.
void Damage::Coarsen() {
  const int columns = (columns_ + 1) / 2;
  const int rows = (rows_ + 1) / 2;
  std::vector<PixelRect> tiles(size_t(columns) * rows);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      Grow(tiles[size_t(row / 2) * columns + column / 2], TileAt(column, row));
    }
  }
  std::vector<Columns> damaged(rows);
  damaged.swap(damaged_);
  for (int row = 0; row < rows_; ++row) {
    const Columns& columnsOfRow = damaged[row];
    if (columnsOfRow.end <= columnsOfRow.first) continue;
    NoteDamaged(row / 2, {columnsOfRow.first / 2, (columnsOfRow.end + 1) / 2});
  }
  tileSize_ *= 2;
  columns_ = columns;
  rows_ = rows;
  tiles_ = std::move(tiles);
}

void Damage::FindRunsOfRow(int row) {
  runs_.clear();
  const Columns damaged = damaged_[row];
  for (int column = damaged.first; column < damaged.end; ++column) {
    const PixelRect& tile = tiles_[TileIndex(column, row)];
    if (IsEmpty(tile)) continue;
    if (!runs_.empty() && JoinsCheaply(runs_.back().box, tile)) {
      runs_.back().end = column + 1;
      Grow(runs_.back().box, tile);
    } else {
      runs_.push_back({.first = column, .end = column + 1, .box = tile});
    }
  }
}

void Damage::JoinRow(int row) {
  FindRunsOfRow(row);
  open_.clear();
  for (const Run& run : runs_) {
    const auto same = std::ranges::find_if(above_, [&](const OpenRun& above) {
      return above.run.first == run.first && above.run.end == run.end &&
             JoinsCheaply(areas_[above.area], run.box);
    });
    uint32_t area = kNoArea;
    if (same == above_.end()) {
      area = static_cast<uint32_t>(areas_.size());
      areas_.push_back(run.box);
      tilesOfArea_.push_back(
          {.firstColumn = run.first, .endColumn = run.end, .firstRow = row, .endRow = row + 1});
    } else {
      area = same->area;
      Grow(areas_[area], run.box);
      tilesOfArea_[area].endRow = row + 1;
    }
    for (int column = run.first; column < run.end; ++column) {
      areaOfTile_[TileIndex(column, row)] = area;
    }
    open_.push_back({run, area});
  }
  above_.swap(open_);
}

// Areas are merged cheapest first: the pair whose merged box adds the fewest pixels to those of
// the areas that it takes in. Only pairs that would add no more than some pixels are weighed,
// since few merges are wanted, and the far pairs are many; where they run out, the bound grows.
void Damage::MergeClosest() {
  StartMerging();
  size_t left = merging_.size();
  for (dearestCandidate_ = kDearestFirstCandidate;; dearestCandidate_ *= 2) {
    FindCandidates();
    while (!candidates_.empty() && MergesOn(left)) left -= MergeCheapest();
    if (left <= mostAreas_) break;
  }
  KeepMergedAreas();
}

void Damage::StartMerging() {
  merging_.clear();
  unmerged_.clear();
  for (size_t area = 0; area < areas_.size(); ++area) {
    merging_.push_back({.tiles = tilesOfArea_[area], .box = areas_[area]});
    unmerged_.push_back(static_cast<uint32_t>(area));
  }
}

void Damage::FindCandidates() {
  candidates_.clear();
  for (size_t nth = 1; nth < unmerged_.size(); ++nth) {
    AddCandidatesOf(unmerged_[nth], std::span(unmerged_).first(nth));
  }
  std::ranges::make_heap(candidates_, std::greater{});
}

// Past the most areas, and then while a merge adds few pixels: in a crowd, each piece that meets
// an area is drawn again for it, and the pieces that meet two neighbouring areas are many.
bool Damage::MergesOn(size_t left) const {
  return left > mostAreas_ || candidates_.front().cost < kCheapMergeInACrowd;
}

// A pair's cost is first reckoned from the two boxes alone; before the pair is merged, it is
// reckoned again with all that it takes in, and put back among the others where that makes it
// dearer than the next.
size_t Damage::MergeCheapest() {
  std::ranges::pop_heap(candidates_, std::greater{});
  const Candidate next = candidates_.back();
  candidates_.pop_back();
  if (merging_[next.first].mergedOnward || merging_[next.second].mergedOnward) return 0;
  const Merge merge = MergeOf(next.first, next.second);
  if (!next.exact && !candidates_.empty() && merge.cost > candidates_.front().cost) {
    candidates_.push_back(
        {.cost = merge.cost, .first = next.first, .second = next.second, .exact = true});
    std::ranges::push_heap(candidates_, std::greater{});
    return 0;
  }
  for (const uint32_t area : takenIn_) merging_[area].mergedOnward = true;
  std::erase_if(unmerged_, [&](uint32_t area) { return merging_[area].mergedOnward; });
  const auto mergedArea = static_cast<uint32_t>(merging_.size());
  merging_.push_back(merge.area);
  const size_t firstNew = candidates_.size();
  AddCandidatesOf(mergedArea, unmerged_);
  unmerged_.push_back(mergedArea);
  for (size_t end = firstNew + 1; end <= candidates_.size(); ++end) {
    std::push_heap(candidates_.begin(), candidates_.begin() + end, std::greater{});
  }
  return takenIn_.size() - 1;
}

// Their costs are reckoned from the two boxes alone.
void Damage::AddCandidatesOf(uint32_t area, std::span<const uint32_t> before) {
  const PixelRect& box = merging_[area].box;
  for (const uint32_t other : before) {
    const PixelRect& otherBox = merging_[other].box;
    const int64_t cost = AreaOf(*Union(box, otherBox)) - AreaOf(box) - AreaOf(otherBox);
    if (cost <= dearestCandidate_) {
      candidates_.push_back({.cost = cost, .first = other, .second = area});
    }
  }
}

Damage::Merge Damage::MergeOf(uint32_t first, uint32_t second) {
  MergingArea merged = {.tiles = merging_[first].tiles.With(merging_[second].tiles),
                        .box = *Union(merging_[first].box, merging_[second].box)};
  takenIn_ = {first, second};
  ++mergesWeighed_;
  merging_[first].lastWeighed = mergesWeighed_;
  merging_[second].lastWeighed = mergesWeighed_;
  // Each area taken in may widen the tiles into more.
  for (bool widened = true; widened;) {
    widened = false;
    for (const uint32_t area : unmerged_) {
      MergingArea& other = merging_[area];
      if (other.lastWeighed == mergesWeighed_ || !merged.tiles.Meets(other.tiles)) continue;
      other.lastWeighed = mergesWeighed_;
      takenIn_.push_back(area);
      merged.tiles = merged.tiles.With(other.tiles);
      merged.box = *Union(merged.box, other.box);
      widened = true;
    }
  }
  int64_t cost = AreaOf(merged.box);
  for (const uint32_t area : takenIn_) cost -= AreaOf(merging_[area].box);
  return {.area = merged, .cost = cost};
}

// The areas left, in the order of their tiles' rows and then columns, each marking its tiles.
void Damage::KeepMergedAreas() {
  std::erase_if(merging_, [](const MergingArea& area) { return area.mergedOnward; });
  std::ranges::sort(merging_, [](const MergingArea& a, const MergingArea& b) {
    return std::pair(a.tiles.firstRow, a.tiles.firstColumn) <
           std::pair(b.tiles.firstRow, b.tiles.firstColumn);
  });
  areas_.clear();
  tilesOfArea_.clear();
  areaOfTile_.assign(tiles_.size(), kNoArea);
  for (const MergingArea& area : merging_) {
    const auto nth = static_cast<uint32_t>(areas_.size());
    areas_.push_back(area.box);
    tilesOfArea_.push_back(area.tiles);
    for (int row = area.tiles.firstRow; row < area.tiles.endRow; ++row) {
      for (int column = area.tiles.firstColumn; column < area.tiles.endColumn; ++column) {
        areaOfTile_[TileIndex(column, row)] = nth;
      }
    }
  }
}

void Damage::CoverAllWhenNearlyAll() {
  int64_t covered = 0;
  for (const PixelRect& area : areas_) covered += AreaOf(area);
  const int64_t whole = int64_t(width_) * height_;
  if (covered * kNearlyAllDenominator < whole * kNearlyAllNumerator) return;
  areas_ = {{0, 0, width_, height_}};
  std::ranges::fill(areaOfTile_, 0);
}

void Damage::AreasMeeting(const PixelRect& reach, std::vector<uint32_t>& met) const {
  met.clear();
  const PixelRect cut = Intersection(reach, {0, 0, width_, height_});
  if (IsEmpty(cut)) return;
  const TileSpan span = TilesOf(cut);
  // Each area lies within the tiles marked as its own, so a reach meets the areas whose boxes it
  // meets: over more tiles than there are areas, the areas are tested instead, in order.
  const int64_t tilesMet =
      int64_t(span.endColumn - span.firstColumn) * (span.endRow - span.firstRow);
  if (tilesMet > int64_t(areas_.size())) {
    for (uint32_t area = 0; area < areas_.size(); ++area) {
      if (Meets(areas_[area], cut)) met.push_back(area);
    }
    return;
  }
  // Neighbouring tiles mostly belong to one area, which is then tested once.
  uint32_t lastTested = kNoArea;
  for (int row = span.firstRow; row < span.endRow; ++row) {
    for (int column = span.firstColumn; column < span.endColumn; ++column) {
      const uint32_t area = areaOfTile_[TileIndex(column, row)];
      if (area == kNoArea || area == lastTested) continue;
      lastTested = area;
      if (Meets(areas_[area], cut)) met.push_back(area);
    }
  }
  if (met.size() <= 1) return;
  std::ranges::sort(met);
  const auto repeated = std::ranges::unique(met);
  met.erase(repeated.begin(), repeated.end());
}

}  // namespace platform

namespace platform {
namespace {

constexpr std::array<uint32_t, 6> kQuadCornerOrder = {0, 1, 2, 0, 2, 3};
constexpr size_t kQuadCorners = 4;
constexpr float kFilterMargin = 1;  // texels
constexpr int kRoundingMargin = 1;  // pixels
// Edges are clamped to this first, so that a far one cannot overflow an int.
constexpr float kFar = 1 << 24;

bool WithinTexture(float coordinate) { return coordinate >= 0 && coordinate <= 1; }

bool IsUsable(const TexelMap& map) {
  const bool spans = map.left != map.right && map.bottom != map.top && map.uLeft != map.uRight &&
                     map.vBottom != map.vTop;
  return spans && WithinTexture(map.uLeft) && WithinTexture(map.uRight) &&
         WithinTexture(map.vBottom) && WithinTexture(map.vTop);
}

// How near a sampling point may come to a texel's edge, in texels, before both texels count.
constexpr float kTexelEdge = 1.0f / 64;
constexpr float kPixelCentre = 0.5f;

// The texels that a sampling point at `coordinate` (0 to 1 across `size` texels) can fall in.
TexelSpan TexelsAt(float coordinate, int size) {
  const float texel = coordinate * static_cast<float>(size);
  const auto first = static_cast<int>(std::floor(texel - kTexelEdge));
  const auto last = static_cast<int>(std::floor(texel + kTexelEdge));
  return {std::clamp(first, 0, size - 1), std::clamp(last, 0, size - 1)};
}

// The coordinate of the texture at a point along one side of the quad.
float Interpolated(float at, float from, float to, float valueFrom, float valueTo) {
  return valueFrom + (at - from) / (to - from) * (valueTo - valueFrom);
}

// Where a coordinate of the texture lands along one side of the quad.
float Along(float coordinate, float from, float to, float coordinateFrom, float coordinateTo) {
  return from + (coordinate - coordinateFrom) * (to - from) / (coordinateTo - coordinateFrom);
}

}  // namespace

std::optional<TexelMap> TexelMapOf(std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, const Transform& transform) {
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
    const bool alongX =
        (x == map.left && corner.u == map.uLeft) || (x == map.right && corner.u == map.uRight);
    const bool alongY =
        (y == map.bottom && corner.v == map.vBottom) || (y == map.top && corner.v == map.vTop);
    return alongX && alongY;
  };
  if (!fits(vertices[1]) || !fits(vertices[3]) || !IsUsable(map)) return std::nullopt;
  const bool placed = std::isfinite(map.left) && std::isfinite(map.right) &&
                      std::isfinite(map.bottom) && std::isfinite(map.top);
  if (!placed) return std::nullopt;
  return map;
}

std::optional<TexelMap> TexelMapOf(const GuiQuad& quad, float left, float top) {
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
  const auto whole = [&] {
    const uint64_t digest = Digest(drawDigest).AddAll(vertices).AddAll(indices).Value();
    return std::vector<DrawnWork>{{digest, reachOf(vertices)}};
  };
  std::vector<DrawnWork> pieces;
  pieces.reserve(cornerCount / perPiece);
  std::array<Vertex, kTriangleCorners> corners;
  const std::span<const Vertex> piece(corners.data(), perPiece);
  for (size_t first = 0; first + perPiece <= cornerCount; first += perPiece) {
    for (size_t corner = 0; corner < perPiece; ++corner) {
      const size_t index = indices.empty() ? first + corner : indices[first + corner];
      // With an index beyond the vertices, the draw is one piece.
      if (index >= vertices.size()) return whole();
      corners[corner] = vertices[index];
    }
    const PixelRect reach = reachOf(piece);
    if (IsEmpty(reach)) continue;
    pieces.push_back({Digest(drawDigest).AddAll(piece).Value(), reach});
  }
  return pieces;
}

bool TriangleSorter::Sort(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                          const Transform& transform, int width, int height, const Damage& damage,
                          TrianglesByArea& sorted) {
  const size_t cornerCount = indices.empty() ? vertices.size() : indices.size();
  if (!FindMeetings(vertices, indices, transform, width, height, damage, cornerCount)) {
    return false;
  }
  const size_t areaCount = damage.Areas().size();
  SortMeetingsByArea(areaCount);
  sorted.cornerCount = cornerCount;
  Renumber(vertices, areaCount, sorted);
  RenumberMet(vertices, sorted);
  return true;
}

// The triangles that meet some area, and the areas that each meets.
bool TriangleSorter::FindMeetings(std::span<const Vertex> vertices,
                                  std::span<const uint32_t> indices, const Transform& transform,
                                  int width, int height, const Damage& damage, size_t cornerCount) {
  constexpr size_t kTriangleCorners = std::tuple_size_v<Triangle>;
  triangles_.clear();
  meetings_.clear();
  std::array<Vertex, kTriangleCorners> corners;
  for (size_t first = 0; first + kTriangleCorners <= cornerCount; first += kTriangleCorners) {
    Triangle triangle;
    for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
      const size_t nth = first + corner;
      triangle[corner] = indices.empty() ? static_cast<uint32_t>(nth) : indices[nth];
      if (triangle[corner] >= vertices.size()) return false;
      corners[corner] = vertices[triangle[corner]];
    }
    damage.AreasMeeting(ReachOf(corners, transform, width, height), met_);
    if (met_.empty()) continue;
    const auto placed = static_cast<uint32_t>(triangles_.size());
    triangles_.push_back(triangle);
    for (const uint32_t area : met_) meetings_.push_back({area, placed});
  }
  return true;
}

// A counting sort, which keeps each area's triangles in the draw's order.
void TriangleSorter::SortMeetingsByArea(size_t areaCount) {
  firstOfArea_.assign(areaCount + 1, 0);
  for (const Meeting& meeting : meetings_) ++firstOfArea_[meeting.area + 1];
  for (size_t area = 0; area < areaCount; ++area) firstOfArea_[area + 1] += firstOfArea_[area];
  nextOfArea_.assign(firstOfArea_.begin(), firstOfArea_.end() - 1);
  byArea_.resize(meetings_.size());
  for (const Meeting& meeting : meetings_) byArea_[nextOfArea_[meeting.area]++] = meeting.triangle;
}

// Each area's corners are numbered afresh, in the order its triangles first use them.
void TriangleSorter::Renumber(std::span<const Vertex> vertices, size_t areaCount,
                              TrianglesByArea& sorted) {
  constexpr uint32_t kUnused = ~uint32_t{0};
  sorted.vertices.clear();
  sorted.indices.clear();
  sorted.firstVertex.clear();
  sorted.firstIndex.clear();
  renumbered_.assign(vertices.size(), kUnused);
  for (size_t area = 0; area < areaCount; ++area) {
    sorted.firstVertex.push_back(sorted.vertices.size());
    sorted.firstIndex.push_back(sorted.indices.size());
    const size_t areaStart = sorted.vertices.size();
    const std::span<const uint32_t> ofArea =
        std::span(byArea_).subspan(firstOfArea_[area], firstOfArea_[area + 1] - firstOfArea_[area]);
    for (const uint32_t triangle : ofArea) {
      for (const uint32_t corner : triangles_[triangle]) {
        if (renumbered_[corner] == kUnused) {
          renumbered_[corner] = static_cast<uint32_t>(sorted.vertices.size() - areaStart);
          sorted.vertices.push_back(vertices[corner]);
        }
        sorted.indices.push_back(renumbered_[corner]);
      }
    }
    for (const uint32_t triangle : ofArea) {
      for (const uint32_t corner : triangles_[triangle]) renumbered_[corner] = kUnused;
    }
  }
  sorted.firstVertex.push_back(sorted.vertices.size());
  sorted.firstIndex.push_back(sorted.indices.size());
}

// Runs after `Renumber`, which leaves every corner unused.
void TriangleSorter::RenumberMet(std::span<const Vertex> vertices, TrianglesByArea& sorted) {
  constexpr uint32_t kUnused = ~uint32_t{0};
  sorted.metVertices.clear();
  sorted.metIndices.clear();
  for (const Triangle& triangle : triangles_) {
    for (const uint32_t corner : triangle) {
      if (renumbered_[corner] == kUnused) {
        renumbered_[corner] = static_cast<uint32_t>(sorted.metVertices.size());
        sorted.metVertices.push_back(vertices[corner]);
      }
      sorted.metIndices.push_back(renumbered_[corner]);
    }
  }
  for (const Triangle& triangle : triangles_) {
    for (const uint32_t corner : triangle) renumbered_[corner] = kUnused;
  }
}

PixelRect CarriedThrough(const TexelMap& map, const PixelRect& texels, int textureWidth,
                         int textureHeight) {
  const float uFrom = (texels.x - kFilterMargin) / textureWidth;
  const float uTo = (texels.x + texels.width + kFilterMargin) / textureWidth;
  const float vFrom = (texels.y - kFilterMargin) / textureHeight;
  const float vTo = (texels.y + texels.height + kFilterMargin) / textureHeight;
  const float xFrom = Along(uFrom, map.left, map.right, map.uLeft, map.uRight);
  const float xTo = Along(uTo, map.left, map.right, map.uLeft, map.uRight);
  const float yFrom = Along(vFrom, map.bottom, map.top, map.vBottom, map.vTop);
  const float yTo = Along(vTo, map.bottom, map.top, map.vBottom, map.vTop);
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
  return {pixelLeft, pixelBottom, pixelRight - pixelLeft, pixelTop - pixelBottom};
}

TexelSpan ColumnsSampledAt(const TexelMap& map, int x, int textureWidth) {
  const float centre = static_cast<float>(x) + kPixelCentre;
  return TexelsAt(Interpolated(centre, map.left, map.right, map.uLeft, map.uRight), textureWidth);
}

TexelSpan RowsSampledAt(const TexelMap& map, int y, int textureHeight) {
  const float centre = static_cast<float>(y) + kPixelCentre;
  return TexelsAt(Interpolated(centre, map.bottom, map.top, map.vBottom, map.vTop), textureHeight);
}

PixelRect TexelsSampledBy(const TexelMap& map, int textureWidth, int textureHeight) {
  const TexelSpan fromLeft = TexelsAt(map.uLeft, textureWidth);
  const TexelSpan fromRight = TexelsAt(map.uRight, textureWidth);
  const TexelSpan fromBottom = TexelsAt(map.vBottom, textureHeight);
  const TexelSpan fromTop = TexelsAt(map.vTop, textureHeight);
  const int left = std::min(fromLeft.first, fromRight.first);
  const int right = std::max(fromLeft.last, fromRight.last);
  const int bottom = std::min(fromBottom.first, fromTop.first);
  const int top = std::max(fromBottom.last, fromTop.last);
  return {left, bottom, right - left + 1, top - bottom + 1};
}

bool OpaqueThroughout(const OpaqueTexels& opaque, const TexelSpan& columns, const TexelSpan& rows) {
  for (int row = rows.first; row <= rows.last; ++row) {
    for (int column = columns.first; column <= columns.last; ++column) {
      if (!opaque.IsOpaque(column, row)) return false;
    }
  }
  return true;
}

}  // namespace platform
