#include "framework/graphics/layer_fill_tally.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "framework/graphics/material.h"
#include "framework/media/image.h"
#include "platform/engine/gl_fill_count.h"

namespace fw::LayerFillTally {
namespace {

struct Key {
  bool onScreen = false;
  int layer = 0;
  std::string picture;

  auto operator<=>(const Key&) const = default;
};

std::optional<std::map<Key, double>>& Tally() {
  static auto& tally = *new std::optional<std::map<Key, double>>;
  return tally;
}

// The pixels that the triangles cover within the bound target.
double CoveredPixels(std::span<const platform::Vertex> vertices, std::span<const uint32_t> indices,
                     const platform::Transform& transform) {
  const platform::Gpu& gpu = platform::GetGpu();
  const platform::TexturePtr& target = gpu.BoundTarget();
  const int width = target ? target->Width() : gpu.ScreenWidth();
  const int height = target ? target->Height() : gpu.ScreenHeight();
  platform::GlFillCount count;
  count.Take();  // a count starts at its first take
  count.AddTriangles(nullptr, width, height, vertices, indices, transform, std::nullopt);
  const std::vector<platform::TargetFill> fills = count.Take();
  return fills.empty() ? 0 : static_cast<double>(fills.front().pixels);
}

}  // namespace

void Start() { Tally().emplace(); }

std::vector<Share> Stop() {
  std::vector<Share> shares;
  if (!Tally()) return shares;
  for (const auto& [key, pixels] : *Tally()) {
    shares.push_back(
        {.onScreen = key.onScreen, .layer = key.layer, .picture = key.picture, .pixels = pixels});
  }
  Tally().reset();
  std::ranges::sort(shares, std::greater{}, &Share::pixels);
  return shares;
}

void Add(int layer, const Material& material, std::span<const platform::Vertex> vertices,
         std::span<const uint32_t> indices, const platform::Transform* transform) {
  if (!Tally()) return;
  const ImagePtr& image = material.GetImage();
  const std::string picture = image ? image->GetName().Utf8() : std::string();
  const platform::Transform& placed = transform ? *transform : platform::kIdentityTransform;
  const bool onScreen = platform::GetGpu().BoundTarget() == nullptr;
  (*Tally())[{onScreen, layer, picture}] += CoveredPixels(vertices, indices, placed);
}

}  // namespace fw::LayerFillTally
