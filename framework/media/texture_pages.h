#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/media/freed_rectangles.h"
#include "framework/media/media_fwd.h"
#include "framework/media/skyline.h"
#include "platform/gpu/page_area.h"

namespace fw {

// The pages that pictures share, so that the pictures drawn together sample one texture and a
// layer of sprites goes out in few draws. A picture takes a rectangle of a page when its texture
// is made, and keeps it for as long as that texture lives, in an image, among the recent textures
// or in a kept mesh that samples it; a page goes once none of its rectangles is left. A rectangle
// given back goes to another picture, first where no draw has sampled it under the page's colour
// digest, then where the new picture's upload renews the digest (every draw from the page then
// counts as changed), and only then on a new page. UI thread only.
class TexturePages {
 public:
  // Two of the widest sheets of sprites side by side (520 texels, with their gaps), and low, so
  // that a page that is filled only in part wastes little. A page of 1024 left half of each row
  // empty beside such a sheet, and its waste showed in the peak memory.
  static constexpr int kPageWidth = 1048;
  static constexpr int kPageHeight = 512;
  // Larger pictures keep textures of their own: they would leave little room for the rest.
  static constexpr int kWidestPicture = 640;
  static constexpr int kTallestPicture = kPageHeight;
  // Clear texels between neighbours.
  static constexpr int kGap = 1;

  TexturePages() = default;
  TexturePages(const TexturePages&) = delete;
  TexturePages& operator=(const TexturePages&) = delete;

  // A rectangle of a page for a picture of this size, which `owner` draws; null for one too large.
  platform::TexturePtr Place(const Image& owner, int width, int height);
  // The image that a draw from `area` samples: its page, with the drawn picture's alpha type.
  const ImagePtr& SheetOf(const platform::PageArea& area, int alphaType);
  // The texture of the picture whose rectangle of `page` holds all of `texels` (rows from the
  // bottom), with that rectangle; none where no picture that is drawn holds them all.
  struct Held {
    const Texture* picture = nullptr;
    platform::PixelRect area;
  };
  std::optional<Held> PictureHolding(const platform::Texture& page,
                                     const platform::PixelRect& texels) const;
  // Lets go of the pages that no picture holds any more.
  void DropEmptyPages();
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Picture {
    std::weak_ptr<const platform::Texture> area;
    std::weak_ptr<const Image> owner;
    platform::PixelRect place;  // of the page, rows from the bottom
  };
  // One for each alpha type, and one for a type not known.
  static constexpr size_t kAlphaTypes = 5;
  struct Page {
    platform::TexturePtr texture;
    int gpuGeneration = 0;
    TexturePtr wrapper;
    std::array<ImagePtr, kAlphaTypes> sheets;
    Skyline free{kPageWidth, kPageHeight, kGap};
    FreedRectangles freed{kPageWidth, kPageHeight, kGap};
    std::vector<Picture> pictures;
  };
  // A corner from the top left of a page.
  struct Spot {
    Page* page = nullptr;
    int left = 0;
    int top = 0;
    bool stale = false;  // sampled under the page's digest: the upload must renew it
  };

  // Where the space never used or given back fresh holds the picture, on a page of this GPU.
  std::optional<Spot> FreshSpot(int width, int height);
  std::optional<Spot> StaleSpot(int width, int height);
  void GiveBackGone(Page& page);
  Page& NewPage();
  Page* PageOf(const platform::Texture& texture) const;

  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace fw
