#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/types.h"
#include "framework/media/image.h"

namespace fw {

class ImageAtlas;

// A rectangle of an atlas, from its top-left corner: an image's place, a hole that an image left,
// or a place that a stored layout reserves.
struct AtlasRegion {
  bool IsValid() const { return Valid; }

  ImageAtlas* Atlas = nullptr;
  ImagePtr Image;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  std::vector<Color> Pixels;  // held while the image is being moved
  bool Valid = false;
  bool Hint = false;
};

// One texture shared by many small images, which are packed along a skyline. UI thread only.
class ImageAtlas {
 public:
  static constexpr int BSP_WIDTH = 32;
  static constexpr int BSP_HEIGHT = 32;
  static constexpr int MARGIN = 1;

  struct Info {
    int totalPixels = 0;
    int usedPixels = 0;
    int fragmentPixels = 0;
    int totalImages = 0;
    int atlasImages = 0;
  };

  // The size is rounded up to powers of two.
  ImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter);
  ImageAtlas(const ImageAtlas&) = delete;
  ImageAtlas& operator=(const ImageAtlas&) = delete;
  ~ImageAtlas();

  // The image's region, which is not valid when the image did not fit.
  AtlasRegion& ImageToAtlas(Image& image);
  // Gives the image a texture of its own again and takes it out.
  void AtlasToImage(Image& image);
  void AtlasToImages();
  void RemoveAtlas(Image& image);
  // Levels the skyline, so that the next images go below everything placed so far.
  void RaiseHeightMap();
  void Compaction();
  void Reset();
  void Dispose();
  void Apply();
  bool IsApplyReserved() const { return reservedApply_; }

  // The layout as text, and replaying such a text.
  String GetHint() const;
  void SetHint(const String& data);

  const ImagePtr& GetImage() const { return imgAtlas_; }
  Info GetAtlasInfo() const;
  Bytes GetPng() const;
  // The names of the images that did not fit.
  std::vector<String> OverflowNames() const;

  // Tallest first.
  static void SortForAtlas(std::vector<ImagePtr>& images);
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

 private:
  struct HeightPoint {
    int X = 0;
    int Y = 0;  // the first free row of the column
  };
  using Regions = std::vector<std::unique_ptr<AtlasRegion>>;
  using Cell = std::vector<const AtlasRegion*>;

  void Pack(AtlasRegion& region);
  bool PackByHint(AtlasRegion& region);
  const AtlasRegion* BestSpace(const AtlasRegion& region) const;
  std::optional<HeightPoint> FindOnSkyline(const AtlasRegion& region);
  void RaiseSkylineOver(const AtlasRegion& region);
  void MoveImageIn(AtlasRegion& region, int x, int y);
  static void RestoreTexture(AtlasRegion& region, const std::vector<Color>& pixels);
  std::vector<Color> PixelsOf(const AtlasRegion& region) const;
  void Repack();
  void ClearLayout();
  void ReadHint(const String& data);
  void ForgetHint();
  std::vector<Cell*> CellsNear(int x, int y, int width, int height);
  void RegistBSP(const AtlasRegion& region);
  void UnregistBSP(const AtlasRegion& region);

  ImagePtr imgAtlas_;
  int width_ = 0;
  int height_ = 0;
  Regions regions_;  // in the order the images came
  Regions spaces_;
  std::vector<HeightPoint> heightMap_;
  std::vector<std::vector<Cell>> bspMap_;  // by row, then column
  std::map<std::string, AtlasRegion> hintRegions_;
  std::vector<HeightPoint> hintHeightMap_;
  bool change_ = false;
  bool reservedApply_ = false;
};

}  // namespace fw
