#include "platform/gpu/gl/gl_gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/gl/gl_batch.h"
#include "platform/gpu/gl/gl_fill_count.h"
#include "platform/gpu/gl/gl_quad_cut.h"
#include "platform/gpu/gl/gl_renderer_kind.h"
#include "platform/gpu/gl/gl_texel_ties.h"
#include "platform/gpu/gl/gl_texture.h"
#include "platform/gpu/gl/headless_gl_context.h"
#include "platform/gpu/gl_written_area.h"
#include "platform/gpu/held/held_frame_gpu.h"
#include "platform/gpu/placed_geometry.h"
#include "platform/gpu/soft/soft_target_work.h"

namespace platform {
namespace {

constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};
constexpr size_t kTriangleCorners = 3;
constexpr std::array<uint8_t, 4> kWhitePixel = {255, 255, 255, 255};

// Beyond the far end of the depth range, where the vertex shader clamps it: a cleared depth.
constexpr float kClearedDepth = 2 * kDepthRange;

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

// A quad over the pixels of an area of the bound target, at the cleared depth.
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

class GlGpu final : public BasicGpu {
 public:
  // `beforeUpload` runs before a texture takes new pixels, while draws held back elsewhere can
  // still be given the old ones. `targets` is settled: never `ByRenderer`.
  GlGpu(int screenWidth, int screenHeight, std::unique_ptr<HeadlessGlContext> ownContext,
        ShownColors shown, BeforeUpload beforeUpload, TargetDrawing targets);
  ~GlGpu() override;

  TexturePtr CreateTexture(int width, int height) override { return Create(width, height, false); }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return Create(width, height, true);
  }
  int MaxTextureSize() const override { return maxTextureSize_; }
  void SetScreenSize(int width, int height) override;
  void BindTarget(TexturePtr target) override;
  void Clear(const ClearRequest& request) override;
  void Draw(const DrawCall& call) override;
  void SetDrawArea(const std::optional<PixelRect>& area) override;
  void SetRedrawArea(const std::optional<PixelRect>& area) override;
  void SetGuiGroup(const std::optional<PixelRect>& group) override { guiGroup_ = group; }
  void BeginPieceInAreas(std::span<const Vertex> vertices,
                         std::span<const uint32_t> indices) override;
  void EndPieceInAreas() override;
  bool DrawsInAreasAtOnce() const override { return HoldsSoftWork(); }
  void DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas) override;
  void DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
               const Color& tint) override;
  void Blur() override;
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override;
  void CopyScreenTo(const Texture& target) override;
  void Flush() override;
  bool FinishFrame() override;
  std::vector<TargetFill> TakeFilledPixels() override;
  std::optional<std::vector<PixelRect>> TakeKnownChange(const Texture& target) override;
  bool KeepsScreen() const override { return shown_ == ShownColors::Kept; }

 private:
  std::shared_ptr<GlTexture> Create(int width, int height, bool isRenderTarget);
  const GlTextureNames& NamesOf(const Texture* texture) const;
  GlBatch::Settings SettingsFor(const Texture* texture, const RenderState& state) const;
  void BindFramebuffer();
  void SubmitDraws();
  void CountDraws();
  GlWrittenArea& Written();
  // The stencil is set to 0 with WriteZero, to 1 with WriteOne, and kept with Off.
  void ClearDepthAndStencil(std::span<const PixelRect> areas, bool depth, Stencil stencil);
  void ClearWholeDepthAndStencil(bool depth, Stencil stencil);
  void LetOldScreenBuffersGo();
  void ClearDepthAt(const std::vector<PixelRect>& areas);
  std::vector<PixelRect> TriangleReaches(const DrawCall& call, const Transform& transform) const;
  void MarkDepthWritten(const DrawCall& call, std::span<const PixelRect> reaches,
                        const Transform& transform);
  void WriteStaleDepth(const DrawCall& call, GlBatch::Settings& settings, bool testCanFail,
                       std::span<const PixelRect> reaches);
  bool LiesBeforeAllWritten(std::span<const Vertex> vertices, const Transform& transform);
  void WritePendingClear();
  void WritePendingClears();
  std::optional<size_t> PassOf(const PixelRect& area) const;
  void EnterPass(size_t nth);
  void EndPasses();
  void AddDraw(const GlBatch::Settings& settings, std::span<const Vertex> vertices,
               std::span<const uint32_t> indices);
  void WaitInArea(const GlBatch::Settings& settings, QuadsCut&& geometry,
                  const std::optional<PixelRect>& cutTo = std::nullopt);
  void WriteWaitingDraws();
  void WriteDrawsWaitingInAreas();
  GlTexture* OwnTarget() const;
  bool SendsPieceOnce() const;
  void WaitWithPieceOnce();
  void MarkRedrawAreas(GlTexture& target);
  void WriteAreaMark(const PixelRect& area);
  void ClearAreaMarks();
  void BeforeWorkInArea();
  std::optional<PixelRect> CutToAreas(const std::optional<PixelRect>& scissor) const;
  // The call's vertices with its quads moved off the near ties between texels, where any is.
  std::optional<std::vector<Vertex>> OffTexelTies(const DrawCall& call,
                                                  const GlBatch::Settings& settings) const;
  std::optional<QuadsCut> CutToScissor(std::span<const Vertex> vertices,
                                       std::span<const uint32_t> indices,
                                       const std::optional<SampledTexels>& sampled,
                                       GlBatch::Settings& settings) const;
  PixelRect CutToRedrawArea(const PixelRect& area) const;
  void WriteClear(const Color& color, const PixelRect& area);
  void WriteStaleStencil();
  std::optional<PixelRect> PaintedOver(const DrawCall& call, const GlBatch::Settings& settings,
                                       bool depthWasClear) const;
  void WriteClearAround(const std::optional<PixelRect>& paintedOver);
  bool KeepsClip(const DrawCall& call, const GlBatch::Settings& settings);
  void WriteKeptClip();
  void Resample(const Texture& source, TexturePtr destination, std::optional<float> tapOffset);
  void CountFill(const GlBatch::Settings& settings, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices, FillLabel label = kNoFillLabel);
  void CountFill(const PixelRect& area, GlFillCount::AreaKind kind);
  std::optional<TexelsOf> CpuTexelsOf(const Texture& texture);
  void ReadTexelsBack(GlTexture& texture);
  bool HoldsSoftWork() const { return softWork_ && !replaying_; }
  // Whether work into targets goes to the compositor where it can: chosen once, with the context.
  bool ComposesOnCpu() const { return targets_ == TargetDrawing::ComposedWherePossible; }
  void EndSoftWork();
  void HoldSoftWork();
  void Compose(const SoftTargetWork& work, GlTexture& target);
  void Replay(const SoftTargetWork& work);
  void ReplayDepth(const SoftTargetWork& work);
  void ReplayState(const SoftTargetWork& work);
  void ReplayStep(const SoftTargetWork::Step& step);
  void TakeRenderedColor(GlTexture& target);
  void GiveRendererDepth();
  void UploadComposed(GlTexture& target, const PixelRect& area);
  void LeaveComposedBehind(const Texture* target);

  std::unique_ptr<HeadlessGlContext> ownContext_;
  ShownColors shown_ = ShownColors::Undefined;
  TargetDrawing targets_ = TargetDrawing::ComposedWherePossible;
  GlBatch batch_;
  std::shared_ptr<GlTexturePool> pool_;
  int maxTextureSize_ = 0;
  std::shared_ptr<GlTexture> white_;
  std::array<TexturePtr, 2> blurBuffers_;
  std::optional<PixelRect> guiGroup_;
  // Depth is cleared between all layers, and most of those clears can be skipped or cut down.
  // Render targets keep their own.
  GlWrittenArea screenWritten_;
  GlFillCount filled_;
  // Of the batch's draws, those already given to a target, in all and after a texture alone.
  int64_t drawsCounted_ = 0;
  int64_t drawsAfterATextureAloneCounted_ = 0;
  // A clear of the bound target's colour waits for the next draw: when that paints every pixel
  // over, the clear is dropped, as it would change nothing that can be seen.
  std::optional<Color> pendingClear_;
  std::optional<PixelRect> drawArea_;
  std::optional<PixelRect> redrawArea_;
  // While the bound target is redrawn in areas, what each area knows of its own pixels: its depth
  // and stencil, its colour clear still waiting and its draw area. The areas do not overlap, so
  // work may go from one to another and back, and each draw be issued in all its areas before the
  // next. The fields above hold those of the area entered.
  struct AreaPass {
    PixelRect area;
    GlWrittenArea written;
    std::optional<Color> pendingClear;
    std::optional<PixelRect> drawArea;
    bool drawWaits = false;
  };
  std::vector<AreaPass> passes_;
  size_t pass_ = 0;  // the area entered, while `redrawArea_` is set
  // A draw into a redraw area waits until more work goes into its area, or work into the whole
  // target comes. Work into other areas touches none of its pixels, so it may go first: the clears
  // that one draw needs before it in each of its areas then go out as one draw.
  struct WaitingDraw {
    GlBatch::Settings settings;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    size_t pass = 0;  // the area it waits in
    // Where its quads were cut to instead of scissored: drawn whole under that scissor, they
    // would fill the same pixels with the same texels.
    std::optional<PixelRect> cutTo;

    const std::optional<PixelRect>& KeptTo() const {
      return settings.scissor ? settings.scissor : cutTo;
    }
  };
  std::vector<WaitingDraw> waiting_;
  // A piece of work going into several redraw areas keeps its draws here until it ends. Where they
  // differ only in their scissors, the piece goes out once, scissored to the box around them and
  // kept by the stencil to the redraw areas, which it marks: a triangle that lies in two areas is
  // drawn once, over the same pixels as before, and with the same rounding, as it is unchanged.
  struct PieceInAreas {
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;
    std::vector<WaitingDraw> draws;
    bool mayGoOnce = true;  // false once a draw of it uses the stencil, or went out on its own
  };
  std::optional<PieceInAreas> piece_;
  // The areas of the redraw carry the target's mark in the stencil.
  bool areasMarked_ = false;
  // The work into the render target bound, held until it ends to be composed on the CPU where it
  // can be, which costs a small part of what the renderer would spend on sprites. Set from the
  // binding until a step that it cannot hold.
  std::optional<SoftTargetWork> softWork_;
  bool replaying_ = false;  // while held work goes to the renderer
  // What the compositor drew since the target was bound, which the renderer draws again into its
  // depth alone before it takes work of the same binding that may test that depth; from then on
  // the renderer draws the rest of the binding, since the compositor lacks the depth it lays.
  std::optional<SoftTargetWork> composedInBinding_;
  bool depthOnly_ = false;
  bool rendererKeepsBinding_ = false;
};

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

void GlGpu::HoldSoftWork() {
  const bool composes = ComposesOnCpu() && !rendererKeepsBinding_;
  const GlTexture* target = OwnTarget();
  if (!composes || !target) return;
  softWork_.emplace(target->Width(), target->Height(),
                    [this](const Texture& texture) { return CpuTexelsOf(texture); });
}

// The renderer's depth and stencil of a target are made when it first draws there itself: the
// compositor keeps its own.
void GlGpu::GiveRendererDepth() {
  GlTexture* target = OwnTarget();
  if (!target || target->HasDepthStencil()) return;
  target->AttachDepthStencil();
  BindFramebuffer();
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

// An area entered for the first time knows nothing of its depth and stencil: what the target
// knew was reckoned for pixels that earlier areas may have kept from being written. An area that
// meets one entered before, which the caller does not do, ends the redraw of those first.
void GlGpu::SetRedrawArea(const std::optional<PixelRect>& area) {
  if (HoldsSoftWork()) {
    softWork_->SetRedrawArea(area);
    return;
  }
  if (area == redrawArea_) return;
  if (!area) {
    EndPasses();
    return;
  }
  if (const std::optional<size_t> known = PassOf(*area)) {
    EnterPass(*known);
    return;
  }
  const auto meets = [&](const AreaPass& pass) { return !IsEmpty(Intersection(pass.area, *area)); };
  if (std::ranges::any_of(passes_, meets)) EndPasses();
  // A clear of the whole target goes in before any area cuts it.
  if (!redrawArea_) WritePendingClear();
  passes_.push_back({.area = *area, .drawArea = drawArea_});
  EnterPass(passes_.size() - 1);
  if (areasMarked_) WriteAreaMark(*area);
}

// Work mostly goes through the areas in the order in which they were entered.
std::optional<size_t> GlGpu::PassOf(const PixelRect& area) const {
  const size_t next = pass_ + 1 < passes_.size() ? pass_ + 1 : 0;
  if (next < passes_.size() && passes_[next].area == area) return next;
  const auto found =
      std::ranges::find_if(passes_, [&](const AreaPass& pass) { return pass.area == area; });
  if (found == passes_.end()) return std::nullopt;
  return static_cast<size_t>(found - passes_.begin());
}

void GlGpu::EnterPass(size_t nth) {
  if (redrawArea_) {
    AreaPass& left = passes_[pass_];
    left.pendingClear = std::exchange(pendingClear_, std::nullopt);
    left.drawArea = drawArea_;
  }
  AreaPass& entered = passes_[nth];
  pass_ = nth;
  redrawArea_ = entered.area;
  pendingClear_ = entered.pendingClear;
  drawArea_ = entered.drawArea;
}

// Each area's waiting clear is written, and of the target's depth and stencil nothing is known
// afterwards. The draw area stays as the areas had it, which is the same in each.
void GlGpu::EndPasses() {
  if (!redrawArea_) return;
  WriteWaitingDraws();
  for (size_t nth = 0; nth < passes_.size(); ++nth) {
    EnterPass(nth);
    WritePendingClear();
  }
  passes_.clear();
  pass_ = 0;
  redrawArea_.reset();
  areasMarked_ = false;
  Written().ForgetAll();
}

// In every area of a redraw, before work that sees the whole target.
void GlGpu::WritePendingClears() {
  WriteWaitingDraws();
  if (!redrawArea_) {
    WritePendingClear();
    return;
  }
  const size_t entered = pass_;
  for (size_t nth = 0; nth < passes_.size(); ++nth) {
    EnterPass(nth);
    WritePendingClear();
  }
  EnterPass(entered);
}

std::optional<PixelRect> GlGpu::CutToAreas(const std::optional<PixelRect>& scissor) const {
  std::optional<PixelRect> cut = scissor;
  for (const std::optional<PixelRect>& limit : {drawArea_, redrawArea_}) {
    if (limit) cut = cut ? Intersection(*cut, *limit) : *limit;
  }
  return cut;
}

PixelRect GlGpu::CutToRedrawArea(const PixelRect& area) const {
  return redrawArea_ ? Intersection(area, *redrawArea_) : area;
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

// A draw into a redraw area waits with geometry of its own.
void GlGpu::WaitInArea(const GlBatch::Settings& settings, QuadsCut&& geometry,
                       const std::optional<PixelRect>& cutTo) {
  WaitingDraw draw = {.settings = settings,
                      .vertices = std::move(geometry.vertices),
                      .indices = std::move(geometry.indices),
                      .pass = pass_,
                      .cutTo = cutTo};
  if (piece_) {
    piece_->draws.push_back(std::move(draw));
    return;
  }
  waiting_.push_back(std::move(draw));
  passes_[pass_].drawWaits = true;
}

void GlGpu::WriteWaitingDraws() {
  WriteDrawsWaitingInAreas();
  if (piece_) {
    for (const WaitingDraw& draw : piece_->draws) {
      batch_.Add(draw.settings, draw.vertices, draw.indices);
    }
    piece_->draws.clear();
    piece_->mayGoOnce = false;
  }
}

// A piece that goes on into more areas keeps its draws: they lie in other areas than the next.
void GlGpu::WriteDrawsWaitingInAreas() {
  for (const WaitingDraw& draw : waiting_) batch_.Add(draw.settings, draw.vertices, draw.indices);
  waiting_.clear();
  for (AreaPass& pass : passes_) pass.drawWaits = false;
}

// The renderer takes the call in each area in turn.
void GlGpu::DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas) {
  if (HoldsSoftWork()) {
    softWork_->DrawInAreas(call, areas);
    return;
  }
  BasicGpu::DrawInAreas(call, areas);
}

void GlGpu::BeginPieceInAreas(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  if (HoldsSoftWork()) {
    softWork_->BeginPiece(vertices, indices);
    return;
  }
  EndPieceInAreas();
  piece_ = PieceInAreas{.vertices = vertices, .indices = indices};
}

void GlGpu::EndPieceInAreas() {
  if (HoldsSoftWork()) {
    softWork_->EndPiece();
    return;
  }
  if (!piece_) return;
  if (SendsPieceOnce()) {
    WaitWithPieceOnce();
  } else {
    for (WaitingDraw& draw : piece_->draws) {
      passes_[draw.pass].drawWaits = true;
      waiting_.push_back(std::move(draw));
    }
  }
  piece_.reset();
}

GlTexture* GlGpu::OwnTarget() const {
  auto* own = dynamic_cast<GlTexture*>(BoundTarget().get());
  return own && own->BelongsTo(*pool_) ? own : nullptr;
}

// Where each of its draws is scissored or cut to its area, one at least is scissored, and they
// differ in nothing else. Only render targets keep marks. The stencil of the screen may come in
// other buffers from frame to frame; and where it lasts, as in a back buffer that is copied from
// and never swapped, the areas that the view's copy meets lie scattered over the window, so that
// testing the stencil over the box around them, and writing the marks, would cost the renderer
// far more than the draws that they save.
bool GlGpu::SendsPieceOnce() const {
  const std::vector<WaitingDraw>& draws = piece_->draws;
  if (!piece_->mayGoOnce || draws.size() < 2 || !OwnTarget()) return false;
  const auto scissored = [](const WaitingDraw& draw) { return draw.settings.scissor.has_value(); };
  const auto first = std::ranges::find_if(draws, scissored);
  if (first == draws.end() || first->settings.primitive != Primitive::Triangles) return false;
  const auto sameButWhereKept = [&](const WaitingDraw& draw) {
    GlBatch::Settings settings = draw.settings;
    settings.scissor = first->settings.scissor;
    return draw.KeptTo() && settings == first->settings;
  };
  return std::ranges::all_of(draws, sameButWhereKept);
}

// The piece's draws in its areas give way to one of its whole geometry, and each of those areas
// counts as holding a waiting draw.
void GlGpu::WaitWithPieceOnce() {
  GlTexture& target = *OwnTarget();
  MarkRedrawAreas(target);
  const std::vector<WaitingDraw>& draws = piece_->draws;
  const WaitingDraw& scissored = *std::ranges::find_if(
      draws, [](const WaitingDraw& draw) { return draw.settings.scissor.has_value(); });
  WaitingDraw once = {.settings = scissored.settings,
                      .vertices = {piece_->vertices.begin(), piece_->vertices.end()},
                      .indices = {piece_->indices.begin(), piece_->indices.end()},
                      .pass = scissored.pass};
  std::optional<PixelRect> box;
  for (const WaitingDraw& draw : draws) {
    box = Union(box, *draw.KeptTo());
    passes_[draw.pass].drawWaits = true;
  }
  once.settings.scissor = box.value_or(PixelRect{});
  once.settings.areaMark = GlBatch::AreaMark(target.AreaMarkNumber());
  waiting_.push_back(std::move(once));
}

// Once for each redraw of a target, with a number that no pixel outside its areas holds: after
// the last number, or while the buffer may hold anything, the marks are cleared first.
void GlGpu::MarkRedrawAreas(GlTexture& target) {
  if (areasMarked_) return;
  int& number = target.AreaMarkNumber();
  if (number == 0 || number == GlBatch::kMostAreaMarks) {
    ClearAreaMarks();
    number = 0;
  }
  ++number;
  areasMarked_ = true;
  for (const AreaPass& pass : passes_) WriteAreaMark(pass.area);
}

// The marks go into the stencil alone, beside the clips, which no draw that tests a clip sees.
void GlGpu::WriteAreaMark(const PixelRect& area) {
  GlBatch::Settings settings = SettingsFor(nullptr, {.blending = Blending::Off});
  settings.state.depthTest = false;
  settings.writesColor = false;
  settings.writesAreaMark = true;
  settings.areaMark = GlBatch::AreaMark(OwnTarget()->AreaMarkNumber());
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const PixelRect inside = Intersection(area, {0, 0, TargetWidth(), TargetHeight()});
  if (IsEmpty(inside)) return;
  AppendQuadOver(inside, vertices, indices);
  filled_.AddArea(BoundTarget().get(), TargetWidth(), TargetHeight(), inside,
                  GlFillCount::AreaKind::Clear);
  batch_.Add(settings, vertices, indices);
}

// Of the whole target, whatever area is being redrawn.
void GlGpu::ClearAreaMarks() {
  batch_.Submit();
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(GlBatch::kAreaMarkBits);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  const PixelRect whole = {0, 0, TargetWidth(), TargetHeight()};
  filled_.AddArea(BoundTarget().get(), TargetWidth(), TargetHeight(), whole,
                  GlFillCount::AreaKind::Clear);
}

void GlGpu::BeforeWorkInArea() {
  if (redrawArea_ && passes_[pass_].drawWaits) WriteDrawsWaitingInAreas();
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

// The work held for the bound target is composed first, where it can be, so that its change is in.
std::optional<std::vector<PixelRect>> GlGpu::TakeKnownChange(const Texture& target) {
  auto* own = const_cast<GlTexture*>(dynamic_cast<const GlTexture*>(&target));
  if (!own || !own->BelongsTo(*pool_) || !own->IsRenderTarget()) return std::nullopt;
  if (own == BoundTarget().get()) EndSoftWork();
  return own->TakeComposedChange();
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

std::optional<TexelsOf> GlGpu::CpuTexelsOf(const Texture& texture) {
  auto* own = const_cast<GlTexture*>(dynamic_cast<const GlTexture*>(&texture));
  if (!own || !own->BelongsTo(*pool_) || own->IsRenderTarget()) return std::nullopt;
  if (own->LeftToTheRenderer()) ReadTexelsBack(*own);
  return own->Texels();
}

// Of a texture that the renderer sampled first, which kept no copy: once, through a framebuffer
// of its own.
void GlGpu::ReadTexelsBack(GlTexture& texture) {
  batch_.Submit();
  unsigned framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture.Names().texture, 0);
  std::vector<uint8_t> rgba(ByteCount({0, 0, texture.Width(), texture.Height()}));
  glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glDeleteFramebuffers(1, &framebuffer);
  BindFramebuffer();
  texture.TakeTexels(std::move(rgba));
}

// The work held since the target was bound, or since the last step that needed it drawn, goes to
// the compositor where all of it can, and otherwise to the renderer as it came. The work that
// follows into the same target is held again: the compositor keeps the depth that it left.
void GlGpu::EndSoftWork() {
  if (!softWork_ || replaying_) return;
  SoftTargetWork work = std::move(*softWork_);
  softWork_.reset();
  if (!work.IsEmpty() && work.IsComposable()) {
    Compose(work, *OwnTarget());
    if (!composedInBinding_)
      composedInBinding_.emplace(std::move(work));
    else
      composedInBinding_->Append(std::move(work));
  } else if (!work.IsEmpty()) {
    GiveRendererDepth();
    if (composedInBinding_) ReplayDepth(*composedInBinding_);
    composedInBinding_.reset();
    Replay(work);
    rendererKeepsBinding_ = true;
  }
  HoldSoftWork();
}

// The renderer's copy takes the pixels that changed, and what it knew of its depth and stencil is
// gone: the compositor kept them.
void GlGpu::Compose(const SoftTargetWork& work, GlTexture& target) {
  if (!target.ComposedCurrent()) TakeRenderedColor(target);
  SoftCompositor& composed = target.Composed();
  const int width = target.Width();
  const int height = target.Height();
  const SoftTargetWork::Filling filling = {
      .drew =
          [&](const DrawCall& call, const PixelRect& allowed) {
            const Transform& transform = call.transform ? *call.transform : kIdentityTransform;
            filled_.AddTriangles(&target, width, height, call.vertices, call.indices, transform,
                                 allowed, call.fillLabel);
          },
      .cleared =
          [&](const PixelRect& area) {
            filled_.AddArea(&target, width, height, area, GlFillCount::AreaKind::Clear);
          }};
  work.ComposeInto(composed, filling);
  const std::vector<PixelRect> changed = composed.TakeChanged();
  for (const PixelRect& upload : JoinedForUpload(changed)) {
    UploadComposed(target, upload);
    filled_.AddUpload(&target, width, height, upload);
  }
  target.AddComposedChange(changed);
  target.Written().ForgetAll();
  target.AreaMarkNumber() = 0;
  ReplayState(work);
}

// Straight into the compositor's colour: a copy of it beside it would raise the peak of memory.
void GlGpu::TakeRenderedColor(GlTexture& target) {
  WritePendingClears();
  batch_.Submit();
  const std::span<uint8_t> rgba = target.Composed().RgbaToReplace();
  glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  target.ComposedIsCurrent();
}

void GlGpu::UploadComposed(GlTexture& target, const PixelRect& area) {
  batch_.Submit();
  const std::span<const uint8_t> rgba = target.Composed().Rgba();
  const size_t first = ByteCount({0, 0, target.Width(), area.y}) + ByteCount({0, 0, area.x, 1});
  glBindTexture(GL_TEXTURE_2D, NamesOf(&target).texture);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, target.Width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, rgba.data() + first);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// The composed work again, into the renderer's depth and stencil only, its colour left as the
// compositor drew it.
void GlGpu::ReplayDepth(const SoftTargetWork& work) {
  depthOnly_ = true;
  Replay(work);
  depthOnly_ = false;
}

void GlGpu::Replay(const SoftTargetWork& work) {
  replaying_ = true;
  for (const SoftTargetWork::Step& step : work.Steps()) ReplayStep(step);
  replaying_ = false;
}

// After composing, the draw and redraw areas stand as the work left them, for what follows.
void GlGpu::ReplayState(const SoftTargetWork& work) {
  replaying_ = true;
  for (const SoftTargetWork::Step& step : work.Steps()) {
    const bool setsState = std::holds_alternative<SoftTargetWork::DrawAreaStep>(step) ||
                           std::holds_alternative<SoftTargetWork::RedrawAreaStep>(step);
    if (setsState) ReplayStep(step);
    if (const auto* draw = std::get_if<SoftTargetWork::DrawInAreasStep>(&step)) {
      for (const PixelRect& area : draw->areas) SetRedrawArea(area);
    }
  }
  replaying_ = false;
}

void GlGpu::ReplayStep(const SoftTargetWork::Step& step) {
  struct Replayer {
    GlGpu& gpu;

    void operator()(const SoftTargetWork::ClearStep& clear) const {
      ClearRequest request = clear.request;
      if (gpu.depthOnly_) request.color.reset();
      gpu.Clear(request);
    }
    void operator()(const SoftTargetWork::DrawStep& draw) const {
      WithSampling(draw, [&] { gpu.Draw(draw.Call()); });
    }
    void operator()(const SoftTargetWork::DrawInAreasStep& draw) const {
      WithSampling(draw.draw, [&] { gpu.DrawInAreas(draw.draw.Call(), draw.areas); });
    }
    // The texture's sampling as the draw came, for as long as it is drawn.
    static void WithSampling(const SoftTargetWork::DrawStep& draw,
                             const std::function<void()>& drawIt) {
      Texture* texture = draw.texture.get();
      const TextureFilter filter = texture ? texture->Filter() : TextureFilter::Nearest;
      const TextureWrap wrap = texture ? texture->Wrap() : TextureWrap::Clamp;
      if (texture) {
        texture->SetFilter(draw.filter);
        texture->SetWrap(draw.wrap);
      }
      drawIt();
      if (texture) {
        texture->SetFilter(filter);
        texture->SetWrap(wrap);
      }
    }
    void operator()(const SoftTargetWork::DrawAreaStep& area) const { gpu.SetDrawArea(area.area); }
    void operator()(const SoftTargetWork::RedrawAreaStep& area) const {
      gpu.SetRedrawArea(area.area);
    }
    void operator()(const SoftTargetWork::PieceBeginStep& piece) const {
      gpu.BeginPieceInAreas(piece.vertices, piece.indices);
    }
    void operator()(const SoftTargetWork::PieceEndStep&) const { gpu.EndPieceInAreas(); }
  };
  std::visit(Replayer{*this}, step);
}

// Work that the renderer draws into a target leaves the colour composed on the CPU behind.
void GlGpu::LeaveComposedBehind(const Texture* target) {
  auto* own = const_cast<GlTexture*>(dynamic_cast<const GlTexture*>(target));
  if (own && own->BelongsTo(*pool_) && own->IsRenderTarget()) own->LeaveComposedBehind();
}

// Told once for the window, so that a player's log says which way his renderer was taken.
TargetDrawing SettleAndLog(TargetDrawing asked) {
  const std::string renderer = CurrentRendererName();
  const std::string note = TargetDrawingNote(asked, renderer);
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, note.c_str());
  return SettledTargetDrawing(asked, renderer);
}

}  // namespace

std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight, ShownColors shown,
                               TargetDrawing targets) {
  const TargetDrawing settled = SettleAndLog(targets);
  return HoldFrames([&](BeforeUpload beforeUpload) {
    return std::make_unique<GlGpu>(screenWidth, screenHeight, nullptr, shown,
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
        return std::make_unique<GlGpu>(screenWidth, screenHeight, std::move(context),
                                       ShownColors::Kept, std::move(beforeUpload), settled);
      },
      redraw);
}

}  // namespace platform
