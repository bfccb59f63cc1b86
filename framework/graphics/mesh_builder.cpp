/*
 * Collects primitives as vertices and indices, sorted by depth layer and split into groups of
 * limited size. Each primitive begins with ReadyAddition, which picks the layer and group and
 * moves the manager's shared depth a step nearer; its vertices and then its indices follow. Reset
 * empties the groups but keeps them for the next round. The builder also holds the pictures that
 * its quads sample, so that their disposal can be noticed and their use marked.
 */
#include "framework/graphics/mesh_builder.h"

#include <algorithm>
#include <ranges>

#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/mesh_record.h"
#include "framework/media/image.h"

namespace fw {
namespace {

// A group that has reached either takes no further primitive.
constexpr size_t kGroupVertexLimit = 60'000;
constexpr size_t kGroupIndexLimit = 55'000;

// The stored depth of one unit of z. Neighbouring primitives lie a tenth of it apart.
constexpr float kCoarseDepthScale = 1024;
constexpr float kFineDepthScale = 1.5f;
// The step is 102.4 at the coarse scale, which exceeds the 96 that LayerMeshRenderer needs between
// depths to draw them at ranks, and 0.15 at the fine one, which does not.
constexpr float kStepPerScale = 0.1f;

// This is asked only before a primitive, so the last one may pass the limit: a group with 59,998
// vertices still takes a quad and ends at 60,002.
bool IsFull(const MeshBuilder::Group& group) {
  return group.Vertices().size() >= kGroupVertexLimit || group.Indices().size() >= kGroupIndexLimit;
}

}  // namespace

platform::DrawVersion MeshBuilder::Group::Version() const {
  if (version_ == platform::kUnversioned) version_ = platform::NewDrawVersion();
  return version_;
}

void MeshBuilder::Group::AddVertex(const platform::Vertex& vertex) {
  verticies_.push_back(vertex);
  Changed();
}

void MeshBuilder::Group::AddIndex(uint32_t index) {
  indicies_.push_back(index);
  Changed();
}

void MeshBuilder::Group::Clear() {
  verticies_.clear();
  indicies_.clear();
  removeIndicies_.clear();
  Changed();
}

int MeshBuilder::Layer::GetIndexCount() const {
  int count = 0;
  for (const auto& group : groups) count += group->Indices().size();
  return count;
}

MeshBuilder::MeshBuilder(MeshManager& meshMan, MaterialPtr material)
    : meshMan_(meshMan),
      material_(std::move(material)),
      depthScale_(meshMan.NeedsCoarseDepth() ? kCoarseDepthScale : kFineDepthScale),
      depthStep_(depthScale_ * kStepPerScale) {
  // Layer 0 exists from the start because ReadyAddition reads currentLayer_ without a null check.
  currentLayer_ = &FindOrAddLayer(0);
}

// Layers are held by pointer, so currentLayer_ stays valid while the list grows. A new layer gets
// a group at once, since Current() needs one.
MeshBuilder::Layer& MeshBuilder::FindOrAddLayer(int number) {
  for (const auto& layer : layers_) {
    if (layer->layer == number) return *layer;
  }
  Layer& layer = *layers_.emplace_back(std::make_unique<Layer>());
  layer.layer = number;
  AddGroup(layer);
  return layer;
}

void MeshBuilder::AddGroup(Layer& layer) {
  layer.groups.push_back(std::make_shared<Group>(&meshMan_));
}

void MeshBuilder::ReadyAddition() {
  if (currentLayer_->layer != meshMan_.CurrentDepthLayer) {
    currentLayer_ = &FindOrAddLayer(meshMan_.CurrentDepthLayer);
  }
  Layer& layer = *currentLayer_;
  // The group index advances only when the current group is full. The next group may be left from
  // before a Reset; a new one is added only past the end.
  if (IsFull(layer.Current()) && ++layer.currentGroup == layer.groups.size()) AddGroup(layer);
  currentGroup_ = &layer.Current();
  currentGroup_->change = true;
  head_ = currentGroup_->Vertices().size();
  isUsed_ = true;
  // Smaller is nearer, so each primitive lies in front of those added before it through the same
  // manager.
  meshMan_.CurrentDepth -= depthStep_;
}

void MeshBuilder::AddVertex(const Vec3& position, float u, float v, const ColorF& color) {
  const float depth = depthScale_ * position.z + meshMan_.CurrentDepth;
  Deref(currentGroup_).AddVertex({position.x, position.y, depth, u, v, color});
}

void MeshBuilder::AddIndicies(std::span<const uint32_t> indices) {
  Group& group = Deref(currentGroup_);
  // The record must be told before the indices are appended, while the group's index count is
  // still where the new run starts.
  if (MeshRecord* record = meshMan_.GetOpenRecord()) {
    record->Add(currentLayer_->groups[currentLayer_->currentGroup], group.Indices().size(),
                indices.size());
  }
  // Callers number vertices from 0 within the primitive: where head_ is 4, index 2 becomes 6.
  for (const uint32_t index : indices) group.AddIndex(head_ + index);
}

void MeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, float tu, float tv, float tw,
                          float th, const ColorF& color) {
  ReadyAddition();
  AddVertex(corners[0], tu, tv + th, color);
  AddVertex(corners[1], tu + tw, tv + th, color);
  AddVertex(corners[2], tu + tw, tv, color);
  AddVertex(corners[3], tu, tv, color);
  AddQuadIndicies();
}

void MeshBuilder::AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th,
                          const ColorF& color) {
  const std::array<Vec3, 4> corners = {
      {{dst.left, dst.top}, {dst.right, dst.top}, {dst.right, dst.bottom}, {dst.left, dst.bottom}}};
  AddQuad(corners, tu, tv, tw, th, color);
}

// Gives only the group now being filled, not the full ones before it, and null for a layer that
// was never used.
const MeshBuilder::Group* MeshBuilder::GetMesh(int layer) const {
  for (const auto& candidate : layers_) {
    if (candidate->layer == layer) return &candidate->Current();
  }
  return nullptr;
}

int MeshBuilder::GetTriangleCount() const {
  if (!isUsed_) return 0;
  int indices = 0;
  for (const auto& layer : layers_) indices += layer->GetIndexCount();
  return indices / 3;
}

int MeshBuilder::GetVertexCount() const {
  int count = 0;
  for (const auto& layer : layers_) {
    for (const auto& group : layer->groups) count += group->Vertices().size();
  }
  return count;
}

bool MeshBuilder::HasVertexColor() const { return !material_->UntiColor; }

void MeshBuilder::Reset() {
  if (!isUsed_) return;
  for (const auto& layer : layers_) {
    layer->currentGroup = 0;
    for (const auto& group : layer->groups) group->Clear();
  }
  currentGroup_ = nullptr;
  sampledPictures_.clear();
  isUsed_ = false;
}

// The quads of one picture come in runs, so a repeat is most often the last one kept.
void MeshBuilder::KeepSampled(const Image& picture, const platform::Texture& area) {
  const auto isThis = [&](const SampledPicture& kept) { return kept.area.get() == &area; };
  if (std::ranges::any_of(std::views::reverse(sampledPictures_), isThis)) return;
  // Holding the texture keeps its address from being reused, so comparing addresses above is
  // enough. The picture is null where no shared pointer owns it, which is why later loops test it;
  // the texture must have such an owner, or shared_from_this throws.
  sampledPictures_.push_back({picture.weak_from_this().lock(), area.shared_from_this()});
}

bool MeshBuilder::SamplesADisposedPicture() const {
  return std::ranges::any_of(sampledPictures_, [](const SampledPicture& sampled) {
    return sampled.picture && sampled.picture->IsDisposed();
  });
}

void MarkPicturesUsed(std::span<const MeshBuilder::SampledPicture> pictures) {
  for (const MeshBuilder::SampledPicture& sampled : pictures) {
    if (sampled.picture) {
      std::const_pointer_cast<Image>(sampled.picture)->checkCount_ = Config::checkCount_;
    }
  }
}

// Meant for one call per frame, before Reset, after which every builder counts as empty. Frames
// that are empty, empty, drawn and empty give 1, 2, 0 and 1.
int MeshBuilder::CountEmptyFrames() {
  emptyFrames_ = GetTriangleCount() == 0 ? emptyFrames_ + 1 : 0;
  return emptyFrames_;
}

}  // namespace fw
