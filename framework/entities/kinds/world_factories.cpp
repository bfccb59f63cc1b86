// The factories of the template game's entities. Each adds its components in a fixed order,
// since every addition updates the live subsets and raises their events.

#include "framework/base/numbers.h"
#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/systems/overlay_systems.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"

namespace ecs {
namespace {

// Passed for the region arguments of AddImage, and also the image id that tells CreateEffect to
// add no image at all.
constexpr int kNoImage = -1;
constexpr int kAllLayers = -1;
constexpr int kNoBackup = AnimationComponent::kNoBackup;
constexpr int kAnimationRate = 1;
// Has to be passed explicitly, because MapChipComponent's own default for the staff id is 0.
constexpr int kNoStaff = -1;
// The ground size of a cell where a factory is given no map.
constexpr int kCellSize = 24;
// In percent, so 100 is the plain size.
constexpr int kCameraScale = 100;
// The depth constants go in as the second argument of AddDepth, the extra depth, with 0 as the
// first. The gauge's value lies far from the others, so keep that gap when adding new ones.
constexpr int kNatureDepth = 30;
constexpr int kGaugeDepth = 10000;
constexpr int kEffectDepth = 40;
constexpr int kZObjectDepth = 200;
constexpr int kGaugeRegionEntries = 2;

// The float truncated toward zero, as the rules of the template game cut positions.
int Truncate(float value) { return fw::ToInt(value); }

// Gives a number of frames, so callers subtract 1 to get the last one. Both the resource manager
// for `res` and its entry `sebId` are dereferenced, so the animation has to exist before this is
// called.
int MaxFrameOf(int res, int sebId) {
  fw::ResourceManager& resources = fw::Deref(EntityHooks::Get().GetResourceManager(res));
  return fw::Deref(resources.seb[sebId]).GetMaxFrame();
}

// Turns a missing map into an exception, so callers need no null test. The reference does not keep
// the map alive: use it at once and don't store it.
MapComponent& RequireMap(World& world) {
  const std::shared_ptr<MapComponent> map = world.map();
  if (!map) throw MissingComponentException("the world has no map");
  return *map;
}

}  // namespace

EntityPtr World::CreateCamera() {
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddPosition(0, 0, 0).AddCamera(0, kCameraScale);
  return entity;
}

// Without a grid the map starts with one of empty pointers, outer index row, inner index column:
// width 3 and height 2 give two rows of three. A grid passed in is moved into the map as it is;
// its size is not compared with `width` and `height`.
EntityPtr World::CreateMap(int width, int height, int sizeW, int sizeH, int stepX, int stepZ,
                           int areaWidth, int areaHeight, std::optional<EntityGrid> mapChips) {
  if (!mapChips) mapChips = EntityGrid(height, fw::Array<EntityPtr>(width));
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddMap(width, height, sizeW, sizeH, stepX, stepZ, areaWidth, areaHeight,
                 std::move(*mapChips));
  return entity;
}

// The position follows from the cell: cell (3, 2) with steps of 24 stands at x 72, z 48. The steps
// come as arguments and no map is looked up, so chips can be made before the map exists, but the
// caller must pass the same steps as the map's.
EntityPtr World::CreateMapChip(int xi, int yi, int y, int res, int sebId, int sebLayer, int frame,
                               int texId, int stepX, int stepZ, bool animation, int dataId,
                               int extraDepth) {
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity
      ->AddPosition(static_cast<float>(xi * stepX), static_cast<float>(y),
                    static_cast<float>(yi * stepZ))
      .AddCell(xi, yi, nullptr)
      .AddSeb(res, sebId, frame, sebLayer)
      .AddImage(texId, RSRES::MAX, kNoImage, kNoImage, kNoImage, kNoImage)
      .AddDepth(0, extraDepth)
      .AddMapChip(dataId, kNoStaff);
  // Animation comes last, so anything that reacts to it finds the position, seb and image already
  // attached.
  if (animation) entity->AddAnimation(kAnimationRate, kNoBackup);
  return entity;
}

// Placed like a map chip, but without a MapChipComponent, starting at frame 0 with all layers and
// a fixed extra depth.
EntityPtr World::CreateNature(int xi, int yi, float y, int res, int sebId, int texId, int stepX,
                              int stepZ, bool animation) {
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddPosition(static_cast<float>(xi * stepX), y, static_cast<float>(yi * stepZ))
      .AddCell(xi, yi, nullptr)
      .AddSeb(res, sebId, 0, kAllLayers)
      .AddImage(texId, RSRES::MAX, kNoImage, kNoImage, kNoImage, kNoImage)
      .AddDepth(0, kNatureDepth);
  if (animation) entity->AddAnimation(kAnimationRate, kNoBackup);
  return entity;
}

EntityPtr World::CreateButton(int x, int y, int res, int sebId, int frame, int id, int value,
                              bool dynamic, bool autoDestroy, int scale, const fw::String& text,
                              int textOffsetX, int textOffsetY, const EntityPtr& parent,
                              int offsetX, int offsetY, bool uniqueValue) {
  // The old button goes before the new one is created; done afterwards, the search could hit the
  // new button itself. Only `value` is compared, so a button with another id but the same value is
  // replaced too.
  if (uniqueValue) {
    const SubsetPtr buttons = GetSubSet(Filter::And({ComponentType::Button}));
    // Destroying a button changes the subset, so the loop walks a snapshot of it.
    for (const EntityPtr& button : buttons->Snapshot()) {
      if (button->button()->value != value) continue;
      button->Destroy(true);
      // Stops at the first match. That keeps the value unique as long as each button carrying it
      // was made with `uniqueValue`.
      break;
    }
  }
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddPosition(static_cast<float>(x), static_cast<float>(y), 0)
      .AddSeb(res, sebId, frame, kAllLayers)
      .AddButton(id, value, dynamic, autoDestroy, scale, text, textOffsetX, textOffsetY, parent,
                 offsetX, offsetY);
  return entity;
}

// The target needs both a position and a cell, and the world needs a map, or no gauge is made. All
// of this is read before _CreateGauge creates the entity, so a missing map leaves nothing behind.
EntityPtr World::CreateGauge(const EntityPtr& target, int gaugeType, int fromPt, int toPt,
                             int maxPt, int imgId, int maxFrame, int flag, int option,
                             int option2) {
  const fw::Array<int>& offset = GaugeComponent::DEFUALT_OFFSET()[gaugeType];
  const MapComponent& map = RequireMap(*this);
  const std::shared_ptr<PositionComponent> position = fw::Deref(target).position();
  const std::shared_ptr<CellComponent> cell = target->cell();
  // The fraction is cut before the offset is added: a target at x 50.7 with offset -3 gives 47.
  const int x = offset[0] + Truncate(fw::Deref(position).x);
  // The gauge's `y` comes from the target's z, the ground axis, not from its height. _CreateGauge
  // puts it back into z and sets the height to 0.
  const int y = offset[1] + Truncate(position->z);
  const int xi = fw::Deref(cell).xi;
  return _CreateGauge(target, gaugeType, fromPt, toPt, maxPt, maxFrame, x, y, xi, cell->yi,
                      RSRES::GAUGE, 0, imgId, map.stepX, map.stepZ, flag, option, option2);
}

// The unnamed parameters receive the map's steps and are not read. `x` and `y` are final here,
// with the offsets already applied.
EntityPtr World::_CreateGauge(const EntityPtr& target, int gaugeType, int fromPt, int toPt,
                              int maxPt, int maxFrame, int x, int y, int xi, int yi, int res,
                              int sebId, int imgId, int, int, int flag, int option, int option2) {
  // Parentheses give the array's size, two entries; the braces used for the image and resource
  // below list the contents, one entry each.
  const IntArray region(kGaugeRegionEntries);
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddGauge(gaugeType, fromPt, toPt, maxPt, target, maxFrame, flag, option, option2)
      .AddPosition(static_cast<float>(x), 0, static_cast<float>(y))
      .AddSeb(res, sebId, 0, kAllLayers)
      .AddImage(IntArray{imgId}, IntArray{res}, region, region, region, region)
      .AddCell(xi, yi, nullptr)
      .AddDepth(0, kGaugeDepth);
  // Has to follow the last Add, so that the update gets an entity with its gauge, position and
  // image all present.
  GaugeSystem::updateDispInfo(entity);
  return entity;
}

// Short form for a plain effect with depth and animation. Its maxFrame of 0 makes the long form
// take the length from the animation unless it loops.
EntityPtr World::CreateEffect(float x, float y, float z, int sebId, int imgId, bool loop) {
  return CreateEffect(x, y, z, EffectComponent::TYPE_NORMAL, 0, RSRES::EFFECT, sebId, true, loop, 0,
                      0, nullptr, imgId, true);
}

EntityPtr World::CreateEffect(float x, float y, float z, int type, int value, int res, int sebId,
                              bool depth, bool loop, int maxFrame, int frame,
                              const EntityPtr& parent, int imgId, bool anim) {
  // An animation of 12 frames gives 11. The value goes to the effect and to the garbage countdown
  // below, so it must be settled before either is added.
  if (maxFrame == 0 && !loop) maxFrame = MaxFrameOf(res, sebId) - 1;
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddEffect(type, value, depth, frame, maxFrame, parent)
      .AddPosition(x, y, z)
      .AddSpeed(0, 0, 0)
      .AddSeb(res, sebId, frame, kAllLayers);
  // The cell uses the fixed cell size, so no map is needed: x 50.7 is cut to 50, and 50 / 24 gives
  // column 2.
  if (depth) {
    entity->AddCell(Truncate(x) / kCellSize, Truncate(z) / kCellSize, nullptr)
        .AddDepth(0, kEffectDepth);
  }
  // A looping effect gets no countdown, so whoever creates it has to remove it.
  if (!loop) entity->AddGarbage(maxFrame);
  if (imgId != kNoImage) entity->AddImage(imgId, res, kNoImage, kNoImage, kNoImage, kNoImage);
  if (anim) entity->AddAnimation(kAnimationRate, kNoBackup);
  return entity;
}

EntityPtr World::CreateBullet(float, float, float, int, int, int, const EntityPtr&) {
  return nullptr;
}

EntityPtr World::CreateParticle(float x, float y, float z, float vx, float vy, float vz, int resId,
                                int sebId, int imgId) {
  // The animation and the map are looked up before the entity is created, so an exception from
  // RequireMap leaves no half-built particle in the world.
  const int maxFrame = MaxFrameOf(resId, sebId);
  World& home = world();
  const MapComponent& map = RequireMap(home);
  // Cells are measured with the map's own steps here, not with kCellSize as in CreateEffect.
  const int xi = fw::Div(Truncate(x), map.stepX);
  const int yi = fw::Div(Truncate(z), map.stepZ);
  const EntityPtr entity = home.CreateEntity(EntityType::Base);
  entity->AddPosition(x, y, z)
      .AddSpeed(vx, vy, vz)
      .AddCell(xi, yi, nullptr)
      .AddSeb(resId, sebId, 0, kAllLayers)
      .AddImage(imgId, resId, kNoImage, kNoImage, kNoImage, kNoImage)
      .AddDepth(0, 0)
      .AddGarbage(maxFrame - 1);
  return entity;
}

// The entity is created in the world that world() returns, as for particles, not necessarily in
// the one the method is called on. The emitter's count starts at 0.
EntityPtr World::CreateEmitter(float x, float y, float z, int category, int type, int interval,
                               int maxEmitNum, int arg1) {
  const EntityPtr entity = world().CreateEntity(EntityType::Base);
  entity->AddEmitter(category, type, interval, 0, maxEmitNum, arg1)
      .AddPosition(x, y, z)
      .AddSpeed(0, 0, 0);
  return entity;
}

EntityPtr World::CreateDrop(float, float, float, int, int, int) { return nullptr; }

// Needs no map, since the cell comes from the fixed cell size: z 100 falls in row 4. The object
// has no countdown and stays until something destroys it.
EntityPtr World::CreateZObject(float x, float y, float z, int resId, int sebId) {
  const EntityPtr entity = CreateEntity(EntityType::Base);
  entity->AddPosition(x, y, z)
      .AddSpeed(0, 0, 0)
      .AddCell(Truncate(x) / kCellSize, Truncate(z) / kCellSize, nullptr)
      .AddDepth(0, kZObjectDepth)
      .AddSeb(resId, sebId, 0, kAllLayers);
  return entity;
}

}  // namespace ecs
