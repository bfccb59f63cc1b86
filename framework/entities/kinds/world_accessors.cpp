// The accessors of the kinds of things that appear in the world for a while.

#include "framework/entities/kinds/entity_accessor_helpers.h"

namespace ecs {

// ---- Button ----

std::shared_ptr<ButtonComponent> Entity::button() const {
  // The kind is named twice, by the component type and by the enumerator. Both have to agree here
  // and in the matching has, Add and Remove methods, or these would work on different components.
  return Get<ButtonComponent>(ComponentType::Button);
}
bool Entity::hasButton() const { return Contains(ComponentType::Button); }
// Fills the component from Take first and calls Add last. Adding updates the live subsets and
// raises their events, so whoever reacts to the event finds the values already in place. The
// entity comes back as a reference, which lets the factories chain one Add after another.
Entity& Entity::AddButton(int id, int value, bool dynamic, bool autoDestroy, int scale,
                          const fw::String& text, int textOffsetX, int textOffsetY,
                          EntityPtr parent, int offsetX, int offsetY) {
  auto component = Take<ButtonComponent>(ComponentType::Button);
  component->id = id;
  component->value = value;
  component->dynamic = dynamic;
  component->autoDestroy = autoDestroy;
  component->scale = scale;
  component->text = text;
  component->textOffsetX = textOffsetX;
  component->textOffsetY = textOffsetY;
  // The pointer arrived by value and is moved on, so `parent` must not be read below this line.
  component->parent = std::move(parent);
  component->offsetX = offsetX;
  component->offsetY = offsetY;
  return Add(ComponentType::Button, component);
}
Entity& Entity::RemoveButton() { return Release<ButtonComponent>(ComponentType::Button); }

// ---- Fukidashi ----

std::shared_ptr<FukidashiComponent> Entity::fukidashi() const {
  return Get<FukidashiComponent>(ComponentType::Fukidashi);
}
bool Entity::hasFukidashi() const { return Contains(ComponentType::Fukidashi); }
// `type` is stored and also picks the row of the offset table, so a new balloon type needs its own
// row there with three entries: x, y and z. The caller gives no offsets.
Entity& Entity::AddFukidashi(int id, int type, EntityPtr parent, int frameMax) {
  const fw::Array<int>& offset = FukidashiComponent::DEFUALT_OFFSET()[type];
  auto component = Take<FukidashiComponent>(ComponentType::Fukidashi);
  component->dataId = id;
  component->type = type;
  // The count starts at 0 for each balloon; the caller chooses only its end, `frameMax`.
  component->frame = 0;
  component->frameMax = frameMax;
  // The three numbers are copied out of the shared table, so changing them later on this balloon
  // leaves other balloons of the type as they were.
  component->offX = offset[0];
  component->offY = offset[1];
  component->offZ = offset[2];
  component->parent = std::move(parent);
  return Add(ComponentType::Fukidashi, component);
}
Entity& Entity::RemoveFukidashi() { return Release<FukidashiComponent>(ComponentType::Fukidashi); }

// ---- Gauge ----

std::shared_ptr<GaugeComponent> Entity::gauge() const {
  return Get<GaugeComponent>(ComponentType::Gauge);
}
bool Entity::hasGauge() const { return Contains(ComponentType::Gauge); }
// Works like AddFukidashi, with `type` as the row of the gauge's own offset table.
// World::CreateGauge reads the same row to place the entity, so an edit to the table changes both
// the stored offsets and the starting position.
Entity& Entity::AddGauge(int type, int fromPoint, int toPoint, int maxPoint, EntityPtr parent,
                         int frameMax, int flag, int option, int option2) {
  const fw::Array<int>& offset = GaugeComponent::DEFUALT_OFFSET()[type];
  auto component = Take<GaugeComponent>(ComponentType::Gauge);
  component->gaugeType = type;
  component->fromPt = fromPoint;
  component->toPt = toPoint;
  component->maxPt = maxPoint;
  component->frame = 0;
  component->frameMax = frameMax;
  component->offX = offset[0];
  component->offY = offset[1];
  component->offZ = offset[2];
  // `flag`, `option` and `option2` are stored as given, with no check against the gauge type.
  component->flag = flag;
  component->option = option;
  component->option2 = option2;
  component->parent = std::move(parent);
  return Add(ComponentType::Gauge, component);
}
Entity& Entity::RemoveGauge() { return Release<GaugeComponent>(ComponentType::Gauge); }

// ---- Garbage ----

std::shared_ptr<GarbageComponent> Entity::garbage() const {
  return Get<GarbageComponent>(ComponentType::Garbage);
}
bool Entity::hasGarbage() const { return Contains(ComponentType::Garbage); }
// `frameToDestroy` is a number of frames still to go, not a frame number on some clock. The
// factories pass the last frame of an animation: one of 12 frames gives 11.
Entity& Entity::AddGarbage(int frameToDestroy) {
  auto component = Take<GarbageComponent>(ComponentType::Garbage);
  component->frame = frameToDestroy;
  return Add(ComponentType::Garbage, component);
}
Entity& Entity::RemoveGarbage() { return Release<GarbageComponent>(ComponentType::Garbage); }

// ---- Effect ----

std::shared_ptr<EffectComponent> Entity::effect() const {
  return Get<EffectComponent>(ComponentType::Effect);
}
bool Entity::hasEffect() const { return Contains(ComponentType::Effect); }
// `frame` comes before `maxFrame` here, while World::CreateEffect and AddProjectile take them the
// other way round. Both are ints, so a swapped pair compiles without complaint.
Entity& Entity::AddEffect(int type, int value, bool depth, int frame, int maxFrame,
                          EntityPtr parent) {
  auto component = Take<EffectComponent>(ComponentType::Effect);
  component->type = type;
  component->value = value;
  component->depth = depth;
  component->frame = frame;
  component->maxFrame = maxFrame;
  component->parent = std::move(parent);
  return Add(ComponentType::Effect, component);
}
Entity& Entity::RemoveEffect() { return Release<EffectComponent>(ComponentType::Effect); }

// ---- Projectile ----

std::shared_ptr<ProjectileComponent> Entity::projectile() const {
  return Get<ProjectileComponent>(ComponentType::Projectile);
}
bool Entity::hasProjectile() const { return Contains(ComponentType::Projectile); }
// `maxFrame` comes before `frame`, the reverse of AddEffect and of the order in the component's
// own field list.
Entity& Entity::AddProjectile(const math::Vector3& start, const math::Vector3& end, int speed,
                              int maxHeight, int maxFrame, int frame, EntityPtr parent) {
  auto component = Take<ProjectileComponent>(ComponentType::Projectile);
  component->start = start;
  component->end = end;
  component->speed = speed;
  component->maxHeight = maxHeight;
  // The frame limit is taken from the caller; it is not worked out here from the distance and
  // `speed`, so the caller has to keep the three in step.
  component->maxFrame = maxFrame;
  component->frame = frame;
  component->parent = std::move(parent);
  return Add(ComponentType::Projectile, component);
}
Entity& Entity::RemoveProjectile() {
  return Release<ProjectileComponent>(ComponentType::Projectile);
}

// ---- Emitter ----

std::shared_ptr<EmitterComponent> Entity::emitter() const {
  return Get<EmitterComponent>(ComponentType::Emitter);
}
bool Entity::hasEmitter() const { return Contains(ComponentType::Emitter); }
// `frame` is the starting count and need not be 0, though World::CreateEmitter passes 0. The
// meaning of `type` goes with `category`, so pass the two as a pair.
Entity& Entity::AddEmitter(int category, int type, int interval, int frame, int maxEmitNum,
                           int arg1) {
  auto component = Take<EmitterComponent>(ComponentType::Emitter);
  component->category = category;
  component->type = type;
  component->interval = interval;
  component->frame = frame;
  component->maxEmitNum = maxEmitNum;
  component->arg1 = arg1;
  return Add(ComponentType::Emitter, component);
}
Entity& Entity::RemoveEmitter() { return Release<EmitterComponent>(ComponentType::Emitter); }

// ---- Collision ----

std::shared_ptr<CollisionComponent> Entity::collision() const {
  return Get<CollisionComponent>(ComponentType::Collision);
}
bool Entity::hasCollision() const { return Contains(ComponentType::Collision); }
// The radius and offsets are whole numbers, so a fractional size has to be rounded by the caller.
// `visited` is set from the argument on each call rather than reset to false.
Entity& Entity::AddCollision(int radius, int offsetX, int offsetY, int offsetZ, bool visited) {
  auto component = Take<CollisionComponent>(ComponentType::Collision);
  component->radius = radius;
  component->offsetX = offsetX;
  component->offsetY = offsetY;
  component->offsetZ = offsetZ;
  component->visited = visited;
  return Add(ComponentType::Collision, component);
}
Entity& Entity::RemoveCollision() { return Release<CollisionComponent>(ComponentType::Collision); }

// ---- Drop ----

std::shared_ptr<DropComponent> Entity::drop() const {
  return Get<DropComponent>(ComponentType::Drop);
}
bool Entity::hasDrop() const { return Contains(ComponentType::Drop); }
// The sign of `frame` decides the state of the new drop: with -1 isCollecting() is false, with 0
// it is already true. `x0` and `z0` are stored apart from the entity's position, which this call
// leaves alone.
Entity& Entity::AddDrop(int type, int value, float x0, float z0, int frame) {
  auto component = Take<DropComponent>(ComponentType::Drop);
  component->type = type;
  component->value = value;
  component->x0 = x0;
  component->z0 = z0;
  component->frame = frame;
  return Add(ComponentType::Drop, component);
}
Entity& Entity::RemoveDrop() { return Release<DropComponent>(ComponentType::Drop); }

}  // namespace ecs
