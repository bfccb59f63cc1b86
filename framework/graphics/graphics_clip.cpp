// The clip of a drawing context, and the two ways it is enforced: the stencil for geometry, and
// the GUI group for plain pictures and labels.

#include <algorithm>

#include "framework/base/log.h"
#include "framework/graphics/diagnostics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_builder.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/painters.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// An edge that rounding has left just short of a pixel still reaches it.
constexpr float kEdgeSlack = 0.01f;

// Shared by every drawing context in the process. CheckClip sets it the first time it finds
// clipping off, and nothing here clears it, so the message is logged at most once per run.
bool clipWarningGiven = false;

}  // namespace

void Graphics::SetClip(float x, float y, float w, float h) {
  // This has to stand before the next line, which reads x and y once the scope has been set up
  // with them.
  const RenderMatrixScope placed(*this, x, y);
  StoreClip(GetTransRect(x, y, w, h).ToRect());
}

// Narrows the clip and never widens it. The wanted box is brought into target pixels first,
// because clipRect_ is kept in them. With push, the clip before the cut is saved, so that PopClip
// can bring it back.
void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  const RenderMatrixScope placed(*this, x, y);
  const RectangleF wanted = GetTransRect(x, y, width, height);
  const float left = std::max(wanted.left, clipRect_.x);
  const float top = std::max(wanted.top, clipRect_.y);
  const float right = std::min(wanted.right, clipRect_.x + clipRect_.width);
  const float bottom = std::min(wanted.bottom, clipRect_.y + clipRect_.height);
  // Boxes that do not meet give a size of zero, not a negative one. A clip from 0 to 100 cut with
  // 60 to 150 leaves 60 to 100, but cut with 120 to 150 it gives left 120, right 100 and so width
  // 0.
  StoreClip({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
}

void Graphics::PushClip() { clipStack_.push_back(clipRect_); }

// The new clip replaces the old one and is not cut to it; ClipRect with push does that.
void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::PopClip() {
  // With nothing saved the clip stays as it is. A saved clip goes through StoreClip again, since
  // clipRegion_ has to be derived from it anew.
  if (const auto clip = PopFrom(clipStack_)) StoreClip(*clip);
}

// Opens the clip to the render rectangle, not to the whole target. That rectangle is already in
// target pixels, so no matrix is applied.
void Graphics::ClearClip() {
  const auto [x, y, width, height] = renderRect_;
  StoreClip({float(x), float(y), float(width), float(height)});
}

// Keeps clipRect_ and clipRegion_ in step, so clip changes have to come through here. The result
// of CheckClip is ignored: a clip set while clipping is off is still stored, and counts once
// clipping is switched on.
void Graphics::StoreClip(const BoxF& clip) {
  CheckClip();
  const auto pixel = [](float edge) { return ToInt(edge + kEdgeSlack); };
  clipRect_ = clip;
  // Edges are rounded, not sizes, so the width cannot drift from the two edges. An edge at 9.995
  // becomes 10.005 with the slack and lands on pixel 10.
  clipRegion_ = {pixel(clip.x), pixel(clip.y), pixel(clip.x + clip.width),
                 pixel(clip.y + clip.height)};
  ResetRenderCache();
}

// Rounds position and size without the slack, so the answer can differ by a pixel from
// clipRegion_, which is what is enforced.
BoxI Graphics::GetClip() const {
  return {ToInt(clipRect_.x), ToInt(clipRect_.y), ToInt(clipRect_.width), ToInt(clipRect_.height)};
}

bool Graphics::SetClipEnable(bool enable) {
  state_.clipEnable = enable;
  // Forgetting the region makes the next UpdateGLClip act even if the clip itself has not changed.
  clipRegionGL_.reset();
  ResetRenderCache();
  return true;
}

void Graphics::PushClipEnable() { clipEnableStack_.push_back(state_.clipEnable); }

bool Graphics::PushClipEnable(bool enable) {
  PushClipEnable();
  return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
  if (const auto enable = PopFrom(clipEnableStack_)) SetClipEnable(*enable);
}

bool Graphics::CheckClip() const {
  if (!state_.clipEnable && !std::exchange(clipWarningGiven, true)) Log::Info("クリップが無効です");
  return state_.clipEnable;
}

// Starts recording a shape as the clip. Until SetFigureClipEnd, setFigureClip keeps UpdateGLClip
// and UpdateGUIGroup from putting the rectangular clip back. With clear the stencil starts empty;
// without it, the current rectangle is written in first.
void Graphics::SetFigureClipBegin(bool clear) {
  if (!CheckClip()) return;
  // Waiting batches go out before the stencil they may depend on is cleared.
  FlushBatches();
  state_.setFigureClip = true;
  SetFigureClipMode(true);
  GLClear(true, false, true);
  if (!clear) WriteClipToStencil("* SetFigureClipBegin");
}

void Graphics::SetFigureClipMode(bool clip) {
  state_.figureClipMask = !clip;
  ResetRenderCache();
}

void Graphics::SetFigureClipEnd() {
  if (!CheckClip()) return;
  FlushBatches();
  state_.setFigureClip = false;
  // From here the recorded figure stays in force: this flag goes on holding UpdateGLClip back
  // until ClearFigureClip drops it.
  useFigureClip_ = true;
  SetFigureClipMode(true);
}

void Graphics::ClearFigureClip() {
  if (!CheckClip()) return;
  useFigureClip_ = false;
  // The stencil still holds the figure, so the rectangle must count as unwritten even where it
  // equals the last one.
  clipRegionGL_.reset();
  ResetRenderCache();
}

void Graphics::UpdateGLClip() {
  if (useFigureClip_ || state_.setFigureClip || clipRegionGL_ == clipRegion_) return;
  // Noted even when clipping is off and nothing is written, which is why SetClipEnable has to
  // reset it.
  clipRegionGL_ = clipRegion_;
  if (!state_.clipEnable || !DrawsToBoundTarget()) return;
  FlushBatches();
  // Clears depth and stencil but leaves the colours, so that the former rectangle does not remain
  // beside the new one.
  GLClear(true, false, true);
  WriteClipToStencil("* UpdateGLClip");
}

void Graphics::WriteClipToStencil(const char* logLabel) {
  if (!DrawsToBoundTarget()) return;
  // The region is already in target pixels, hence the false below: running it through the screen
  // matrix would move it a second time.
  const auto [x, y, width, height] = clipRegion_.ToRect();
  std::array<platform::Vertex, 4> vertices;
  std::ranges::transform(GetTransRectGL(x, y, width, height, false), vertices.begin(),
                         [](const Vec3& corner) {
                           return platform::Vertex{corner.x, corner.y};
                         });
  const MaterialPtr& material = MaterialManager::GetInstance().GetMaterial(
      PaintState{.gui = state_.gui}, nullptr, {.clipRegion = true});
  material->Draw({.vertices = vertices,
                  .indices = kQuadIndices,
                  .transform = offscreen_ ? &offscreen_->GetDynamicsTransform().values : nullptr});
  Diagnostics::LogDrawCall(logLabel);
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
  platform::ClearRequest request = {.depth = clearDepth, .stencil = clearStencil};
  if (clearColor) request.color = ArgbToColor(color == -1 ? BLACK : color);
  // In GUI mode the clear goes to whatever target is current. Otherwise the image's own texture is
  // made the target for the clear, and without a render target nothing is cleared.
  const Texture* texture = render_ ? render_->GetImage().get() : nullptr;
  if (isGUI_) {
    platform::GetGpu().Clear(request);
  } else if (texture && texture->IsRenderTarget()) {
    const platform::ScopedTarget target(texture->Gpu());
    platform::GetGpu().Clear(request);
  }
  Diagnostics::LogDrawCall("* GLClear");
}

void Graphics::UpdateGUIGroup() {
  if (!useFigureClip_ && !state_.setFigureClip) OpenGUIGroup(clipRegion_);
}

void Graphics::OpenGUIGroup(const Rectangle& region) {
  // A group that is already open for this region is kept. EndGUIGroup empties guiGroupRect_, so
  // the same region opens a new group after it.
  if (guiGroupRect_ == region) return;
  guiGroupRect_ = region;
  platform::GetGpu().SetGuiGroup({{region.left, region.top, region.Width(), region.Height()}});
}

void Graphics::InitGUIGroup() { EndGUIGroup(); }

void Graphics::EndGUIGroup() {
  guiGroupRect_.reset();
  platform::GetGpu().SetGuiGroup(std::nullopt);
}

}  // namespace fw
