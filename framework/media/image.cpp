// An image's life: making its texture, giving it back, and making it again.
#include "framework/media/image.h"

#include <new>
#include <utility>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/codec/jar_inflater.h"
#include "framework/codec/stream_util.h"
#include "framework/graphics/graphics.h"
#include "framework/io/asset_reader.h"
#include "framework/io/storage.h"
#include "framework/media/composed_image.h"
#include "framework/media/file_names.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/image_registry.h"
#include "framework/media/recent_pictures.h"
#include "framework/media/recent_textures.h"
#include "framework/media/resource_manager.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// Reported for a file that cannot be read or whose format is not recognised.
constexpr Image::AreaSize kUnreadableSize = {240, 240};
constexpr int kDecodeAttempts = 3;

constexpr int kAsyncStartDelayMillis = 50;
constexpr int kAsyncBudgetMillis = 10;  // of each frame
constexpr int kAsyncPollMillis = 10;

// Governs only the closing of the jar cache; the recent pictures and textures are cleared on a
// shortage either way.
bool copeOutOfMemoryEnable = true;
platform::Monitor asyncImageLock;
// Images are made on the loader thread too.
std::atomic<uint64_t> lastBytesNumber = 0;

ImageRegistry& Registry() { return ImageRegistry::GetInstance(); }

int PixelsOf(const TexturePtr& texture) {
  return texture ? texture->Width() * texture->Height() : 0;
}

// Runs `decode` again while memory can be found for it.
template <typename Decode>
auto WithRetries(Decode decode) {
  for (int attempt = 0;; ++attempt) {
    try {
      return decode();
    } catch (const std::bad_alloc&) {
      // CopeOutOfMemory frees caches and says whether to go on; after the third failure the
      // bad_alloc reaches the caller. Other exceptions are not caught.
      if (!Image::CopeOutOfMemory(attempt)) throw;
    }
  }
}

TexturePtr DecodeWithRetries(const Bytes& data, Image::Format format, Image::Filter filter) {
  return WithRetries([&] { return Image::DecodeByteArray(data, format, filter); });
}

// Null for a file that cannot be decoded.
RecentPictures::PicturePtr DecodeWithRetries(const Bytes& file) {
  return WithRetries([&]() -> RecentPictures::PicturePtr {
    std::optional<platform::Picture> picture = platform::DecodePicture(file);
    if (!picture) return nullptr;
    return std::make_shared<const platform::Picture>(std::move(*picture));
  });
}

RecentPictures& Recent() { return ImageRegistry::GetInstance().recentPictures; }

RecentTextures& RecentTextureList() { return ImageRegistry::GetInstance().recentTextures; }

}  // namespace

std::optional<Bytes> Image::Source::ReadFile(const String& name) const {
  // An rsId of -1 names the media storage; other values name a jar opened through the resource
  // cache.
  if (rsId == -1) return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  return ResourceManager::OpenJarCache(rsId, rcId)->GetData(name);
}

std::optional<Bytes> Image::Source::ReadPicture() const {
  // Bytes held in memory win over the file, and with no file the result is whatever bytes there
  // are, possibly none.
  if (bytes || file.IsNull()) return bytes;
  std::optional<Bytes> picture = ReadFile(file);
  // A palette that cannot be read is passed over, and the picture keeps its own colours.
  if (picture && !paletteFile.IsEmpty()) {
    if (const std::optional<Bytes> palette = ReadFile(paletteFile))
      OverwritePaletteData(*picture, *palette);
  }
  return picture;
}

std::optional<Bytes> Image::Source::ReadOptions() const {
  if (optionBytes || file.IsNull()) return optionBytes;
  const String name = GetOptionFile(file);
  // A picture need not have an option file, so its absence is an empty result and not a failed
  // read.
  const bool exists = rsId == -1 ? Storage::Exists(Storage::MEDIA_RESOURCE, name)
                                 : ResourceManager::OpenJarCache(rsId, rcId)->Exist(name);
  return exists ? ReadFile(name) : std::nullopt;
}

// The other constructors delegate here, so each image is registered once, before the rest of its
// setup.
Image::Image() { Registry().Add(*this); }

Image::Image(TexturePtr texture) : Image() { SetTexture(std::move(texture)); }

Image::Image(const Array<int>& rgb, int width, int height, Format format, Filter filter) : Image() {
  MakeBlank(width, height, format, filter);
  SetRGBPixels(0, 0, width, height, rgb);
}

Image::Image(Bytes src, Format format, Filter filter) : Image() {
  // Measured before the next statement moves the bytes away.
  size_ = GetAreaSize(src);
  // The running number tells apart images made from bytes, which have no file name to be known by
  // among the recent textures.
  source_ = {.bytes = std::move(src),
             .bytesNumber = ++lastBytesNumber,
             .format = format,
             .filter = filter};
}

Image::Image(const String& file, Format format, Filter filter)
    : Image(file, String(), format, filter) {}

Image::Image(const String& file, const String& paletteFile, Format format, Filter filter)
    : Image(-1, -1, file, paletteFile, format, filter) {}

Image::Image(int rsId, int rcId, const String& file, const String& paletteFile, Format format,
             Filter filter)
    : Image() {
  // An empty size makes the first call of Size() read it from the file; nothing is read here.
  size_.reset();
  source_ = {.file = file,
             .paletteFile = paletteFile,
             .rsId = rsId,
             .rcId = rcId,
             .format = format,
             .filter = filter};
}

Image::~Image() {
  Registry().Remove(*this);
  // Goes through SetTexture so that the counted image area shrinks with it.
  SetTexture(nullptr);
}

ImagePtr Image::CreateImage(int width, int height, Format format, Filter filter) {
  auto image = std::make_shared<Image>();
  image->MakeBlank(width, height, format, filter);
  return image;
}

void Image::MakeBlank(int width, int height, Format format, Filter filter) {
  CallOnUiThread([&] {
    SetTexture(std::make_shared<Texture>(
        width, height, format == Format::Default ? Format::RGB24 : format, filter));
    // A blank image has no source to be made from again, so it is marked as created and locked
    // against expiry.
    isCreateImage_ = true;
    lockExpiration_ = true;
    checkCount_ = Config::checkCount_;
    Registry().AddResident(*this, PixelsOf(image_));
  });
}

// Decodes at once and keeps no source, so a texture given up later could not be made again;
// Unuse() therefore leaves such an image alone.
ImagePtr Image::Load(const Bytes& data, Format format, Filter filter) {
  return CallOnUiThread([&] {
    auto image = std::make_shared<Image>(DecodeWithRetries(data, format, filter));
    image->alphaType_ = GetAlphaType(data);
    return image;
  });
}

ImagePtr Image::Load(InputStream& stream, Format format, Filter filter) {
  return Load(StreamUtil::Read(stream), format, filter);
}

ImagePtr Image::Load(const String& path, Format format, Filter filter) {
  const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_RESOURCE, false, path);
  if (!data) throw IOException("No picture " + path);
  return Load(*data, format, filter);
}

// Returns an empty image at once; a loader thread fills it later by running `method` on the UI
// thread and taking over its result. The thread waits until asyncImageTime_ is under 10
// milliseconds, and holds the image itself, so the caller may drop it meanwhile.
ImagePtr Image::CreateAsyncImage(std::function<ImagePtr()> method) {
  auto image = std::make_shared<Image>();
  JThread([image, method = std::move(method)] {
    JThread::Sleep(kAsyncStartDelayMillis);
    while (asyncImageTime_ >= kAsyncBudgetMillis) JThread::Sleep(kAsyncPollMillis);
    const std::scoped_lock lock(asyncImageLock);
    const int64_t start = JSystem::CurrentTimeMillis();
    // Declared after the lock, so the time is booked while the lock is still held, and also when
    // `method` throws. A clock that was set back adds 0 and not a negative time.
    const ScopeExit book(
        [&] { asyncImageTime_ += std::max<int64_t>(JSystem::CurrentTimeMillis() - start, 0); });
    CallOnUiThread([&] { image->TakeOver(Deref(method())); });
  }).Start();
  return image;
}

void Image::TakeOver(Image& other) {
  name_ = other.name_;
  source_ = other.source_;
  useBin_ = other.useBin_;
  sharesAPage_ = other.sharesAPage_;
  keepsOffPages_ = other.keepsOffPages_;
  lockExpiration_ = other.lockExpiration_;
  SetStandardResolution(other.standardWidth_, other.standardHeight_);
  optimize_ = other.optimize_;
  images_ = other.images_;
  checkCount_ = other.checkCount_;
  transparentColor_ = other.transparentColor_;
  isDisposed_ = other.isDisposed_;
  isCreateImage_ = other.isCreateImage_;
  isForceExpiration_ = other.isForceExpiration_;
  alpha_ = other.alpha_;
  alphaType_ = other.alphaType_;
  alphaBounds_ = other.alphaBounds_;
  renderQueue_ = other.renderQueue_;
  imageAtlasId_ = other.imageAtlasId_;
  SetTexture(other.image_);
  // Copied last, because SetTexture overwrites size_ with the texture's own dimensions.
  size_ = other.size_;
}

std::vector<ImagePtr> Image::All() { return Registry().All(); }

Image::AreaSize Image::Size() const {
  if (!size_) {
    CallOnUiThread([this] {
      // Set first, so it stands if the read throws or the format is unknown, and the file is not
      // tried at every call.
      size_ = kUnreadableSize;
      Guarded("Image::Size", [this] {
        const std::optional<Bytes> file = source_.ReadPicture();
        if (file && !GetFileFormat(*file).IsNull()) size_ = GetAreaSize(*file);
      });
    });
  }
  return *size_;
}

String Image::ToString() const { return "[" + name_ + "] Image"; }

Texture* Image::GetTexture2D() const {
  if (image_ && image_->IsRenderTarget())
    throw InvalidOperationException(
        "GetTexture2D was called on something other than a 2D texture.");
  return image_.get();
}

std::shared_ptr<Graphics> Image::GetGraphics() {
  return CallOnUiThread(
      [this] { return image_ ? std::make_shared<Graphics>(shared_from_this()) : nullptr; });
}

// The size outlasts the texture.
void Image::SetTexture(TexturePtr texture) {
  // Booked as a difference while both textures are still at hand: going from 64 by 64 to 128 by 64
  // adds 8192 - 4096 = 4096, and null takes the old area off.
  if (Config::COUNT_ENABLE && texture != image_)
    Config::createImageArea_ += PixelsOf(texture) - PixelsOf(image_);
  image_ = std::move(texture);
  if (image_) size_ = AreaSize{image_->Width(), image_->Height()};
}

void Image::Use() {
  CallOnUiThread([this] {
    if (!image_ && source_.Exists()) MakeResident();
  });
}

// The texture it gave back a moment ago, or one made from its picture.
void Image::MakeResident() {
  if (!TakeTextureBack() && !MakeTexture()) return;
  checkCount_ = Config::checkCount_;

  // Taken out before it is added, so that an earlier entry does not stay beside the new one.
  Registry().RemoveResident(*this);
  Registry().AddResident(*this, PixelsOf(image_));
  Registry().EvictOverLimits();
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (imageAtlasId_ != kNoAtlas && atlases.IsEnabled()) atlases.ImageToAtlas(imageAtlasId_, *this);
}

// The texture that this image gave back a moment ago, set as a new one would be. It costs no
// upload, so it interrupts no frame that is being drawn, and an image made from bytes does not
// decode them again.
bool Image::TakeTextureBack() {
  const std::optional<RecentTextures::Kept> kept = RecentTextureList().Take(OriginOfTexture());
  if (!kept) return false;
  ReadOptionsOnce();
  if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = kept->alphaType;
  // The last user may have changed the filter or the repeat, so both are set anew.
  kept->texture->SetFilter(ResolvedFilter(source_.filter));
  kept->texture->SetRepeat(false);
  // The texture may have been placed on a shared page before this image was told to keep off them.
  if (keepsOffPages_) kept->texture->LeavePage();
  SetTexture(kept->texture);
  return true;
}

// A picture decoded a moment ago is taken from the recent ones, so an image that comes and goes
// from view costs no reading and decoding of its file. An image given its bytes decodes them.
// False when there is nothing to make it from.
bool Image::MakeTexture() {
  const std::optional<RecentPictures::Kept> recent =
      source_.bytes ? std::nullopt : Recent().Find(Origin());
  if (recent) {
    ReadOptionsOnce();
    if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = recent->alphaType;
    SetTexture(WithRetries([&] { return TextureOfPicture(recent->picture); }));
    return true;
  }
  const std::optional<Bytes> picture = source_.ReadPicture();
  if (!picture) {
    Log::Info("Image.use() 失敗 [" + name_ + "] file=" + source_.file);
    return false;
  }
  ReadOptionsOnce();
  if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(*picture);
  SetTexture(DecodeSource(*picture));
  return true;
}

TextureOrigin Image::OriginOfTexture() const { return {Origin(), source_.format, source_.filter}; }

// A logo that has a form for each language is one file name for all of them.
RecentPictures::Origin Image::Origin() const {
  // Each folder adds its name and a comma, so folders a and b give "a,b,". When the folders change
  // with the language, the origin changes too, and pictures kept for the old language are no
  // longer found.
  String languages = "";
  for (const String& folder : AssetReader::LanguageFolders()) languages += folder + ",";
  return {.rsId = source_.rsId,
          .rcId = source_.rcId,
          .file = source_.file,
          .paletteFile = source_.paletteFile,
          .languages = languages,
          .bytesNumber = source_.bytesNumber};
}

void Image::ReadOptionsOnce() {
  // Options already there are kept, including those set by LoadOptimize; ReadOptions runs only
  // while there are none.
  if (const std::optional<Bytes> options = optimize_ ? std::nullopt : source_.ReadOptions()) {
    ByteArrayInputStream stream(*options);
    optimize_ = std::make_shared<ComposedImage>(stream);
  }
}

// Keeps the decoded picture of a file among the recent ones.
TexturePtr Image::DecodeSource(const Bytes& file) {
  if (source_.bytes) return DecodeWithRetries(file, source_.format, source_.filter);
  const RecentPictures::PicturePtr picture = DecodeWithRetries(file);
  if (!picture) return DecodeWithRetries(file, source_.format, source_.filter);
  Recent().Keep(Origin(), {picture, GetAlphaType(file)});
  // `picture` keeps the pixels alive here even if a shortage of memory clears the recent list
  // between attempts.
  return WithRetries([&] { return TextureOfPicture(picture); });
}

// Only point-filtered pictures share a page, as neighbours would bleed into smooth samples. A
// picture of an atlas is placed there instead.
TexturePtr Image::TextureOfPicture(const RecentPictures::PicturePtr& picture) {
  const bool mayShare = sharesAPage_ && !keepsOffPages_ &&
                        ResolvedFilter(source_.filter) == Filter::Point &&
                        imageAtlasId_ == kNoAtlas;
  platform::TexturePtr storage =
      mayShare ? Registry().texturePages.Place(*this, picture->width, picture->height) : nullptr;
  return TextureOf(picture, source_.format, source_.filter, PictureAgain(), std::move(storage));
}

// For a texture that has let its picture go: the recent one, or the file read and decoded again.
// It may outlive the image, and needs only the image's file and palette.
Image::PictureSource Image::PictureAgain() const {
  // Captures copies and not `this`, so the texture can call it after the image is gone.
  return [origin = Origin(), source = source_]() -> RecentPictures::PicturePtr {
    if (const std::optional<RecentPictures::Kept> recent = Recent().Find(origin)) {
      return recent->picture;
    }
    const std::optional<Bytes> file = source.ReadPicture();
    if (!file) return nullptr;
    RecentPictures::PicturePtr picture = DecodeWithRetries(*file);
    if (picture) Recent().Keep(origin, {picture, GetAlphaType(*file)});
    return picture;
  };
}

void Image::CheckUse() {
  // A valid atlas region is enough to draw from, so the texture is then not made.
  if (image_ || (atlasRegion_ && atlasRegion_->Valid)) return;
  Guarded("imageCheckUse", [this] { Use(); });
}

void Image::KeepOffPages() {
  // The flag lasts: the present texture leaves its page now, and TextureOfPicture places no later
  // one on a page. A second call does nothing.
  if (std::exchange(keepsOffPages_, true)) return;
  if (image_) image_->LeavePage();
}

void Image::Unuse() {
  CallOnUiThread([this] {
    // An image with neither a source nor the created mark keeps its texture, as nothing could make
    // it again.
    if (!image_ || !(isCreateImage_ || source_.Exists())) return;
    // Done before SetTexture drops the texture. A created image is left out, as its pixels do not
    // come from its origin.
    if (!isCreateImage_) RecentTextureList().Keep(OriginOfTexture(), image_, alphaType_);
    SetTexture(nullptr);
    Registry().RemoveResident(*this);
    LeaveAtlas();
  });
}

// Drops the texture without keeping it among the recent ones; the source and size stay, so Use()
// can make it again.
void Image::Release() {
  CallOnUiThread([this] { SetTexture(nullptr); });
}

void Image::Dispose() {
  const ImagePtr keepAlive = weak_from_this().lock();  // an atlas may hold the last reference
  CallOnUiThread([this] {
    SetTexture(nullptr);
    LeaveAtlas();
    // With no source left, Use() makes no new texture.
    source_ = {};
    optimize_.reset();
    images_.clear();
    // The list is emptied before the tasks are released, so a task that changes touchTasks_ cannot
    // upset the loop.
    for (const auto& task : std::exchange(touchTasks_, {})) task->Release();
    size_ = AreaSize{};
    isDisposed_ = true;
    Registry().Remove(*this);
  });
}

void Image::LeaveAtlas() {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (atlasRegion_ && atlases.IsEnabled()) atlases.RemoveAtlas(*this);
}

void Image::Expire() {
  // Such an image is not made again from a source, so its expiry is final; others can come back
  // through Use().
  if (isCreateImage_ || isForceExpiration_) {
    Dispose();
  } else {
    Unuse();
  }
}

void Image::SetExpiration(bool yes, int validateFrames) {
  // With nothing to reload from, such an image can only expire for good.
  if (!source_.Exists() && !isCreateImage_) {
    isForceExpiration_ = true;
    if (!yes) {
      Registry().RemoveResident(*this);
    } else if (image_ && !Registry().IsResident(*this)) {
      checkCount_ = Config::checkCount_;
      Registry().AddResident(*this, 0);
    }
  }
  lockExpiration_ = !yes;
  localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() { Registry().ExpireUnused(); }

void Image::SetSourceImageMaxCount(int max) { Registry().maxCount = max; }

void Image::SetSourceImageMaxPixels(int max) { Registry().maxPixels = max; }

void Image::SetSourceImageValidateFrames(int frames) { Registry().validateFrames = frames; }

void Image::SetCopeOutOfMemoryEnable(bool enable) { copeOutOfMemoryEnable = enable; }

bool Image::CopeOutOfMemory(int tryCount) {
  Recent().Clear();
  RecentTextureList().Clear();
  if (copeOutOfMemoryEnable) ResourceManager::CloseJarCache();
  // True for attempts 0 and 1; attempt 2 compares 3 < 3, so the third failure is final.
  return tryCount + 1 < kDecodeAttempts;
}

void Image::PreloadSource() {
  // Dropped first, or ReadPicture would return the bytes already held and not read the file anew.
  DropPreloadedSource();
  source_.bytes = source_.ReadPicture();
  source_.optionBytes = source_.ReadOptions();
}

void Image::DropPreloadedSource() {
  // Without a file the bytes are the only source, and dropping them would leave nothing to make
  // the texture from.
  if (source_.file.IsNull()) return;
  source_.bytes.reset();
  source_.optionBytes.reset();
}

Image::Result Image::SetImageAtlasId(int id) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (!atlases.IsEnabled()) return Result::Failure;
  // Cleared first, or making the texture would pack it, only to leave a hole at once.
  imageAtlasId_ = kNoAtlas;
  CheckUse();
  atlases.AtlasToImage(*this);
  imageAtlasId_ = id;
  if (id == kNoAtlas) return Result::Success;
  // With no texture there is nothing to pack yet; the id stays set, so MakeResident packs the
  // image once a texture is made.
  return image_ ? atlases.ImageToAtlas(id, *this) : Result::Failure;
}

void Image::LoadOptimize(const Bytes& data, const Array<ImagePtr>& images) {
  ByteArrayInputStream stream(data);
  LoadOptimize(stream, images);
}

void Image::LoadOptimize(InputStream& stream, const Array<ImagePtr>& images) {
  optimize_ = std::make_shared<ComposedImage>(stream);
  // Held weakly: the caller must keep these images alive, or GetOptimizeSource gives null for
  // them.
  images_.assign(images.begin(), images.end());
}

ImagePtr Image::GetOptimizeSource(int ref) {
  if (ref == ComposedImage::kSelf) return shared_from_this();
  // A ref outside the list, or an image that has gone, gives null.
  return ref >= 0 && ref < std::ssize(images_) ? images_[ref].lock() : nullptr;
}

void Image::SetStandardResolution(int width, int height) {
  standardWidth_ = width;
  standardHeight_ = height;
}

String Image::GetOptionFile(const String& file) {
  // Only the first of several names counts: "a.png,b.png" becomes "a.opt". A null name stays null.
  return file.IsNull() ? file : WithoutExtension(file.Split(u',')[0]) + ".opt";
}

void Image::AddTextRenderTask(TextRenderTask task) { textRenderTasks_.push_back(std::move(task)); }

void Image::AddBalloonRenderTask(BalloonRenderTask task) {
  balloonRenderTasks_.push_back(std::move(task));
}

// Dispose() calls Release() on each task added here.
void Image::AddTouchTask(std::shared_ptr<TouchTask> task) {
  touchTasks_.push_back(std::move(task));
}

}  // namespace fw
