/*
 * Passes a picture's uploads on to its rectangle of the shared page, and picks the page's upload
 * call by whether the rectangle has been sampled.
 */
#include "platform/gpu/page_area.h"

#include <stdexcept>

namespace platform {

PageArea::PageArea(TexturePtr page, const PixelRect& area, bool sampledBefore)
    : Texture(area.width, area.height, false),
      page_(std::move(page)),
      area_(area),
      sampled_(sampledBefore) {
  const bool inside = area.x >= 0 && area.y >= 0 && area.x + area.width <= page_->Width() &&
                      area.y + area.height <= page_->Height();
  if (!inside) throw std::invalid_argument("a page's area lies outside it");
}

void PageArea::Upload(const PixelRect& area, std::span<const uint8_t> rgba) {
  // An upload at (2, 3) in a rectangle at (64, 128) lands at (66, 131).
  const PixelRect onPage = {area_.x + area.x, area_.y + area.y, area.width, area.height};
  if (sampled_) {
    page_->Upload(onPage, rgba);
  } else {
    page_->UploadUnsampled(onPage, rgba);
  }
}

}  // namespace platform
