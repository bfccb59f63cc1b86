#include "framework/graphics/layer_mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "framework/graphics/diagnostics.h"
#include "framework/graphics/hidden_triangles.h"
#include "framework/graphics/layer_fill_tally.h"
#include "framework/graphics/material.h"
#include "platform/engine/gpu.h"

namespace fw {
namespace {

bool IsDrawn(const LayerMeshRenderer::Entry& entry) {
  return entry.mesh->layer->GetIndexCount() > 0;
}

int LayerOf(const LayerMeshRenderer::Entry& entry) { return entry.mesh->layer->layer; }

// The depth at which the vertex program puts a vertex: the matrix's third row.
float PlacedDepth(const platform::Vertex& vertex, const Matrix4* matrix) {
  if (!matrix) return vertex.z;
  return matrix->MultiplyPoint({vertex.x, vertex.y, vertex.z}).z;
}

// The matrices are affine, so a move in depth is a change of their depth translation alone; the
// other placements stay exactly as they were.
Matrix4 MovedInDepth(const Matrix4* matrix, float move) {
  Matrix4 moved = matrix ? *matrix : Matrix4{};
  moved.At(2, 3) += move;
  return moved;
}

}  // namespace

void LayerMeshRenderer::DrawAll(std::span<const Entry> entries) {
  std::vector<Entry> drawn;
  std::ranges::copy_if(entries, std::back_inserter(drawn), IsDrawn);
  const KeptIndices kept = FindHidden(drawn);
  const std::span<const std::optional<std::vector<uint32_t>>> keptLeft = kept;
  size_t groupsBefore = 0;
  for (auto first = drawn.begin(); first != drawn.end();) {
    const auto end = std::find_if(
        first, drawn.end(), [&](const Entry& entry) { return LayerOf(entry) != LayerOf(*first); });
    const size_t groups = GroupCount({first, end});
    const bool anyLeftOut = !keptLeft.empty();
    DrawLayer({first, end}, anyLeftOut ? keptLeft.subspan(groupsBefore, groups)
                                       : std::span<const std::optional<std::vector<uint32_t>>>{});
    groupsBefore += groups;
    first = end;
  }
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
    for (const auto& group : entry.mesh->layer->groups) {
      pieces.push_back({.run = run,
                        .material = entry.mesh->material,
                        .vertices = group->verticies,
                        .indices = group->indicies,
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
  const DepthSpan span = SpanOf(run);
  const int layer = LayerOf(run.front());
  std::optional<float> move = MoveFor(span, layer);
  if (!move) {
    platform::GetGpu().Clear({.depth = true});
    nearestDrawn_.reset();
    move = 0;
  }
  if (keptMoves_) keptMoves_->Note(layer, *move);
  DrawRun(run, *move, kept);
  if (span.empty) return;
  const float nearest = span.nearest + *move;
  nearestDrawn_ = std::min(nearestDrawn_.value_or(nearest), nearest);
}

LayerMeshRenderer::DepthSpan LayerMeshRenderer::SpanOf(std::span<const Entry> run) {
  DepthSpan span;
  for (const Entry& entry : run) {
    for (const auto& group : entry.mesh->layer->groups) {
      for (const platform::Vertex& vertex : group->verticies) {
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

std::optional<float> LayerMeshRenderer::KeptMoves::Last(int layer) const {
  const auto found = moves_.find(layer);
  if (found == moves_.end()) return std::nullopt;
  return found->second;
}

// Last frame's move where it still fits; else the least.
std::optional<float> LayerMeshRenderer::MoveFor(const DepthSpan& run, int layer) const {
  const std::optional<float> least = LeastMoveFor(run);
  if (!least || !nearestDrawn_ || run.empty || !keptMoves_) return least;
  const std::optional<float> last = keptMoves_->Last(layer);
  if (!last || !StillFits(run, *last)) return least;
  return last;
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
std::optional<float> LayerMeshRenderer::LeastMoveFor(const DepthSpan& run) const {
  if (!nearestDrawn_ || run.empty) return 0;
  // A whole number keeps whole depths exact, so that equal depths stay equal. Whole steps keep
  // the move, and so every draw of the layers that follow, as it was while a sprite moves a little:
  // the GPU then redraws only where the sprite was and is.
  const float room = *nearestDrawn_ - kLayerGap - run.farthest;
  const float move = std::min(0.0f, std::floor(room / kMoveStep) * kMoveStep);
  if (move == 0) return 0;
  const bool withinRange =
      run.farthest <= platform::kDepthRange && run.nearest + move >= -platform::kDepthRange;
  if (!withinRange) return std::nullopt;
  return move;
}

// A group that has every triangle left out is not drawn at all.
void LayerMeshRenderer::DrawRun(std::span<const Entry> run, float move,
                                std::span<const std::optional<std::vector<uint32_t>>> kept) {
  size_t nthGroup = 0;
  for (const Entry& entry : run) {
    const MeshManager::LayerMesh& mesh = *entry.mesh;
    const Matrix4 moved = MovedInDepth(entry.matrix, move);
    const Matrix4* matrix = move == 0 ? entry.matrix : &moved;
    for (const auto& group : mesh.layer->groups) {
      const std::optional<std::vector<uint32_t>>* keptHere =
          nthGroup < kept.size() ? &kept[nthGroup] : nullptr;
      ++nthGroup;
      const std::span<const uint32_t> indices = keptHere && keptHere->has_value()
                                                    ? std::span<const uint32_t>(**keptHere)
                                                    : std::span<const uint32_t>(group->indicies);
      if (indices.empty()) continue;
      mesh.material->Draw({.vertices = group->verticies,
                           .indices = indices,
                           .transform = matrix ? &matrix->values : nullptr});
      Diagnostics::LogMesh(*mesh.material, group->verticies);
      LayerFillTally::Add(LayerOf(entry), *mesh.material, group->verticies, indices,
                          matrix ? &matrix->values : nullptr);
    }
    mesh.material->MarkUsed();
  }
}

}  // namespace fw
