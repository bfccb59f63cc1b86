#pragma once

#include <span>
#include <vector>

#include "framework/graphics/diagnostics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/graphics.h"

namespace fw {

// Collects the triangles of one shape or polygon list, and draws them once for each render pass.
class PolygonPainter {
 public:
  explicit PolygonPainter(Graphics& g) : g_(g) {}

  // `outline` gets the anchor as the matrices have left it, and adds the points and indices.
  template <typename Outline>
  void DrawShape(const char* logLabel, Vec2 anchor, Graphics::CallColor color, Outline outline) {
    const RenderMatrixScope placed(g_, anchor.x, anchor.y);
    g_.UpdateGLClip();
    Begin();
    outline(anchor);
    EmitShape(logLabel, color.value_or(g_.GetColor()));
    Diagnostics::CountShape();
  }

  void Begin();
  void AddPoint(const Vec2& point);  // in drawing coordinates
  void AddCorners(const Graphics::Quad& corners);
  void AddIndices(std::span<const uint32_t> indices, uint32_t offset = 0);
  void UseLines() { primitive_ = platform::Primitive::Lines; }
  void EmitShape(const char* logLabel, int color);

  void DrawPolygons(const ImagePtr& image, std::span<const float> positions,
                    std::span<const float> texCoords, std::span<const int> colors,
                    std::span<const int> indices, std::optional<Vec2> pivot);

 private:
  void AddPositions(std::span<const float> positions, const Vec2& shift);
  void AddCheckedIndices(std::span<const int> indices);
  void SetTexCoords(std::span<const float> texCoords, const Image& sheet, const Vec2i& offset);
  void EmitPolygons(const ImagePtr& sheet, std::span<const int> colors);
  int TexturedArea(std::span<const float> texCoords) const;
  void Submit(const MaterialPtr& material);

  Graphics& g_;
  std::vector<platform::Vertex> vertices_;
  // The picture and its rectangle of a page, while its polygons go out.
  const Image* sampledPicture_ = nullptr;
  const platform::Texture* sampledArea_ = nullptr;
  std::vector<uint32_t> indices_;
  std::vector<ColorF> passColors_;
  platform::Primitive primitive_ = platform::Primitive::Triangles;
};

}  // namespace fw
