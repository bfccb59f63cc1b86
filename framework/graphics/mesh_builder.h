#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/graphics/matrix.h"
#include "framework/graphics/paint_state.h"
#include "framework/graphics/rectangle.h"
#include "platform/gpu/gpu.h"

namespace fw {

class Image;
class Material;
class MeshManager;
class MeshRecord;
using MaterialPtr = std::shared_ptr<Material>;

inline constexpr std::array<uint32_t, 3> kTriangleIndices = {0, 1, 2};
inline constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

// Collects the triangles of one material, kept apart by depth layer. Its arrays are reused from
// repaint to repaint.
class MeshBuilder {
 public:
  // As much of a layer as goes into one draw. Its vertices and indices change only through its
  // own calls, each of which ends its version, so that a draw of it is known by its version for
  // as long as it stays as it is.
  class Group {
   public:
    explicit Group(MeshManager* meshMan) : meshMan_(meshMan) {}

    const std::vector<platform::Vertex>& Vertices() const { return verticies_; }
    const std::vector<uint32_t>& Indices() const { return indicies_; }
    // Names the vertices and indices as they are now.
    platform::DrawVersion Version() const;

    void AddVertex(const platform::Vertex& vertex);
    void AddIndex(uint32_t index);
    void Clear();
    // Marks an index position for the next alter pass.
    void RemoveIndex(int index);
    // Removes the marked indices with their vertices, and renumbers the ranges of `records`.
    void UpdateRemoveMesh(std::span<const std::shared_ptr<MeshRecord>> records);

    bool change = false;  // it gained or lost geometry during this paint

   private:
    void Changed() { version_ = platform::kUnversioned; }

    MeshManager* meshMan_ = nullptr;
    std::vector<platform::Vertex> verticies_;
    std::vector<uint32_t> indicies_;
    std::vector<int> removeIndicies_;
    // Taken when first asked for after a change.
    mutable platform::DrawVersion version_ = platform::kUnversioned;
  };

  struct Layer {
    static constexpr int DEPTH_MAX = 1'500'000 - 1024;  // where every repaint starts

    Group& Current() { return *groups[currentGroup]; }
    int GetIndexCount() const;

    int layer = 0;
    std::vector<std::shared_ptr<Group>> groups;  // mesh records watch them
    size_t currentGroup = 0;
  };

  MeshBuilder(MeshManager& meshMan, MaterialPtr material);

  // Opens a primitive, a step nearer than the last. Indices count from its first vertex.
  void ReadyAddition();
  void AddVertex(const Vec3& position, float u = 0, float v = 0, const ColorF& color = {});
  void AddVertex(const Vec3& position, const ColorF& color) { AddVertex(position, 0, 0, color); }
  void AddIndex(uint32_t index) { AddIndicies({&index, 1}); }
  void AddIndicies(std::span<const uint32_t> indices);
  void AddTriangleIndicies() { AddIndicies(kTriangleIndices); }
  void AddQuadIndicies() { AddIndicies(kQuadIndices); }
  // A whole primitive. The corners run clockwise from the top left, which gets (tu, tv + th).
  void AddQuad(const std::array<Vec3, 4>& corners, float tu, float tv, float tw, float th,
               const ColorF& color = {});
  void AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th,
               const ColorF& color = {});
  // A picture that its triangles sample from a shared page, and the rectangle it had there. Both
  // live as long as the mesh, as the image of a material does; the picture is null where no
  // shared pointer owns it.
  struct SampledPicture {
    std::shared_ptr<const Image> picture;
    std::shared_ptr<const platform::Texture> area;
  };

  // Keeps the rectangle of a shared page that its triangles sample for `picture` until the next
  // reset, so that no other picture takes the rectangle while a kept mesh may still draw from it.
  void KeepSampled(const Image& picture, const platform::Texture& area);
  std::span<const SampledPicture> SampledPictures() const { return sampledPictures_; }
  // As a material of a disposed image is, a mesh of a disposed picture is broken.
  bool SamplesADisposedPicture() const;

  // The group that a layer is filling; null when the layer was never used.
  const Group* GetMesh(int layer) const;
  std::span<const std::unique_ptr<Layer>> GetLayers() const { return layers_; }
  int GetTriangleCount() const;
  int GetVertexCount() const;
  bool HasVertexColor() const;
  bool IsUsed() const { return isUsed_; }
  Material& GetMaterial() const { return *material_; }

  void Reset();
  // Counts one ended repaint; the result is how many in a row have drawn nothing.
  int CountEmptyFrames();

 private:
  Layer& FindOrAddLayer(int number);
  void AddGroup(Layer& layer);

  MeshManager& meshMan_;
  MaterialPtr material_;
  float depthScale_ = 0;
  float depthStep_ = 0;
  std::vector<std::unique_ptr<Layer>> layers_;  // in order of first use
  Layer* currentLayer_ = nullptr;
  Group* currentGroup_ = nullptr;
  std::vector<SampledPicture> sampledPictures_;
  uint32_t head_ = 0;    // the first vertex of the open primitive
  bool isUsed_ = false;  // since the last reset
  int emptyFrames_ = 0;
};

// Counts each picture as drawn in this frame: a kept mesh draws them with no painter to say so.
void MarkPicturesUsed(std::span<const MeshBuilder::SampledPicture> pictures);

}  // namespace fw
