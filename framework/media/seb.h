#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/media/depth_info.h"
#include "framework/media/media_fwd.h"
#include "framework/media/sprite.h"

namespace fw {

class InputStream;
struct SebData;

// A layered sprite animation. Each layer is a list of key sprites, cut from the images of the
// owning resource set; positions are interpolated between keys. Adding `kMirrorFrame` to a frame
// number asks for that frame mirrored.
class Seb : public SpriteSlots, public std::enable_shared_from_this<Seb> {
 public:
  static constexpr int kMirrorFrame = 10000;
  static constexpr int kAllLayers = -1;
  // As a width or height: the piece's own.
  static constexpr int kOwnSize = -1;

  enum class WrapModes { Repeat, Magnify, Scale, Ratio, Clamp };
  using Images = Array<ImagePtr>;
  using ImageOverrides = std::map<int, ImagePtr>;
  using DepthDelegate = std::function<float(float x, float y)>;

  // Both throw on a damaged file.
  explicit Seb(const Bytes& data);
  explicit Seb(InputStream& stream);
  // Shares the keys, name and owner, but starts unmirrored at frame 0.
  Seb(const Seb& seb);
  Seb& operator=(const Seb&) = delete;
  void Dispose();

  void SetName(const String& name) { name_ = name; }
  const String& GetName() const { return name_; }
  String ToString() const;
  ResourceManager* GetManager() const { return Resource; }
  // The owning set's images; empty without a set.
  const Images& img() const;
  ImagePtr GetImage(int texId) const;
  int GetMaxFrame() const;
  int Length() const { return GetMaxFrame(); }
  int GetLayersNum() const;

  void Reverse(bool u, bool v);
  bool IsFlipHorizontal() const { return flipHorizontal_; }
  bool IsFlipVertical() const { return flipVertical_; }
  static int GetFlipFrame(int frame) { return frame % kMirrorFrame; }
  static bool IsFlipFrame(int frame) { return frame >= kMirrorFrame; }
  // Remembers the last `size` sprites looked up in each layer.
  void SetCacheSize(int size);

  // Lookup.
  Sprite GetSprite(int frameNo, int lineNo) const;
  Array<Sprite> GetSprites(int frameNo) const;
  Sprite Get(int frameNo, int lineNo) const { return GetSprite(frameNo, lineNo); }
  Array<Sprite> Get(int frameNo) const { return GetSprites(frameNo); }
  bool CheckEmpty(int frame) const;
  int GetPixel(int frame, int layer, int x, int y) const;

  // Bounds of all frames, of one frame (throws outside the animation) and of one sprite.
  Rect GetBRect() const;
  Rect GetBRect(int frame) const;
  Rect GetBRect(int frame, int layer) const;
  Rect GetBoundingRect() const { return GetBRect(); }
  Rect GetBoundingRect(int frame) const { return GetBRect(frame); }
  // Bounds without the transparent margins, when the file records them.
  Rect GetPixelRect() const;
  Rect GetPixelRect(int frame) const;
  PointF GetAnchorPosition(float x, float y, int frame, int anchor) const;
  PointF GetAnchorPositionF(float x, float y, int frame, int anchor) const {
    return GetAnchorPosition(x, y, frame, anchor);
  }

  // Animation. Screens step it with `Frame` unless `AutoAnimation` is on.
  void SetCurFrame(int frame) { currentFrame_ = frame; }
  int GetCurFrame() const { return currentFrame_; }
  void Frame();
  bool PushThisFrameRender();
  static void ThisFrameRenderAnimation();
  static void ResetThisFrameRender();

  // Draws the current frame.
  void Draw(Graphics& g, float x, float y);
  void Draw(Graphics& g, float x, float y, const Images& img, int lineNo);
  void Draw(Graphics& g, float x, float y, const Images& img, const ImageOverrides* customImages,
            int lineNo);
  // Wraps `frame` round the animation, keeping its mirror request.
  void Draw(Graphics& g, float x, float y, int frame, int layer = kAllLayers) const;
  // Takes `frame` as it is: outside the animation nothing is drawn.
  void DrawFrame(Graphics& g, float x, float y, const Images& img, int frame,
                 int lineNo = kAllLayers) const;
  void DrawFrame(Graphics& g, float x, float y, const Images& img,
                 const ImageOverrides* customImages, int frame, int lineNo) const;
  // Draws one sprite.
  void Draw(Graphics& g, float x, float y, const Images& img, const Sprite& sprite) const;
  void Draw(Graphics& g, float x, float y, const Images& img, const ImageOverrides* customImages,
            const Sprite& sprite) const;
  // Places the frame's bounding rectangle by `anchor`.
  void DrawAnchor(Graphics& g, float x, float y, int anchor);
  void DrawAnchor(Graphics& g, float x, float y, int frame, int anchor);
  void DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor);
  void SetOffset(float x, float y);
  void ClearOffset() { SetOffset(0, 0); }

  // Depth runs of a frame; empty outside the animation.
  const std::vector<DepthInfo>& GetDepthInfo(int frame, int scale);
  const std::vector<DepthInfo>& GetDepthInfo(int frame, int scale, int defaultDepth,
                                             int ignoreDepth = INT_MAX);
  static void SetDefaultDepth(int depth) { defaultDepth_ = depth; }

  // Draws at (X, Y - H), each run at its own depth. Without a depth, Y is the depth.
  void Render(Graphics& g, float x, float y, int frame);
  void Render(Graphics& g, float x, float y, float depth, int frame);
  void Render(Graphics& g, const PointF& pos, int frame);
  void Render(Graphics& g, const PointF& pos, float depth, int frame);
  void Render(Graphics& g, const PointF& pos, float depth, int frame, const DepthInfo& run);
  void RenderLayer(Graphics& g, float x, float y, int frame, int layer);
  void RenderLayer(Graphics& g, float x, float y, float depth, int frame, int layer);
  void RenderLayer(Graphics& g, const PointF& pos, int frame, int layer);
  void RenderLayer(Graphics& g, const PointF& pos, float depth, int frame, int layer);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int anchor);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int anchor);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int layer, int anchor);
  void RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor);
  void RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor);
  void RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer, int anchor);

  // Fills an area with one sprite: tiled, tiled to a percentage of its size, or wrapped.
  void DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame) const;
  void DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame,
                       int layer) const;
  void DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio,
                 int frame) const;
  void DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame,
                      int layer) const;
  void DrawRect(Graphics& g, float x, float y, float width, float height, int frame,
                WrapModes horizontal, WrapModes vertical) const;
  void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                     WrapModes horizontal, WrapModes vertical) const;

  // Bars of three pieces and panels of nine, taken from the frames that start at `head` or the
  // layers that start at `headLayer`. When the first piece lies at a negative offset, the size is
  // that of the inside and the border hangs around it.
  void DrawHorizontal(Graphics& g, float x, float y, int width, int head) const;
  void DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame,
                           int headLayer) const;
  void DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head) const;
  void DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                               int headLayer) const;
  void DrawVertical(Graphics& g, float x, float y, int height, int head) const;
  void DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer) const;
  void DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head) const;
  void DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                             int headLayer) const;
  void DrawRect(Graphics& g, float x, float y, int width, int height, int head) const;
  void DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                     int headLayer) const;

  static inline bool AutoAnimation = false;
  // When set, maps a position on the ground to a depth, in place of the runs' own depths.
  static DepthDelegate DepthMethod;

  // The owning set, which clears this when it lets the animation go.
  ResourceManager* Resource = nullptr;

 private:
  struct CachedSprite {
    int frameNo = 0;
    Sprite sprite;
  };

  Sprite LookUp(int frameNo, int lineNo) const;
  Rect Mirrored(const Rect& rect, int frame) const;
  int WrapFrame(int frame) const;
  void Advance();
  std::vector<DepthInfo> BuildDepthRuns(int frame, int scale, int defaultDepth,
                                        int ignoreDepth) const;
  void RenderByDepth(Graphics& g, const PointF& pos, std::optional<float> depth, int frame,
                     int layer, const std::function<void(int layer)>& drawLayer);

  static inline int defaultDepth_ = 0;

  std::shared_ptr<const SebData> data_;
  String name_ = "";
  int currentFrame_ = 0;
  bool flipHorizontal_ = false;
  bool flipVertical_ = false;
  float offsetX_ = 0;
  float offsetY_ = 0;
  bool isThisFrameRender_ = false;
  int lastRenderFrame_ = 0;
  int cacheSize_ = 0;
  mutable std::vector<std::vector<CachedSprite>> cache_;  // by layer, most recent first
  mutable std::optional<Rect> pixelBoundingRect_;
  std::map<int, std::vector<DepthInfo>> depthInfoList_;  // by frame
};

}  // namespace fw
