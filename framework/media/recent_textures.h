#pragma once

#include <cstdint>
#include <optional>

#include "framework/media/image.h"
#include "framework/media/media_fwd.h"
#include "framework/media/recent_pictures.h"
#include "framework/media/recent_within_budget.h"

namespace fw {

// The textures that images gave back last, kept within a budget of bytes while their pixels are
// still those of their picture. An image that comes back into view takes
// its texture back from here, so the GPU is sent no pixels in the middle of the frame that draws
// it, and what it drew before is what it draws again. A texture is made from a picture with a
// format and a filter.
struct TextureOrigin {
  RecentPictures::Origin picture;
  Image::Format format = Image::Format::Default;
  Image::Filter filter = Image::Filter::Default;

  bool operator==(const TextureOrigin&) const = default;
};

class RecentTextures {
 public:
  using Origin = TextureOrigin;
  struct Kept {
    TexturePtr texture;
    int alphaType = 0;
    int gpuGeneration = 0;  // a texture of a GPU that has since been replaced is no use
  };

  explicit RecentTextures(int64_t budgetBytes) : kept_(budgetBytes, &SizeOf) {}

  // A texture whose pixels were changed after it was made is not kept.
  void Keep(const Origin& origin, const TexturePtr& texture, int alphaType);
  // The texture leaves the list, since one image at a time may own it.
  std::optional<Kept> Take(const Origin& origin);
  void Clear();
  int64_t Bytes() const;

 private:
  static int64_t SizeOf(const Kept& kept);

  RecentWithinBudget<Origin, Kept> kept_;
};

}  // namespace fw
