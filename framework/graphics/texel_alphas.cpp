#include "framework/graphics/texel_alphas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "framework/graphics/material.h"
#include "framework/media/alpha_kinds.h"
#include "framework/media/image.h"
#include "framework/media/image_registry.h"
#include "framework/media/texture.h"
#include "platform/gpu/content_digest.h"
#include "platform/gpu/pixel_rect.h"

namespace fw::TexelAlphas {
namespace {

using platform::PixelRect;
using platform::Vertex;

constexpr size_t kBytesPerTexel = 4;
constexpr size_t kAlphaByte = 3;
// Summaries of texel areas kept before the lot is forgotten.
constexpr size_t kMostSummaries = 1 << 16;

struct SummaryKey {
  const platform::Texture* texture = nullptr;
  uint64_t content = 0;
  PixelRect texels;

  bool operator==(const SummaryKey&) const = default;
};

struct SummaryKeyHash {
  size_t operator()(const SummaryKey& key) const {
    platform::Digest digest(reinterpret_cast<uintptr_t>(key.texture));
    digest.Add(key.content).Add(key.texels.x).Add(key.texels.y);
    digest.Add(key.texels.width).Add(key.texels.height);
    return static_cast<size_t>(digest.Value());
  }
};

using SummaryMap = std::unordered_map<SummaryKey, Summary, SummaryKeyHash>;

SummaryMap& Summaries() {
  static auto& summaries = *new SummaryMap;
  return summaries;
}

// The largest rectangle of set cells in a grid of rows, by the tallest column of set cells that
// ends in each row: for each row, the widest span that every column of it reaches.
PixelRect LargestRectangle(const std::vector<std::vector<bool>>& rows) {
  PixelRect best;
  if (rows.empty()) return best;
  const int width = static_cast<int>(rows.front().size());
  std::vector<int> heights(width, 0);
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < width; ++column) {
      heights[column] = rows[row][column] ? heights[column] + 1 : 0;
    }
    std::vector<int> rising;  // columns of ascending heights
    for (int column = 0; column <= width; ++column) {
      const int height = column < width ? heights[column] : 0;
      while (!rising.empty() && heights[rising.back()] >= height) {
        const int tallest = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const int area = tallest * (column - left);
        if (area > best.width * best.height)
          best = {left, row - tallest + 1, column - left, tallest};
      }
      rising.push_back(column);
    }
  }
  return best;
}

// Of the texels within `texels` (rows from the bottom), by `kindAt`(x, row from the bottom).
template <typename KindAt>
Summary Summarise(const PixelRect& texels, KindAt kindAt) {
  Summary summary;
  std::vector<std::vector<bool>> opaque(texels.height, std::vector<bool>(texels.width, false));
  for (int y = 0; y < texels.height; ++y) {
    for (int x = 0; x < texels.width; ++x) {
      const AlphaKind kind = kindAt(texels.x + x, texels.y + y);
      opaque[y][x] = kind == AlphaKind::Opaque;
      if (kind == AlphaKind::Partial) summary.anyPartial = true;
    }
  }
  const PixelRect core = LargestRectangle(opaque);
  summary.allOpaque = core.width == texels.width && core.height == texels.height;
  if (!platform::IsEmpty(core)) {
    summary.solidCore = {texels.x + core.x, texels.y + core.y, core.width, core.height};
  }
  return summary;
}

// A texture that let its picture go keeps the kinds of its alphas, so that a new area of it is
// summarised without its picture being decoded again.
Summary ScanAlphas(const Texture& texture, const PixelRect& texels) {
  if (const AlphaKinds* kinds = texture.KeptAlphaKinds()) {
    return Summarise(texels, [&](int x, int row) { return kinds->At(x, row); });
  }
  Summary summary;
  texture.ReadPixelBytes([&](std::span<const uint8_t> bytes, bool rowsFromTop) {
    summary = Summarise(texels, [&](int x, int fromBottom) {
      const int row = rowsFromTop ? texture.Height() - 1 - fromBottom : fromBottom;
      const size_t at = (static_cast<size_t>(row) * texture.Width() + x) * kBytesPerTexel;
      return KindOfAlpha(bytes[at + kAlphaByte]);
    });
  });
  return summary;
}

// The texels (rows from the bottom) that a point-filtered draw can sample between these corners;
// none where they reach beyond the texture, where wrapping could bring in any.
std::optional<PixelRect> SampledTexels(std::span<const Vertex> corners, const Texture& texture) {
  float left = corners[0].u;
  float right = left;
  float bottom = corners[0].v;
  float top = bottom;
  for (const Vertex& corner : corners) {
    left = std::min(left, corner.u);
    right = std::max(right, corner.u);
    bottom = std::min(bottom, corner.v);
    top = std::max(top, corner.v);
  }
  const bool inside = left >= 0 && bottom >= 0 && right <= 1 && top <= 1;
  if (!inside) return std::nullopt;
  const int x0 = static_cast<int>(std::floor(left * texture.Width()));
  const int x1 = static_cast<int>(std::ceil(right * texture.Width()));
  const int y0 = static_cast<int>(std::floor(bottom * texture.Height()));
  const int y1 = static_cast<int>(std::ceil(top * texture.Height()));
  const PixelRect texels = {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
  const bool within =
      texels.x + texels.width <= texture.Width() && texels.y + texels.height <= texture.Height();
  if (!within) return std::nullopt;
  return texels;
}

// A page keeps no pixels of its own: they are read from the picture that lies there.
Summary ScanOnPage(const Texture& page, const PixelRect& texels) {
  const std::optional<TexturePages::Held> held =
      ImageRegistry::GetInstance().texturePages.PictureHolding(*page.Gpu(), texels);
  if (!held || !held->picture->PixelsReadable()) return {};
  const PixelRect own = {texels.x - held->area.x, texels.y - held->area.y, texels.width,
                         texels.height};
  Summary summary = ScanAlphas(*held->picture, own);
  if (!platform::IsEmpty(summary.solidCore)) {
    summary.solidCore.x += held->area.x;
    summary.solidCore.y += held->area.y;
  }
  return summary;
}

}  // namespace

const Texture* SampledTexture(const Material& material) {
  const ImagePtr& image = material.GetImage();
  const Texture* texture = image ? image->GetImage().get() : nullptr;
  return texture && !texture->IsRenderTarget() ? texture : nullptr;
}

std::optional<Summary> Under(const Material& material, std::span<const Vertex> corners) {
  const Texture* texture = SampledTexture(material);
  if (!texture) return std::nullopt;
  const std::optional<PixelRect> texels = SampledTexels(corners, *texture);
  if (!texels) return std::nullopt;
  const SummaryKey key = {texture->Gpu().get(), texture->Gpu()->Content().color, *texels};
  SummaryMap& summaries = Summaries();
  if (const auto known = summaries.find(key); known != summaries.end()) return known->second;
  if (summaries.size() >= kMostSummaries) summaries.clear();
  const bool onPage = !texture->PixelsReadable();
  return summaries[key] = onPage ? ScanOnPage(*texture, *texels) : ScanAlphas(*texture, *texels);
}

}  // namespace fw::TexelAlphas
