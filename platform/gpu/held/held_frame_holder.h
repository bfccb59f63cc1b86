#pragma once

// The GPU that holds a frame's work back: it digests the work as it comes (held_frame_gpu.cpp),
// matches it with what the last frame drew into each target to find what changed
// (held_frame_match.cpp), and hands to the GPU below only the work that reaches the change
// (held_frame_hand_over.cpp).

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/held/color_cover.h"
#include "platform/gpu/held/depth_cover.h"
#include "platform/gpu/held/held_frame_gpu.h"
#include "platform/gpu/held/held_frame_tracking.h"
#include "platform/gpu/held/later_covers.h"

namespace platform::held_frames {

class HeldFrameGpu final : public BasicGpu {
 public:
  HeldFrameGpu(std::unique_ptr<BasicGpu> gpu, BeforeUpload& beforeUpload, FrameRedraw redraw)
      : BasicGpu(gpu->ScreenWidth(), gpu->ScreenHeight()), gpu_(std::move(gpu)), redraw_(redraw) {
    // The held draws that use the texture still expect its old pixels. A texture that no held
    // work uses, such as one just made, takes its pixels without handing the frame's work over.
    beforeUpload = [this](const Texture& texture) {
      if (HoldsWorkWith(texture)) HandOver();
    };
  }

  TexturePtr CreateTexture(int width, int height) override {
    return gpu_->CreateTexture(width, height);
  }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return gpu_->CreateRenderTarget(width, height);
  }
  int MaxTextureSize() const override { return gpu_->MaxTextureSize(); }
  void SetScreenSize(int width, int height) override;
  void BindTarget(TexturePtr target) override;
  void Clear(const ClearRequest& request) override;
  void Draw(const DrawCall& call) override;
  void SetDrawArea(const std::optional<PixelRect>& area) override;
  void SetGuiGroup(const std::optional<PixelRect>& group) override;
  void DrawGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
               const Color& tint) override;
  void Blur() override;
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override;
  void CopyScreenTo(const Texture& target) override;
  void Flush() override;
  bool FinishFrame() override;
  std::vector<PixelRect> RedrawnScreenAreas() const override { return screenRedrawn_; }
  void ForgetShownFrame() override;
  void ForgetDrawnFrames() override;
  bool KeepsScreen() const override { return gpu_->KeepsScreen(); }
  std::vector<TargetFill> TakeFilledPixels() override;

 private:
  ContentDigest& ContentOf(const TexturePtr& target) {
    return target ? target->Content() : screen_;
  }
  // Of the bound target, with a segment open that knows what it held before.
  ContentDigest& HeldContent();
  void ForgetScreenBuffers();
  // `reach` is the draw's `ReachOf`, found once for all that a draw asks.
  bool MissesTarget(const DrawCall& call, const PixelRect& reach) const;
  // What is known of the call: from the last frame where it carries a version, else nothing yet.
  DrawFacts& FactsOf(const DrawCall& call, DrawFacts& unversioned);
  // Likewise of the call's quads in view, once `QuadsNotHidden` has found them; `digest` is the
  // call's.
  DrawFacts& FactsOfQuadsInView(const DrawCall& call, uint64_t digest, DrawFacts& unversioned);
  bool HiddenBehindDepth(const DrawCall& call, const PixelRect& reach) const;
  // The quads of a call that can show, as a call of their own.
  struct QuadsInView {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> quads;  // of the call, in order
  };
  // Into `inView`, which it clears first; false where it leaves none of them out.
  bool QuadsNotHidden(const DrawCall& call, DrawFacts& facts, QuadsInView& inView) const;
  bool LeavesQuadOut(const DrawCall& call, size_t nth, const PixelRect& reach, bool mayHide) const;
  // Holds back a draw that is not hidden.
  void HoldDraw(const DrawCall& call, DrawFacts& facts);
  bool JoinsLastWork(const AnyWork& work, Tracked& tracked);
  bool JoinsLastDraw(AnyWork& last, const AnyWork& work);
  PixelRect ReachOf(const DrawCall& call) const;
  uint64_t DrawDigest(const DrawCall& call, uint64_t sampledColor) const;
  std::vector<DrawnWork> PiecesOfDraw(const DrawCall& call, uint64_t drawDigest) const;
  // Each found once, and kept with the facts.
  const PixelRect& ReachOf(const DrawCall& call, DrawFacts& facts) const;
  const std::optional<std::vector<PixelRect>>& QuadReachesOf(const DrawCall& call,
                                                             DrawFacts& facts) const;
  const SharedPieces& PiecesOf(const DrawCall& call, DrawFacts& facts) const;
  uint64_t BytesOf(const DrawCall& call, DrawFacts& facts) const;
  const DepthBounds& DepthOf(const DrawCall& call, DrawFacts& facts) const;
  bool WritesDepthWithWholeColor(const DrawCall& call, DrawFacts& facts) const;
  uint64_t GuiDigest(const Texture& texture, bool alphaBlend, const Color& tint,
                     uint64_t sampledColor) const;
  std::vector<DrawnWork> PiecesOfGui(std::span<const GuiQuad> quads, uint64_t guiDigest) const;
  PixelRect GuiAllowed() const;
  struct GuiOrigin {
    float left = 0;
    float top = 0;
  };
  GuiOrigin GuiGroupOrigin() const;
  std::vector<ColorCover> GuiCoverOf(const Texture& texture, std::span<const GuiQuad> quads,
                                     bool alphaBlend, const Color& tint) const;
  Tracked TrackDraw(const DrawCall& call, DrawFacts& facts);
  Tracked TrackGui(const Texture& texture, std::span<const GuiQuad> quads, bool alphaBlend,
                   const Color& tint);
  Tracked TrackClear(const ClearRequest& request) const;
  std::optional<std::vector<PixelRect>> ClearedAreas(const ClearRequest& request) const;
  Tracked TrackClearOnly(const ClearRequest& request, uint64_t digest,
                         const std::vector<PixelRect>& areas) const;
  const ContentDigest* ContentBeforeFrame(const Texture* texture) const;
  std::vector<ColorCover> CoverOf(const DrawCall& call, DrawFacts& facts);
  bool KeepsColor() const;
  void Hold(AnyWork work, std::optional<Tracked> tracked = std::nullopt);
  void NoteHandedOver(const Texture* target);
  void OpenSegment();
  void CloseSegment();
  void NoteTouched(const TexturePtr& target);
  bool FrameChangesNothing();
  bool HoldsWorkWith(const Texture& texture) const;
  void HandOver();
  void HandOverFrame();
  void ExecuteSegments(std::vector<TargetRedraw>& redraws);
  void NoteScreenRedrawn(const std::vector<TargetRedraw>& redraws);
  void SyncState();
  void Drop();
  void ForgetRecordOf(const Texture* target);

  std::vector<TargetRedraw> RedrawsOfFrame() const;
  void PlanBeforeDrawing(std::span<TargetRedraw> redraws, size_t nth);
  void AskChange(TargetRedraw& redraw);
  void Plan(TargetRedraw& redraw, std::span<const TargetRedraw> earlier);
  Damage DamageSince(const TargetRecord& record, const TargetRedraw& redraw,
                     std::span<const TargetRedraw> earlier);
  bool MustRedrawWhole(const TargetRedraw& redraw, const TargetRecord* record) const;
  const ClearWork* OpeningClear(const Segment& segment) const;
  bool CopiesScreenBeforeItsEnd(const Segment& screen) const;
  // Into `work`, which it clears first; with the held work that each piece belongs to, when
  // `owners` is given.
  void WorkOf(const TargetRedraw& redraw, bool forMatching, std::vector<DrawnWork>& work,
              std::vector<size_t>* owners = nullptr) const;
  std::vector<PixelRect> CarriedChange(const Tracked& tracked,
                                       std::span<const TargetRedraw> earlier) const;
  std::vector<LaterCover> CoversAsTheyWere(std::span<const size_t> owners,
                                           const WorkMatch& match) const;
  void AddKeptChange(Damage& damage, const TargetRecord& record, const Segment& segment) const;
  void Remember(const TargetRedraw& redraw);
  void NarrowRecordedChange(std::span<TargetRedraw> redraws);
  const TargetRecord* RecordOf(const Texture* target) const;
  PixelRect WholeOf(const Texture* target) const;

  void ExecuteSegment(const Segment& segment, const TargetRedraw* redraw);
  void ExecuteInAreas(const Segment& segment, const TargetRedraw& redraw);
  void BeginPiece(const DrawWork& draw, const TrianglesByArea* sorted);
  void DrawInAreasMet(const HeldWork& held, const TargetRedraw& redraw, std::vector<uint32_t>& met);
  // Valid while the held work stays as it is.
  DrawCall CallOf(const DrawWork& draw) const;
  const TrianglesByArea* SortByArea(const HeldWork& held, const Damage& damage,
                                    const PixelRect& whole, std::vector<uint32_t>& met);
  void BeginSegment(const Segment& segment, const std::optional<PixelRect>& redrawArea);
  bool RunsWithin(const HeldWork& held, const PixelRect& area, const TrianglesByArea* sorted,
                  size_t nth) const;
  void ExecuteWithin(const HeldWork& held, size_t area, const TrianglesByArea* sorted);
  void Execute(const AnyWork& work);
  bool Skips(const HeldWork& held) const;

  std::unique_ptr<BasicGpu> gpu_;
  FrameRedraw redraw_ = FrameRedraw::Changed;
  // What the game has set, which the held work sets again below.
  std::optional<PixelRect> drawArea_;
  std::optional<PixelRect> guiGroup_;

  ContentDigest screen_ = UnknownContent();
  uint64_t shown_ = UniqueDigest();  // the colour of the picture shown last
  // What the frame finished last drew of the screen, for the window to show.
  std::vector<PixelRect> screenRedrawn_;
  // Whether the frame has planned the screen, so that `screenRedrawn_` holds what it redrew.
  bool screenPlanned_ = false;
  // Once a frame has handed work over, what is left of it cannot be dropped.
  bool handedOver_ = false;
  // The targets that this frame has drawn into beside the held work, which it draws whole and
  // keeps no record of.
  std::vector<const Texture*> handedOverTargets_;
  DepthSinceClear depth_;      // of the bound target
  WrittenSinceClear stencil_;  // of the bound target
  // Where the bound target's depth is known from its held work.
  DepthCover depthCover_;

  std::vector<HeldWork> held_;
  std::vector<Segment> segments_;
  // The textures that the held work draws into, each with what it held before.
  std::vector<std::pair<TexturePtr, ContentDigest>> touched_;
  // Targets that this frame's work blurs, whose pixels each depend on their neighbours'.
  std::vector<const Texture*> blurred_;
  // Where the held work last copies the screen, as it stands at that moment.
  std::optional<size_t> lastScreenCopy_;
  std::vector<TargetRecord> records_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<GuiQuad> quads_;
  // Kept from frame to frame with their buffers: a draw's triangles sorted by area, which hold
  // only the draw being redrawn, so that the copies of its corners are made for one draw at a
  // time.
  TriangleSorter sorter_;
  TrianglesByArea sortedDraw_;
  std::vector<PixelRect> areasMet_;  // of the draw being redrawn
  KnownDraws knownDraws_;
  // Kept from draw to draw with their buffers, for the draw being held: the quads of a call that
  // are in view, its covers as they are found, and the parts of a quad that paint over what the
  // target held.
  QuadsInView quadsInView_;
  std::vector<ColorCover> coversFound_;
  std::vector<PixelRect> coverParts_;
  std::vector<PixelRect> spareParts_;
  // Kept from frame to frame with their buffers, for the target being planned: its pieces of work
  // as matched with the last frame's, and the held work that each belongs to.
  std::vector<DrawnWork> workNow_;
  std::vector<size_t> workOwners_;
};

}  // namespace platform::held_frames
