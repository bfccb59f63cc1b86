#include "platform/gpu/gl/gl_gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/gpu/gl/gl_gpu_class.h"
#include "platform/gpu/gl/gl_renderer_kind.h"
#include "platform/gpu/gl/gl_texel_ties.h"
#include "platform/gpu/placed_geometry.h"

namespace platform::gl {
namespace {

constexpr std::array<uint8_t, 4> kWhitePixel = {255, 255, 255, 255};

// After the screen's buffers are replaced, the renderer keeps those of the old size for as long as
// an idle queue of its work last drew into them, and takes up a later queue only while the ones
// before it are busy. Whole clears of the new buffers given in a row, each before the renderer is
// done with the one before, take the queues up at the new size. At 1920 x 1080, after a start at
// 720 x 960, one clear left the first window's colour and depth behind (5.5 MB) and two let them
// go; eight did too, but the queues that they made beyond the renderer's own stayed, 4 MB more.
constexpr int kClearsThatTakeUpEveryQueue = 2;

constexpr int kBlurReduction = 4;
// In source texels. Four linear taps one texel out average a block of 4 by 4.
constexpr float kReducingTapOffset = 1;
constexpr float kBlurringTapOffset = 0.5f;

// The corners of a quad, with y turned upward from the point (left, top).
std::array<Vertex, 4> CornersOf(const GuiQuad& quad, float left, float top, const Color& tint) {
  return {{{left + quad.left, top - quad.top, 0, quad.uLeft, quad.vTop, tint},
           {left + quad.right, top - quad.top, 0, quad.uRight, quad.vTop, tint},
           {left + quad.right, top - quad.bottom, 0, quad.uRight, quad.vBottom, tint},
           {left + quad.left, top - quad.bottom, 0, quad.uLeft, quad.vBottom, tint}}};
}

// What a draw's texture coordinates choose among, where they choose anything.
std::optional<SampledTexels> SampledBy(const Texture* texture, const RenderState& state) {
  if (!texture || state.colorSource == ColorSource::Vertex) return std::nullopt;
  return SampledTexels{texture->Width(), texture->Height(), texture->Filter()};
}

// Told once for the window, so that a player's log says which way his renderer was taken.
TargetDrawing SettleAndLog(TargetDrawing asked) {
  const std::string renderer = CurrentRendererName();
  const std::string note = TargetDrawingNote(asked, renderer);
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, note.c_str());
  return SettledTargetDrawing(asked, renderer);
}

}  // namespace

GlGpu::GlGpu(int screenWidth, int screenHeight, std::unique_ptr<HeadlessGlContext> ownContext,
             ShownColors shown, BeforeUpload beforeUpload, TargetDrawing targets)
    : BasicGpu(screenWidth, screenHeight),
      ownContext_(std::move(ownContext)),
      shown_(shown),
      targets_(targets),
      pool_(std::make_shared<GlTexturePool>(
          [this, beforeUpload = std::move(beforeUpload)](const Texture& texture) {
            if (beforeUpload) beforeUpload(texture);
            EndSoftWork();
            WritePendingClears();
            batch_.Submit();
          })) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  white_ = Create(1, 1, false);
  white_->Upload(kWhitePixel);
}

GlGpu::~GlGpu() {
  pool_->Close();
  // An own context takes its objects with it, and another one may be current by now.
  if (ownContext_) return;
  white_.reset();
  blurBuffers_ = {};
  pool_->DeleteDropped();
  batch_.DeleteObjects();
}

std::shared_ptr<GlTexture> GlGpu::Create(int width, int height, bool isRenderTarget) {
  if (width > maxTextureSize_ || height > maxTextureSize_) {
    throw std::length_error("a texture is larger than the GPU allows");
  }
  EndSoftWork();
  SubmitDraws();
  auto texture = std::make_shared<GlTexture>(pool_, width, height, isRenderTarget);
  if (isRenderTarget) BindFramebuffer();
  return texture;
}

const GlTextureNames& GlGpu::NamesOf(const Texture* texture) const {
  const auto* own = dynamic_cast<const GlTexture*>(texture);
  return own && own->BelongsTo(*pool_) ? own->SampledNames() : white_->SampledNames();
}

void GlGpu::SetScreenSize(int width, int height) {
  if (width == ScreenWidth() && height == ScreenHeight()) return;
  EndSoftWork();
  EndPasses();
  BasicGpu::SetScreenSize(width, height);
  WritePendingClear();
  if (ownContext_) ownContext_->Resize(width, height);
  screenWritten_.ForgetAll();
  LetOldScreenBuffersGo();
}

// New buffers start transparent black, as the clears leave them, and nothing is known of their
// depth and stencil, so the clears change nothing that a frame could tell.
void GlGpu::LetOldScreenBuffersGo() {
  batch_.Submit();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(~0u);
  glClearColor(0, 0, 0, 0);
  const PixelRect whole = {0, 0, ScreenWidth(), ScreenHeight()};
  for (int clear = 0; clear < kClearsThatTakeUpEveryQueue; ++clear) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    filled_.AddArea(nullptr, whole.width, whole.height, whole, GlFillCount::AreaKind::Clear);
    glFlush();
  }
  BindFramebuffer();
}

void GlGpu::BindTarget(TexturePtr target) {
  if (target == BoundTarget()) return;
  EndSoftWork();
  softWork_.reset();
  composedInBinding_.reset();
  rendererKeepsBinding_ = false;
  EndPasses();
  WritePendingClear();
  SubmitDraws();
  drawArea_.reset();
  BasicGpu::BindTarget(std::move(target));
  BindFramebuffer();
  batch_.TargetChanged();
  HoldSoftWork();
  if (!HoldsSoftWork()) GiveRendererDepth();
}

void GlGpu::BindFramebuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, BoundTarget() ? NamesOf(BoundTarget().get()).framebuffer : 0);
}

GlWrittenArea& GlGpu::Written() {
  if (redrawArea_) return passes_[pass_].written;
  auto* own = dynamic_cast<GlTexture*>(BoundTarget().get());
  if (own && own->BelongsTo(*pool_)) return own->Written();
  // A target of another GPU draws into the screen, and leaves nothing known of it.
  if (BoundTarget()) screenWritten_.ForgetAll();
  return screenWritten_;
}

void GlGpu::Clear(const ClearRequest& request) {
  if (HoldsSoftWork()) {
    softWork_->Clear(request);
    return;
  }
  if (request.color) LeaveComposedBehind(BoundTarget().get());
  BeforeWorkInArea();
  GlWrittenArea& written = Written();
  if (request.depth) ClearDepthAt(written.DepthCleared());
  if (request.stencil) written.StencilCleared();
  if (!request.color) return;
  batch_.Submit();
  pendingClear_ = request.color;
  // A cut clear is not known to be covered, so it happens at once.
  if (drawArea_) WritePendingClear();
}

void GlGpu::WritePendingClear() {
  const std::optional<Color> color = std::exchange(pendingClear_, std::nullopt);
  if (!color) return;
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  WriteClear(*color, drawArea_ ? Intersection(*drawArea_, whole) : whole);
}

void GlGpu::WriteClear(const Color& color, const PixelRect& uncut) {
  const PixelRect area = CutToRedrawArea(uncut);
  if (IsEmpty(area)) return;
  batch_.Submit();
  glClearColor(color.r, color.g, color.b, color.a);
  if (area == PixelRect{0, 0, TargetWidth(), TargetHeight()}) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT);
  CountFill(area, GlFillCount::AreaKind::Clear);
}

void GlGpu::SetDrawArea(const std::optional<PixelRect>& area) {
  if (HoldsSoftWork()) {
    softWork_->SetDrawArea(area);
    return;
  }
  if (area == drawArea_) return;
  BeforeWorkInArea();
  // A clear made before belongs to the whole target. When an area first cuts the draws, the part
  // outside it is written now, and the part inside waits for a draw that may paint over it.
  if (pendingClear_ && !drawArea_ && area) {
    const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
    for (const PixelRect& strip : Around(whole, Intersection(*area, whole))) {
      if (!IsEmpty(strip)) WriteClear(*pendingClear_, strip);
    }
  } else {
    WritePendingClear();
  }
  drawArea_ = area;
}

// The pixels of the bound target that take the draw's colour, whatever they held before. Against
// a clear depth buffer, a draw within the depth range passes the test everywhere.
std::optional<PixelRect> GlGpu::PaintedOver(const DrawCall& call, const GlBatch::Settings& settings,
                                            bool depthWasClear) const {
  const RenderState& state = settings.state;
  const bool withinDepth = std::ranges::all_of(call.vertices, [&](const Vertex& vertex) {
    return std::abs(PlacedZ(vertex, settings.transform)) <= kDepthRange;
  });
  const bool passesDepth = !state.depthTest || (depthWasClear && withinDepth);
  const bool everyFragmentWrites = call.primitive == Primitive::Triangles &&
                                   state.stencil == Stencil::Off &&
                                   state.alphaTest == AlphaTest::Off && passesDepth;
  if (!everyFragmentWrites) return std::nullopt;
  const bool opaqueColors =
      state.colorSource == ColorSource::Vertex &&
      std::ranges::all_of(call.vertices, [](const Vertex& vertex) { return vertex.color.a == 1; });
  const bool replaces =
      state.blending == Blending::Off || (state.blending == Blending::Alpha && opaqueColors);
  if (!replaces) return std::nullopt;
  const std::optional<PixelRect> inside =
      InnerPixelsOf(call.vertices, call.indices, settings.transform);
  if (!inside) return std::nullopt;
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  return Intersection(Intersection(*inside, whole), settings.scissor.value_or(whole));
}

// A waiting clear of the target, or of its draw area, is written only around what the next draw
// paints over.
void GlGpu::WriteClearAround(const std::optional<PixelRect>& paintedOver) {
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  const PixelRect cleared = drawArea_ ? Intersection(*drawArea_, whole) : whole;
  const PixelRect painted = paintedOver ? Intersection(*paintedOver, cleared) : PixelRect{};
  if (!pendingClear_ || IsEmpty(painted)) {
    WritePendingClear();
    return;
  }
  const Color color = *std::exchange(pendingClear_, std::nullopt);
  for (const PixelRect& strip : Around(cleared, painted)) {
    if (!IsEmpty(strip)) WriteClear(color, strip);
  }
}

GlBatch::Settings GlGpu::SettingsFor(const Texture* texture, const RenderState& state) const {
  return {.state = state,
          .texture = NamesOf(texture).texture,
          .filter = texture ? texture->Filter() : TextureFilter::Nearest,
          .wrap = texture ? texture->Wrap() : TextureWrap::Clamp,
          .targetWidth = TargetWidth(),
          .targetHeight = TargetHeight()};
}

void GlGpu::Draw(const DrawCall& call) {
  if (HoldsSoftWork()) {
    softWork_->Draw(call);
    return;
  }
  LeaveComposedBehind(BoundTarget().get());
  BeforeWorkInArea();
  // Its clip, or a clear stencil, may keep it out of an area altogether.
  if (piece_ && call.state.stencil != Stencil::Off) piece_->mayGoOnce = false;
  GlBatch::Settings settings = SettingsFor(call.texture, call.state);
  settings.primitive = call.primitive;
  if (call.transform) settings.transform = *call.transform;
  if (depthOnly_) {
    if (!call.state.depthWrite) return;
    settings.writesColor = false;
  }
  GlWrittenArea& written = Written();
  const bool depthWasClear = written.IsDepthClear();
  // A draw area cuts what reaches the depth and stencil buffers too.
  const auto reach = [&] {
    const PixelRect placed =
        ReachOf(call.vertices, settings.transform, TargetWidth(), TargetHeight());
    return drawArea_ ? Intersection(placed, *drawArea_) : placed;
  };
  // Where nothing has been written, or all that has been lies behind the draw, the test passes
  // everywhere, and a software renderer is faster without it. A draw that writes depth keeps it
  // for the triangles that overlap within it. Triangles count one by one, as the sprites of one
  // call may lie scattered over the target.
  const bool usesDepth = call.state.depthTest || call.state.depthWrite;
  const std::vector<PixelRect> reaches =
      usesDepth ? TriangleReaches(call, settings.transform) : std::vector<PixelRect>();
  const bool meetsDepth = std::ranges::any_of(
      reaches, [&](const PixelRect& reached) { return written.MeetsDepth(reached); });
  const bool testCanFail = meetsDepth && !LiesBeforeAllWritten(call.vertices, settings.transform);
  if (call.state.depthWrite) {
    MarkDepthWritten(call, reaches, settings.transform);
  } else if (!testCanFail) {
    settings.state.depthTest = false;
  }

  switch (call.state.stencil) {
    case Stencil::WriteOne:
      if (KeepsClip(call, settings)) return;
      WriteStaleStencil();
      WriteKeptClip();
      written.StencilWritten(reach());
      break;
    case Stencil::WriteZero:
      WriteStaleStencil();
      WriteKeptClip();
      break;
    case Stencil::TestNonZero:
      if (const std::optional<PixelRect>& clip = written.KeptClip()) {
        settings.state.stencil = Stencil::Off;
        settings.scissor = *clip;
      } else if (written.IsStencilClear()) {
        return;  // nothing passes
      } else {
        WriteStaleStencil();
      }
      break;
    case Stencil::Off:
      break;
  }
  settings.scissor = CutToAreas(settings.scissor);
  if (settings.state.depthTest || settings.state.depthWrite) {
    WriteStaleDepth(call, settings, testCanFail, reaches);
  }
  if (pendingClear_) WriteClearAround(PaintedOver(call, settings, depthWasClear));
  const std::optional<std::vector<Vertex>> offTies = OffTexelTies(call, settings);
  const std::span<const Vertex> vertices = offTies ? *offTies : call.vertices;
  if (call.primitive == Primitive::Triangles) {
    const std::optional<PixelRect> scissor = settings.scissor;
    std::optional<QuadsCut> cut =
        CutToScissor(vertices, call.indices, SampledBy(call.texture, call.state), settings);
    if (cut) {
      if (cut->indices.empty()) return;  // nothing of it lies in the area
      CountFill(settings, cut->vertices, cut->indices, call.fillLabel);
      WaitInArea(settings, std::move(*cut), scissor);  // only a redraw area cuts
      return;
    }
  }
  CountFill(settings, vertices, call.indices, call.fillLabel);
  AddDraw(settings, vertices, call.indices);
}

// Only a render target may be composed, so only there could the two ways meet a tie otherwise.
std::optional<std::vector<Vertex>> GlGpu::OffTexelTies(const DrawCall& call,
                                                       const GlBatch::Settings& settings) const {
  const std::optional<SampledTexels> sampled = SampledBy(call.texture, call.state);
  const bool nearest =
      sampled && sampled->filter == TextureFilter::Nearest && settings.wrap == TextureWrap::Clamp;
  if (!BoundTarget() || call.primitive != Primitive::Triangles || !nearest) return std::nullopt;
  return MovedOffTexelTies(call.vertices, call.indices, settings.transform, sampled->width,
                           sampled->height);
}

// In a redraw area, quads are cut to the scissor where the cut is exact, and go without one, so
// that the draws of a piece in all the areas it meets share their settings and go out as one.
std::optional<QuadsCut> GlGpu::CutToScissor(std::span<const Vertex> vertices,
                                            std::span<const uint32_t> indices,
                                            const std::optional<SampledTexels>& sampled,
                                            GlBatch::Settings& settings) const {
  if (!redrawArea_ || !settings.scissor) return std::nullopt;
  std::optional<QuadsCut> cut =
      CutQuadsTo(*settings.scissor, vertices, indices, settings.transform, sampled);
  if (cut) settings.scissor.reset();
  return cut;
}

void GlGpu::AddDraw(const GlBatch::Settings& settings, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices) {
  if (!redrawArea_) {
    batch_.Add(settings, vertices, indices);
    return;
  }
  WaitInArea(settings, {.vertices = {vertices.begin(), vertices.end()},
                        .indices = {indices.begin(), indices.end()}});
}

void GlGpu::CountFill(const GlBatch::Settings& settings, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, FillLabel label) {
  const Texture* target = BoundTarget().get();
  if (settings.primitive == Primitive::Lines) {
    filled_.AddLines(target, TargetWidth(), TargetHeight(), vertices, indices, settings.transform,
                     label);
    return;
  }
  filled_.AddTriangles(target, TargetWidth(), TargetHeight(), vertices, indices, settings.transform,
                       settings.scissor, label);
}

void GlGpu::CountFill(const PixelRect& area, GlFillCount::AreaKind kind) {
  filled_.AddArea(BoundTarget().get(), TargetWidth(), TargetHeight(), CutToRedrawArea(area), kind);
}

void GlGpu::DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
                    const Color& tint) {
  EndSoftWork();
  LeaveComposedBehind(BoundTarget().get());
  BeforeWorkInArea();
  const RenderState state = {.colorSource = ColorSource::TextureTimesVertex,
                             .blending = alphaBlend ? Blending::Alpha : Blending::Off,
                             .depthTest = false};
  const PixelRect group = guiGroup_.value_or(PixelRect{0, 0, TargetWidth(), TargetHeight()});
  const int top = TargetHeight() - group.y;
  GlBatch::Settings settings = SettingsFor(&texture, state);
  settings.scissor = CutToAreas(PixelRect{group.x, top - group.height, group.width, group.height});
  if (pendingClear_ && !quads.empty()) {
    const std::array<Vertex, 4> first = CornersOf(quads.front(), group.x, top, tint);
    const DrawCall call = {.vertices = first, .indices = kQuadIndices, .state = state};
    WriteClearAround(PaintedOver(call, settings, /*depthWasClear=*/true));
  }
  WritePendingClear();
  QuadsCut drawn;
  for (const GuiQuad& quad : quads) {
    const auto first = static_cast<uint32_t>(drawn.vertices.size());
    const std::array<Vertex, 4> corners = CornersOf(quad, group.x, top, tint);
    drawn.vertices.insert(drawn.vertices.end(), corners.begin(), corners.end());
    for (const uint32_t corner : kQuadIndices) drawn.indices.push_back(first + corner);
  }
  if (std::optional<QuadsCut> cut =
          CutToScissor(drawn.vertices, drawn.indices, SampledBy(&texture, state), settings)) {
    drawn = std::move(*cut);
  }
  if (drawn.indices.empty()) return;
  CountFill(settings, drawn.vertices, drawn.indices);
  batch_.Add(settings, drawn.vertices, drawn.indices);
}

void GlGpu::Blur() {
  EndSoftWork();
  const TexturePtr target = BoundTarget();
  if (!target) return;
  LeaveComposedBehind(target.get());
  WritePendingClears();
  const int width = std::max(target->Width() / kBlurReduction, 1);
  const int height = std::max(target->Height() / kBlurReduction, 1);
  for (TexturePtr& buffer : blurBuffers_) {
    const bool fits = buffer && buffer->Width() == width && buffer->Height() == height;
    if (!fits) buffer = CreateRenderTarget(width, height);
  }
  const auto& [reduced, blurred] = blurBuffers_;
  Resample(*target, reduced, kReducingTapOffset);
  Resample(*reduced, blurred, kBlurringTapOffset);
  Resample(*blurred, target, std::nullopt);
}

// Stretches all of the source over all of the destination, which stays bound.
void GlGpu::Resample(const Texture& source, TexturePtr destination,
                     std::optional<float> tapOffset) {
  LeaveComposedBehind(destination.get());
  BindTarget(std::move(destination));
  const RenderState copy = {
      .colorSource = ColorSource::Texture, .blending = Blending::Off, .depthTest = false};
  GlBatch::Settings settings = SettingsFor(&source, copy);
  settings.filter = TextureFilter::Linear;
  settings.wrap = TextureWrap::Clamp;
  if (tapOffset) settings.tapOffset = {*tapOffset / source.Width(), *tapOffset / source.Height()};
  const GuiQuad whole = {.right = float(TargetWidth()), .bottom = float(TargetHeight())};
  batch_.Add(settings, CornersOf(whole, 0, whole.bottom, {}), kQuadIndices);
  CountFill({0, 0, TargetWidth(), TargetHeight()}, GlFillCount::AreaKind::Copy);
}

std::vector<uint8_t> GlGpu::ReadPixels(const PixelRect& area) {
  EndSoftWork();
  WritePendingClears();
  batch_.Submit();
  std::vector<uint8_t> rgba(ByteCount(area));
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

void GlGpu::CopyScreenTo(const Texture& target) {
  EndSoftWork();
  LeaveComposedBehind(&target);
  WritePendingClears();
  batch_.Submit();
  const int width = target.Width();
  const int height = target.Height();
  const bool scaled = width != ScreenWidth() || height != ScreenHeight();
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, NamesOf(&target).framebuffer);
  glBlitFramebuffer(0, 0, ScreenWidth(), ScreenHeight(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  BindFramebuffer();
  filled_.AddArea(&target, width, height, {0, 0, width, height}, GlFillCount::AreaKind::Copy);
}

void GlGpu::SubmitDraws() {
  WriteWaitingDraws();
  batch_.Submit();
  CountDraws();
  pool_->DeleteDropped();
}

// The draws made since the last count all went into the target bound now, since the batch is
// submitted before another is bound.
void GlGpu::CountDraws() {
  const int64_t made = batch_.DrawsMade();
  const int64_t afterATextureAlone = batch_.DrawsAfterATextureAlone();
  filled_.AddDraws(BoundTarget().get(), TargetWidth(), TargetHeight(), made - drawsCounted_,
                   afterATextureAlone - drawsAfterATextureAloneCounted_);
  drawsCounted_ = made;
  drawsAfterATextureAloneCounted_ = afterATextureAlone;
}

std::vector<TargetFill> GlGpu::TakeFilledPixels() {
  EndSoftWork();
  CountDraws();
  return filled_.Take();
}

void GlGpu::Flush() {
  EndSoftWork();
  EndPasses();
  WritePendingClear();
  SubmitDraws();
  // The screen's next frame may come in other buffers, so nothing of its depth and stencil, a kept
  // clip included, needs to reach them.
  screenWritten_.ForgetAll();
}

// A window's show hands the frame's work to the renderer; a screen in memory has none.
bool GlGpu::FinishFrame() {
  Flush();
  pool_->CountFrame();
  if (ownContext_) batch_.FrameEnded();
  return true;
}

}  // namespace platform::gl

namespace platform {

std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight, ShownColors shown,
                               TargetDrawing targets) {
  const TargetDrawing settled = gl::SettleAndLog(targets);
  return HoldFrames([&](BeforeUpload beforeUpload) {
    return std::make_unique<gl::GlGpu>(screenWidth, screenHeight, nullptr, shown,
                                       std::move(beforeUpload), settled);
  });
}

std::unique_ptr<Gpu> MakeHeadlessGlGpu(int screenWidth, int screenHeight, FrameRedraw redraw,
                                       TargetDrawing targets) {
  auto context = std::make_unique<HeadlessGlContext>(screenWidth, screenHeight);
  const TargetDrawing settled = SettledTargetDrawing(targets, CurrentRendererName());
  return HoldFrames(
      [&](BeforeUpload beforeUpload) {
        // A screen in memory is drawn into and read, never shown, so nothing replaces its pixels.
        return std::make_unique<gl::GlGpu>(screenWidth, screenHeight, std::move(context),
                                           ShownColors::Kept, std::move(beforeUpload), settled);
      },
      redraw);
}

}  // namespace platform
