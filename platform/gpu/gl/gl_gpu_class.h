// The GL back end's class, whose parts lie in files of their own by what they do: gl_gpu.cpp
// takes the work as it comes (targets, clears, draws, the GUI, blurs, reads and copies);
// gl_gpu_areas.cpp redraws a target in areas that each know their own depth, stencil and waiting
// clear; gl_gpu_depth_stencil.cpp keeps what is known of the depth and stencil and writes the
// clears that they wait for; gl_gpu_composing.cpp gives the work of a render target to the
// compositor on the CPU, or replays it to the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/gl/gl_batch.h"
#include "platform/gpu/gl/gl_fill_count.h"
#include "platform/gpu/gl/gl_quad_cut.h"
#include "platform/gpu/gl/gl_texture.h"
#include "platform/gpu/gl/headless_gl_context.h"
#include "platform/gpu/gl_written_area.h"
#include "platform/gpu/held/held_frame_gpu.h"
#include "platform/gpu/soft/soft_target_work.h"

namespace platform::gl {

inline constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

// Beyond the far end of the depth range, where the vertex shader clamps it: a cleared depth.
inline constexpr float kClearedDepth = 2 * kDepthRange;

// A quad over the pixels of an area of the bound target, at the cleared depth.
void AppendQuadOver(const PixelRect& area, std::vector<Vertex>& vertices,
                    std::vector<uint32_t>& indices);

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

}  // namespace platform::gl
