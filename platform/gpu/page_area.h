// A rectangle of a shared texture, a page, that stands in for a picture's texture of its own, so
// that the pictures drawn together sample one texture and their draws merge.
#pragma once

#include "platform/gpu/gpu.h"

namespace platform {

// Its uploads go into its rectangle of the page. It is never drawn with itself: draws sample the
// page, at the texture coordinates of the rectangle. Until the rectangle is first sampled, its
// uploads leave what was drawn from the page before as it was.
class PageArea final : public Texture {
 public:
  // `area` has y from the bottom, and lies within the page. Where draws sampled it for a picture
  // that had it before, `sampledBefore` makes the first upload renew the page's digest too.
  PageArea(TexturePtr page, const PixelRect& area, bool sampledBefore = false);

  const TexturePtr& Page() const { return page_; }
  const PixelRect& Area() const { return area_; }
  // From the top-left corner of the page, as pictures count their rows.
  int Left() const { return area_.x; }
  int Top() const { return page_->Height() - area_.y - area_.height; }

  // Called before a draw samples the rectangle; from then on an upload changes the page.
  void NoteSampled() { sampled_ = true; }

  using Texture::Upload;
  void Upload(const PixelRect& area, std::span<const uint8_t> rgba) override;

 private:
  TexturePtr page_;
  PixelRect area_;
  bool sampled_ = false;
};

}  // namespace platform
