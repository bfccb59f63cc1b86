#include "platform/gpu/gl/gl_gpu_class.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/gpu/placed_geometry.h"

namespace platform::gl {
namespace {

constexpr size_t kTriangleCorners = 3;

}  // namespace

void AppendQuadOver(const PixelRect& area, std::vector<Vertex>& vertices,
                    std::vector<uint32_t>& indices) {
  const auto first = static_cast<uint32_t>(vertices.size());
  const auto left = static_cast<float>(area.x);
  const auto bottom = static_cast<float>(area.y);
  const auto right = static_cast<float>(area.x + area.width);
  const auto top = static_cast<float>(area.y + area.height);
  vertices.push_back({.x = left, .y = bottom, .z = kClearedDepth});
  vertices.push_back({.x = right, .y = bottom, .z = kClearedDepth});
  vertices.push_back({.x = right, .y = top, .z = kClearedDepth});
  vertices.push_back({.x = left, .y = top, .z = kClearedDepth});
  for (const uint32_t corner : kQuadIndices) indices.push_back(first + corner);
}

void GlGpu::WriteStaleStencil() {
  GlWrittenArea& written = Written();
  const std::optional<PixelRect> stale = written.TakeStaleStencil();
  if (!stale) return;
  const PixelRect area = Intersection(*stale, {0, 0, TargetWidth(), TargetHeight()});
  if (IsEmpty(area)) return;
  batch_.Submit();
  // Clearing a buffer where it counts as clear changes nothing, so such a depth goes along.
  const bool depth = written.IsDepthClear();
  ClearDepthAndStencil({&area, 1}, depth, Stencil::WriteZero);
  if (depth) ClearDepthAt(written.DepthReplaced(area));
}

// A clear of the whole target is cheap, but a software renderer turns a clear of a part into a
// draw of its own and stores the state of the draws around it again: the parts are drawn over
// instead, all as one draw. They are cut to the redraw area rather than by a scissor, so that the
// clears of areas redrawn side by side go out as one draw too.
void GlGpu::ClearDepthAndStencil(std::span<const PixelRect> areas, bool depth, Stencil stencil) {
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  if (!redrawArea_ && areas.size() == 1 && areas.front() == whole) {
    ClearWholeDepthAndStencil(depth, stencil);
    return;
  }
  GlBatch::Settings settings =
      SettingsFor(nullptr, {.blending = Blending::Off, .stencil = stencil, .depthWrite = depth});
  settings.state.depthTest = false;
  settings.depthOverwrites = depth;
  settings.writesColor = false;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const PixelRect& uncut : areas) {
    const PixelRect area = CutToRedrawArea(uncut);
    if (IsEmpty(area)) continue;
    AppendQuadOver(area, vertices, indices);
    CountFill(area, GlFillCount::AreaKind::Clear);
  }
  if (!indices.empty()) batch_.Add(settings, vertices, indices);
}

// Outside a redraw area, which the clear would otherwise have to keep to.
void GlGpu::ClearWholeDepthAndStencil(bool depth, Stencil stencil) {
  batch_.Submit();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glStencilMask(~0u);  // the marks of redraw areas too
  glClearStencil(stencil == Stencil::WriteOne ? 1 : 0);
  const bool clearsStencil = stencil != Stencil::Off;
  glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (clearsStencil ? GL_STENCIL_BUFFER_BIT : 0));
  glClearStencil(0);
  CountFill({0, 0, TargetWidth(), TargetHeight()}, GlFillCount::AreaKind::Clear);
}

// Before a draw that tests or writes depth, the clears that it could see. Quads that write their
// depth on every pixel that lies wholly inside them need none there where their test cannot fail,
// so they pass whatever the buffer holds.
void GlGpu::WriteStaleDepth(const DrawCall& call, GlBatch::Settings& settings, bool testCanFail,
                            std::span<const PixelRect> reaches) {
  GlWrittenArea& written = Written();
  const RenderState& state = settings.state;
  const bool withinDepth = std::ranges::all_of(call.vertices, [&](const Vertex& vertex) {
    return std::abs(PlacedZ(vertex, settings.transform)) <= kDepthRange;
  });
  const bool everyFragmentWrites = state.depthWrite && !testCanFail && withinDepth &&
                                   state.alphaTest == AlphaTest::Off &&
                                   state.stencil == Stencil::Off;
  // Quads that do not overlap cannot hide one another, so the test decides nothing among them.
  const std::optional<std::vector<PixelRect>> covered =
      everyFragmentWrites ? InnerPixelsOfQuads(call.vertices, call.indices, settings.transform)
                          : std::nullopt;
  if (covered) {
    const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
    for (const PixelRect& pixels : *covered) {
      ClearDepthAt(written.DepthReplaced(Intersection(pixels, settings.scissor.value_or(whole))));
    }
    settings.depthOverwrites = true;
  }
  for (const PixelRect& reach : reaches) ClearDepthAt(written.TakeStaleDepth(reach));
}

void GlGpu::ClearDepthAt(const std::vector<PixelRect>& areas) {
  std::vector<PixelRect> inside;
  for (const PixelRect& area : areas) {
    const PixelRect part = Intersection(area, {0, 0, TargetWidth(), TargetHeight()});
    if (!IsEmpty(part)) inside.push_back(part);
  }
  if (inside.empty()) return;
  const bool stencilToo = Written().IsStencilClear();
  ClearDepthAndStencil(inside, true, stencilToo ? Stencil::WriteZero : Stencil::Off);
}

// Whether every depth of the draw is nearer than all that has been written since the last clear,
// and within the range, so that it passes the test against whatever the buffer counts as holding.
// A margin spares the rounding of the vertex program.
bool GlGpu::LiesBeforeAllWritten(std::span<const Vertex> vertices, const Transform& transform) {
  constexpr float kDepthRounding = 1;
  const float farthest = DepthBoundsOf(vertices, transform).farthest;
  return farthest <= kDepthRange && farthest + kDepthRounding <= Written().NearestDepthWritten();
}

// The pixels that each triangle of the call can reach, cut to the draw area. For lines, or a call
// whose indices run beyond its vertices, the box around all its vertices stands for the call.
std::vector<PixelRect> GlGpu::TriangleReaches(const DrawCall& call,
                                              const Transform& transform) const {
  const PixelRect allowed = drawArea_.value_or(PixelRect{0, 0, TargetWidth(), TargetHeight()});
  const auto reachOf = [&](std::span<const Vertex> corners) {
    return Intersection(ReachOf(corners, transform, TargetWidth(), TargetHeight()), allowed);
  };
  if (call.primitive != Primitive::Triangles) return {reachOf(call.vertices)};
  const size_t cornerCount = call.indices.empty() ? call.vertices.size() : call.indices.size();
  std::vector<PixelRect> reaches;
  std::array<Vertex, kTriangleCorners> triangle;
  for (size_t first = 0; first + kTriangleCorners <= cornerCount; first += kTriangleCorners) {
    for (size_t corner = 0; corner < kTriangleCorners; ++corner) {
      const size_t nth = first + corner;
      const size_t index = call.indices.empty() ? nth : call.indices[nth];
      if (index >= call.vertices.size()) return {reachOf(call.vertices)};
      triangle[corner] = call.vertices[index];
    }
    const PixelRect reach = reachOf(triangle);
    if (!IsEmpty(reach)) reaches.push_back(reach);
  }
  return reaches;
}

void GlGpu::MarkDepthWritten(const DrawCall& call, std::span<const PixelRect> reaches,
                             const Transform& transform) {
  GlWrittenArea& written = Written();
  written.DepthWrittenNoNearerThan(DepthBoundsOf(call.vertices, transform).nearest);
  for (const PixelRect& reach : reaches) written.DepthWritten(reach);
}

// A clip rectangle, drawn where nothing can fail it, over a clear stencil.
bool GlGpu::KeepsClip(const DrawCall& call, const GlBatch::Settings& settings) {
  GlWrittenArea& written = Written();
  if (!written.IsStencilClear() || written.KeptClip() || call.primitive != Primitive::Triangles) {
    return false;
  }
  const RenderState& state = settings.state;
  const bool untextured = !call.texture || state.colorSource == ColorSource::Vertex;
  const bool opaque =
      std::ranges::all_of(call.vertices, [](const Vertex& vertex) { return vertex.color.a == 1; });
  const bool passes = state.alphaTest != AlphaTest::Translucent && untextured && opaque;
  if (!passes || state.depthTest || state.depthWrite) return false;
  const std::optional<PixelRect> ones =
      PixelRectangleOf(call.vertices, call.indices, settings.transform);
  if (!ones) return false;
  written.KeepClip(Intersection(*ones, {0, 0, TargetWidth(), TargetHeight()}));
  return true;
}

// Into the buffer, before anything else sets or reads it.
void GlGpu::WriteKeptClip() {
  GlWrittenArea& written = Written();
  const std::optional<PixelRect> clip = written.TakeKeptClip();
  if (!clip) return;
  WriteStaleStencil();
  if (!IsEmpty(*clip)) ClearDepthAndStencil({&*clip, 1}, false, Stencil::WriteOne);
  written.StencilWritten(*clip);
}

}  // namespace platform::gl
