#include "platform/gpu/gl/gl_gpu_class.h"

#include <GLES3/gl3.h>

#include <functional>
#include <utility>
#include <variant>

#include "platform/gpu/soft/soft_change.h"

namespace platform::gl {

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

GlTexture* GlGpu::OwnTarget() const {
  auto* own = dynamic_cast<GlTexture*>(BoundTarget().get());
  return own && own->BelongsTo(*pool_) ? own : nullptr;
}

// The work held for the bound target is composed first, where it can be, so that its change is in.
std::optional<std::vector<PixelRect>> GlGpu::TakeKnownChange(const Texture& target) {
  auto* own = const_cast<GlTexture*>(dynamic_cast<const GlTexture*>(&target));
  if (!own || !own->BelongsTo(*pool_) || !own->IsRenderTarget()) return std::nullopt;
  if (own == BoundTarget().get()) EndSoftWork();
  return own->TakeComposedChange();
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

}  // namespace platform::gl
