#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gpu/gl_written_area.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/indexed_texels.h"
#include "platform/gpu/soft/soft_compositor.h"

namespace platform {

// The GL objects behind a texture. A plain texture has only the first.
struct GlTextureNames {
  unsigned texture = 0;
  unsigned framebuffer = 0;
  unsigned depthStencil = 0;
};

// What ties textures to the GPU that made them, and outlives it for as long as they do. Dropped
// textures wait here, because they may be dropped on any thread or while a draw still needs them.
class GlTexturePool {
 public:
  explicit GlTexturePool(std::function<void(const Texture&)> flushDraws)
      : flushDraws_(std::move(flushDraws)) {}

  void Drop(const GlTextureNames& names);
  void DeleteDropped();
  // Submits the draws that still expect the texture's old pixels. False once the GPU is gone.
  bool PrepareUpload(const Texture& texture) const;
  // False once the GPU is gone.
  bool IsOpen() const { return flushDraws_ != nullptr; }
  void Close() { flushDraws_ = nullptr; }
  // The frames that the GPU has finished, on the UI thread.
  void CountFrame() { ++frames_; }
  int64_t Frames() const { return frames_; }

 private:
  std::function<void(const Texture&)> flushDraws_;
  int64_t frames_ = 0;
  std::mutex mutex_;
  std::vector<GlTextureNames> dropped_;
};

class GlTexture final : public Texture {
 public:
  // Leaves the texture and framebuffer bindings changed.
  GlTexture(std::shared_ptr<GlTexturePool> pool, int width, int height, bool isRenderTarget);
  ~GlTexture() override;

  using Texture::Upload;
  void Upload(const PixelRect& area, std::span<const uint8_t> rgba) override;
  void UploadUnsampled(const PixelRect& area, std::span<const uint8_t> rgba) override;
  void KeepTexelsPacked() override;
  // A plain texture has a GL texture only once the renderer samples it: until then, only the
  // compositor has drawn from it, from its copy of the pixels.
  const GlTextureNames& Names() const { return names_; }
  const GlTextureNames& SampledNames() const;
  bool BelongsTo(const GlTexturePool& pool) const { return pool_.get() == &pool; }
  // Of a render target: whether the renderer has its depth and stencil buffer yet. A target
  // that only the compositor draws into needs none, so the buffer is made when the renderer first
  // draws there itself; it then holds nothing known. Leaves the framebuffer binding changed.
  bool HasDepthStencil() const { return names_.depthStencil != 0; }
  void AttachDepthStencil();
  // Of a render target's depth and stencil buffers.
  GlWrittenArea& Written() { return written_; }
  // The number with which the redraw areas were last marked in the stencil; 0 while the buffer
  // may hold anything where the marks go.
  int& AreaMarkNumber() { return areaMarkNumber_; }

  // Of a plain texture: its pixels as its uploads left them, for drawing from them on the CPU,
  // held whole, packed or indexed; none once the renderer alone has sampled it.
  std::optional<TexelsOf> Texels() const;
  // Whether the renderer alone holds its pixels, and they must be read back for the compositor.
  bool LeftToTheRenderer() const;
  void TakeTexels(std::vector<uint8_t>&& rgba);
  // Of a render target: the colour and depth of the work composed on the CPU, made when first
  // asked for. Its colour is the target's own only while `ComposedCurrent` holds: work that the
  // renderer draws into the target leaves it behind. A new target holds, as the renderer's colour
  // and the compositor's both start transparent.
  SoftCompositor& Composed();
  bool ComposedCurrent() const { return composedCurrent_; }
  // The compositor's colour is the renderer's again, read back or composed over.
  void ComposedIsCurrent() { composedCurrent_ = true; }
  // The renderer drew into the target, or it took pixels otherwise: the compositor's colour is
  // left behind, and what changed in the target is no longer known.
  void LeaveComposedBehind();
  // Of a render target: the composed pixels that changed, as boxes.
  void AddComposedChange(std::span<const PixelRect> boxes);
  // The boxes around the pixels changed since the last call, where only the compositor changed
  // them; none where anything else may have.
  std::optional<std::vector<PixelRect>> TakeComposedChange();

 private:
  void MakeStorage() const;
  void SendPacked() const;
  void AttachColor();
  void Send(const PixelRect& area, std::span<const uint8_t> rgba);
  void KeepTexels(const PixelRect& area, std::span<const uint8_t> rgba);
  bool KeepIndexed(const PixelRect& area, std::span<const uint8_t> rgba);
  std::vector<uint8_t> WholeTexels() const;
  void LetGoOfUnreadBlocks() const;
  void ForgetComposedChange();

  std::shared_ptr<GlTexturePool> pool_;
  mutable GlTextureNames names_;
  GlWrittenArea written_;
  int areaMarkNumber_ = 0;
  mutable std::vector<uint8_t> texels_;
  // In place of `texels_`, while its colours fit a palette.
  mutable std::unique_ptr<IndexedTexels> indexed_;
  // In place of `texels_`, for a texture that keeps them packed.
  bool keepsPacked_ = false;
  mutable std::unique_ptr<PackedTexels> packed_;
  mutable int64_t unreadLetGoInFrame_ = 0;
  mutable bool composedFrom_ = false;  // the compositor has taken its texels
  std::unique_ptr<SoftCompositor> composed_;
  bool composedCurrent_ = true;
  std::vector<PixelRect> composedChange_;
  bool changeKnown_ = false;  // a new target's pixels are not known to have been shown
};

}  // namespace platform
