/*
 * Projects world positions to the screen and feeds the depth-sorted buffer obtained from
 * SystemHooks. For each visible entity, InsertEntity refreshes the depth if the entity stands on a
 * cell, asks LayersToDraw which layers apply, lets ResolveImage replace or hide each layer's
 * image, and then applies the modifier and colour before inserting the record. Sorting happens
 * once, as Update is left. The culling pass shares ScreenOf with the renderer, so both place an
 * entity at the same point.
 */
#include "framework/entities/systems/render_systems.h"

#include "framework/base/errors.h"
#include "framework/base/log.h"
#include "framework/base/numbers.h"
#include "framework/base/scope_exit.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/systems/system_hooks.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/entities/util/zsort_buffer.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kAllLayers = -1;
constexpr int kHiddenLayer = -2;  // an image or resource entry that hides its layer
constexpr int kOpaque = 255;
constexpr int kModifierAlphaMark = 1000;  // added to a modifier's own alpha
constexpr int kAnchorCentre = 2;
constexpr int kAnchorMiddle = 32;
constexpr int kPercent = 100;
constexpr int kNoColor = -1;
constexpr int kSortType = 0;

// Element `layer` of a per-layer list: the single element for every layer, else the element of
// the layer when it exists, else `fallback`.
int PerLayer(const IntArray& list, int layer, int fallback) {
  if (list.Length() == 1) return list[0];
  return list.HasIndex(layer) ? list[layer] : fallback;
}

// A texture rectangle value: a single element that is not -1 replaces it on every layer, and an
// element of a longer list on its own layer.
int Overridden(const IntArray& list, int layer, int value) {
  // Here -1 means "keep the value", for a single element too. With the list {5, -1} and the value
  // 9, layer 0 gets 5, layer 1 keeps 9, and layer 2, past the end, also keeps 9.
  if (list.Length() == 1) return list[0] != -1 ? list[0] : value;
  if (list.HasIndex(layer) && list[layer] != -1) return list[layer];
  return value;
}

const fw::Seb& SpriteOf(int res, int id) {
  const fw::ResourceManager& set = ResourceSet(res);
  return fw::Deref(set.seb[id]);
}

}  // namespace

int RenderSystem::extraDepthRate_ = kPercent;

// What one layer is drawn from. The rectangle is filled from the sprite record before ResolveImage
// runs; the number and set keep these defaults when the entity has no image component.
struct RenderSystem::LayerImage {
  int imageNumber = -1;
  int imageSet = RSRES::MAX;
  int u = 0;
  int v = 0;
  int w = 0;
  int h = 0;
};

// World x and z are the two ground axes. The height is taken off before truncation so that
// fractions count: x 3, z 2, y 0.7 gives 2.5 - 0.7 = 1.8, hence 1, where truncating each part
// first would give 2.
ScreenPos RenderSystem::ScreenOf(float x, float y, float z) {
  return {fw::ToInt(Isometric::TransormIsometricViewX(x, z)),
          fw::ToInt(Isometric::TransormIsometricViewY(x, z) - y)};
}

void RenderSystem::Init(World& world) {
  map_ = world.map();
  displayLayers_.fill(0);
}

// Only the step numbered 0 inserts records, so further steps with other numbers don't add the same
// entities again.
bool RenderSystem::NeedsUpdate(int frameCount) { return frameCount == 0 && enabled(); }

void RenderSystem::Update(int /*frameCount*/) {
  ZSortBuffer& buffer = SystemHooks::Get().GetZSortBuffer();
  // Runs when the scope is left, by return or by exception, so the records inserted before a
  // failing entity are sorted too.
  const fw::ScopeExit sort([&buffer] { buffer.Zsort(); });
  for (const EntityPtr& entity : world().visibleEntities().Values()) {
    try {
      InsertEntity(buffer, entity);
    } catch (const std::exception& error) {
      // Says which entity broke the pass, and passes the error on.
      fw::Log::Error(error);
      fw::Log::Println(entity->ToString());
      throw;
    }
  }
}

// The span points into the entity's own list or into displayLayers_, which the next whole-sprite
// call overwrites, so use it up before calling again. A single -1 on a sprite of 3 layers gives 0,
// 1, 2.
std::span<const int> RenderSystem::LayersToDraw(const Entity& entity, const fw::Seb& seb) {
  const IntArray& layers = entity.seb()->layers;
  if (layers.Length() != 1 || layers[0] != kAllLayers) return {layers.data(), layers.size()};
  const int count = seb.GetLayersNum();
  // Must come before the loop, which writes one array element per layer: 32 layers just fit, 33
  // throw.
  if (count > kMaxLayers) {
    throw fw::InvalidOperationException("a sprite of " + std::to_string(count) +
                                        " layers is drawn whole");
  }
  for (int layer = 0; layer < count; ++layer) displayLayers_[layer] = layer;
  return {displayLayers_.data(), static_cast<size_t>(count)};
}

// False when the layer is hidden.
bool RenderSystem::ResolveImage(const Entity& entity, int layer, LayerImage& image) {
  const std::shared_ptr<ImageComponent> component = entity.image();
  if (!component) return true;
  image.imageNumber = PerLayer(component->texIds, layer, -1);
  image.imageSet = PerLayer(component->resIds, layer, RSRES::MAX);
  // Either list can hide a layer. A lone -2 hides every layer, while in a longer list it hides
  // just the layer at its index.
  if (image.imageSet == kHiddenLayer) return false;
  image.u = Overridden(component->texUList, layer, image.u);
  image.v = Overridden(component->texVList, layer, image.v);
  image.w = Overridden(component->texWList, layer, image.w);
  image.h = Overridden(component->texHList, layer, image.h);
  return image.imageNumber != kHiddenLayer;
}

void RenderSystem::InsertEntity(ZSortBuffer& buffer, const EntityPtr& entity) {
  if (entity->hasInvisible() || !entity->hasPosition()) return;
  const PositionComponent& position = *entity->position();
  const ScreenPos screen = ScreenOf(position.x, position.y, position.z);

  // Only entities with a cell get a new depth; the others keep the one stored in their component.
  // Position (100, 10, 50) with extra 20 at rate 100 gives 180, and the overlay bias lifts speech
  // and gauge entities far beyond such values.
  if (entity->hasCell()) {
    const std::shared_ptr<DepthComponent> depth = entity->depth();
    if (!depth) throw MissingComponentException("an entity with a cell has no depth");
    const bool overlay = entity->hasFukidashi() || entity->hasGauge();
    const int bias = overlay ? UI_RENDER_DEPTH : 0;
    const int extra = depth->extra * extraDepthRate_ / kPercent;
    depth->depth = fw::ToInt(bias + (extra + ((position.y + position.x) + position.z)));
  }

  const SebComponent& seb = fw::Deref(entity->seb());
  const fw::ResourceManager& set = ResourceSet(seb.res);
  fw::CheckIndex(seb.id, set.seb.size());
  const fw::Seb& sprite = fw::Deref(set.seb[seb.id]);
  // Synchronised entities take the frame from the shared sprite, so they all show the same one;
  // the others use their own counter.
  const int frame = entity->hasSyncAnimation() ? sprite.GetCurFrame() : seb.frame;
  // Read after the block above so that it picks up the depth just computed. Entities without a
  // cell need a depth component here as well.
  const int depth = fw::Deref(entity->depth()).depth;
  const std::shared_ptr<ColorComponent> color = entity->color();
  const std::shared_ptr<ModifyAnimationComponent> modifier = entity->modifyAnimation();

  for (const int layer : LayersToDraw(*entity, sprite)) {
    // A -1 within a longer list doesn't mean "all layers"; it is an empty slot and is skipped.
    if (layer == kAllLayers) continue;
    const fw::Sprite record = sprite.GetSprite(frame, layer);
    LayerImage image{.u = record.U(), .v = record.V(), .w = record.W(), .h = record.H()};
    if (!ResolveImage(*entity, layer, image)) continue;

    int alpha = color ? color->a : kOpaque;
    int drawnW = image.w;
    int drawnH = image.h;
    int x = screen.x;
    int y = screen.y;
    int angle = 0;
    int skew = 0;
    if (modifier) {
      drawnW = fw::ToInt(image.w * modifier->scaleX);
      drawnH = fw::ToInt(image.h * modifier->scaleY);
      // Without anchor bits the left and bottom edges stay put while scaling. A 40 by 40 image at
      // scale 0.5 moves down by 20; the centre bit moves it right by 10, and the middle bit cuts
      // the downward move to 10.
      const bool centre = (modifier->anchor & kAnchorCentre) != 0;
      const bool middle = (modifier->anchor & kAnchorMiddle) != 0;
      x += fw::ToInt(modifier->x) + (centre ? (image.w - drawnW) / 2 : 0);
      y += fw::ToInt(modifier->y) + (image.h - drawnH) - (middle ? (image.h - drawnH) / 2 : 0);
      angle = modifier->angle;
      if (modifier->type == ModifyAnimationComponent::Type::Skew) skew = modifier->angle;
      // An opaque modifier leaves the colour's alpha in force. Any lower value replaces it and
      // carries the mark: 128 is passed as 1128.
      if (modifier->alpha <= kOpaque - 1) alpha = modifier->alpha + kModifierAlphaMark;
    }
    const int tint = color ? fw::Graphics::GetColorOfRGB(color->r, color->g, color->b) : kNoColor;
    // Adding the layer number keeps an entity's layers in order: at depth 180, layer 2 is inserted
    // at 182.
    buffer.InsertZSortObject(image.imageNumber, seb.res, depth + layer, seb.id, frame, x, y, drawnW,
                             drawnH, image.u, image.v, image.w, image.h, layer, alpha, tint, angle,
                             image.imageSet, skew, kSortType);
  }
}

// ---- CullingSystem ----

void CullingSystem::Init(World& world) {
  // The filter guarantees the three components that Update dereferences without a check.
  subset_ = world.GetSubSet(
      Filter::And({ComponentType::Position, ComponentType::Depth, ComponentType::Seb})
          .NorKinds(std::vector<int>{ComponentType::MapChip, ComponentType::Invisible}));
  entities_.clear();
}

bool CullingSystem::NeedsUpdate(int frameCount) { return frameCount == 0 && enabled(); }

void CullingSystem::Update(int /*frameCount*/) {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    const SebComponent& seb = *entity->seb();
    const PositionComponent& position = *entity->position();
    const ScreenPos screen = RenderSystem::ScreenOf(position.x, position.y, position.z);
    // A copy, so shifting it to the screen position leaves the sprite's own rectangle unchanged.
    fw::Rect bounds = SpriteOf(seb.res, seb.id).GetBoundingRect(seb.frame);
    bounds.X += screen.x;
    bounds.Y += screen.y;
  }
}

// ---- StatusRenderSystem ----

void StatusRenderSystem::Init(World& /*world*/) {}

bool StatusRenderSystem::NeedsDraw() { return enabled(); }

// What a status bar of this size shows is the game's to decide; the template game draws none.
void StatusRenderSystem::Draw(fw::Graphics& /*g*/) {}

void StatusRenderSystem::Draw(fw::Graphics& /*g*/, int /*x*/, int /*y*/) {}

void StatusRenderSystem::DrawStatus(fw::Graphics& /*g*/, int /*value*/, int /*max*/, int /*x*/,
                                    int /*y*/) {}

}  // namespace ecs
