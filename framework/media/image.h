#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/types.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/color.h"
#include "framework/media/font.h"
#include "framework/media/media_fwd.h"
#include "framework/media/recent_pictures.h"

namespace fw {
class ComposedImage;
class InputStream;
class Offscreen;
struct AtlasRegion;
struct TextureOrigin;

// A picture. One that knows where its file is makes its texture when first drawn, gives it back
// when it has not been drawn for a while, and makes it again on demand. Pixel coordinates run from
// the top-left corner. Always held by `ImagePtr`.
class Image : public std::enable_shared_from_this<Image> {
 public:
  enum class Format { Default = -1, ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
  enum class Filter { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
  enum class Result { Success, Failure, Over };
  // A decoded picture found again, or null when it can no longer be had.
  using PictureSource = std::function<RecentPictures::PicturePtr()>;

  static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
  static constexpr Filter DEFAULT_FILTER = Filter::Point;

  static constexpr int ALPHATYPE_UNKNOWN = -1;
  static constexpr int ALPHATYPE_OPAQUE = 0;
  static constexpr int ALPHATYPE_ALPHATEST = 1;    // clear and opaque pixels
  static constexpr int ALPHATYPE_TRANSPARENT = 2;  // translucent pixels, none opaque
  static constexpr int ALPHATYPE_OPATRANS = 3;     // translucent and opaque pixels

  static constexpr int kNoAtlas = -1;

  // Where the opaque texels and the translucent ones lie, in texels from the top-left corner.
  // A box that holds none of them is empty.
  struct AlphaBounds {
    Rectangle solid;
    Rectangle translucent;

    bool operator==(const AlphaBounds&) const = default;
  };

  // Text, balloons and touch areas cannot be drawn into an image. They are recorded on it and
  // replayed over it, at the screen's resolution, whenever it is drawn.
  struct TextRenderTask {
    String Text;
    float X = 0;
    float Y = 0;
    int Anchor = 0;
    int Color = 0;
    fw::Font Font;
  };
  struct BalloonRenderTask {
    std::shared_ptr<fw::Balloon> Balloon;
    float X = 0;
    float Y = 0;
    fw::Offscreen* Offscreen = nullptr;
  };
  // Implemented by the touch surfaces, which lie above this layer.
  class TouchTask {
   public:
    virtual ~TouchTask() = default;
    // Registers the area on its surface, moved by (dx, dy), unless it is there already.
    virtual void Register(float dx, float dy) = 0;
    virtual void Move(float dx, float dy) = 0;
    // The image no longer holds the area.
    virtual void Release() = 0;
  };

  struct AreaSize {
    int width = 0;
    int height = 0;
  };
  struct PaletteInfo {
    int offset = 0;  // of the colour table in the file
    int colors = 0;
  };

  Image();
  explicit Image(TexturePtr texture);
  // From 0xRRGGBB values, top row first.
  Image(const Array<int>& rgb, int width, int height, Format format, Filter filter);
  // These decode at first use: from bytes, a packaged file, or a file in a record's archive.
  Image(Bytes src, Format format, Filter filter);
  Image(const String& file, Format format, Filter filter);
  Image(const String& file, const String& paletteFile, Format format, Filter filter);
  Image(int rsId, int rcId, const String& file, const String& paletteFile, Format format,
        Filter filter);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  // A blank image that never expires. The default format has no alpha.
  static ImagePtr CreateImage(int width, int height, Format format = Format::Default,
                              Filter filter = Filter::Default);
  // These decode at once and keep no source to reload from.
  static ImagePtr Load(const Bytes& data, Format format = Format::Default,
                       Filter filter = Filter::Default);
  static ImagePtr Load(InputStream& stream, Format format = Format::Default,
                       Filter filter = Filter::Default);
  static ImagePtr Load(const String& path, Format format = Format::Default,
                       Filter filter = Filter::Default);
  // Returns an empty image that later takes over the one made by `method`.
  static ImagePtr CreateAsyncImage(std::function<ImagePtr()> method);
  // Every image that is not disposed, oldest first.
  static std::vector<ImagePtr> All();

  // The size is known without decoding.
  int GetWidth() const { return Size().width; }
  int GetHeight() const { return Size().height; }
  int Width() const { return GetWidth(); }
  int Height() const { return GetHeight(); }
  const String& GetName() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  String ToString() const;
  bool IsDisposed() const { return isDisposed_; }
  // Null while the image is not resident or lives in an atlas.
  const TexturePtr& GetImage() const { return image_; }
  // The same, but throws for a render target, whose pixels cannot be reached.
  Texture* GetTexture2D() const;
  // A context that draws into this image; null without a texture.
  std::shared_ptr<Graphics> GetGraphics();

  // Residency.
  void Use();
  // `Use` for drawing: leaves atlas images alone and swallows errors.
  void CheckUse();
  // From now on its textures may take a rectangle of a shared page, as the pictures do that are
  // drawn side by side in great numbers, unless it keeps off pages.
  void ShareAPage() { sharesAPage_ = true; }
  // From now on its textures are its own, never a rectangle of a shared page.
  void KeepOffPages();
  void Unuse();
  void Release();
  void Dispose();
  // `validateFrames` is the number of undrawn frames to survive; -1 takes the global limit.
  void SetExpiration(bool yes, int validateFrames = -1);
  bool IsExpiration() const { return !lockExpiration_; }
  static void UnuseExpirationImages();
  // Limits of 0 or less are off.
  static void SetSourceImageMaxCount(int max);
  static void SetSourceImageMaxPixels(int max);
  static void SetSourceImageValidateFrames(int frames);
  static void SetCopeOutOfMemoryEnable(bool enable);
  // Frees what memory it can after a failed decode. False when it is time to give up.
  static bool CopeOutOfMemory(int tryCount);
  // Keeps the file's bytes in memory, or lets them go again.
  void PreloadSource();
  void DropPreloadedSource();

  Result SetImageAtlasId(int id);
  int ImageAtlasId() const { return imageAtlasId_; }

  // Composed images.
  void LoadOptimize(const Bytes& data, const Array<ImagePtr>& images);
  void LoadOptimize(InputStream& stream, const Array<ImagePtr>& images);
  bool HasOptimize() const { return optimize_ != nullptr; }
  const ComposedImage* GetOptimize() const { return optimize_.get(); }
  // The image that a piece's `ref` names; null when it is gone or was never given.
  ImagePtr GetOptimizeSource(int ref);
  void SetStandardResolution(int width, int height);
  static String GetOptionFile(const String& file);

  void AddTextRenderTask(TextRenderTask task);
  void AddBalloonRenderTask(BalloonRenderTask task);
  void AddTouchTask(std::shared_ptr<TouchTask> task);

  // Single pixels; white without a texture. Reads outside the image give the nearest edge pixel.
  Color GetPixel(int x, int y);
  int GetRGBPixel(int x, int y);
  int GetARGBPixel(int x, int y);
  Color GetPixelBilinear(float x, float y) const;
  int GetRGBPixelBilinear(float x, float y) const;
  int GetARGBPixelBilinear(float x, float y) const;
  void SetPixel(int x, int y, const Color& color);
  void SetRGBPixel(int x, int y, int color);
  void SetARGBPixel(int x, int y, int color);

  // Blocks, top row first, from index `off`. A read fills and returns `pixels`, or a new array when
  // that is empty; without a texture `pixels` comes back untouched.
  Array<Color> GetPixels(int x, int y, int width, int height, Array<Color> pixels = {},
                         int off = 0) const;
  Array<int> GetARGBPixels(int x, int y, int width, int height, Array<int> pixels = {},
                           int off = 0) const;
  Array<int> GetRGBPixels(int x, int y, int width, int height, Array<int> pixels = {},
                          int off = 0) const;
  void SetPixels(int x, int y, int width, int height, const Array<Color>& pixels, int off = 0);
  void SetARGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off = 0);
  void SetRGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off = 0);
  // Blocks in the texture's own order, bottom row first. Writes show after `Apply`.
  std::vector<Color> GetNativePixels(int x, int y, int width, int height) const;
  void SetNativePixels(int x, int y, int width, int height, std::span<const Color> pixels);
  void Apply();

  void Clear(int color);
  void Clear(int x, int y, int width, int height, int color);
  void EraseColor(int color);
  void EraseColor(int r, int g, int b, int a);
  void Resize(int width, int height);
  void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
  static void Resize(Texture& texture, int newWidth, int newHeight, Filter filter);
  static void ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear);
  void SetFilterMode(Filter filter);
  void SetWrapMode(bool repeat);

  // Transparency.
  int GetAlpha() const { return alpha_; }
  void SetAlpha(int alpha);
  int GetAlphaType();
  void SetAlphaType(int type);
  // Known once a scan of the pixels has found the alpha type, until the pixels or the type change.
  const std::optional<AlphaBounds>& GetAlphaBounds() const { return alphaBounds_; }
  int GetTransparentColor() const { return transparentColor_; }
  void SetTransparentColor(int color) { transparentColor_ = color; }
  void SetTransparentEnabled(bool enabled);

  // Encoded files.
  static String GetFileFormat(const Bytes& data);  // "gif", "png", "jpg" or null
  static int GetAlphaType(const Bytes& data);
  static AreaSize GetAreaSize(const Bytes& data);
  // Undecodable data gives one clear pixel.
  static TexturePtr DecodeByteArray(const Bytes& data, Format format, Filter filter);
  // The texture shares the picture's pixels until they change. Given where to find the picture
  // again, it keeps none of them once they are uploaded.
  // The format and filter that a texture is made with, for those asked for.
  static Format ResolvedFormat(Format format);
  static Filter ResolvedFilter(Filter filter);
  static TexturePtr TextureOf(std::shared_ptr<const platform::Picture> picture, Format format,
                              Filter filter, PictureSource pictureAgain = nullptr,
                              std::shared_ptr<platform::Texture> storage = nullptr);
  static std::optional<PaletteInfo> GetPaletteInfo(const Bytes& gif);
  // Writes RGB triplets over the colour table of a GIF.
  static void OverwritePaletteData(Bytes& image, const Bytes& palette);
  static void OverwritePaletteData(Bytes& image, const Bytes& palette, int imageOffset,
                                   int paletteOffset, int colors);

  static bool IsAlphaFormat(Format format);
  static Format GetRenderTextureFormat(Format format);
  static int GetPowerOf2Value(int value);
  static Color ColorLerpUnclamped(const Color& c1, const Color& c2, float value);

  // Milliseconds of this frame spent on asynchronous creations; the shell resets it.
  static inline std::atomic<int64_t> asyncImageTime_ = 0;

  int checkCount_ = 0;  // the draw counter at the last use
  int alphaType_ = ALPHATYPE_UNKNOWN;
  std::optional<AlphaBounds> alphaBounds_;
  int renderQueue_ = 0;
  int standardWidth_ = 0;  // the size that draw requests are given in; 0 for the image's own
  int standardHeight_ = 0;
  int imageAtlasId_ = kNoAtlas;
  AtlasRegion* atlasRegion_ = nullptr;  // owned by the atlas
  bool useBin_ = false;
  bool lockExpiration_ = false;
  bool sharesAPage_ = false;
  bool keepsOffPages_ = false;
  std::vector<TextRenderTask> textRenderTasks_;
  std::vector<BalloonRenderTask> balloonRenderTasks_;
  std::vector<std::shared_ptr<TouchTask>> touchTasks_;

 private:
  friend class ImageAtlas;
  friend class ImageRegistry;

  // What a texture can be made again from.
  struct Source {
    std::optional<Bytes> bytes;
    std::optional<Bytes> optionBytes;
    String file;
    String paletteFile;
    int rsId = -1;  // the record whose archive holds `file`; -1 for a packaged file
    int rcId = -1;
    uint64_t bytesNumber = 0;  // given to each image made from bytes, which names no file
    Format format = Format::Default;
    Filter filter = Filter::Point;

    bool Exists() const { return bytes || !file.IsNull(); }
    std::optional<Bytes> ReadPicture() const;
    std::optional<Bytes> ReadOptions() const;
    std::optional<Bytes> ReadFile(const String& name) const;
  };

  AreaSize Size() const;
  void SetTexture(TexturePtr texture);
  void MakeBlank(int width, int height, Format format, Filter filter);
  void MakeResident();
  bool TakeTextureBack();
  bool MakeTexture();
  TextureOrigin OriginOfTexture() const;
  void ReadOptionsOnce();
  RecentPictures::Origin Origin() const;
  TexturePtr DecodeSource(const Bytes& file);
  PictureSource PictureAgain() const;
  // A texture made from the picture, on a page that other pictures share where it may be.
  TexturePtr TextureOfPicture(const RecentPictures::PicturePtr& picture);
  void Expire();
  void TakeOver(Image& other);
  void LeaveAtlas();
  // Runs `edit` on the UI thread and applies the change; nothing without a texture.
  void EditTexture(const std::function<void(Texture&)>& edit);

  TexturePtr image_;
  Source source_;
  String name_ = "";
  mutable std::optional<AreaSize> size_ = AreaSize{};  // empty until a file's header is read
  std::shared_ptr<const ComposedImage> optimize_;
  std::vector<std::weak_ptr<Image>> images_;  // the sources of the composed pieces
  int localSourceImageValidateFrames_ = -1;
  int transparentColor_ = 0;
  int alpha_ = 255;
  bool isDisposed_ = false;
  bool isCreateImage_ = false;
  bool isForceExpiration_ = false;
};

}  // namespace fw
