#include "platform/gpu/gl/gl_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "platform/gpu/basic_gpu.h"

namespace platform {

void GlTexturePool::Drop(const GlTextureNames& names) {
  const std::lock_guard lock(mutex_);
  dropped_.push_back(names);
}

void GlTexturePool::DeleteDropped() {
  const std::lock_guard lock(mutex_);
  for (const GlTextureNames& names : dropped_) {
    glDeleteFramebuffers(1, &names.framebuffer);
    glDeleteRenderbuffers(1, &names.depthStencil);
    glDeleteTextures(1, &names.texture);
  }
  dropped_.clear();
}

bool GlTexturePool::PrepareUpload(const Texture& texture) const {
  if (!flushDraws_) return false;
  flushDraws_(texture);
  return true;
}

namespace {

// A new texture is made transparent a band of rows at a time, so that a large one needs no
// buffer of its whole size.
constexpr size_t kMostClearingBytes = size_t{256} << 10;
// How often a texture kept packed lets go of the blocks that no draw read in the meantime: half a
// second. At the widest zoom that unpacks some 30 blocks a frame again, and holds a quarter less.
constexpr int64_t kFramesBetweenLettingGo = 15;

// Fills the bound texture's storage with transparent black.
void ClearStorage(const PixelRect& storage) {
  const size_t rowBytes = ByteCount({0, 0, storage.width, 1});
  const int bandRows = static_cast<int>(std::max<size_t>(kMostClearingBytes / rowBytes, 1));
  const std::vector<uint8_t> transparent(ByteCount({0, 0, storage.width, bandRows}));
  for (int y = 0; y < storage.height; y += bandRows) {
    const int rows = std::min(bandRows, storage.height - y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, storage.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    transparent.data());
  }
}

}  // namespace

GlTexture::GlTexture(std::shared_ptr<GlTexturePool> pool, int width, int height,
                     bool isRenderTarget)
    : Texture(width, height, isRenderTarget), pool_(std::move(pool)) {
  if (!isRenderTarget) return;
  MakeStorage();
  AttachColor();
}

// A texture that the renderer samples first keeps only the renderer's copy of its pixels, so that
// each picture is held once; the compositor then leaves the draws of it to the renderer.
const GlTextureNames& GlTexture::SampledNames() const {
  if (names_.texture != 0) return names_;
  MakeStorage();
  if (!composedFrom_) {
    texels_ = {};
    indexed_.reset();
    packed_.reset();
  }
  return names_;
}

// With the pixels uploaded so far; GL has no empty textures.
void GlTexture::MakeStorage() const {
  const PixelRect storage = {0, 0, std::max(Width(), 1), std::max(Height(), 1)};
  glGenTextures(1, &names_.texture);
  glBindTexture(GL_TEXTURE_2D, names_.texture);
  const std::vector<uint8_t> uploaded = WholeTexels();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, storage.width, storage.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, uploaded.empty() ? nullptr : uploaded.data());
  if (uploaded.empty()) ClearStorage(storage);
  if (packed_) SendPacked();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

// The texels kept whole or indexed, as colours; none where they are packed or none were uploaded.
std::vector<uint8_t> GlTexture::WholeTexels() const {
  if (Width() <= 0 || Height() <= 0) return {};
  if (indexed_) return indexed_->Expanded();
  return texels_;
}

// Into the bound texture, a block at a time, so that they need not be unpacked whole.
void GlTexture::SendPacked() const {
  packed_->ForEachWritten([](const PixelRect& block, std::span<const uint8_t> rgba) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
  });
}

// What was kept whole so far is packed too.
void GlTexture::KeepTexelsPacked() {
  if (IsRenderTarget() || keepsPacked_) return;
  keepsPacked_ = true;
  const std::vector<uint8_t> whole = WholeTexels();
  texels_ = {};
  indexed_.reset();
  if (whole.empty()) return;
  packed_ = std::make_unique<PackedTexels>(Width(), Height());
  packed_->Write({0, 0, Width(), Height()}, whole);
}

GlTexture::~GlTexture() { pool_->Drop(names_); }

void GlTexture::AttachColor() {
  glGenFramebuffers(1, &names_.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, names_.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names_.texture, 0);
}

void GlTexture::AttachDepthStencil() {
  if (!IsRenderTarget() || HasDepthStencil()) return;
  glGenRenderbuffers(1, &names_.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, names_.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, std::max(Width(), 1),
                        std::max(Height(), 1));
  glBindFramebuffer(GL_FRAMEBUFFER, names_.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            names_.depthStencil);
  written_.ForgetAll();
  areaMarkNumber_ = 0;
}

void GlTexture::Upload(const PixelRect& area, std::span<const uint8_t> rgba) {
  if (rgba.size() < ByteCount(area)) throw std::invalid_argument("too few pixels for an upload");
  if (!pool_->PrepareUpload(*this)) return;
  Content().color = UniqueDigest();
  Send(area, rgba);
}

// The held draws sample none of these texels, so they keep their pixels and the colour's digest.
void GlTexture::UploadUnsampled(const PixelRect& area, std::span<const uint8_t> rgba) {
  if (rgba.size() < ByteCount(area)) throw std::invalid_argument("too few pixels for an upload");
  if (!pool_->IsOpen()) return;
  Send(area, rgba);
}

std::optional<TexelsOf> GlTexture::Texels() const {
  if (IsRenderTarget()) return std::nullopt;
  // One that was never uploaded samples as the renderer cleared it.
  const bool uploaded = packed_ ? !packed_->IsEmpty() : indexed_ || !texels_.empty();
  if (!uploaded) return std::nullopt;
  composedFrom_ = true;
  if (packed_) {
    LetGoOfUnreadBlocks();
    return TexelsOf{.width = Width(), .height = Height(), .packed = packed_.get()};
  }
  if (indexed_) return TexelsOf{.width = Width(), .height = Height(), .indexed = indexed_.get()};
  return TexelsOf{Width(), Height(), texels_};
}

// Before a draw reads the texels: a texture that no draw reads keeps what it holds until one does.
void GlTexture::LetGoOfUnreadBlocks() const {
  const int64_t frame = pool_->Frames();
  if (frame - unreadLetGoInFrame_ < kFramesBetweenLettingGo) return;
  packed_->LetGoOfUnread();
  unreadLetGoInFrame_ = frame;
}

bool GlTexture::LeftToTheRenderer() const {
  return !IsRenderTarget() && names_.texture != 0 && !composedFrom_ && Width() > 0 && Height() > 0;
}

void GlTexture::TakeTexels(std::vector<uint8_t>&& rgba) {
  composedFrom_ = true;
  if (!keepsPacked_) {
    texels_ = {};
    indexed_.reset();
    if (!KeepIndexed({0, 0, Width(), Height()}, rgba)) texels_ = std::move(rgba);
    return;
  }
  packed_ = std::make_unique<PackedTexels>(Width(), Height());
  packed_->Write({0, 0, Width(), Height()}, rgba);
}

SoftCompositor& GlTexture::Composed() {
  if (!composed_) composed_ = std::make_unique<SoftCompositor>(Width(), Height());
  return *composed_;
}

void GlTexture::LeaveComposedBehind() {
  composedCurrent_ = false;
  ForgetComposedChange();
}

void GlTexture::ForgetComposedChange() {
  changeKnown_ = false;
  composedChange_.clear();
}

// Beyond so many boxes a change is not worth keeping apart.
void GlTexture::AddComposedChange(std::span<const PixelRect> boxes) {
  constexpr size_t kMostChangedBoxes = 4096;
  if (!changeKnown_) return;
  composedChange_.insert(composedChange_.end(), boxes.begin(), boxes.end());
  if (composedChange_.size() > kMostChangedBoxes) ForgetComposedChange();
}

std::optional<std::vector<PixelRect>> GlTexture::TakeComposedChange() {
  const bool known = changeKnown_ && composedCurrent_;
  std::vector<PixelRect> change = std::exchange(composedChange_, {});
  changeKnown_ = true;
  if (!known) return std::nullopt;
  return change;
}

// A plain texture keeps a copy of its pixels; a render target's composed colour is left behind.
void GlTexture::KeepTexels(const PixelRect& area, std::span<const uint8_t> rgba) {
  if (IsRenderTarget()) {
    LeaveComposedBehind();
    return;
  }
  const bool renderersAlone = names_.texture != 0 && !composedFrom_;
  if (renderersAlone) return;
  if (keepsPacked_) {
    if (!packed_) packed_ = std::make_unique<PackedTexels>(Width(), Height());
    packed_->Write(area, rgba);
    return;
  }
  // Only what lies within the texture, as the renderer takes it.
  const PixelRect inside = Intersection(area, {0, 0, Width(), Height()});
  if (IsEmpty(inside)) return;
  if (KeepIndexed(area, rgba)) return;
  if (texels_.empty()) texels_.resize(ByteCount({0, 0, Width(), Height()}));
  const size_t rowBytes = ByteCount({0, 0, area.width, 1});
  const size_t insideRowBytes = ByteCount({0, 0, inside.width, 1});
  const size_t textureRowBytes = ByteCount({0, 0, Width(), 1});
  for (int row = inside.y; row < inside.y + inside.height; ++row) {
    const size_t from = (row - area.y) * rowBytes + ByteCount({0, 0, inside.x - area.x, 1});
    const size_t to = row * textureRowBytes + ByteCount({0, 0, inside.x, 1});
    std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(from), insideRowBytes,
                texels_.begin() + static_cast<ptrdiff_t>(to));
  }
}

// Pixel art has few colours, so most pictures keep their texels indexed: from the first write
// whose colours a palette cannot hold, they are kept whole instead.
bool GlTexture::KeepIndexed(const PixelRect& area, std::span<const uint8_t> rgba) {
  const bool keptWhole = !texels_.empty();
  if (keptWhole) return false;
  if (!indexed_) indexed_ = std::make_unique<IndexedTexels>(Width(), Height());
  if (indexed_->Write(area, rgba)) return true;
  texels_ = indexed_->Expanded();
  indexed_.reset();
  return false;
}

void GlTexture::Send(const PixelRect& area, std::span<const uint8_t> rgba) {
  NoteUpload(area, rgba);
  KeepTexels(area, rgba);
  // The renderer takes the pixels of a plain texture once a draw of its own samples it.
  if (names_.texture == 0) return;
  glBindTexture(GL_TEXTURE_2D, names_.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, rgba.data());
}

}  // namespace platform
