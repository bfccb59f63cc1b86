/*
 * Keeps the playback position, mirroring and recent lookups of one animation over key data shared
 * with its copies. A sprite request goes through the cache to the key search, which applies the
 * mirroring; bounds are mirrored when asked for. Playback moves through Frame or, with
 * AutoAnimation on, by listing animations as they are drawn. In that mode ThisFrameRenderAnimation
 * has to run before ResetThisFrameRender, which empties the list both walk.
 */
#include "framework/media/seb.h"

#include <algorithm>

#include "framework/codec/stream_util.h"
#include "framework/graphics/graphics.h"
#include "framework/media/anchor.h"
#include "framework/media/media_hooks.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb_data.h"

namespace fw {
namespace {

// An animation that was left undrawn for this many updates starts over.
constexpr int kRestartAfterFrames = 2;

// Weak, so an animation destroyed after it was drawn fails to lock and is passed over.
std::vector<std::weak_ptr<Seb>> thisFrameRenderSebs;

}  // namespace

Seb::DepthDelegate Seb::DepthMethod;

Seb::Seb(const Bytes& data) : data_(std::make_shared<SebData>(SebData::Read(data))) {}

Seb::Seb(InputStream& stream) : Seb(StreamUtil::Read(stream)) {}

// The bases are built afresh, so the copy gets its own shared ownership. It looks sprites up
// uncached until SetCacheSize is called on it.
Seb::Seb(const Seb& seb)
    : enable_shared_from_this(), Resource(seb.Resource), data_(seb.data_), name_(seb.name_) {}

// The bounds stay, for whoever still lays itself out by them.
void Seb::Dispose() {
  // Replaced rather than cleared, since copies may still share the old data. GetMaxFrame and
  // GetLayersNum give 0 from here on.
  data_ = std::make_shared<SebData>(
      SebData{.bounds = data_->bounds, .frameBounds = data_->frameBounds});
  currentFrame_ = 0;
  SetCacheSize(0);
}

String Seb::ToString() const { return "[" + name_ + "] Seb"; }

const Seb::Images& Seb::img() const {
  static const Images kNone;
  return Resource ? Resource->img : kNone;
}

ImagePtr Seb::GetImage(int texId) const { return Resource ? Resource->GetImage(texId) : nullptr; }

int Seb::GetMaxFrame() const { return data_->frameCount; }

int Seb::GetLayersNum() const { return static_cast<int>(data_->layers.size()); }

void Seb::Reverse(bool u, bool v) {
  flipHorizontal_ = u;
  flipVertical_ = v;
  // Cached sprites are stored already mirrored, so they are dropped here.
  SetCacheSize(cacheSize_);
}

void Seb::SetCacheSize(int size) {
  cacheSize_ = size;
  cache_.assign(size > 0 ? GetLayersNum() : 0, {});
}

// Two horizontal mirror requests cancel out: frame 10003 is frame 3 mirrored, but after
// Reverse(true, false) it is frame 3 unmirrored.
Sprite Seb::LookUp(int frameNo, int lineNo) const {
  return SpriteAt(data_->layers[lineNo], GetFlipFrame(frameNo),
                  IsFlipFrame(frameNo) != flipHorizontal_, flipVertical_);
}

Sprite Seb::GetSprite(int frameNo, int lineNo) const {
  CheckIndex(lineNo, data_->layers.size());
  if (cache_.empty()) return LookUp(frameNo, lineNo);

  // Most recent first, keyed by the frame number with its mirror request. With size 2 and frames
  // {7, 5}, asking for 9 drops 5, appends 9 and rotates it to the front: {9, 7}.
  std::vector<CachedSprite>& recent = cache_[lineNo];
  auto found = std::ranges::find(recent, frameNo, &CachedSprite::frameNo);
  if (found == recent.end()) {
    if (std::ssize(recent) == cacheSize_) recent.pop_back();
    found = recent.insert(recent.end(), {frameNo, LookUp(frameNo, lineNo)});
  }
  std::rotate(recent.begin(), found, found + 1);
  return recent.front().sprite;
}

Array<Sprite> Seb::GetSprites(int frameNo) const {
  Array<Sprite> sprites(GetLayersNum());
  for (int layer = 0; layer < sprites.Length(); ++layer) sprites[layer] = GetSprite(frameNo, layer);
  return sprites;
}

bool Seb::CheckEmpty(int frame) const {
  return std::ranges::none_of(GetSprites(frame), [](const Sprite& sprite) {
    return sprite.IsVisible() && (sprite.W() != 0 || sprite.H() != 0);
  });
}

int Seb::GetPixel(int frame, int layer, int x, int y) const {
  const Sprite sprite = GetSprite(frame, layer);
  const ImagePtr image = sprite.IsImage() ? GetImage(sprite.TexId()) : nullptr;
  return image ? image->GetARGBPixel(x + sprite.U(), y + sprite.V()) : 0;
}

Rect Seb::Mirrored(const Rect& rect, int frame) const {
  Rect mirrored = rect;
  if (IsFlipFrame(frame) != flipHorizontal_) mirrored.X = MirroredStart(rect.X, rect.Width);
  if (flipVertical_) mirrored.Y = MirroredStart(rect.Y, rect.Height);
  return mirrored;
}

Rect Seb::GetBRect() const { return Mirrored(data_->bounds, 0); }

Rect Seb::GetBRect(int frame) const {
  const int index = GetFlipFrame(frame);
  CheckIndex(index, data_->frameBounds.size());
  return Mirrored(data_->frameBounds[index], frame);
}

Rect Seb::GetBRect(int frame, int layer) const {
  const Sprite sprite = GetSprite(frame, layer);
  return {sprite.X(), sprite.Y(), sprite.W(), sprite.H()};
}

Rect Seb::GetPixelRect() const {
  if (!pixelBoundingRect_) {
    BoundsBuilder all;
    for (const Rect& rect : data_->pixelBounds) all.Add(rect);
    pixelBoundingRect_ = all.IsEmpty() ? GetBRect() : Mirrored(all.Bounds(), 0);
  }
  return *pixelBoundingRect_;
}

// Frames without recorded pixel bounds fall back to GetBRect, which throws outside the animation.
Rect Seb::GetPixelRect(int frame) const {
  const int index = GetFlipFrame(frame);
  if (index < 0 || index >= std::ssize(data_->pixelBounds)) return GetBRect(frame);
  return Mirrored(data_->pixelBounds[index], frame);
}

PointF Seb::GetAnchorPosition(float x, float y, int frame, int anchor) const {
  const Rect bounds = GetBRect(frame);
  // Only an anchored axis is corrected for the offset of the bounds: with bounds.X at -8, x 100
  // becomes 108.
  if (anchor & kHorizontalAnchors) x -= bounds.X;
  if (anchor & kVerticalAnchors) y -= bounds.Y;
  const Vec2 corner = Graphics::GetAnchorPositionF(x, y, bounds.Width, bounds.Height, anchor);
  return {corner.x, corner.y, 0};
}

void Seb::Advance() {
  // A disposed animation has no frames, and the modulo would then divide by zero.
  if (GetMaxFrame() > 0) currentFrame_ = (currentFrame_ + 1) % GetMaxFrame();
}

void Seb::Frame() {
  if (!AutoAnimation && MediaHooks::GetInstance().isCommonFramesUpdate()) Advance();
}

// Returns true only for the first draw since the last reset. An animation last drawn at update 10
// goes on at 11, but restarts if next drawn at 12. It must be held by a shared_ptr, or the list
// gets an empty pointer and it is neither stepped nor unmarked.
bool Seb::PushThisFrameRender() {
  if (!AutoAnimation || isThisFrameRender_) return false;
  const int now = MediaHooks::GetInstance().totalFrames();
  if (now - lastRenderFrame_ >= kRestartAfterFrames) currentFrame_ = 0;
  thisFrameRenderSebs.push_back(weak_from_this());
  isThisFrameRender_ = true;
  lastRenderFrame_ = now;
  return true;
}

void Seb::ThisFrameRenderAnimation() {
  if (!MediaHooks::GetInstance().isCommonFramesUpdate()) return;
  for (const std::weak_ptr<Seb>& drawn : thisFrameRenderSebs) {
    if (const SebPtr seb = drawn.lock()) seb->Advance();
  }
}

void Seb::ResetThisFrameRender() {
  for (const std::weak_ptr<Seb>& drawn : thisFrameRenderSebs) {
    if (const SebPtr seb = drawn.lock()) seb->isThisFrameRender_ = false;
  }
  thisFrameRenderSebs.clear();
}

}  // namespace fw
