/*
 * Tallies how many pixels are filled per layer and picture, with the screen kept apart from other
 * targets. There are two separate routes: `Add` works out the area of the triangles itself, while
 * `LabelOf` hands out a number for a draw and `SharesOf` later turns pixel counts carrying those
 * numbers into shares. Both `Add` and `LabelOf` do nothing useful until `Start`, and `Stop` ends
 * the tally and forgets the labels.
 */
#include "framework/graphics/layer_fill_tally.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "framework/graphics/material.h"
#include "framework/media/image.h"
#include "platform/gpu/placed_geometry.h"

namespace fw::LayerFillTally {
namespace {

struct Key {
  bool onScreen = false;
  int layer = 0;
  std::string picture;

  auto operator<=>(const Key&) const = default;
};

// An empty optional means that no tally is running, which differs from a running one with no
// entries. The heap object is never deleted, so it stays usable while other statics are destroyed.
std::optional<std::map<Key, double>>& Tally() {
  static auto& tally = *new std::optional<std::map<Key, double>>;
  return tally;
}

// The layer and picture of each label handed out since the tally started, by label.
std::vector<Key>& Labels() {
  static auto& labels = *new std::vector<Key>;
  return labels;
}

// Pictures are told apart by name alone, and materials without an image share the empty name.
std::string PictureOf(const Material& material) {
  const ImagePtr& image = material.GetImage();
  return image ? image->GetName().Utf8() : std::string();
}

// Reads the target bound at this moment, so a draw must be added or labelled while its own target
// is bound.
bool DrawsOnScreen() { return platform::GetGpu().BoundTarget() == nullptr; }

std::vector<Share> SortedShares(const std::map<Key, double>& pixelsByKey) {
  std::vector<Share> shares;
  for (const auto& [key, pixels] : pixelsByKey) {
    shares.push_back(
        {.onScreen = key.onScreen, .layer = key.layer, .picture = key.picture, .pixels = pixels});
  }
  std::ranges::sort(shares, std::greater{}, &Share::pixels);
  return shares;
}

// The whole pixels that the triangles cover within the bound target, rounded as the GPU's count
// rounds its tallies.
double CoveredPixels(std::span<const platform::Vertex> vertices, std::span<const uint32_t> indices,
                     const platform::Transform& transform) {
  const platform::Gpu& gpu = platform::GetGpu();
  const platform::TexturePtr& target = gpu.BoundTarget();
  const int width = target ? target->Width() : gpu.ScreenWidth();
  const int height = target ? target->Height() : gpu.ScreenHeight();
  const platform::PixelRect bounds = {0, 0, width, height};
  if (platform::IsEmpty(bounds)) return 0;
  const std::optional<double> covered =
      platform::AreaOfTriangles(vertices, indices, transform, bounds);
  // Rounding happens per call, not on the sum: two draws of 10.4 pixels add 20, not 21. A missing
  // area counts as nothing.
  return covered ? static_cast<double>(std::llround(*covered)) : 0;
}

}  // namespace

void Start() { Tally().emplace(); }

std::vector<Share> Stop() {
  if (!Tally()) return {};
  std::vector<Share> shares = SortedShares(*Tally());
  Tally().reset();
  Labels().clear();
  return shares;
}

void Add(int layer, const Material& material, std::span<const platform::Vertex> vertices,
         std::span<const uint32_t> indices, const platform::Transform* transform) {
  if (!Tally()) return;
  const platform::Transform& placed = transform ? *transform : platform::kIdentityTransform;
  (*Tally())[{DrawsOnScreen(), layer, PictureOf(material)}] +=
      CoveredPixels(vertices, indices, placed);
}

// A label is the key's index in the list, so entries must not be moved or removed while labels are
// in use. Equal keys get the same label again.
platform::FillLabel LabelOf(int layer, const Material& material) {
  if (!Tally()) return platform::kNoFillLabel;
  const Key key = {DrawsOnScreen(), layer, PictureOf(material)};
  std::vector<Key>& labels = Labels();
  const auto known = std::ranges::find(labels, key);
  if (known != labels.end()) return static_cast<platform::FillLabel>(known - labels.begin());
  labels.push_back(key);
  return static_cast<platform::FillLabel>(labels.size() - 1);
}

// Must run before `Stop`, which empties the list and leaves every label out of range here. Counts
// with the same label are summed across targets: 300 and 200 give 500.
std::vector<Share> SharesOf(std::span<const platform::TargetFill> fills) {
  std::map<Key, double> pixelsByKey;
  const std::vector<Key>& labels = Labels();
  for (const platform::TargetFill& fill : fills) {
    for (const platform::LabelledFill& labelled : fill.labelled) {
      const auto nth = static_cast<size_t>(labelled.label);
      if (labelled.label < 0 || nth >= labels.size()) continue;
      pixelsByKey[labels[nth]] += static_cast<double>(labelled.pixels);
    }
  }
  return SortedShares(pixelsByKey);
}

}  // namespace fw::LayerFillTally
