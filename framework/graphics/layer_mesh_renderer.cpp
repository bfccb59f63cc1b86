#include "framework/graphics/layer_mesh_renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <optional>

#include "framework/graphics/diagnostics.h"
#include "framework/graphics/hidden_triangles.h"
#include "framework/graphics/layer_fill_tally.h"
#include "framework/graphics/material.h"
#include "platform/gpu/content_digest.h"
#include "platform/gpu/gpu.h"

namespace fw {
namespace {

bool IsDrawn(const LayerMeshRenderer::Entry& entry) {
  return entry.mesh->layer->GetIndexCount() > 0;
}

int LayerOf(const LayerMeshRenderer::Entry& entry) { return entry.mesh->layer->layer; }

// Tells the place of a dynamic group's bytes as built from that of its draw.
constexpr uint64_t kAsBuilt = 1;

// Where a dynamic group lies from repaint to repaint: its builder and material, its depth layer,
// and its place among that layer's groups.
uint64_t DynamicPlaceOf(const LayerMeshRenderer::Entry& entry, size_t nthOfEntry) {
  const MeshManager::LayerMesh& mesh = *entry.mesh;
  return platform::Digest(reinterpret_cast<uintptr_t>(mesh.builder))
      .Add(reinterpret_cast<uintptr_t>(mesh.material))
      .Add(mesh.layer->layer)
      .Add(uint64_t{nthOfEntry})
      .Value();
}

// The depth at which the vertex program puts a vertex: the matrix's third row, summed in the
// order in which a whole point is placed, so that the depth is the same to the bit.
float PlacedDepth(const platform::Vertex& vertex, const Matrix4* matrix) {
  if (!matrix) return vertex.z;
  constexpr int kDepthRow = 2;
  return matrix->At(kDepthRow, 0) * vertex.x + matrix->At(kDepthRow, 1) * vertex.y +
         matrix->At(kDepthRow, 2) * vertex.z + matrix->At(kDepthRow, 3);
}

// The matrices are affine, so a move in depth is a change of their depth translation alone; the
// other placements stay exactly as they were.
Matrix4 MovedInDepth(const Matrix4* matrix, float move) {
  Matrix4 moved = matrix ? *matrix : Matrix4{};
  moved.At(2, 3) += move;
  return moved;
}

constexpr float kFarthestRank = platform::kDepthRange - LayerMeshRenderer::kRankStep;

float DepthMoveOf(const Matrix4* matrix) { return matrix ? matrix->At(2, 3) : 0; }

// A matrix that only moves depths, by a whole number, so that a rank less the move, moved again on
// the GPU, comes to the rank exactly.
bool MovesDepthsWholly(const Matrix4* matrix) {
  if (!matrix) return true;
  const float move = DepthMoveOf(matrix);
  return matrix->At(2, 0) == 0 && matrix->At(2, 1) == 0 && matrix->At(2, 2) == 1 &&
         std::floor(move) == move;
}

// Every corner of each triangle at one depth, so that no depth is interpolated between two ranks.
bool IsFlatInDepth(const MeshBuilder::Group& group) {
  const std::vector<platform::Vertex>& corners = group.Vertices();
  const std::vector<uint32_t>& indices = group.Indices();
  constexpr size_t kCorners = 3;
  for (size_t first = 0; first + kCorners <= indices.size(); first += kCorners) {
    const float depth = corners.at(indices[first]).z;
    if (corners.at(indices[first + 1]).z != depth || corners.at(indices[first + 2]).z != depth) {
      return false;
    }
  }
  return true;
}

// Whether each primitive of the run lies at one depth, which its matrix only moves.
bool MayBeRanked(std::span<const LayerMeshRenderer::Entry> run) {
  for (const LayerMeshRenderer::Entry& entry : run) {
    if (!MovesDepthsWholly(entry.matrix)) return false;
    for (const auto& group : entry.mesh->layer->groups) {
      if (!IsFlatInDepth(*group)) return false;
    }
  }
  return true;
}

// The distinct depths, as placed, of the run's static entries, the farthest first.
std::vector<float> StaticDepthsOf(std::span<const LayerMeshRenderer::Entry> run) {
  std::vector<float> depths;
  for (const LayerMeshRenderer::Entry& entry : run) {
    if (!entry.mayCover) continue;
    for (const auto& group : entry.mesh->layer->groups) {
      for (const platform::Vertex& vertex : group->Vertices()) {
        const float depth = PlacedDepth(vertex, entry.matrix);
        // The corners of a primitive come together, at one depth.
        const bool repeats = !depths.empty() && depths.back() == depth;
        if (std::isfinite(depth) && !repeats) depths.push_back(depth);
      }
    }
  }
  std::ranges::sort(depths, std::greater{});
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  return depths;
}

// A depth of the run's dynamic entries, with a digest of what is drawn at it: the material and
// where its corners lie, though not which part of its picture it shows, so that a sprite whose
// frame of animation moves on is still known.
struct LookedDepth {
  float depth = 0;
  uint64_t looks = 0;
};

uint64_t LooksOfCorner(const platform::Vertex& vertex, const Material* material) {
  return platform::Digest(reinterpret_cast<uintptr_t>(material))
      .Add(vertex.x)
      .Add(vertex.y)
      .Value();
}

// Each distinct depth of the run's dynamic entries once, the farthest first. What two primitives
// drawn at one depth show adds up, in either order.
std::vector<LookedDepth> DynamicDepthsOf(std::span<const LayerMeshRenderer::Entry> run) {
  std::vector<LookedDepth> depths;
  for (const LayerMeshRenderer::Entry& entry : run) {
    if (entry.mayCover) continue;
    for (const auto& group : entry.mesh->layer->groups) {
      for (const platform::Vertex& vertex : group->Vertices()) {
        const float depth = PlacedDepth(vertex, entry.matrix);
        if (!std::isfinite(depth)) continue;
        const uint64_t looks = LooksOfCorner(vertex, entry.mesh->material);
        // The corners of a primitive come together, at one depth.
        if (!depths.empty() && depths.back().depth == depth) {
          depths.back().looks += looks;
        } else {
          depths.push_back({depth, looks});
        }
      }
    }
  }
  std::ranges::sort(depths, std::greater{}, &LookedDepth::depth);
  std::vector<LookedDepth> distinct;
  for (const LookedDepth& looked : depths) {
    if (!distinct.empty() && distinct.back().depth == looked.depth) {
      distinct.back().looks += looked.looks;
    } else {
      distinct.push_back(looked);
    }
  }
  return distinct;
}

// Of the gaps that the static depths leave, the one where a depth that is none of them lies:
// the count of static depths farther than it.
size_t GapOf(std::span<const float> staticDepths, float depth) {
  return static_cast<size_t>(std::ranges::lower_bound(staticDepths, depth, std::greater{}) -
                             staticDepths.begin());
}

// A room kept for other static depths starts again, and forgets where the last frame placed the
// dynamic depths. True where the room is kept as it was.
bool KeepRoomFor(LayerMeshRenderer::RankRoom& room, std::vector<float> staticDepths) {
  const bool kept =
      room.gaps.size() == staticDepths.size() + 1 && room.staticDepths == staticDepths;
  if (kept) return true;
  room.gaps.assign(staticDepths.size() + 1, 0);
  room.staticDepths = std::move(staticDepths);
  room.held.clear();
  return false;
}

// Where the last frame placed a depth in the gap that showed what `looks` digests, once: of
// several, the farthest not taken yet.
std::optional<size_t> TakeHeldPlace(std::span<const LayerMeshRenderer::HeldPlace> held,
                                    std::vector<bool>& taken, size_t gap, uint64_t looks) {
  const LayerMeshRenderer::HeldPlace first = {.gap = gap, .looks = looks, .place = 0};
  for (auto at = std::ranges::lower_bound(held, first); at != held.end(); ++at) {
    if (at->gap != gap || at->looks != looks) return std::nullopt;
    const auto nth = static_cast<size_t>(at - held.begin());
    if (!taken[nth]) {
      taken[nth] = true;
      return at->place;
    }
  }
  return std::nullopt;
}

// Which of a gap's depths, in order, keep the places they held in a room of this size: as many
// as can while every depth still finds a place. Counted from 0, the nth depth can keep place p
// where p - nth, the places left free before it, lies between none and all the free places of
// the room, and a depth kept after another needs at least as many free places before it. The kept
// are so the longest run of held depths along which p - nth does not fall.
std::vector<bool> KeptPlaces(std::span<const std::optional<size_t>> held, size_t room) {
  constexpr size_t kNone = ~size_t{0};
  const size_t count = held.size();
  const auto slack = [&](size_t nth) { return *held[nth] - nth; };
  std::vector<size_t> ends;  // of the best run of each length, the depth it ends at
  std::vector<size_t> before(count, kNone);
  for (size_t nth = 0; nth < count; ++nth) {
    if (!held[nth] || *held[nth] < nth || slack(nth) > room - count) continue;
    const auto after = std::ranges::upper_bound(ends, slack(nth), {}, slack);
    before[nth] = after == ends.begin() ? kNone : *(after - 1);
    if (after == ends.end()) {
      ends.push_back(nth);
    } else {
      *after = nth;
    }
  }
  std::vector<bool> kept(count);
  for (size_t nth = ends.empty() ? kNone : ends.back(); nth != kNone; nth = before[nth]) {
    kept[nth] = true;
  }
  return kept;
}

size_t HeldCount(std::span<const std::optional<size_t>> held) {
  const auto isHeld = [](const std::optional<size_t>& place) { return place.has_value(); };
  return static_cast<size_t>(std::ranges::count_if(held, isHeld));
}

// Spreads places evenly over the free places from `freeFrom` to before `freeEnd`, the first at
// `freeFrom`.
void SpreadOver(size_t freeFrom, size_t freeEnd, std::span<size_t> places) {
  for (size_t nth = 0; nth < places.size(); ++nth) {
    places[nth] = freeFrom + nth * (freeEnd - freeFrom) / places.size();
  }
}

// The places of a gap's depths in order: those kept where they were, and the others spread over
// the places free between the kept ones around them, the first just after the one before, so
// that depths which come later find places free among them too. A room that has just grown, for
// depths that came among the others rather than after them, spreads them all over it instead, as
// it would move many of them anyway: the places to spare then lie among them all.
void PlaceInGap(std::span<const std::optional<size_t>> held, size_t room, bool grown,
                std::span<size_t> places) {
  std::vector<bool> kept = KeptPlaces(held, room);
  const bool keepsAllHeld = static_cast<size_t>(std::ranges::count(kept, true)) == HeldCount(held);
  if (grown && !keepsAllHeld) kept.assign(kept.size(), false);
  size_t firstOther = 0;
  size_t freeFrom = 0;
  for (size_t nth = 0; nth < places.size(); ++nth) {
    if (!kept[nth]) continue;
    SpreadOver(freeFrom, *held[nth], places.subspan(firstOther, nth - firstOther));
    places[nth] = *held[nth];
    firstOther = nth + 1;
    freeFrom = places[nth] + 1;
  }
  SpreadOver(freeFrom, room, places.subspan(firstOther));
}

// A room that must grow takes this share of its depths more, so that depths which come later
// find places free among the others.
constexpr size_t kRoomToSpare = 4;  // a quarter

size_t RoomFor(size_t depths) { return depths + depths / kRoomToSpare + 1; }

// The places in their gaps' rooms of the dynamic depths, the farthest first, and whether the room
// is left as it was.
struct PlacesFound {
  std::vector<size_t> places;
  bool roomKept = true;
};

// A gap's depths keep the places that they had in the last frame, as many as the order allows. A
// room too small for its depths grows, with places to spare.
PlacesFound PlacesInRoom(std::span<const LookedDepth> dynamicDepths,
                         LayerMeshRenderer::RankRoom& room) {
  std::vector<size_t> places(dynamicDepths.size());
  bool grown = false;
  std::vector<LayerMeshRenderer::HeldPlace> nowHeld;
  nowHeld.reserve(dynamicDepths.size());
  std::vector<bool> taken(room.held.size());
  std::vector<std::optional<size_t>> held;
  for (size_t first = 0; first < dynamicDepths.size();) {
    const size_t gap = GapOf(room.staticDepths, dynamicDepths[first].depth);
    size_t end = first + 1;
    while (end < dynamicDepths.size() &&
           GapOf(room.staticDepths, dynamicDepths[end].depth) == gap) {
      ++end;
    }
    const std::span<const LookedDepth> inGap = dynamicDepths.subspan(first, end - first);
    const std::span<size_t> placesInGap = std::span(places).subspan(first, end - first);
    held.clear();
    for (const LookedDepth& looked : inGap) {
      held.push_back(TakeHeldPlace(room.held, taken, gap, looked.looks));
    }
    const bool grows = inGap.size() > room.gaps[gap];
    if (grows) room.gaps[gap] = RoomFor(inGap.size());
    grown = grown || grows;
    PlaceInGap(held, room.gaps[gap], grows, placesInGap);
    for (size_t nth = 0; nth < inGap.size(); ++nth) {
      nowHeld.push_back({.gap = gap, .looks = inGap[nth].looks, .place = placesInGap[nth]});
    }
    first = end;
  }
  std::ranges::sort(nowHeld);
  const bool heldAsBefore = nowHeld == room.held;
  room.held = std::move(nowHeld);
  return {std::move(places), !grown && heldAsBefore};
}

// The rank of each of the ascending depths, counted from the farthest: a static depth takes the
// rank after the room of the gap before it, and a dynamic depth that of its place in the room of
// its gap. `rankCount` becomes the ranks that the room spans.
std::vector<size_t> RanksWithRoom(std::span<const float> depths,
                                  const LayerMeshRenderer::RankRoom& room,
                                  std::span<const size_t> dynamicPlaces, size_t& rankCount) {
  std::vector<size_t> ranks(depths.size());
  size_t gap = 0;
  size_t gapStart = 0;
  size_t dynamic = 0;
  for (size_t nth = depths.size(); nth-- > 0;) {
    const bool isStatic = gap < room.staticDepths.size() && depths[nth] == room.staticDepths[gap];
    if (!isStatic) {
      ranks[nth] = gapStart + dynamicPlaces[dynamic++];
      continue;
    }
    ranks[nth] = gapStart + room.gaps[gap];
    gapStart = ranks[nth] + 1;
    ++gap;
  }
  rankCount = gapStart + room.gaps.back();
  return ranks;
}

}  // namespace

auto LayerMeshRenderer::DepthRanks::Of(std::span<const Entry> run, RankRoom& room) -> Ranking {
  if (!MayBeRanked(run)) return {};
  std::vector<float> statics = StaticDepthsOf(run);
  std::vector<LookedDepth> dynamics = DynamicDepthsOf(run);
  std::erase_if(dynamics, [&](const LookedDepth& looked) {
    return std::ranges::binary_search(statics, looked.depth, std::greater{});
  });
  std::vector<float> depths = statics;
  for (const LookedDepth& looked : dynamics) depths.push_back(looked.depth);
  std::ranges::sort(depths);
  const auto closer = [](float nearer, float farther) { return farther - nearer < kRankStep; };
  if (std::ranges::adjacent_find(depths, closer) != depths.end()) return {};
  const bool roomKept = KeepRoomFor(room, std::move(statics));
  const PlacesFound found = PlacesInRoom(dynamics, room);
  const Ranking unranked = {.ranks = std::nullopt, .roomKept = roomKept && found.roomKept};
  size_t rankCount = 0;
  std::vector<size_t> ranks = RanksWithRoom(depths, room, found.places, rankCount);
  const float nearestRank = kFarthestRank - static_cast<float>(rankCount) * kRankStep;
  if (nearestRank < -platform::kDepthRange) return unranked;
  return {.ranks = DepthRanks(std::move(depths), std::move(ranks), rankCount),
          .roomKept = unranked.roomKept};
}

// Counted from the farthest, so that a primitive drawn later in the layer, and so nearer, leaves
// the ranks of those before it as they were.
float LayerMeshRenderer::DepthRanks::Ranked(float placed) const {
  if (!std::isfinite(placed)) return placed;
  const auto at = std::ranges::lower_bound(depths_, placed);
  const auto fromFarthest = static_cast<float>(ranks_[at - depths_.begin()]);
  return kFarthestRank - fromFarthest * kRankStep;
}

auto LayerMeshRenderer::DepthRanks::Span() const -> DepthSpan {
  if (depths_.empty()) return {};
  const auto nearest = static_cast<float>(rankCount_ - 1);
  return {
      .nearest = kFarthestRank - nearest * kRankStep, .farthest = kFarthestRank, .empty = false};
}

void LayerMeshRenderer::DrawAll(std::span<const Entry> entries) {
  std::vector<Entry> drawn;
  std::ranges::copy_if(entries, std::back_inserter(drawn), IsDrawn);
  const KeptIndices kept = FindHidden(drawn);
  const std::span<const std::optional<std::vector<uint32_t>>> keptLeft = kept;
  size_t groupsBefore = 0;
  std::optional<int> layerBefore;
  for (auto first = drawn.begin(); first != drawn.end();) {
    const auto end = std::find_if(
        first, drawn.end(), [&](const Entry& entry) { return LayerOf(entry) != LayerOf(*first); });
    const size_t groups = GroupCount({first, end});
    HoldPlacesBetween(layerBefore, LayerOf(*first));
    layerBefore = LayerOf(*first);
    const bool anyLeftOut = !keptLeft.empty();
    DrawLayer({first, end}, anyLeftOut ? keptLeft.subspan(groupsBefore, groups)
                                       : std::span<const std::optional<std::vector<uint32_t>>>{});
    groupsBefore += groups;
    first = end;
  }
  if (versions_) versions_->EndFrame();
}

void LayerMeshRenderer::HoldPlacesBetween(std::optional<int> after, int before) {
  if (!kept_) return;
  for (const auto& [layer, place] : kept_->Between(after, before)) HoldPlaceOf(layer, place.span);
}

// As though the layer were drawn as it last was, unless that needs depth cleared.
void LayerMeshRenderer::HoldPlaceOf(int layer, const DepthSpan& span) {
  if (span.empty) return;
  const std::optional<float> move = MoveFor(span, layer);
  if (!move) return;
  kept_->Note(layer, {.move = *move, .span = span});
  const float nearest = span.nearest + *move;
  nearestDrawn_ = std::min(nearestDrawn_.value_or(nearest), nearest);
}

size_t LayerMeshRenderer::GroupCount(std::span<const Entry> run) {
  size_t count = 0;
  for (const Entry& entry : run) count += entry.mesh->layer->groups.size();
  return count;
}

// Each layer's entries make a run, which covers the runs before it; only the entries that may
// cover stand in for what lies under them. Nothing is looked for when none may.
LayerMeshRenderer::KeptIndices LayerMeshRenderer::FindHidden(std::span<const Entry> drawn) {
  if (!hidden_ || std::ranges::none_of(drawn, &Entry::mayCover)) return {};
  std::vector<HiddenTriangles::Piece> pieces;
  int run = 0;
  for (size_t nth = 0; nth < drawn.size(); ++nth) {
    const Entry& entry = drawn[nth];
    if (nth > 0 && LayerOf(entry) != LayerOf(drawn[nth - 1])) ++run;
    for (size_t nthOfEntry = 0; nthOfEntry < entry.mesh->layer->groups.size(); ++nthOfEntry) {
      const MeshBuilder::Group* group = entry.mesh->layer->groups[nthOfEntry].get();
      const platform::DrawVersion version =
          entry.mayCover ? group->Version() : BuiltVersionOf(entry, nthOfEntry);
      pieces.push_back({.run = run,
                        .material = entry.mesh->material,
                        .vertices = group->Vertices(),
                        .indices = group->Indices(),
                        .version = version,
                        .transform = entry.matrix ? &entry.matrix->values : nullptr,
                        .mayCover = entry.mayCover});
    }
  }
  const platform::Gpu& gpu = platform::GetGpu();
  const platform::TexturePtr& target = gpu.BoundTarget();
  const int width = target ? target->Width() : gpu.ScreenWidth();
  const int height = target ? target->Height() : gpu.ScreenHeight();
  return hidden_->Find(pieces, width, height);
}

void LayerMeshRenderer::DrawLayer(std::span<const Entry> run,
                                  std::span<const std::optional<std::vector<uint32_t>>> kept) {
  // The static layers' depths stay from frame to frame as they are.
  const bool changes = !std::ranges::all_of(run, &Entry::mayCover);
  const int layer = LayerOf(run.front());
  RankRoom freshRoom;
  RankRoom& room = kept_ ? kept_->RoomOf(layer) : freshRoom;
  const std::optional<DepthRanks> unranked;
  const std::optional<DepthRanks>& ranks = ranksDepths_ && changes ? RanksOf(run, room) : unranked;
  const DepthSpan span = ranks ? ranks->Span() : SpanOf(run);
  std::optional<float> move = MoveFor(span, layer);
  if (!move) {
    platform::GetGpu().Clear({.depth = true});
    nearestDrawn_.reset();
    move = 0;
  }
  if (kept_) kept_->Note(layer, {.move = *move, .span = span});
  DrawRun(run, *move, kept, ranks);
  if (span.empty) return;
  const float nearest = span.nearest + *move;
  nearestDrawn_ = std::min(nearestDrawn_.value_or(nearest), nearest);
}

// A ranking reads nothing but the run and its room, so the same run in a room that the last
// ranking left as it found it ranks the same again.
auto LayerMeshRenderer::RanksOf(std::span<const Entry> run, RankRoom& room) const
    -> const std::optional<DepthRanks>& {
  std::optional<std::vector<RankedGroup>> groups = RankedRunOf(run);
  const bool asLastRanked = groups && room.last.roomKept && room.lastRun == groups;
  if (asLastRanked) return room.last.ranks;
  room.last = DepthRanks::Of(run, room);
  room.lastRun = std::move(groups);
  return room.last.ranks;
}

auto LayerMeshRenderer::RankedRunOf(std::span<const Entry> run) const
    -> std::optional<std::vector<RankedGroup>> {
  std::vector<RankedGroup> groups;
  for (const Entry& entry : run) {
    const size_t groupCount = entry.mesh->layer->groups.size();
    for (size_t nthOfEntry = 0; nthOfEntry < groupCount; ++nthOfEntry) {
      const platform::DrawVersion version = entry.mayCover
                                                ? entry.mesh->layer->groups[nthOfEntry]->Version()
                                                : BuiltVersionOf(entry, nthOfEntry);
      if (version == platform::kUnversioned) return std::nullopt;
      RankedGroup& group = groups.emplace_back(RankedGroup{.material = entry.mesh->material,
                                                           .mayCover = entry.mayCover,
                                                           .placed = entry.matrix != nullptr,
                                                           .nthOfEntry = nthOfEntry,
                                                           .version = version});
      // Bits rather than values: a depth placed by -0 may differ from one placed by 0.
      if (entry.matrix) group.matrix = std::bit_cast<decltype(group.matrix)>(entry.matrix->values);
    }
  }
  return groups;
}

LayerMeshRenderer::DepthSpan LayerMeshRenderer::SpanOf(std::span<const Entry> run) {
  DepthSpan span;
  for (const Entry& entry : run) {
    for (const auto& group : entry.mesh->layer->groups) {
      for (const platform::Vertex& vertex : group->Vertices()) {
        const float depth = PlacedDepth(vertex, entry.matrix);
        // A depth that is no number, or infinite, stays so when moved: it sets no bound.
        if (!std::isfinite(depth)) continue;
        span.nearest = span.empty ? depth : std::min(span.nearest, depth);
        span.farthest = span.empty ? depth : std::max(span.farthest, depth);
        span.empty = false;
      }
    }
  }
  return span;
}

std::optional<float> LayerMeshRenderer::KeptDepths::Last(int layer) const {
  const auto found = places_.find(layer);
  if (found == places_.end()) return std::nullopt;
  return found->second.move;
}

auto LayerMeshRenderer::KeptDepths::Between(std::optional<int> after, int before) const
    -> std::vector<std::pair<int, Place>> {
  if (after && *after >= before) return {};
  const auto first = after ? places_.upper_bound(*after) : places_.begin();
  return {first, places_.lower_bound(before)};
}

// Last frame's move where it still fits; else the least.
std::optional<float> LayerMeshRenderer::MoveFor(const DepthSpan& run, int layer) const {
  const std::optional<float> least = LeastMoveFor(run, /*toSpare=*/0);
  if (!least || !nearestDrawn_ || run.empty || !kept_) return least;
  const std::optional<float> last = kept_->Last(layer);
  if (last && StillFits(run, *last)) return last;
  // A step to spare lets the layers before it grow a little, as a sprite more makes room for
  // itself in a layer, and leaves the move to be kept.
  return LeastMoveFor(run, kMoveStep).value_or(*least);
}

// As for the least move: the moved run lies at least a gap nearer than all drawn before it, and
// within the depth range.
bool LayerMeshRenderer::StillFits(const DepthSpan& run, float move) const {
  const float room = *nearestDrawn_ - kLayerGap - run.farthest;
  const bool nearEnough = move <= room && room - move < kMostKeptSlack;
  const bool withinRange =
      run.farthest <= platform::kDepthRange && run.nearest + move >= -platform::kDepthRange;
  return nearEnough && withinRange;
}

// Every depth of the moved run lies at least a gap nearer than all drawn before it, so it passes
// the test against them as against a clear. A run that reaches beyond the far end of the range
// would show there once moved, and one that would pass the near end would be cut.
std::optional<float> LayerMeshRenderer::LeastMoveFor(const DepthSpan& run, float toSpare) const {
  if (!nearestDrawn_ || run.empty) return 0;
  // A whole number keeps whole depths exact, so that equal depths stay equal. Whole steps keep
  // the move, and so every draw of the layers that follow, as it was while a sprite moves a little:
  // the GPU then redraws only where the sprite was and is.
  const float room = *nearestDrawn_ - kLayerGap - toSpare - run.farthest;
  const float move = std::min(0.0f, std::floor(room / kMoveStep) * kMoveStep);
  if (move == 0) return 0;
  const bool withinRange =
      run.farthest <= platform::kDepthRange && run.nearest + move >= -platform::kDepthRange;
  if (!withinRange) return std::nullopt;
  return move;
}

// A group that has every triangle left out is not drawn at all.
void LayerMeshRenderer::DrawRun(std::span<const Entry> run, float move,
                                std::span<const std::optional<std::vector<uint32_t>>> kept,
                                const std::optional<DepthRanks>& ranks) {
  size_t nthGroup = 0;
  for (const Entry& entry : run) {
    const MeshManager::LayerMesh& mesh = *entry.mesh;
    const Matrix4 moved = MovedInDepth(entry.matrix, move);
    const Matrix4* matrix = move == 0 ? entry.matrix : &moved;
    for (size_t nthOfEntry = 0; nthOfEntry < mesh.layer->groups.size(); ++nthOfEntry) {
      const MeshBuilder::Group* group = mesh.layer->groups[nthOfEntry].get();
      const std::optional<std::vector<uint32_t>>* keptHere =
          nthGroup < kept.size() ? &kept[nthGroup] : nullptr;
      ++nthGroup;
      const std::span<const uint32_t> indices = keptHere && keptHere->has_value()
                                                    ? std::span<const uint32_t>(**keptHere)
                                                    : std::span<const uint32_t>(group->Indices());
      if (indices.empty()) continue;
      const std::span<const platform::Vertex> vertices =
          ranks ? RankedVertices(group->Vertices(), entry.matrix, *ranks)
                : std::span<const platform::Vertex>(group->Vertices());
      mesh.material->Draw({.vertices = vertices,
                           .indices = indices,
                           .version = VersionOf(entry, nthOfEntry, vertices, indices),
                           .transform = matrix ? &matrix->values : nullptr,
                           .fillLabel = LayerFillTally::LabelOf(LayerOf(entry), *mesh.material)});
      Diagnostics::LogMesh(*mesh.material, group->Vertices());
      LayerFillTally::Add(LayerOf(entry), *mesh.material, group->Vertices(), indices,
                          matrix ? &matrix->values : nullptr);
    }
    mesh.material->MarkUsed();
    if (mesh.builder) MarkPicturesUsed(mesh.builder->SampledPictures());
  }
}

// The search for hidden triangles knows a dynamic group by a version of its bytes as its builder
// left them, which a comparison with the last frame's finds at less cost than a digest of them.
// Its place is apart from that of the group's draw, whose depths may be moved to their ranks.
platform::DrawVersion LayerMeshRenderer::BuiltVersionOf(const Entry& entry,
                                                        size_t nthOfEntry) const {
  if (!versions_) return platform::kUnversioned;
  const MeshBuilder::Group& group = *entry.mesh->layer->groups[nthOfEntry];
  const uint64_t place = platform::Digest(DynamicPlaceOf(entry, nthOfEntry)).Add(kAsBuilt).Value();
  return versions_->Of(place, group.Vertices(), group.Indices());
}

// The groups of the entries drawn anew each frame are filled again in every repaint, so their
// bytes are matched against those drawn from the same place in the last frame: a sprite that
// stands still, or one whose picture moves on less often than it is drawn, keeps its version.
platform::DrawVersion LayerMeshRenderer::VersionOf(const Entry& entry, size_t nthOfEntry,
                                                   std::span<const platform::Vertex> vertices,
                                                   std::span<const uint32_t> indices) const {
  const MeshBuilder::Group& group = *entry.mesh->layer->groups[nthOfEntry];
  if (!entry.mayCover) {
    return versions_ ? versions_->Of(DynamicPlaceOf(entry, nthOfEntry), vertices, indices)
                     : platform::kUnversioned;
  }
  const bool asTheGroupHasThem =
      vertices.data() == group.Vertices().data() && indices.data() == group.Indices().data();
  if (asTheGroupHasThem) return group.Version();
  return versions_ ? versions_->Of(group.Version(), vertices, indices) : platform::kUnversioned;
}

// A primitive's corners share a depth, which is looked up once.
std::span<const platform::Vertex> LayerMeshRenderer::RankedVertices(
    std::span<const platform::Vertex> vertices, const Matrix4* matrix, const DepthRanks& ranks) {
  ranked_.assign(vertices.begin(), vertices.end());
  const float ownMove = DepthMoveOf(matrix);
  std::optional<std::pair<float, float>> last;  // a placed depth and its rank
  for (platform::Vertex& vertex : ranked_) {
    const float placed = PlacedDepth(vertex, matrix);
    if (!last || last->first != placed) last = {placed, ranks.Ranked(placed)};
    vertex.z = last->second - ownMove;
  }
  return ranked_;
}

}  // namespace fw
