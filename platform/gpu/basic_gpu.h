#pragma once

#include "platform/gpu/gpu.h"

namespace platform {

// The bookkeeping that every implementation of the GPU shares.
class BasicGpu : public Gpu {
 public:
  BasicGpu(int screenWidth, int screenHeight)
      : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  void SetScreenSize(int width, int height) override;
  int ScreenWidth() const final { return screenWidth_; }
  int ScreenHeight() const final { return screenHeight_; }
  void BindTarget(TexturePtr target) override;
  const TexturePtr& BoundTarget() const final { return target_; }
  // Scales the screen over a render target, smoothly where the sizes differ. Nothing for a GPU
  // that draws nothing.
  virtual void CopyScreenTo(const Texture& /*target*/) {}
  // Whether the screen's colours are still those of the last frame shown when the next frame
  // begins, so that a frame may redraw only what changed. Its depth and stencil are not kept.
  virtual bool KeepsScreen() const { return false; }
  // Limits every pixel that the following work writes into the bound target, in all its buffers,
  // to `area` (y from the bottom), until it is set again or another target is bound; null limits
  // nothing. Areas that do not overlap may be set in turn and again, work going from one to
  // another and back: each carries on from where its own work stopped. Of the target's depth and
  // stencil, only what the work within the areas leaves there is known once null is set, so its
  // next work must clear them before it tests them. Nothing for a GPU that draws nothing.
  virtual void SetRedrawArea(const std::optional<PixelRect>& /*area*/) {}
  // The draws until `EndPieceInAreas` are those of one piece of work, drawn into redraw areas
  // entered in turn, each with the triangles that can reach its area. `vertices` and `indices` are
  // the piece's triangles that can reach any of them, each once and in their order, and stay
  // unchanged until then. A GPU may send the piece once for all those areas, where its draws in
  // them differ only in where they are cut.
  virtual void BeginPieceInAreas(std::span<const Vertex> /*vertices*/,
                                 std::span<const uint32_t> /*indices*/) {}
  virtual void EndPieceInAreas() {}
  // Whether a draw into the bound target may go to `DrawInAreas` whole, rather than cut to each
  // area in turn with the triangles that can reach it.
  virtual bool DrawsInAreasAtOnce() const { return false; }
  // Enters each of `areas` in turn, and draws the call there: each area takes only what of the
  // call lies in it.
  virtual void DrawInAreas(const DrawCall& call, std::span<const PixelRect> areas);
  // The boxes (y from the bottom) around the pixels of a render target that the work given since
  // the last call really changed, where this GPU knows them; none where it does not.
  virtual std::optional<std::vector<PixelRect>> TakeKnownChange(const Texture& /*target*/) {
    return std::nullopt;
  }

 protected:
  int TargetWidth() const { return target_ ? target_->Width() : screenWidth_; }
  int TargetHeight() const { return target_ ? target_->Height() : screenHeight_; }

 private:
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  TexturePtr target_;
};

// The size of the RGBA bytes of a rectangle.
size_t ByteCount(const PixelRect& area);

// Changes whenever a GPU is installed, which tells caches that their textures are stale.
int GpuGeneration();

}  // namespace platform
