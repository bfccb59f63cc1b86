/*
 * Gathers geometry that shares one set of settings and draws it with a single indexed call. Add
 * appends to the pending lists; when the settings differ from the pending ones, it first calls
 * Submit, which applies the old settings, copies the lists into the stream buffers and draws. The
 * last batch of a run therefore waits until someone calls Submit. The GL context must be current
 * from construction to DeleteObjects.
 */
#include "platform/engine/gl_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace platform {
namespace {

struct BlendFunction {
  GLenum equation;
  GLenum sourceColor;
  GLenum destinationColor;
  GLenum sourceAlpha;
  GLenum destinationAlpha;
};

// GL multiplies source and destination by their factors, then combines the two products with the
// equation.
BlendFunction FunctionOf(Blending blending) {
  constexpr GLenum kRest = GL_ONE_MINUS_SRC_ALPHA;
  constexpr GLenum kSubtract = GL_FUNC_REVERSE_SUBTRACT;
  switch (blending) {
    case Blending::Alpha:
      // The source's alpha has the factor one so that coverage builds up: 0.5 over 0.5 gives 0.5 +
      // 0.5 × 0.5 = 0.75, where GL_SRC_ALPHA would leave 0.5.
      return {GL_FUNC_ADD, GL_SRC_ALPHA, kRest, GL_ONE, kRest};
    case Blending::Add:
      return {GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE};
    case Blending::Subtract:
      // The reversed equation takes the source from the destination: a colour of 0.5 at alpha 0.5
      // turns 0.8 into 0.8 - 0.25 = 0.55.
      return {kSubtract, GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE};
    case Blending::SubtractOver:
      return {kSubtract, GL_SRC_ALPHA, GL_ONE, GL_ONE, kRest};
    case Blending::Darken:
      // The source's colour is ignored and only its alpha counts: 0.25 leaves three quarters of
      // what was there.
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
    glEnable(GL_STENCIL_TEST);
    // GL_ALWAYS lets the mark replace any earlier mark, and the write mask below keeps the clip's
    // bits out of it.
    glStencilFunc(GL_ALWAYS, areaMark, GlBatch::kAreaMarkBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(GlBatch::kAreaMarkBits);
    return;
  }
  // A software renderer tests a stencil that no draw writes before it shades, and shades only the
  // fragments that pass.
  if (areaMark != 0) {  // with no clip
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, areaMark, GlBatch::kAreaMarkBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
    return;
  }
  const bool writes = WritesStencil(stencil);
  Switch(GL_STENCIL_TEST, stencil != Stencil::Off);
  // GL compares the reference with the stored value, both cut to the clip bits. A testing draw has
  // the reference 0 and passes where the stored clip is not zero; a writing draw passes everywhere
  // and stores its reference, 1 or 0.
  glStencilFunc(writes ? GL_ALWAYS : GL_NOTEQUAL, stencil == Stencil::WriteOne ? 1 : 0,
                GlBatch::kClipBits);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
  glStencilMask(GlBatch::kClipBits);
}

void ApplyScissor(const std::optional<PixelRect>& area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  // GL refuses a negative size and would keep the previous scissor, so such a size becomes zero,
  // which lets no pixel through.
  if (area) glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

// The tint comes from the vertices, or is the same white for all of them.
void TakeTintFromVertices(bool fromVertices) {
  if (fromVertices) {
    glEnableVertexAttribArray(GlPrograms::kColor);
    return;
  }
  glDisableVertexAttribArray(GlPrograms::kColor);
  // While the array is disabled, GL reads this constant for every vertex.
  glVertexAttrib4f(GlPrograms::kColor, 1, 1, 1, 1);
}

void DescribeAttribute(GLuint attribute, int floats, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // GL records the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex stream's buffer
  // has to be bound before this call.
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
  // Bound before the streams are created, because the index buffer's binding and the attribute
  // layouts are recorded in whichever vertex array is bound.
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
      // Neither filter mode uses mipmaps, so a texture with only its base level can be sampled.
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filterMode);
      glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filterMode);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapMode);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapMode);
    }
  }
}

unsigned& GlBatch::SamplerFor(TextureFilter filter, TextureWrap wrap) {
  // Relies on both enumerations having the values 0 and 1, which gives slots 0 to 3: filter 1 with
  // wrap 0 is slot 2.
  return samplers_[static_cast<int>(filter) * 2 + static_cast<int>(wrap)];
}

void GlBatch::DeleteObjects() {
  handOver_.DiscardFences();
  programs_.DeleteAll();
  glDeleteSamplers(samplers_.size(), samplers_.data());
  indexStream_.Delete();
  vertexStream_.Delete();
  glDeleteVertexArrays(1, &vertexArray_);
}

void GlBatch::Add(const Settings& settings, std::span<const Vertex> vertices,
                  std::span<const uint32_t> indices) {
  // What is pending was added under the old settings and has to be drawn with them, before the new
  // geometry, to keep the order of the draws.
  if (settings != settings_) {
    Submit();
    settings_ = settings;
  }
  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());

  const size_t firstIndex = indices_.size();
  indices_.resize(firstIndex + (indices.empty() ? vertices.size() : indices.size()));
  const std::span added = std::span(indices_).subspan(firstIndex);
  // The caller's indices count from its own first vertex, so they are moved up by what the batch
  // holds already. After 4 vertices, a quad's 0 1 2 0 2 3 becomes 4 5 6 4 6 7; three vertices
  // without indices get 4 5 6.
  if (indices.empty()) {
    std::iota(added.begin(), added.end(), firstVertex);
  } else {
    std::ranges::transform(indices, added.begin(), [&](uint32_t i) { return firstVertex + i; });
  }
}

void GlBatch::Submit() {
  if (indices_.empty()) return;
  ApplySettings();
  const size_t indexOffset = StreamGeometry();
  const GLenum mode = settings_.primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
  // With an index buffer bound, the last argument is a byte offset into that buffer and not an
  // address.
  glDrawElements(mode, indices_.size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(indexOffset));
  vertices_.clear();
  indices_.clear();
  handOver_.CountDraw();
}

// Appends the batch to the streams, its indices counted from the start of the vertex storage,
// and returns the offset of the indices. The vertex array keeps pointing at that start, so that
// no draw changes it.
size_t GlBatch::StreamGeometry() {
  const size_t vertexOffset = vertexStream_.Append(std::as_bytes(std::span(vertices_)));
  // The offset must be a whole multiple of the vertex size, or the division would lose the
  // remainder. If ten vertices lie before the batch, its index 3 becomes 13.
  const auto firstVertex = static_cast<uint32_t>(vertexOffset / sizeof(Vertex));
  // The indices are changed in place, which is harmless only because Submit clears them after the
  // draw.
  for (uint32_t& index : indices_) index += firstVertex;
  return indexStream_.Append(std::as_bytes(std::span(indices_)));
}

void GlBatch::ApplySettings() {
  const RenderState& state = settings_.state;
  const bool alphaTested = state.alphaTest != AlphaTest::Off;
  const GlPrograms::Program& program =
      programs_.Get({state.colorSource, alphaTested, settings_.tapOffset.has_value()});
  const Color& blend = state.blendColor;
  // The uniform calls below write into the program in use, so it has to be chosen first.
  glUseProgram(program.name);
  TakeTintFromVertices(!GlPrograms::TintsWhite(state.colorSource));
  glUniformMatrix4fv(program.transform, 1, GL_FALSE, settings_.transform.data());
  // Device space is 2 units wide and high, so each pixel of a 640-pixel width takes 2 / 640 =
  // 0.003125 of it.
  glUniform3f(program.toDevice, 2.0f / settings_.targetWidth, 2.0f / settings_.targetHeight,
              1 / kDepthRange);
  glUniform4f(program.blendColor, blend.r, blend.g, blend.b, blend.a);
  if (settings_.tapOffset) glUniform2fv(program.tapOffset, 1, settings_.tapOffset->data());
  if (alphaTested) {
    const GlPrograms::AlphaRange kept = GlPrograms::RangeOf(state.alphaTest);
    glUniform2f(program.alphaRange, kept.lowest, kept.highest);
  }

  glBindTexture(GL_TEXTURE_2D, settings_.texture);
  // While a sampler is bound to the unit, its filter and wrap override those of the texture
  // itself, so one texture can be drawn with different sampling from batch to batch.
  glBindSampler(0, SamplerFor(settings_.filter, settings_.wrap));
  glViewport(0, 0, settings_.targetWidth, settings_.targetHeight);
  ApplyScissor(settings_.scissor);
  ApplyBlending(state.blending);
  ApplyStencil(state.stencil, settings_.areaMark, settings_.writesAreaMark);
  // Draws that write the stencil or an area mark are there for their shape alone and must leave
  // the picture as it is.
  const bool writesColor =
      settings_.writesColor && !WritesStencil(state.stencil) && !settings_.writesAreaMark;
  glColorMask(writesColor, writesColor, writesColor, writesColor);
  // Without the test, GL writes no depth either.
  Switch(GL_DEPTH_TEST, state.depthTest || settings_.depthOverwrites);
  // GL_LEQUAL lets a draw at the same depth as an earlier one cover it.
  glDepthFunc(settings_.depthOverwrites ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(state.depthWrite);
}

}  // namespace platform
