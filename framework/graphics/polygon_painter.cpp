/*
 * Turns outlines and polygon lists into coloured, optionally textured triangles and draws them
 * once for each render pass. Points go through the context's matrices into a shared vertex buffer;
 * each pass then rewrites only the colours and submits the same geometry. Submission draws at once
 * in GUI mode and otherwise appends to the mesh builder of the pass's material. Since the buffers
 * are reused, Begin has to precede the first point, and one shape must be emitted before the next
 * begins.
 */
#include "framework/graphics/polygon_painter.h"

#include <algorithm>
#include <limits>

#include "framework/base/config.h"
#include "framework/base/pelmo_math.h"
#include "framework/base/profiler.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/diagnostics.h"
#include "framework/graphics/image_painter.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/render_pass.h"
#include "framework/media/image.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// Positions come as x, y, z and texture coordinates as pairs in pixels of the picture.
constexpr size_t kPositionSize = 3;
constexpr size_t kTexCoordSize = 2;
// Rounding in the sum can leave the mean of opaque colours just below 1, so from here on it counts
// as 1. A uniform alpha of 254/255, about 0.996, stays translucent.
constexpr float kMeanAlphaThatIsSolid = 0.999f;

// The top-left corner of the vertices, as it was before the image expand was added to them.
Vec2 DefaultPivot(std::span<const float> positions) {
  Vec2 least = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  for (size_t i = 0; i + kPositionSize <= positions.size(); i += kPositionSize) {
    least = {std::min(least.x, positions[i]), std::min(least.y, positions[i + 1])};
  }
  // With an expand of 1, a least x of 9.5 gives a pivot at 10.
  const float margin = Graphics::GetImageExpand() / 2;
  return {least.x + margin, least.y + margin};
}

// Needs at least one colour, as it divides by their number.
float MeanAlpha(std::span<const ColorF> colors) {
  float sum = 0;
  for (const ColorF& color : colors) sum += color.a;
  const float mean = sum / colors.size();
  return mean >= kMeanAlphaThatIsSolid ? 1 : mean;
}

}  // namespace

void PolygonPainter::Begin() {
  vertices_.clear();
  indices_.clear();
  primitive_ = platform::Primitive::Triangles;
}

void PolygonPainter::AddPoint(const Vec2& point) {
  const Vec3 mapped = g_.GetTransPointGL(point.x, point.y);
  vertices_.push_back({mapped.x, mapped.y});
}

// Unlike AddPoint, this takes the corners as they are, without mapping them.
void PolygonPainter::AddCorners(const Graphics::Quad& corners) {
  for (const Vec3& corner : corners) vertices_.push_back({corner.x, corner.y});
}

// The offset is the position of the part's first vertex in the buffer: 0, 1, 2 with offset 4
// become 4, 5, 6.
void PolygonPainter::AddIndices(std::span<const uint32_t> indices, uint32_t offset) {
  for (const uint32_t index : indices) indices_.push_back(offset + index);
}

void PolygonPainter::EmitShape(const char* logLabel, int color) {
  const ColorF base = Graphics::ArgbToColor(color);
  for (const RenderPass& pass : RenderPasses(g_.state_, g_.renderForceMaterial_.get(), nullptr)) {
    // Each pass starts from the base colour, so the changes of one pass don't carry over into the
    // next.
    const ColorF tint = pass.ShapeColor(base);
    for (platform::Vertex& vertex : vertices_) vertex.color = tint;
    Submit(pass.FindMaterial(nullptr, tint.a));
    if (g_.IsRenderGUIMode()) Diagnostics::LogDrawCall(logLabel);
  }
}

void PolygonPainter::Submit(const MaterialPtr& material) {
  if (indices_.empty()) return;
  if (g_.IsRenderGUIMode()) {
    material->Draw({.vertices = vertices_, .indices = indices_, .primitive = primitive_});
    return;
  }
  // The builder gets indices that count from this shape's first vertex, not from the start of the
  // batch.
  MeshBuilder& builder = g_.GetMeshManager().GetMeshBuilder(material);
  builder.ReadyAddition();
  for (const auto& [x, y, z, u, v, color] : vertices_) builder.AddVertex({x, y, z}, u, v, color);
  builder.AddIndicies(indices_);
  if (sampledArea_) builder.KeepSampled(*sampledPicture_, *sampledArea_);
}

void PolygonPainter::DrawPolygons(const ImagePtr& image, std::span<const float> positions,
                                  std::span<const float> texCoords, std::span<const int> colors,
                                  std::span<const int> indices, std::optional<Vec2> pivot) {
  if (indices.empty()) return;
  const auto sample = Profiler::BeginSample("DrawPolygons");
  if (image) image->CheckUse();
  // Without an image the sheet is a null pointer, which makes the later steps treat the polygons
  // as a plain shape.
  const SheetPlace place = image ? SheetPlace::Of(image) : SheetPlace{&image};
  const ImagePtr& sheet = *place.sheet;
  if (sheet && !sheet->GetImage()) return;

  const Vec2 given = pivot ? *pivot : DefaultPivot(positions);
  Vec2 moved = given;
  // The scope may change `moved`, and the vertices follow by the difference. If a pivot of (10,
  // 20) is left as (0, 0), a vertex at (15, 20) goes to (5, 0).
  const RenderMatrixScope placed(g_, moved.x, moved.y);
  const RenderQueueScope queue(g_, image ? image->renderQueue_ : 0);
  g_.UpdateGLClip();
  Begin();
  AddPositions(positions, {moved.x - given.x, moved.y - given.y});
  AddCheckedIndices(indices);
  if (sheet && !texCoords.empty()) SetTexCoords(texCoords, *sheet, place.offset);
  sampledPicture_ = image.get();
  sampledArea_ = place.area;
  // Submit reads these for shapes as well, so they are reset even when an index check throws;
  // otherwise a later shape would be recorded as showing this picture.
  const ScopeExit forgetArea([this] {
    sampledPicture_ = nullptr;
    sampledArea_ = nullptr;
  });
  EmitPolygons(sheet, colors);

  if (image) {
    Diagnostics::CountImage(*image, TexturedArea(texCoords));
  } else {
    Diagnostics::CountShape();
  }
}

void PolygonPainter::AddPositions(std::span<const float> positions, const Vec2& shift) {
  for (size_t i = 0; i + kPositionSize <= positions.size(); i += kPositionSize) {
    AddPoint({positions[i] + shift.x, positions[i + 1] + shift.y});
    // AddPoint maps only x and y; the depth is put in afterwards as given.
    vertices_.back().z = positions[i + 2];
  }
}

void PolygonPainter::AddCheckedIndices(std::span<const int> indices) {
  // A stray index would shift every later triangle of the batch.
  for (const int index : indices.first(indices.size() / 3 * 3)) {
    CheckIndex(index, vertices_.size());
    indices_.push_back(index);
  }
}

void PolygonPainter::SetTexCoords(std::span<const float> texCoords, const Image& sheet,
                                  const Vec2i& offset) {
  // Checking the last value needed covers all: 4 vertices need index 7, so at least 8 values.
  CheckIndex(vertices_.size() * kTexCoordSize - 1, texCoords.size());
  const float width = sheet.GetImage()->Width();
  const float height = sheet.GetImage()->Height();
  for (size_t i = 0; i < vertices_.size(); ++i) {
    vertices_[i].u = (texCoords[i * kTexCoordSize] + offset.x) / width;
    // The picture counts y from the top and v runs from the bottom: on a sheet 256 high, a y of 0
    // at offset 64 gives a v of 0.75.
    vertices_[i].v = (height - (texCoords[i * kTexCoordSize + 1] + offset.y)) / height;
  }
}

void PolygonPainter::EmitPolygons(const ImagePtr& sheet, std::span<const int> colors) {
  if (!colors.empty()) CheckIndex(vertices_.size() - 1, colors.size());
  // A picture without vertex colours starts from white, a shape from the context's current colour.
  const int plainColor = sheet ? Graphics::WHITE : g_.GetColor();
  for (const RenderPass& pass :
       RenderPasses(g_.state_, g_.renderForceMaterial_.get(), sheet.get())) {
    passColors_.clear();
    for (size_t i = 0; i < vertices_.size(); ++i) {
      const ColorF color = Graphics::ArgbToColor(colors.empty() ? plainColor : colors[i]);
      vertices_[i].color = sheet ? pass.ImageColor(color) : pass.ShapeColor(color);
      passColors_.push_back(vertices_[i].color);
    }
    // The mean is taken from the colours as this pass has changed them, not from those passed in.
    Submit(pass.FindMaterial(sheet, MeanAlpha(passColors_), passColors_));
    if (g_.IsRenderGUIMode()) Diagnostics::LogDrawCall(sheet.get());
  }
}

int PolygonPainter::TexturedArea(std::span<const float> texCoords) const {
  if (!Config::COUNT_ENABLE || texCoords.empty()) return 0;
  int area = 0;
  // AddCheckedIndices has kept only whole triangles, so reading three at a time stays in range.
  for (size_t i = 0; i < indices_.size(); i += 3) {
    const float* a = &texCoords[indices_[i] * kTexCoordSize];
    const float* b = &texCoords[indices_[i + 1] * kTexCoordSize];
    const float* c = &texCoords[indices_[i + 2] * kTexCoordSize];
    area += ToInt(PelmoMath::GetTriangleArea(a[0], a[1], b[0], b[1], c[0], c[1]));
  }
  return area;
}

}  // namespace fw
