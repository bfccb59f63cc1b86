#pragma once

#include <array>
#include <span>

#include "framework/graphics/material.h"
#include "framework/graphics/shader_builder.h"

namespace fw {

// One of the passes into which a draw is expanded. Adding 60% of the source to 30% of the
// destination, for one, is more than a single blend state can do.
struct RenderPass {
  // The vertex colour for a textured draw, whose material applies a colour blend, and for a shape.
  ColorF ImageColor(const ColorF& color) const;
  ColorF ShapeColor(const ColorF& color) const;
  // `colors` and `alpha` are those that the vertices get in this pass.
  const MaterialPtr& FindMaterial(const ImagePtr& image, float alpha,
                                  std::span<const ColorF> colors = {}) const;

  PaintState state;  // the context's, as this pass changes it
  const Material* forcedMaterial = nullptr;
  OpaTransOrder opaqueTransOrder = OpaTransOrder::Whole;
  int colorRatio = RenderMode::FULL;
  int alphaRatio = RenderMode::FULL;
};

// The passes of one draw, in order.
class RenderPasses {
 public:
  static constexpr int MAX = 4;

  // The image is null for a shape.
  RenderPasses(const PaintState& state, const Material* forcedMaterial, Image* image);

  const RenderPass* begin() const { return passes_.data(); }
  const RenderPass* end() const { return passes_.data() + count_; }

 private:
  RenderPass& Add(const RenderPass& pass) { return passes_[count_++] = pass; }
  void ExpandRenderMode(const PaintState& state);
  void SplitSolidFromTranslucent();

  std::array<RenderPass, MAX> passes_;
  int count_ = 0;
};

}  // namespace fw
