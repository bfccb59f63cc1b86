#include "framework/graphics/mesh_manager.h"

#include <algorithm>
#include <tuple>

#include "framework/base/profiler.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/layer_mesh_renderer.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_record.h"
#include "framework/graphics/offscreen.h"

namespace fw {
namespace {

constexpr int kMiddleDepth = MeshManager::DEPTH_MAX / 2;
constexpr int kLowDepthBits = 16;
constexpr int kQueuesPerLayer = 100'000;
constexpr int kIdleRepaintsBeforeRemoval = 100;

}  // namespace

MeshManager::MeshManager(Graphics& g, bool forOffscreen, bool dynamic)
    : graphics_(g),
      forOffscreen_(forOffscreen),
      dynamic_(dynamic),
      isLowDepth_(g.GetDepthBits() <= kLowDepthBits) {}

MeshManager::~MeshManager() { DisposeRecords(); }

std::unique_ptr<MeshManager> MeshManager::MakeSibling() const {
  auto sibling = std::make_unique<MeshManager>(graphics_, forOffscreen_, dynamic_);
  sibling->isLowDepth_ = isLowDepth_;
  return sibling;
}

void MeshManager::SetDepth(int depth, bool back) {
  if (back) depth += GetDepthBack();
  if (isLowDepth_) depth = ToInt(depth * Offscreen::GetLowDepthScaling());
  frontDepth_ = std::min(frontDepth_, CurrentDepth);
  CurrentDepth = kMiddleDepth - depth;
}

void MeshManager::SetDepthFront() { CurrentDepth = std::min(CurrentDepth, frontDepth_); }

void MeshManager::TakeDepthOfMost(float start, float& most) {
  const float taken = start - CurrentDepth;
  if (taken < 0) return;
  most = std::max(most, taken);
  CurrentDepth = start - most;
}

int MeshManager::GetDepthBack() const {
  return isLowDepth_ ? ToInt(-kMiddleDepth / Offscreen::GetLowDepthScaling()) : -kMiddleDepth;
}

MeshBuilder& MeshManager::GetMeshBuilder(const MaterialPtr& material) {
  if (const auto found = meshList_.find(material.get()); found != meshList_.end()) {
    return *found->second;
  }
  // A new material goes before the older ones of its queue.
  const auto place = std::ranges::find_if(sortedMeshList_, [&](const auto& builder) {
    return builder->GetMaterial().RenderQueue() >= material->RenderQueue();
  });
  MeshBuilder& builder =
      **sortedMeshList_.insert(place, std::make_unique<MeshBuilder>(*this, material));
  meshList_[material.get()] = &builder;
  return builder;
}

template <typename Predicate>
void MeshManager::RemoveBuildersIf(Predicate shouldGo) {
  graphics_.ResetRenderCache();  // it points at builders
  std::erase_if(sortedMeshList_, [&](const std::unique_ptr<MeshBuilder>& builder) {
    if (!shouldGo(*builder)) return false;
    const Material* material = &builder->GetMaterial();
    std::erase_if(layerMeshes_, [&](const LayerMesh& mesh) { return mesh.material == material; });
    meshList_.erase(material);
    return true;
  });
}

void MeshManager::BeginMesh() {
  RemoveBuildersIf([](const MeshBuilder& builder) { return builder.GetMaterial().IsBroken(); });
  for (const auto& builder : sortedMeshList_) builder->Reset();
  DisposeRecords();
  CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
  frontDepth_ = CurrentDepth;
  CurrentDepthLayer = 0;
}

void MeshManager::EndMesh() {
  AlterStaticMesh = false;
  if (GraphicsHooks::GetInstance().isMainWindowOnTop()) {
    RemoveBuildersIf([](MeshBuilder& builder) {
      return builder.CountEmptyFrames() >= kIdleRepaintsBeforeRemoval;
    });
  }
  UpdateLayerMeshes();
}

template <typename Action>
void MeshManager::ForEachGroup(Action action) {
  for (const auto& builder : sortedMeshList_) {
    for (const auto& layer : builder->GetLayers()) {
      for (const auto& group : layer->groups) action(*group);
    }
  }
}

void MeshManager::EndAlterRender() {
  AlterStaticMesh = false;
  ForEachGroup([&](MeshBuilder::Group& group) { group.UpdateRemoveMesh(meshRecordList_); });
  UpdateLayerMeshes();
}

void MeshManager::ClearChangeMarks() {
  ForEachGroup([](MeshBuilder::Group& group) { group.change = false; });
}

void MeshManager::UpdateLayerMeshes() {
  layerMeshes_.clear();
  for (const auto& builder : sortedMeshList_) {
    if (!builder->IsUsed()) continue;
    Material& material = builder->GetMaterial();
    for (const auto& layer : builder->GetLayers()) {
      if (layer->GetIndexCount() == 0) continue;
      const int queue = material.RenderQueue() + layer->layer * kQueuesPerLayer;
      layerMeshes_.push_back({&material, layer.get(), queue, layerMeshes_.size(), builder.get()});
    }
  }
  std::ranges::sort(layerMeshes_, {},
                    [](const LayerMesh& mesh) { return std::tie(mesh.queue, mesh.sequence); });
}

void MeshManager::RenderMesh(const Matrix4& matrix) {
  const auto sample = Profiler::BeginSample(forOffscreen_ ? "RenderMesh" : "RenderMeshGL");
  std::vector<LayerMeshRenderer::Entry> entries;
  for (const LayerMesh& mesh : layerMeshes_) {
    entries.push_back({&mesh, forOffscreen_ ? &matrix : nullptr});
  }
  LayerMeshRenderer().DrawAll(entries);
}

bool MeshManager::CheckBrokenMesh() const {
  return std::ranges::any_of(sortedMeshList_, [](const auto& builder) {
    return builder->GetMaterial().IsBroken() || builder->SamplesADisposedPicture();
  });
}

void MeshManager::Clear() {
  RemoveBuildersIf([](const MeshBuilder&) { return true; });
}

void MeshManager::BeginMeshRecord() {
  meshRecord_ = meshRecordList_.emplace_back(std::make_shared<MeshRecord>());
}

MeshRecordPtr MeshManager::EndMeshRecord() { return std::exchange(meshRecord_, nullptr); }

void MeshManager::DisposeRecords() {
  for (const MeshRecordPtr& record : meshRecordList_) record->Dispose();
  meshRecordList_.clear();
}

}  // namespace fw
