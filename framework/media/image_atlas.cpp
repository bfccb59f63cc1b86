/*
 * Packs many images into one shared texture and gives them their pixels back when they leave.
 * ImageToAtlas lists a region for the image, and Pack looks for its place: first the stored
 * layout, then the holes that removed images left, then the skyline, which has one point for each
 * column. A coarse grid of cells holds raw pointers to the rectangles in use, the holes and the
 * reserved places, so collision tests look at near neighbours and not at the whole atlas. A valid
 * region has its pixels in the atlas and its image has released its own texture; an invalid one
 * stays listed but has no place. Writes wait for Apply, and Compaction lays everything out afresh
 * after changes.
 */
#include "framework/media/image_atlas.h"

#include <algorithm>

#include "framework/base/array_util.h"
#include "framework/base/boxed_values.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/media_hooks.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// A hole that wastes no more than this is filled in preference to the skyline.
constexpr int kSnugWaste = 4;
// A stored layout puts an image here to keep it out of the atlas.
constexpr int kKeptOut = -1;
// In ordering images and places, one row counts as much as this many columns.
constexpr int kRowWeight = 100;

// Multiplies the spare columns by the spare rows, so a match in either direction counts as no
// waste: a 64x10 image in a 64x32 hole gives 0 * 22 = 0. Meaningful when the region fits the
// space.
int Waste(const AtlasRegion& space, const AtlasRegion& region) {
  return (space.Width - region.Width) * (space.Height - region.Height);
}

// Height dominates, but a great width can outweigh a few rows: 300x20 ranks 2300, above 10x22 with
// 2210.
int PackingRank(int width, int height) { return height * kRowWeight + width; }

// The size is part of the key, so a stored place is not used for an image that has changed size
// under the same name.
std::string HintKey(const String& name, int width, int height) {
  return (name + "," + width + "," + height).Utf8();
}

std::vector<Color> OwnPixels(const AtlasRegion& region) {
  return region.Image->GetNativePixels(0, 0, region.Width, region.Height);
}

}  // namespace

ImageAtlas::ImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter)
    : width_(Image::GetPowerOf2Value(width)), height_(Image::GetPowerOf2Value(height)) {
  // Both the texture and the layout must use width_ and height_, the converted sizes, and not the
  // arguments.
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  imgAtlas_ = std::make_shared<Image>(std::make_shared<Texture>(width_, height_, format, filter));
  imgAtlas_->SetName(String("ImageAtlas") + id);
  ClearLayout();
}

ImageAtlas::~ImageAtlas() {
  // Images hold raw pointers to their regions, which die with this list. No pixels are given back
  // here; Dispose does that.
  for (const auto& region : regions_) region->Image->atlasRegion_ = nullptr;
}

AtlasRegion& ImageAtlas::ImageToAtlas(Image& image) {
  // An image already listed here is returned as it is, even if it found no place; Compaction is
  // what tries it again.
  if (image.atlasRegion_ && image.atlasRegion_->Atlas == this) return *image.atlasRegion_;
  // Leaving the other atlas first gives the image its own texture again, from which MoveImageIn
  // can read.
  if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(image);

  image.GetAlphaType();  // drawing needs it, and it cannot be found once the texture is gone
  // Each region is allocated on its own, so its address holds while the list grows. The image and
  // the grid cells keep that address.
  AtlasRegion& region = *regions_.emplace_back(
      std::make_unique<AtlasRegion>(AtlasRegion{.Atlas = this,
                                                .Image = image.shared_from_this(),
                                                .Width = image.Width(),
                                                .Height = image.Height()}));
  image.atlasRegion_ = &region;
  Pack(region);
  if (region.Valid) {
    reservedApply_ = true;
    // While LockApply is set, reservedApply_ stays true to record that an upload is still due, so
    // a batch of images can share one.
    if (!ImageAtlasManager::GetInstance().LockApply) Apply();
  }
  return region;
}

// Tries a snug hole, then the skyline, then the best hole however wasteful. A 32x16 image in a
// 34x18 hole wastes 2 * 2 = 4 and is snug; in a 36x18 hole it wastes 8, so the skyline goes first.
// A place from the stored layout returns early: it is in the grid already and does not set
// change_.
void ImageAtlas::Pack(AtlasRegion& region) {
  if (PackByHint(region)) return;
  region.Valid = false;
  change_ = true;

  const AtlasRegion* space = BestSpace(region);
  const bool snug = space && Waste(*space, region) <= kSnugWaste;
  if (const std::optional<HeightPoint> point = snug ? std::nullopt : FindOnSkyline(region)) {
    MoveImageIn(region, point->X, point->Y);
    RaiseSkylineOver(region);
  } else if (space) {
    MoveImageIn(region, space->X, space->Y);
    // The grid points at the hole, so it must be taken out of the cells before the erase destroys
    // it. The hole goes as a whole; what the image leaves over is not offered again until the
    // layout is rebuilt.
    UnregistBSP(*space);
    std::erase_if(spaces_, [&](const auto& listed) { return listed.get() == space; });
  } else {
    // During a repack the pixels may exist nowhere but in region.Pixels, so an image that finds no
    // place gets them back as its own texture. On a first attempt Pixels is empty and the image
    // still has its texture.
    RestoreTexture(region, std::exchange(region.Pixels, {}));
    return;
  }
  RegistBSP(region);
}

bool ImageAtlas::PackByHint(AtlasRegion& region) {
  const auto hint =
      hintRegions_.find(HintKey(region.Image->GetName(), region.Width, region.Height));
  if (hint == hintRegions_.end()) return false;
  region.Hint = true;
  if (hint->second.X == kKeptOut) {
    region.X = region.Y = kKeptOut;
    region.Valid = false;
  } else {
    MoveImageIn(region, hint->second.X, hint->second.Y);
  }
  return true;
}

// Among holes of equal waste the earliest listed wins. Null when none is large enough in both
// directions.
const AtlasRegion* ImageAtlas::BestSpace(const AtlasRegion& region) const {
  const AtlasRegion* best = nullptr;
  for (const auto& space : spaces_) {
    if (space->Width < region.Width || space->Height < region.Height) continue;
    if (!best || Waste(*space, region) < Waste(*best, region)) best = space.get();
  }
  return best;
}

// Takes the first point, in the order of the list, where the region fits. A point knows the height
// of its own column alone, so taller neighbours to the right must be ruled out through the grid.
// The tested rectangle is widened by MARGIN on every side, which keeps that distance to images,
// holes and reserved places alike.
std::optional<ImageAtlas::HeightPoint> ImageAtlas::FindOnSkyline(const AtlasRegion& region) {
  for (const HeightPoint& point : heightMap_) {
    if (point.X + region.Width > width_ || point.Y + region.Height > height_) continue;
    const auto collides = [&](const AtlasRegion* other) {
      return CheckHitRect(point.X - MARGIN, point.Y - MARGIN, region.Width + 2 * MARGIN,
                          region.Height + 2 * MARGIN, other->X, other->Y, other->Width,
                          other->Height);
    };
    const auto isFree = [&](const Cell* cell) { return std::ranges::none_of(*cell, collides); };
    if (std::ranges::all_of(CellsNear(point.X, point.Y, region.Width, region.Height), isFree))
      return point;
  }
  return std::nullopt;
}

void ImageAtlas::RaiseSkylineOver(const AtlasRegion& region) {
  for (HeightPoint& point : heightMap_) {
    // The list is ordered for trying, not by column, so columns are recognised by their X and not
    // by their index.
    if (point.X >= region.X && point.X < region.X + region.Width)
      point.Y = region.Y + region.Height + MARGIN;
  }
  // Places near the top are tried first, and then those near the left.
  ArrayUtil::QuickSort(heightMap_, [](const HeightPoint& a, const HeightPoint& b) {
    // Point (0, 2) scores 200 and comes before (250, 0) with 250, which comes before (0, 3) with
    // 300.
    return (a.X - b.X) + kRowWeight * (a.Y - b.Y);
  });
}

// Flattens the skyline to its lowest edge, so heights 0, 40 and 72 all become 72. A region that
// kept hitting taller neighbours can then start on a row below everything the skyline has
// recorded. With all heights equal, ordering by X is enough.
void ImageAtlas::RaiseHeightMap() {
  const int level = std::ranges::max(heightMap_, {}, &HeightPoint::Y).Y;
  for (HeightPoint& point : heightMap_) point.Y = level;
  std::ranges::sort(heightMap_, {}, &HeightPoint::X);
}

// Pixels already set come from a repack; otherwise they are read from the image's own texture,
// which must happen before Release drops it. From then on the atlas holds the pixels, and the
// write shows after Apply.
void ImageAtlas::MoveImageIn(AtlasRegion& region, int x, int y) {
  if (region.Pixels.empty()) region.Pixels = OwnPixels(region);
  imgAtlas_->SetNativePixels(x, y, region.Width, region.Height, std::exchange(region.Pixels, {}));
  region.X = x;
  region.Y = y;
  region.Valid = true;
  region.Image->Release();
}

void ImageAtlas::RestoreTexture(AtlasRegion& region, const std::vector<Color>& pixels) {
  Image& image = *region.Image;
  // An image that still has a texture keeps it, so calling this for a region that never moved in
  // changes nothing.
  if (pixels.empty() || image.GetImage()) return;
  image.SetTexture(std::make_shared<Texture>(region.Width, region.Height, Image::Format::ARGB32,
                                             Image::Filter::Point));
  image.SetNativePixels(0, 0, region.Width, region.Height, pixels);
  image.Apply();
}

std::vector<Color> ImageAtlas::PixelsOf(const AtlasRegion& region) const {
  if (!region.Valid) return OwnPixels(region);
  return imgAtlas_->GetNativePixels(region.X, region.Y, region.Width, region.Height);
}

// The pixels are copied out before RemoveAtlas clears their place. A disposed image is taken off
// the list without a new texture.
void ImageAtlas::AtlasToImage(Image& image) {
  AtlasRegion* region = image.atlasRegion_;
  if (region && region->Atlas == this && region->Valid && !image.IsDisposed())
    RestoreTexture(*region, PixelsOf(*region));
  RemoveAtlas(image);
}

// Ends because each call takes the front region off the list, which relies on every listed image
// pointing back at its region.
void ImageAtlas::AtlasToImages() {
  while (!regions_.empty()) AtlasToImage(*regions_.front()->Image);
}

void ImageAtlas::RemoveAtlas(Image& image) {
  const auto listed =
      std::ranges::find(regions_, image.atlasRegion_, &std::unique_ptr<AtlasRegion>::get);
  if (listed == regions_.end()) return;
  const AtlasRegion& region = **listed;
  if (region.Valid) {
    UnregistBSP(region);
    // The hole is a new region because the old one is about to be destroyed. It goes into the grid
    // too, so the skyline search does not place an image over it.
    RegistBSP(
        *spaces_.emplace_back(std::make_unique<AtlasRegion>(AtlasRegion{.X = region.X,
                                                                        .Y = region.Y,
                                                                        .Width = region.Width,
                                                                        .Height = region.Height,
                                                                        .Valid = true})));
    imgAtlas_->Clear(region.X, region.Y, region.Width, region.Height, 0);
    change_ = true;
  }
  // The image is updated before the erase, since the region may hold the last reference to it.
  image.atlasRegion_ = nullptr;
  image.imageAtlasId_ = Image::kNoAtlas;
  regions_.erase(listed);
}

void ImageAtlas::Compaction() {
  if (!change_ || !ImageAtlasManager::GetInstance().IsEnabled()) return;
  try {
    Repack();
  } catch (const std::bad_alloc& error) {
    Swallow("ImageAtlas.Compaction : OutOfMemory", error);
  }
  // Runs after a failure as well, freeing the copies that Repack left behind. A failed repack also
  // leaves change_ set, so the next call tries again.
  for (const auto& region : regions_) region->Pixels = {};
  Apply();
}

// Every region's pixels are copied out before the texture is cleared, because for valid regions
// the atlas has the sole copy. Regions are then placed tallest first. Those that fail get a second
// pass over a flattened skyline.
void ImageAtlas::Repack() {
  std::vector<AtlasRegion*> order;
  for (const auto& region : regions_) {
    region->Pixels = PixelsOf(*region);
    order.push_back(region.get());
  }
  std::ranges::stable_sort(order, std::greater(), [](const AtlasRegion* region) {
    return PackingRank(region->Width, region->Height);
  });
  ClearLayout();
  for (AtlasRegion* region : order) region->Valid = false;
  imgAtlas_->Clear(0);

  for (AtlasRegion* region : order) Pack(*region);
  std::erase_if(order, [](const AtlasRegion* region) { return region->Valid; });
  if (!order.empty()) RaiseHeightMap();
  for (AtlasRegion* region : order) Pack(*region);
  // Pack sets this flag while placing, so it can be cleared only at the end.
  change_ = false;
}

// Leaves only the places that the stored layout reserves.
void ImageAtlas::ClearLayout() {
  spaces_.clear();
  heightMap_.resize(width_);
  for (int x = 0; x < width_; ++x) heightMap_[x] = {x, 0};
  // At least one row and one column must exist, as CellsNear reads the front row to learn the
  // column count.
  bspMap_.assign(std::max(height_ / BSP_HEIGHT, 1),
                 std::vector<Cell>(std::max(width_ / BSP_WIDTH, 1)));
  for (const auto& [key, hint] : hintRegions_) {
    if (hint.X != kKeptOut) RegistBSP(hint);
  }
}

// Images are dropped without getting their pixels back; a caller that wants them kept runs
// AtlasToImages first. A stored skyline replaces the flat one, as far as both have columns, so new
// images go below the reserved places.
void ImageAtlas::Reset() {
  for (const auto& region : std::exchange(regions_, {})) region->Image->atlasRegion_ = nullptr;
  ClearLayout();
  std::copy_n(hintHeightMap_.begin(), std::min(hintHeightMap_.size(), heightMap_.size()),
              heightMap_.begin());
  change_ = false;
}

// A second call does nothing. The hints are forgotten before Reset so that ClearLayout does not
// enter them in the grid again.
void ImageAtlas::Dispose() {
  if (!imgAtlas_) return;
  if (!MediaHooks::GetInstance().isTerminating()) AtlasToImages();
  ForgetHint();
  Reset();
  std::exchange(imgAtlas_, nullptr)->Dispose();
}

void ImageAtlas::Apply() {
  imgAtlas_->Apply();
  reservedApply_ = false;
}

// Widens the rectangle by MARGIN at the near side and by a cell at the far side, so neighbours
// within the margin are found. A rectangle may lie in several cells. UnregistBSP finds them again
// from the same numbers, so a region must not move or change size while registered.
std::vector<ImageAtlas::Cell*> ImageAtlas::CellsNear(int x, int y, int width, int height) {
  const int lastColumn =
      std::min<int>((x + width) / BSP_WIDTH + 1, std::ssize(bspMap_.front()) - 1);
  const int lastRow = std::min<int>((y + height) / BSP_HEIGHT + 1, std::ssize(bspMap_) - 1);
  std::vector<Cell*> cells;
  for (int row = std::max(y - MARGIN, 0) / BSP_HEIGHT; row <= lastRow; ++row) {
    for (int column = std::max(x - MARGIN, 0) / BSP_WIDTH; column <= lastColumn; ++column)
      cells.push_back(&bspMap_[row][column]);
  }
  return cells;
}

void ImageAtlas::RegistBSP(const AtlasRegion& region) {
  for (Cell* cell : CellsNear(region.X, region.Y, region.Width, region.Height))
    cell->push_back(&region);
}

void ImageAtlas::UnregistBSP(const AtlasRegion& region) {
  for (Cell* cell : CellsNear(region.X, region.Y, region.Width, region.Height))
    std::erase(*cell, &region);
}

// A count and that many lines "X,Y" of the skyline; a count and that many lines "name,X,Y,W,H".
String ImageAtlas::GetHint() const {
  String hint = String::ValueOf(heightMap_.size());
  for (const HeightPoint& point : heightMap_)
    hint += "\n" + StringUtil::Join(",", point.X, point.Y);

  String places = "";
  int count = 0;
  for (const auto& region : regions_) {
    const String& name = region->Image->GetName();
    // Places are looked up by name, so an unnamed image could not be found again. Names must be
    // free of commas and line breaks, at which ReadHint splits.
    if (name.IsEmpty()) {
      Log::Info("GetHint : 名前が設定されてないイメージがあります");
      continue;
    }
    // An image without a place is written as "name,-1,-1,W,H", which keeps it out when the layout
    // is read back.
    places += "\n" + StringUtil::Join(",", name, region->Valid ? region->X : kKeptOut,
                                      region->Valid ? region->Y : kKeptOut, region->Width,
                                      region->Height);
    ++count;
  }
  return hint + "\n" + count + places;
}

void ImageAtlas::SetHint(const String& data) {
  ForgetHint();
  // A layout that fails halfway is dropped entirely. Reset follows in either case, because the
  // grid still points at the old hints.
  if (!Guarded("ImageAtlas::SetHint", [&] { ReadHint(data); })) ForgetHint();
  Reset();
}

// The counts steer the reading: "2", "0,8", "1,8", "1", "icon,0,0,32,8" gives two skyline points
// and one place. If a name and size occur twice, the later line wins.
void ImageAtlas::ReadHint(const String& data) {
  const Array<String> lines = StringUtil::Split(data, "\n");
  int next = 0;
  for (int count = JInteger::ParseInt(lines[next++]); count > 0; --count) {
    const Array<int> point = StringUtil::SplitIntegers(lines[next++], ",");
    hintHeightMap_.push_back({point[0], point[1]});
  }
  for (int count = JInteger::ParseInt(lines[next++]); count > 0; --count) {
    const Array<String> fields = StringUtil::Split(lines[next++], ",");
    const auto number = [&](int field) { return JInteger::ParseInt(fields[field]); };
    const AtlasRegion hint{.Atlas = this,
                           .X = number(1),
                           .Y = number(2),
                           .Width = number(3),
                           .Height = number(4),
                           .Hint = true};
    hintRegions_[HintKey(fields[0], hint.Width, hint.Height)] = hint;
  }
}

// The grid points at the hints until the next Reset.
void ImageAtlas::ForgetHint() {
  hintRegions_.clear();
  hintHeightMap_.clear();
}

// Used and fragment pixels need not add up to the total: margins, unused rows and the leftovers of
// filled holes are in neither.
ImageAtlas::Info ImageAtlas::GetAtlasInfo() const {
  Info info{.totalPixels = width_ * height_, .totalImages = static_cast<int>(regions_.size())};
  for (const auto& space : spaces_) info.fragmentPixels += space->Width * space->Height;
  for (const auto& region : regions_) {
    if (!region->Valid) continue;
    info.usedPixels += region->Width * region->Height;
    ++info.atlasImages;
  }
  return info;
}

Bytes ImageAtlas::GetPng() const { return Deref(Deref(imgAtlas_).GetTexture2D()).EncodeToPNG(); }

// Includes images that the stored layout keeps out, not just those that found no room.
std::vector<String> ImageAtlas::OverflowNames() const {
  std::vector<String> names;
  for (const auto& region : regions_) {
    if (!region->Valid) names.push_back(region->Image->GetName());
  }
  return names;
}

// Uses the order of Repack, largest rank first. Null entries and images meant for no atlas rank 0
// and go last, in the order they had.
void ImageAtlas::SortForAtlas(std::vector<ImagePtr>& images) {
  std::ranges::stable_sort(images, std::greater(), [](const ImagePtr& image) {
    return image && image->ImageAtlasId() != Image::kNoAtlas
               ? PackingRank(image->Width(), image->Height())
               : 0;
  });
}

// Rectangles that merely touch do not hit: with x1 = 0, w1 = 10 and x2 = 10, the test 0 + 10 > 10
// fails. Images exactly MARGIN apart are therefore allowed.
bool ImageAtlas::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return x2 + w2 > x1 && y2 + h2 > y1 && x1 + w1 > x2 && y1 + h1 > y2;
}

}  // namespace fw
