/*
 * Caches materials on one shelf per image, so that equal drawing states get the same material.
 * Lookups from a paint state compare a small StateKey, while those from a shader with properties
 * or from a pattern compare the material's text key_. Handing a material out resets its idle
 * count, which RemoveInvalidMaterials raises until the material expires. A material is disposed
 * before it leaves the cache, since others may still hold it and can then tell by IsBroken.
 */
#include "framework/graphics/material_manager.h"

#include <fmt/format.h>

#include "framework/media/image.h"

namespace fw {
namespace {

// A material goes once its count exceeds this: handed out at 0, it stands at 50 after fifty
// sweeps, and the 51st is the earliest that can drop it.
constexpr int kIdleSweepsAllowed = 50;
constexpr int kIdleSweepsAllowedUntinted = 499;

// The std::visit in GetMaterial needs a TextOf for each type that a Material::Value can hold; the
// array of four floats takes the span overload.
std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(float value) { return fmt::format("{}", value); }
std::string TextOf(const ColorF& c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}
std::string TextOf(std::span<const float> v) { return fmt::format("({})", fmt::join(v, ", ")); }
std::string TextOf(const Matrix4& matrix) { return TextOf(std::span(matrix.values)); }
std::string TextOf(const ImagePtr& image) { return fmt::format("{}", fmt::ptr(image.get())); }

ShaderPtr FindOrGenerate(const ShaderBuilder& builder) {
  ShaderManager& shaders = ShaderManager::GetInstance();
  ShaderPtr shader = shaders.Find(builder.GetName());
  if (!shader) {
    shader = builder.ToShader();
    shaders.Regist(shader);
  }
  return shader;
}

MaterialPtr MakeMaterial(const ShaderBuilder& builder, const PaintState& state,
                         const ImagePtr& image) {
  auto material = std::make_shared<Material>(FindOrGenerate(builder), image);
  material->UntiColor = builder.GetNameId() & ShaderBuilder::NAMEBIT_UNTICOLOR;
  material->SetRenderQueueOffset(state.renderQueue);
  if (builder.GetNameId() & ShaderBuilder::NAMEBIT_BLEND) {
    material->SetProperty({Material::BLEND_COLOR, state.blend.color});
    material->SetProperty({Material::BLEND_ALPHA, state.blend.color.a});
    material->key_ += ":" + TextOf(state.blend.color);
  }
  // A queue of 5 adds ",q+5" and one of -2 adds ",q-2", so that lookups by name also tell queues
  // apart.
  if (state.renderQueue != 0) material->key_ += fmt::format(",q{:+}", state.renderQueue);
  return material;
}

// Gives the first translucent alpha that reaches ALPHA_VISIBLE; failing that, the last one below
// it, and 1 where no colour is translucent. After a solid and a barely visible colour, a third
// that is translucent but visible decides.
float AlphaOf(std::span<const ColorF> colors) {
  float alpha = 1;
  for (const ColorF& color : colors) {
    if (color.a >= ShaderBuilder::ALPHA_SOLID) continue;
    alpha = color.a;
    if (alpha >= ShaderBuilder::ALPHA_VISIBLE) break;
  }
  return alpha;
}

const MaterialPtr& HandOut(const MaterialPtr& material) {
  material->NotAccessFrame = 0;
  return material;
}

}  // namespace

MaterialManager& MaterialManager::GetInstance() {
  // Never destroyed: the images that it holds must not outlive the statics that track them.
  static auto& instance = *new MaterialManager;
  return instance;
}

const MaterialPtr& MaterialManager::GetMaterial(const PaintState& state, const ImagePtr& image,
                                                const ShaderRequest& request) {
  const ShaderBuilder builder(state, image.get(), request);
  const bool blends = builder.GetNameId() & ShaderBuilder::NAMEBIT_BLEND;
  // The blend colour counts only where the shader blends, so that states differing in an unused
  // one share a material.
  const StateKey key = {builder.GetNameId(), blends ? state.blend.argb : 0, state.renderQueue};
  Shelf& shelf = ShelfOf(image);
  for (const Entry& entry : shelf.entries) {
    if (entry.key == key) return HandOut(entry.material);
  }
  return Store(shelf, key, MakeMaterial(builder, state, image));
}

const MaterialPtr& MaterialManager::GetMaterial(const PaintState& state, const ImagePtr& image,
                                                std::span<const ColorF> colors, bool clipRegion) {
  return GetMaterial(state, image, ShaderRequest{colors, AlphaOf(colors), clipRegion});
}

const MaterialPtr& MaterialManager::GetMaterial(const ShaderPtr& shader, const ImagePtr& image,
                                                std::span<const Material::Property> properties) {
  // Shader "S" with _BlendAlpha at 0.5 gives "S:_BlendAlpha:0.5". The properties are joined in the
  // order given, so another order makes another key.
  std::string key = Deref(shader).name;
  for (const auto& [name, value] : properties) {
    key += ":" + name + ":" + std::visit([](const auto& held) { return TextOf(held); }, value);
  }
  Shelf& shelf = ShelfOf(image);
  if (const MaterialPtr* cached = FindByName(shelf, key)) return HandOut(*cached);

  ShaderManager& shaders = ShaderManager::GetInstance();
  if (!shaders.Find(shader->name)) shaders.Regist(shader);
  auto material = std::make_shared<Material>(shader, image);
  material->key_ = key;
  for (const Material::Property& property : properties) material->SetProperty(property);
  return Store(shelf, {}, std::move(material));
}

const MaterialPtr& MaterialManager::GetMaterial(const Material& pattern, const ImagePtr& image) {
  Shelf& shelf = ShelfOf(image);
  if (const MaterialPtr* cached = FindByName(shelf, pattern.key_)) return HandOut(*cached);
  return Store(shelf, {}, std::make_shared<Material>(pattern, image));
}

// Growing the map does not move its shelves, so the reference holds until the shelf is erased. A
// sweep runs only when the shelves have more than doubled since the last: if that left 10, a new
// image sweeps once there are 21. It runs before the new shelf is added, which it therefore cannot
// drop.
MaterialManager::Shelf& MaterialManager::ShelfOf(const ImagePtr& image) {
  if (const auto found = materials_.find(image.get()); found != materials_.end()) {
    return found->second;
  }
  // Short-lived images, such as grayscale copies, would otherwise pile up here for ever.
  if (materials_.size() > 2 * shelvesAfterLastSweep_) ForgetDisposedImages();
  return materials_[image.get()] = {.image = image};
}

void MaterialManager::ForgetDisposedImages() {
  std::erase_if(materials_, [](const auto& item) {
    const Shelf& shelf = item.second;
    if (!shelf.image || !shelf.image->IsDisposed()) return false;
    for (const Entry& entry : shelf.entries) entry.material->Dispose();
    return true;
  });
  shelvesAfterLastSweep_ = materials_.size();
}

const MaterialPtr* MaterialManager::FindByName(Shelf& shelf, const std::string& key) {
  for (const Entry& entry : shelf.entries) {
    if (entry.material->key_ == key) return &entry.material;
  }
  return nullptr;
}

const MaterialPtr& MaterialManager::Store(Shelf& shelf, const StateKey& key, MaterialPtr material) {
  // This may move the shelf's entries, which ends the life of references handed out from it
  // earlier.
  shelf.entries.push_back({key, std::move(material)});
  return shelf.entries.back().material;
}

void MaterialManager::RemoveInvalidMaterials() {
  ForgetDisposedImages();
  for (auto& [image, shelf] : materials_) ExpireOne(shelf);
}

// At most one material goes per sweep. The loop ends there because the erase invalidates its
// iterator, so the entries behind the dropped one do not age in that sweep.
void MaterialManager::ExpireOne(Shelf& shelf) {
  for (auto entry = shelf.entries.begin(); entry != shelf.entries.end(); ++entry) {
    Material& material = *entry->material;
    const int allowed = material.UntiColor ? kIdleSweepsAllowedUntinted : kIdleSweepsAllowed;
    if (++material.NotAccessFrame > allowed) {
      material.Dispose();
      shelf.entries.erase(entry);
      return;
    }
  }
}

void MaterialManager::Clear() {
  for (const auto& [image, shelf] : materials_) {
    for (const Entry& entry : shelf.entries) entry.material->Dispose();
  }
  materials_.clear();
  shelvesAfterLastSweep_ = 0;
}

}  // namespace fw
