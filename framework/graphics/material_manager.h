#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/graphics/material.h"
#include "framework/graphics/shader_builder.h"

namespace fw {

// Hands out one material for each combination of image and drawing state. The image may be null.
// A result stays valid until the next lookup; copy it to keep it.
class MaterialManager {
 public:
  static MaterialManager& GetInstance();

  const MaterialPtr& GetMaterial(const PaintState& state, const ImagePtr& image,
                                 const ShaderRequest& request = {});
  // The alpha is that of the first translucent colour.
  const MaterialPtr& GetMaterial(const PaintState& state, const ImagePtr& image,
                                 std::span<const ColorF> colors, bool clipRegion);
  const MaterialPtr& GetMaterial(const ShaderPtr& shader, const ImagePtr& image,
                                 std::span<const Material::Property> properties);
  // The copy of `pattern` for this image.
  const MaterialPtr& GetMaterial(const Material& pattern, const ImagePtr& image);

  // Drops the materials of disposed images, and of each other image one that has long been idle.
  void RemoveInvalidMaterials();
  void Clear();

 private:
  // What a material's name says, in a form that is quick to compare.
  struct StateKey {
    static constexpr int NAMED_ONLY = -1;

    int bits = NAMED_ONLY;
    int blendColor = 0;
    int renderQueue = 0;

    bool operator==(const StateKey&) const = default;
  };
  struct Entry {
    StateKey key;
    MaterialPtr material;
  };
  struct Shelf {
    ImagePtr image;  // held, so that no new image can take its address
    std::vector<Entry> entries;
  };

  Shelf& ShelfOf(const ImagePtr& image);
  void ForgetDisposedImages();
  static const MaterialPtr* FindByName(Shelf& shelf, const std::string& key);
  static const MaterialPtr& Store(Shelf& shelf, const StateKey& key, MaterialPtr material);
  static void ExpireOne(Shelf& shelf);

  std::unordered_map<const Image*, Shelf> materials_;
  size_t shelvesAfterLastSweep_ = 0;
};

}  // namespace fw
