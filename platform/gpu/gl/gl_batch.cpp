/*
 * Gathers geometry in one pending batch and turns it into indexed GL draws. Add copies geometry
 * in, and first draws what is pending when the new settings differ. Draw then brings the GL state
 * up to date through ApplySettings, appends vertices and indices to two stream buffers and issues
 * one call. Two memories spare GL calls: `applied_` describes the state of the last draw and is
 * dropped by Submit, while `uniforms_` goes by program and outlives Submit. The vertex array
 * binding, dithering and culling are set once, in the constructor, and Submit does not renew them.
 */
#include "platform/gpu/gl/gl_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <tuple>
#include <utility>

namespace platform {
namespace {

struct BlendFunction {
  GLenum equation;
  GLenum sourceColor;
  GLenum destinationColor;
  GLenum sourceAlpha;
  GLenum destinationAlpha;
};

BlendFunction FunctionOf(Blending blending) {
  constexpr GLenum kRest = GL_ONE_MINUS_SRC_ALPHA;
  // Reverse subtraction takes the source from the destination: colour 0.4 at alpha 0.5 over 0.9
  // gives 0.9 - 0.2 = 0.7.
  constexpr GLenum kSubtract = GL_FUNC_REVERSE_SUBTRACT;
  switch (blending) {
    case Blending::Alpha:
      // The source's alpha counts in full, so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5
      // * 0.5 = 0.75, where the colour's factor would give 0.5.
      return {GL_FUNC_ADD, GL_SRC_ALPHA, kRest, GL_ONE, kRest};
    case Blending::Add:
      return {GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE};
    case Blending::Subtract:
      return {kSubtract, GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE};
    case Blending::SubtractOver:
      return {kSubtract, GL_SRC_ALPHA, GL_ONE, GL_ONE, kRest};
    case Blending::Darken:
      // The source's colour counts for nothing, and its alpha scales down what is there: alpha
      // 0.25 over colour 0.8 leaves 0.6.
      return {GL_FUNC_ADD, GL_ZERO, kRest, GL_ONE, kRest};
    case Blending::Off:
      break;
  }
  return {GL_FUNC_ADD, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyBlending(Blending blending) {
  const BlendFunction function = FunctionOf(blending);
  Switch(GL_BLEND, blending != Blending::Off);
  glBlendEquation(function.equation);
  glBlendFuncSeparate(function.sourceColor, function.destinationColor, function.sourceAlpha,
                      function.destinationAlpha);
}

bool WritesStencil(Stencil stencil) {
  return stencil == Stencil::WriteOne || stencil == Stencil::WriteZero;
}

// The game's clips keep to their own bit, and a mark of the redraw areas to the others.
void ApplyStencil(Stencil stencil, uint8_t areaMark, bool writesAreaMark) {
  if (writesAreaMark) {
    // The mark replaces the upper bits where the depth test passes or is off. The write mask
    // leaves the clip bit as it was.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, areaMark, GlBatch::kAreaMarkBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(GlBatch::kAreaMarkBits);
    return;
  }
  // A software renderer tests a stencil that no draw writes before it shades, and shades only the
  // fragments that pass.
  if (areaMark != 0) {  // with no clip
    // The draw's own `stencil` is not looked at in this branch, so a caller must not combine a
    // mark with a clip: the clip would have no effect.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, areaMark, GlBatch::kAreaMarkBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
    return;
  }
  const bool writes = WritesStencil(stencil);
  Switch(GL_STENCIL_TEST, stencil != Stencil::Off);
  // Take a stored 0x07, which is area mark 3 with the clip bit set. Masked, the test sees 1, which
  // differs from 0 and passes, while 0x06 fails. Writing zero turns 0x07 into 0x06 and so keeps
  // the mark.
  glStencilFunc(writes ? GL_ALWAYS : GL_NOTEQUAL, stencil == Stencil::WriteOne ? 1 : 0,
                GlBatch::kClipBits);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
  // The mask stays set and GL's clears obey it too, so code that clears the whole stencil has to
  // set its own mask first.
  glStencilMask(GlBatch::kClipBits);
}

void ApplyScissor(const std::optional<PixelRect>& area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  // GL rejects a negative size and would keep the previous box. A width of -3 becomes 0 instead,
  // and the draw then touches no pixel.
  if (area) glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

// The tint comes from the vertices, or is the same white for all of them.
void TakeTintFromVertices(bool fromVertices) {
  if (fromVertices) {
    glEnableVertexAttribArray(GlPrograms::kColor);
    return;
  }
  // With the array off, GL gives every vertex this constant, whatever colours the vertices carry.
  glDisableVertexAttribArray(GlPrograms::kColor);
  glVertexAttrib4f(GlPrograms::kColor, 1, 1, 1, 1);
}

// The parts of the settings that GL keeps apart.
GlPrograms::Variant VariantOf(const GlBatch::Settings& settings) {
  const RenderState& state = settings.state;
  return {state.colorSource, state.alphaTest != AlphaTest::Off, settings.tapOffset.has_value()};
}
bool TintsFromVertices(const GlBatch::Settings& settings) {
  return !GlPrograms::TintsWhite(settings.state.colorSource);
}
std::pair<TextureFilter, TextureWrap> SamplingOf(const GlBatch::Settings& settings) {
  return {settings.filter, settings.wrap};
}
std::pair<int, int> TargetSizeOf(const GlBatch::Settings& settings) {
  return {settings.targetWidth, settings.targetHeight};
}
std::optional<PixelRect> ScissorOf(const GlBatch::Settings& settings) { return settings.scissor; }
Blending BlendingOf(const GlBatch::Settings& settings) { return settings.state.blending; }
std::tuple<Stencil, uint8_t, bool> StencilOf(const GlBatch::Settings& settings) {
  return {settings.state.stencil, settings.areaMark, settings.writesAreaMark};
}
bool WritesColor(const GlBatch::Settings& settings) {
  // Draws that write a clip or an area mark leave the colours alone, even where `writesColor` is
  // true.
  return settings.writesColor && !WritesStencil(settings.state.stencil) && !settings.writesAreaMark;
}
bool TestsDepth(const GlBatch::Settings& settings) {
  // An overwriting draw needs the test switched on, as its depth would not be written otherwise;
  // GL_ALWAYS then lets every fragment pass.
  return settings.state.depthTest || settings.depthOverwrites;
}
bool OverwritesDepth(const GlBatch::Settings& settings) { return settings.depthOverwrites; }
bool WritesDepth(const GlBatch::Settings& settings) { return settings.state.depthWrite; }

void DescribeAttribute(GLuint attribute, int floats, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // The offset counts from the start of the buffer bound as GL_ARRAY_BUFFER at this moment, which
  // the vertex array remembers. The vertex stream must therefore be the one bound here.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlBatch::GlBatch() {
  CreateBuffers();
  CreateSamplers();
  glDisable(GL_DITHER);
  glDisable(GL_CULL_FACE);
}

void GlBatch::CreateBuffers() {
  glGenVertexArrays(1, &vertexArray_);
  // Bound before the streams are created, since GL records the index buffer's binding in the
  // current vertex array. The draws below rely on it staying bound.
  glBindVertexArray(vertexArray_);
  vertexStream_.Create();
  indexStream_.Create();  // into the vertex array's state
  DescribeAttribute(GlPrograms::kPosition, 3, offsetof(Vertex, x));
  DescribeAttribute(GlPrograms::kTexCoord, 2, offsetof(Vertex, u));
  DescribeAttribute(GlPrograms::kColor, 4, offsetof(Vertex, color));
}

void GlBatch::CreateSamplers() {
  glGenSamplers(samplers_.size(), samplers_.data());
  for (const TextureFilter filter : {TextureFilter::Nearest, TextureFilter::Linear}) {
    for (const TextureWrap wrap : {TextureWrap::Clamp, TextureWrap::Repeat}) {
      const GLuint sampler = SamplerFor(filter, wrap);
      const GLint filterMode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
      const GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      // A bound sampler overrules the texture's own parameters, so one texture can be drawn smooth
      // in one call and sharp in the next without being changed.
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filterMode);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filterMode);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapMode);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapMode);
    }
  }
}

unsigned& GlBatch::SamplerFor(TextureFilter filter, TextureWrap wrap) {
  // Filter 1 with wrap 0 gives entry 2. Both enums must keep to the values 0 and 1, or the index
  // leaves the four entries.
  return samplers_[static_cast<int>(filter) * 2 + static_cast<int>(wrap)];
}

void GlBatch::DeleteObjects() {
  // GL may hand out deleted names again, so what is remembered by name has to go with the objects.
  // Geometry still pending is not drawn.
  applied_.reset();
  uniforms_.clear();
  handOver_.DiscardFences();
  programs_.DeleteAll();
  glDeleteSamplers(samplers_.size(), samplers_.data());
  indexStream_.Delete();
  vertexStream_.Delete();
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlBatch::Add(const Settings& settings, std::span<const Vertex> vertices,
                  std::span<const uint32_t> indices) {
  if (settings != settings_) {
    // The pending geometry belongs to the old settings, so it must be drawn before they are
    // replaced. The transform is one of them, so a new matrix also ends the batch.
    Draw();
    settings_ = settings;
  }
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());

  const size_t firstIndex = indices_.size();
  indices_.resize(firstIndex + (indices.empty() ? vertices.size() : indices.size()));
  // Taken after the resize, which may move the storage.
  const std::span added = std::span(indices_).subspan(firstIndex);
  if (indices.empty()) {
    std::iota(added.begin(), added.end(), firstVertex);
  } else {
    // Indices count from the call's own first vertex. With 4 vertices already pending, 0, 1, 2
    // become 4, 5, 6.
    std::ranges::transform(indices, added.begin(), [&](uint32_t i) { return firstVertex + i; });
  }
}

void GlBatch::Submit() {
  Draw();
  // Done even when nothing was pending, because the caller may be about to change GL state itself.
  // The next draw then sets every part afresh.
  applied_.reset();
  drawnBefore_.reset();
}

void GlBatch::Draw() {
  if (indices_.empty()) return;
  ApplySettings();
  const size_t indexOffset = StreamGeometry();
  const GLenum mode = settings_.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
  glDrawElements(mode, indices_.size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(indexOffset));
  CountDraw();
  vertices_.clear();
  indices_.clear();
  handOver_.CountDraw();
}

void GlBatch::CountDraw() {
  ++drawsMade_;
  if (drawnBefore_) {
    // With this draw's texture put in, the earlier settings match only if nothing else changed.
    // Textures 5 and 7 under one scissor count; a moved scissor does not. The first draw after a
    // submit has nothing to be compared with.
    Settings withItsTexture = *drawnBefore_;
    withItsTexture.texture = settings_.texture;
    if (withItsTexture == settings_) ++drawsAfterATextureAlone_;
  }
  drawnBefore_ = settings_;
}

// Appends the batch to the streams, its indices counted from the start of the vertex storage,
// and returns the offset of the indices. The vertex array keeps pointing at that start, so that
// no draw changes it.
size_t GlBatch::StreamGeometry() {
  const size_t vertexOffset = vertexStream_.Append(std::as_bytes(std::span(vertices_)));
  // The division is exact only while the stream holds whole vertices. If a vertex took 36 bytes,
  // offset 360 would mean vertex 10, and index 4 would become 14. The indices are changed in
  // place, so this may run once per batch.
  const auto firstVertex = static_cast<uint32_t>(vertexOffset / sizeof(Vertex));
  for (uint32_t& index : indices_) index += firstVertex;
  return indexStream_.Append(std::as_bytes(std::span(indices_)));
}

// Each part of the GL state that the draw before set otherwise.
void GlBatch::ApplySettings() {
  const std::optional<Settings> before = std::exchange(applied_, settings_);
  // With nothing known of the state, every part counts as changed. Otherwise a part is compared by
  // its derived value, so settings that differ elsewhere cost no call for it.
  const auto changed = [&](const auto& part) {
    return !before || part(*before) != part(settings_);
  };
  const GlPrograms::Program& program = programs_.Get(VariantOf(settings_));
  if (!before || program.name != programInUse_) glUseProgram(program.name);
  programInUse_ = program.name;
  if (changed(TintsFromVertices)) TakeTintFromVertices(TintsFromVertices(settings_));
  // Must follow glUseProgram, as glUniform calls reach the program in use.
  ApplyUniforms(program);

  // Uploads bind the textures that they fill.
  glBindTexture(GL_TEXTURE_2D, settings_.texture);
  if (changed(SamplingOf)) glBindSampler(0, SamplerFor(settings_.filter, settings_.wrap));
  if (changed(TargetSizeOf)) glViewport(0, 0, settings_.targetWidth, settings_.targetHeight);
  if (changed(ScissorOf)) ApplyScissor(settings_.scissor);
  if (changed(BlendingOf)) ApplyBlending(settings_.state.blending);
  if (changed(StencilOf)) {
    ApplyStencil(settings_.state.stencil, settings_.areaMark, settings_.writesAreaMark);
  }
  if (changed(WritesColor)) {
    const bool writesColor = WritesColor(settings_);
    glColorMask(writesColor, writesColor, writesColor, writesColor);
  }
  // Without the test, GL writes no depth either.
  if (changed(TestsDepth)) Switch(GL_DEPTH_TEST, TestsDepth(settings_));
  // At equal depth the later draw wins.
  if (changed(OverwritesDepth)) glDepthFunc(OverwritesDepth(settings_) ? GL_ALWAYS : GL_LEQUAL);
  if (changed(WritesDepth)) glDepthMask(WritesDepth(settings_));
}

// A program keeps its uniforms, so each is given again only when the draw wants another value.
void GlBatch::ApplyUniforms(const GlPrograms::Program& program) {
  const RenderState& state = settings_.state;
  const bool alphaTested = state.alphaTest != AlphaTest::Off;
  // For a target 800 wide, the first scale is 2 / 800 = 0.0025, which brings 800 units to 2, the
  // full width of GL's device space. The target's sizes must not be zero.
  const Uniforms wanted = {
      .transform = settings_.transform,
      .toDevice = {2.0f / settings_.targetWidth, 2.0f / settings_.targetHeight},
      .blendColor = state.blendColor,
      .tapOffset = settings_.tapOffset,
      .alphaRange =
          alphaTested ? std::optional(GlPrograms::RangeOf(state.alphaTest)) : std::nullopt};
  const auto [known, isNew] = uniforms_.try_emplace(program.name, wanted);
  // A new entry already holds the wanted values although GL has not been given them. Comparing
  // with it would find no change and send nothing.
  const Uniforms* given = isNew ? nullptr : &known->second;
  const auto changed = [&](const auto& part) { return !given || part(*given) != part(wanted); };
  if (changed([](const Uniforms& set) { return set.transform; })) {
    glUniformMatrix4fv(program.transform, 1, GL_FALSE, wanted.transform.data());
  }
  if (changed([](const Uniforms& set) { return set.toDevice; })) {
    glUniform3f(program.toDevice, wanted.toDevice[0], wanted.toDevice[1], 1 / kDepthRange);
  }
  if (changed([](const Uniforms& set) { return set.blendColor; })) {
    const Color& blend = wanted.blendColor;
    glUniform4f(program.blendColor, blend.r, blend.g, blend.b, blend.a);
  }
  // The program variant depends on whether there is a tap offset, and likewise an alpha test, so a
  // draw without one has no value to send.
  if (wanted.tapOffset && changed([](const Uniforms& set) { return set.tapOffset; })) {
    glUniform2fv(program.tapOffset, 1, wanted.tapOffset->data());
  }
  if (wanted.alphaRange && changed([](const Uniforms& set) { return set.alphaRange; })) {
    glUniform2f(program.alphaRange, wanted.alphaRange->lowest, wanted.alphaRange->highest);
  }
  known->second = wanted;
}

}  // namespace platform
