// The work into a render target while it stays bound, held with copies of its geometry, so that
// it can be composed on the CPU when every step of it can be, and otherwise be given to the
// renderer as it came.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "platform/gpu/soft/soft_compositor.h"

namespace platform {

class SoftTargetWork {
 public:
  struct ClearStep {
    ClearRequest request;
  };
  struct DrawStep {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    TexturePtr texture;
    // The texture's sampling as the draw came, which its owner may change afterwards.
    TextureFilter filter = TextureFilter::Nearest;
    TextureWrap wrap = TextureWrap::Clamp;
    RenderState state;
    std::optional<Transform> transform;
    Primitive primitive = Primitive::Triangles;
    FillLabel fillLabel = kNoFillLabel;
    // Its quads as placed in the target, where it is all quads and the work was composable when it
    // came.
    std::optional<SoftCompositor::PlacedQuads> placed;

    // Valid while the step lives.
    DrawCall Call() const;
  };
  // A draw into each of several redraw areas, entered in turn.
  struct DrawInAreasStep {
    DrawStep draw;
    std::vector<PixelRect> areas;
  };
  struct DrawAreaStep {
    std::optional<PixelRect> area;
  };
  struct RedrawAreaStep {
    std::optional<PixelRect> area;
  };
  struct PieceBeginStep {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
  };
  struct PieceEndStep {};
  using Step = std::variant<ClearStep, DrawStep, DrawInAreasStep, DrawAreaStep, RedrawAreaStep,
                            PieceBeginStep, PieceEndStep>;

  // The texels of a texture, where the CPU has them.
  using TexelsOfTexture = std::function<std::optional<TexelsOf>(const Texture&)>;

  // For a target of this size.
  SoftTargetWork(int width, int height, TexelsOfTexture texelsOf)
      : width_(width), height_(height), texelsOf_(std::move(texelsOf)) {}

  void Clear(const ClearRequest& request) { steps_.push_back(ClearStep{request}); }
  void Draw(const DrawCall& call);
  void DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas);
  void SetDrawArea(const std::optional<PixelRect>& area) { steps_.push_back(DrawAreaStep{area}); }
  void SetRedrawArea(const std::optional<PixelRect>& area) {
    steps_.push_back(RedrawAreaStep{area});
  }
  void BeginPiece(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  void EndPiece() { steps_.push_back(PieceEndStep{}); }
  // The steps of later work into the same target, after these.
  void Append(SoftTargetWork&& later);

  bool IsEmpty() const { return steps_.empty(); }
  // Whether the compositor can take every step as the renderer would.
  bool IsComposable() const { return composable_; }
  const std::vector<Step>& Steps() const { return steps_; }

  // What each step filled: a draw within the pixels it was allowed, or a colour clear's area.
  // Depth and stencil cost the compositor next to nothing.
  struct Filling {
    std::function<void(const DrawCall& call, const PixelRect& allowed)> drew;
    std::function<void(const PixelRect& area)> cleared;
  };
  // Takes every step, which must be composable, from the binding of the target on.
  void ComposeInto(SoftCompositor& compositor, const Filling& filling) const;

 private:
  DrawStep StepOf(const DrawCall& call);

  int width_ = 0;
  int height_ = 0;
  TexelsOfTexture texelsOf_;
  std::vector<Step> steps_;
  bool composable_ = true;
};

}  // namespace platform
