/*
 * Packs pictures into shared page textures and finds them again from texel positions. Place drops
 * empty pages first, which also returns the rectangles of dead pictures, and then tries FreshSpot,
 * StaleSpot and NewPage in that order. A page knows its pictures only through weak pointers, so
 * the life of the area handed out decides when its rectangle is free. The free-space structures
 * count rows from the top and the areas from the bottom, so the vertical coordinate is flipped on
 * the way in and out.
 */
#include "framework/media/texture_pages.h"

#include <algorithm>

#include "framework/media/image.h"
#include "framework/media/texture.h"
#include "platform/gpu/basic_gpu.h"

namespace fw {
namespace {

// Slot 0 takes the unknown types and a known type takes its value plus one, so ALPHATYPE_OPATRANS
// + 1 must stay below kAlphaTypes.
size_t SheetIndex(int alphaType) {
  const bool known = alphaType >= Image::ALPHATYPE_OPAQUE && alphaType <= Image::ALPHATYPE_OPATRANS;
  return known ? static_cast<size_t>(alphaType) + 1 : 0;
}

// What a picture held, from the top left of the page, with its gap, as the skyline took it.
FreedRectangles::Rectangle FootprintOf(const platform::PixelRect& place) {
  // A 100 by 50 picture at x 948, y 462 gives top 512 - 462 - 50 = 0 and height 51, but width 100:
  // the gap is cut off at the page's edge.
  const int top = TexturePages::kPageHeight - place.y - place.height;
  const int width = std::min(place.width + TexturePages::kGap, TexturePages::kPageWidth - place.x);
  const int height = std::min(place.height + TexturePages::kGap, TexturePages::kPageHeight - top);
  return {place.x, top, width, height};
}

}  // namespace

platform::TexturePtr TexturePages::Place(const Image& owner, int width, int height) {
  if (width < 1 || height < 1 || width > kWidestPicture || height > kTallestPicture) return nullptr;
  DropEmptyPages();
  std::optional<Spot> spot = FreshSpot(width, height);
  if (!spot) spot = StaleSpot(width, height);
  if (!spot) {
    Page& page = NewPage();
    // The corner is read unchecked, relying on the size limits above: at most 640 by 512 has to
    // fit an empty page of 1048 by 512.
    const std::optional<Skyline::Corner> corner = page.free.Take(width, height);
    spot = Spot{&page, corner->left, corner->top};
  }
  const platform::PixelRect area = {spot->left, kPageHeight - spot->top - height, width, height};
  auto placed = std::make_shared<platform::PageArea>(spot->page->texture, area, spot->stale);
  // The place is stored by value because it is needed once the area has expired.
  spot->page->pictures.push_back({placed, owner.weak_from_this(), area});
  return placed;
}

// The first page with room wins, and on each page a returned rectangle is preferred to untouched
// skyline space.
std::optional<TexturePages::Spot> TexturePages::FreshSpot(int width, int height) {
  const int generation = platform::GpuGeneration();
  for (const auto& page : pages_) {
    if (page->gpuGeneration != generation) continue;
    const uint64_t digest = page->texture->Content().color;
    if (const auto taken = page->freed.Take(width, height, digest, false)) {
      return Spot{page.get(), taken->left, taken->top};
    }
    if (const std::optional<Skyline::Corner> corner = page->free.Take(width, height)) {
      return Spot{page.get(), corner->left, corner->top};
    }
  }
  return std::nullopt;
}

// Runs only after FreshSpot has failed on every page, since a stale spot costs a new digest for
// the whole page.
std::optional<TexturePages::Spot> TexturePages::StaleSpot(int width, int height) {
  const int generation = platform::GpuGeneration();
  for (const auto& page : pages_) {
    if (page->gpuGeneration != generation) continue;
    const uint64_t digest = page->texture->Content().color;
    if (const auto taken = page->freed.Take(width, height, digest, true)) {
      return Spot{page.get(), taken->left, taken->top, taken->stale};
    }
  }
  return std::nullopt;
}

TexturePages::Page& TexturePages::NewPage() {
  auto page = std::make_unique<Page>();
  page->texture = platform::GetGpu().CreateTexture(kPageWidth, kPageHeight);
  // A draw samples one picture's pose of the many that the page holds.
  page->texture->KeepTexelsPacked();
  // Its pictures' uploads leave the digest as it was, and a page made where one was dropped must
  // not pass for it: neither for a frame's records of draws nor for what is known of its texels.
  page->texture->Content().color = platform::UniqueDigest();
  page->gpuGeneration = platform::GpuGeneration();
  page->wrapper = Texture::OfPage(page->texture);
  // Pages live on the heap, so this reference and the pointers in a Spot survive growth of the
  // vector.
  return *pages_.emplace_back(std::move(page));
}

TexturePages::Page* TexturePages::PageOf(const platform::Texture& texture) const {
  for (const auto& page : pages_) {
    if (page->texture.get() == &texture) return page.get();
  }
  return nullptr;
}

const ImagePtr& TexturePages::SheetOf(const platform::PageArea& area, int alphaType) {
  // A living area keeps its picture's record, and so its page, in the list.
  Page& page = Deref(PageOf(*area.Page()));
  ImagePtr& sheet = page.sheets[SheetIndex(alphaType)];
  if (!sheet) {
    sheet = std::make_shared<Image>(page.wrapper);
    sheet->SetName("TexturePage");
    sheet->SetAlphaType(alphaType);
  }
  return sheet;
}

std::optional<TexturePages::Held> TexturePages::PictureHolding(
    const platform::Texture& page, const platform::PixelRect& texels) const {
  const Page* on = PageOf(page);
  if (!on) return std::nullopt;
  for (const Picture& picture : on->pictures) {
    const std::shared_ptr<const platform::Texture> area = picture.area.lock();
    const std::shared_ptr<const Image> owner = picture.owner.lock();
    // An owner that has since taken another texture no longer vouches for this rectangle, even if
    // something else keeps the area alive.
    if (!area || !owner || !owner->GetImage() || owner->GetImage()->Gpu() != area) continue;
    const platform::PixelRect& place = static_cast<const platform::PageArea&>(*area).Area();
    const bool holds = texels.x >= place.x && texels.y >= place.y &&
                       texels.x + texels.width <= place.x + place.width &&
                       texels.y + texels.height <= place.y + place.height;
    if (holds) return Held{owner->GetImage().get(), place};
  }
  return std::nullopt;
}

void TexturePages::GiveBackGone(Page& page) {
  const uint64_t digest = page.texture->Content().color;
  std::erase_if(page.pictures, [&](const Picture& picture) {
    if (!picture.area.expired()) return false;
    page.freed.GiveBack(FootprintOf(picture.place), digest);
    return true;
  });
}

// The draws that kept a page's sheets find them disposed, and are made again.
void TexturePages::DropEmptyPages() {
  // Dead pictures must go before the emptiness test. Erasing frees the Page, so pointers to it and
  // references from SheetOf end here; Place therefore calls this before it looks for a spot.
  std::erase_if(pages_, [this](const std::unique_ptr<Page>& page) {
    GiveBackGone(*page);
    if (!page->pictures.empty()) return false;
    for (const ImagePtr& sheet : page->sheets) {
      if (sheet) sheet->Dispose();
    }
    return true;
  });
}

}  // namespace fw
