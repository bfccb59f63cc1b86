#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/graphics/hidden_triangles.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/mesh_manager.h"

namespace fw {

// Draws render-list entries in their order, so that each depth layer covers every lower one,
// whatever their depths. Clearing depth where the layer changes would cost a pass over all that
// the lower layers wrote; instead a layer is moved nearer than everything drawn before it, so
// each of its fragments passes the depth test wherever it would have passed after a clear. Depth
// is cleared only where that move would leave the depth range.
class LayerMeshRenderer {
 public:
  struct Entry {
    const MeshManager::LayerMesh* mesh = nullptr;
    const Matrix4* matrix = nullptr;  // null places the vertices as they are
    // Its opaque quads may stand in for what earlier layers drew under them, which is then left
    // out. Only for meshes that change seldom, so that what is left out stays the same.
    bool mayCover = false;
  };

  // Between depth layers, what a move leaves free for the GPU's rounding of depths.
  static constexpr float kLayerGap = 256;
  // Moves come in whole steps of this.
  static constexpr float kMoveStep = 4096;

  LayerMeshRenderer() = default;
  // With what finds the triangles that entries which may cover hide; without it, all are drawn.
  explicit LayerMeshRenderer(HiddenTriangles& hidden) : hidden_(&hidden) {}

  void DrawAll(std::span<const Entry> entries);

 private:
  // Of each group of each entry in turn, the indices to draw; none where all are drawn.
  using KeptIndices = std::vector<std::optional<std::vector<uint32_t>>>;

  // The placed depths of a run of entries of one layer; smaller is nearer.
  struct DepthSpan {
    float nearest = 0;
    float farthest = 0;
    bool empty = true;
  };

  // Entries of one depth layer, all with something to draw.
  void DrawLayer(std::span<const Entry> run,
                 std::span<const std::optional<std::vector<uint32_t>>> kept);
  KeptIndices FindHidden(std::span<const Entry> drawn);
  static DepthSpan SpanOf(std::span<const Entry> run);
  // How far the run must move nearer; none when it must be drawn over cleared depth instead.
  std::optional<float> MoveFor(const DepthSpan& run) const;
  void DrawRun(std::span<const Entry> run, float move,
               std::span<const std::optional<std::vector<uint32_t>>> kept);
  static size_t GroupCount(std::span<const Entry> run);

  HiddenTriangles* hidden_ = nullptr;
  // The nearest depth drawn since depth was last cleared; none before the first layer.
  std::optional<float> nearestDrawn_;
};

}  // namespace fw
