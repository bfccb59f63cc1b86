/*
 * Expands one draw into up to four passes and works out the vertex colour and material of each.
 * The constructor first splits the render mode into passes, then may double them for images that
 * mix solid and translucent texels. Callers walk the passes in order, since later ones build on
 * what earlier ones left in the destination.
 */
#include "framework/graphics/render_pass.h"

#include "framework/graphics/material_manager.h"
#include "framework/media/image.h"

namespace fw {
namespace {

constexpr int kFull = RenderMode::FULL;

}  // namespace

ColorF RenderPass::ImageColor(const ColorF& color) const {
  ColorF result = {color.r * colorRatio / kFull, color.g * colorRatio / kFull,
                   color.b * colorRatio / kFull, color.a * alphaRatio / kFull};
  if (state.blend.mode == BlendMode::LIGHT) {
    // Light scales the colour but not the alpha: red 1 at full ratio under light red 0.5 with
    // alpha 0.5 becomes 0.25.
    const ColorF& light = state.blend.color;
    result.r *= light.r * light.a;
    result.g *= light.g * light.a;
    result.b *= light.b * light.a;
  }
  return result;
}

ColorF RenderPass::ShapeColor(const ColorF& color) const {
  // A shape has no texture for its shader to blend, so a colour blend is worked into the vertices
  // here. Pulling red 0 toward 1 with blend alpha 0.25 gives 0.25.
  if (state.blend.mode != BlendMode::COLOR) return ImageColor(color);
  const ColorF& blend = state.blend.color;
  const auto pull = [&](float own, float toward) { return toward * blend.a + own * (1 - blend.a); };
  return ImageColor(
      {pull(color.r, blend.r), pull(color.g, blend.g), pull(color.b, blend.b), color.a});
}

const MaterialPtr& RenderPass::FindMaterial(const ImagePtr& image, float alpha,
                                            std::span<const ColorF> colors) const {
  MaterialManager& materials = MaterialManager::GetInstance();
  if (forcedMaterial) return materials.GetMaterial(*forcedMaterial, image);
  return materials.GetMaterial(
      state, image, {.colors = colors, .alpha = alpha, .opaTransOrder = opaqueTransOrder});
}

RenderPasses::RenderPasses(const PaintState& state, const Material* forcedMaterial, Image* image) {
  // A forced material takes one pass, whatever the render mode or the image's alpha type.
  if (forcedMaterial) {
    Add({.state = state, .forcedMaterial = forcedMaterial});
    return;
  }
  ExpandRenderMode(state);
  if (image && !state.gui && image->GetAlphaType() == Image::ALPHATYPE_OPATRANS) {
    SplitSolidFromTranslucent();
  }
}

void RenderPasses::ExpandRenderMode(const PaintState& state) {
  const RenderMode& mode = state.render;
  const bool isArithmetic = mode.op == RenderMode::ADD || mode.op == RenderMode::SUB;
  if (state.setFigureClip || mode.IsReplace() || !isArithmetic) {
    Add({.state = state, .colorRatio = mode.src});
    return;
  }
  if (mode.IsTranslucent()) {
    Add({.state = state, .alphaRatio = mode.src});
    return;
  }
  // For source 60% and destination 30%, this pass gets alpha 70% and the next one 60%. With a full
  // destination and a zero source neither is added, and nothing is drawn.
  if (mode.dst < kFull) {
    RenderPass& dimming = Add({.state = state, .alphaRatio = kFull - mode.dst});
    dimming.state.render = RenderMode::Make(mode.op, 0, mode.dst);
    if (state.blend.mode == BlendMode::COLOR) dimming.state.blend = {};
  }
  if (mode.src > 0) {
    RenderPass& source = Add({.state = state, .alphaRatio = mode.src});
    source.state.render = RenderMode::Make(mode.op, mode.src, kFull);
  }
}

void RenderPasses::SplitSolidFromTranslucent() {
  // The span fixes its length before the loop, so the appended copies are not split again. Passes
  // A, B become A solid, B solid, A translucent, B translucent, which just fills MAX.
  for (RenderPass& pass : std::span(passes_).first(count_)) {
    pass.opaqueTransOrder = OpaTransOrder::Solid;
    Add(pass).opaqueTransOrder = OpaTransOrder::Translucent;
  }
}

}  // namespace fw
