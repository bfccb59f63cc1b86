#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/graphics/matrix.h"
#include "framework/graphics/mesh_builder.h"

namespace fw {

class Graphics;
class MeshRecord;

// Batches one repaint of a drawing context: one builder for each material, drawn depth layer by
// depth layer and, within a layer, by render queue. Call order survives only through the depth
// buffer, as every primitive lies a step nearer than the one before.
class MeshManager {
 public:
  static constexpr int DEPTH_MAX = 1'500'000;

  // One entry of the render list.
  struct LayerMesh {
    Material* material = nullptr;
    const MeshBuilder::Layer* layer = nullptr;
    int queue = 0;
    size_t sequence = 0;  // orders entries of equal queue
    const MeshBuilder* builder = nullptr;
  };

  MeshManager(Graphics& g, bool forOffscreen, bool dynamic);
  ~MeshManager();
  MeshManager(const MeshManager&) = delete;
  MeshManager& operator=(const MeshManager&) = delete;
  // An empty manager with the same settings.
  std::unique_ptr<MeshManager> MakeSibling() const;

  // A higher layer covers every lower one, whatever their depths.
  void SetDepthLayer(int layer) { CurrentDepthLayer = layer; }
  int GetDepthLayer() const { return CurrentDepthLayer; }
  // A larger depth is nearer; `back` counts from the far end instead of the middle.
  void SetDepth(int depth, bool back = false);
  // Returns to the nearest depth that this repaint has reached.
  void SetDepthFront();
  // Moves on so that the depth taken since `start` is at least `most`, which grows to what was
  // taken. Where the drawing since went farther, as a depth that is set may, nothing moves.
  void TakeDepthOfMost(float start, float& most);
  int GetDepthBack() const;
  int GetDepthMin() const { return 1 - DEPTH_MAX / 2; }
  int GetDepthMax() const { return DEPTH_MAX / 2; }

  MeshBuilder& GetMeshBuilder(const MaterialPtr& material);
  int GetBuilderCount() const { return static_cast<int>(sortedMeshList_.size()); }

  void BeginMesh();
  void EndMesh();
  // Applies the removals that mesh records have marked, and rebuilds the render list.
  void EndAlterRender();
  void ClearChangeMarks();
  // The matrix places the meshes of offscreen targets only.
  void RenderMesh(const Matrix4& matrix);
  std::span<const LayerMesh> GetLayerMeshes() const { return layerMeshes_; }
  // Whether a material or an image of the kept meshes has been disposed.
  bool CheckBrokenMesh() const;
  void Clear();

  void BeginMeshRecord();
  std::shared_ptr<MeshRecord> EndMeshRecord();
  MeshRecord* GetOpenRecord() const { return meshRecord_.get(); }

  bool IsDynamic() const { return dynamic_; }
  // Whether neighbouring primitives must lie far apart for the depth buffer to tell them apart.
  bool NeedsCoarseDepth() const { return !forOffscreen_ || isLowDepth_; }
  Graphics& GetGraphics() const { return graphics_; }

  float CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;  // as stored: smaller is nearer
  int CurrentDepthLayer = 0;
  bool AlterStaticMesh = false;  // a recorded range waits to be removed

 private:
  template <typename Predicate>
  void RemoveBuildersIf(Predicate shouldGo);
  template <typename Action>
  void ForEachGroup(Action action);
  void UpdateLayerMeshes();
  void DisposeRecords();

  Graphics& graphics_;
  bool forOffscreen_ = false;
  bool dynamic_ = false;
  bool isLowDepth_ = false;
  float frontDepth_ = MeshBuilder::Layer::DEPTH_MAX;
  std::vector<std::unique_ptr<MeshBuilder>> sortedMeshList_;  // by render queue
  std::unordered_map<const Material*, MeshBuilder*> meshList_;
  std::vector<LayerMesh> layerMeshes_;
  std::shared_ptr<MeshRecord> meshRecord_;
  std::vector<std::shared_ptr<MeshRecord>> meshRecordList_;
};

}  // namespace fw
