// The accessors of the placement kinds: position, speed, camera, depth, cell, direction, map chip
// and the map.

#include "framework/entities/kinds/entity_accessor_helpers.h"

namespace ecs {

// ---- Position ----

std::shared_ptr<PositionComponent> Entity::position() const {
  return Get<PositionComponent>(ComponentType::Position);
}
bool Entity::hasPosition() const { return Contains(ComponentType::Position); }
// Take may return a released component with its old values, so each argument is written before Add
// attaches the object. A new field in the component needs an assignment here too.
Entity& Entity::AddPosition(float x, float y, float z, float offsetX, float offsetY, float offsetZ,
                            EntityPtr parent) {
  auto component = Take<PositionComponent>(ComponentType::Position);
  component->x = x;
  component->y = y;
  component->z = z;
  component->offsetX = offsetX;
  component->offsetY = offsetY;
  component->offsetZ = offsetZ;
  component->parent = std::move(parent);
  return Add(ComponentType::Position, component);
}
Entity& Entity::RemovePosition() { return Release<PositionComponent>(ComponentType::Position); }

// ---- Speed ----

std::shared_ptr<SpeedComponent> Entity::speed() const {
  return Get<SpeedComponent>(ComponentType::Speed);
}
bool Entity::hasSpeed() const { return Contains(ComponentType::Speed); }
Entity& Entity::AddSpeed(float vx, float vy, float vz) {
  auto component = Take<SpeedComponent>(ComponentType::Speed);
  component->Set(vx, vy, vz);
  return Add(ComponentType::Speed, component);
}
Entity& Entity::RemoveSpeed() { return Release<SpeedComponent>(ComponentType::Speed); }

// ---- Camera and depth: a new object every time, and no remove accessor ----

std::shared_ptr<CameraComponent> Entity::camera() const {
  return Get<CameraComponent>(ComponentType::Camera);
}
// Makes its own object on each call, so an earlier camera pointer keeps its values and the pool
// for this kind is not drawn on.
Entity& Entity::AddCamera(int angle, int scale) {
  auto component = std::make_shared<CameraComponent>();
  component->angle = angle;
  component->scale = scale;
  return Add(ComponentType::Camera, component);
}

std::shared_ptr<DepthComponent> Entity::depth() const {
  return Get<DepthComponent>(ComponentType::Depth);
}
Entity& Entity::AddDepth(int depth, int extra) {
  auto component = std::make_shared<DepthComponent>();
  component->depth = depth;
  component->extra = extra;
  return Add(ComponentType::Depth, component);
}

// ---- Cell ----

std::shared_ptr<CellComponent> Entity::cell() const {
  return Get<CellComponent>(ComponentType::Cell);
}
bool Entity::hasCell() const { return Contains(ComponentType::Cell); }
Entity& Entity::AddCell(int xi, int yi, EntityPtr parent) {
  auto component = Take<CellComponent>(ComponentType::Cell);
  component->xi = xi;
  component->yi = yi;
  component->parent = std::move(parent);
  // Clears the list that a reused cell brings along. Children are not a parameter, so a new cell
  // starts without any and they have to be filled in afterwards.
  component->children = EntityList();
  return Add(ComponentType::Cell, component);
}
// Edits the attached cell and does not replace it. From (2, 3), a call with 4 and 5 leaves the
// same object at (4, 5), with parent and children untouched because the last two arguments are
// ignored.
Entity& Entity::ChangeCell(int xi, int yi, const EntityPtr&, const EntityList&) {
  auto component = cell();
  // Without this check an entity that has no cell would lead to a null dereference in the next
  // step.
  if (!component) throw MissingComponentException("ChangeCell without a cell");
  component->xi = xi;
  component->yi = yi;
  return *this;
}
Entity& Entity::RemoveCell() { return Release<CellComponent>(ComponentType::Cell); }

// ---- MapChip ----

std::shared_ptr<MapChipComponent> Entity::mapChip() const {
  return Get<MapChipComponent>(ComponentType::MapChip);
}
bool Entity::hasMapChip() const { return Contains(ComponentType::MapChip); }
Entity& Entity::AddMapChip(int dataId, int staffId) {
  constexpr int kNoVisitor = -1;
  auto component = Take<MapChipComponent>(ComponentType::MapChip);
  component->dataId = dataId;
  component->staffId = staffId;
  // Builds a full array of -1 entries on each add, so visitor ids from the component's last use do
  // not show up on the new map chip.
  component->visitingHumanIds_ = IntArray(MapChipComponent::kVisitorSlots, kNoVisitor);
  return Add(ComponentType::MapChip, component);
}
Entity& Entity::RemoveMapChip() { return Release<MapChipComponent>(ComponentType::MapChip); }

// ---- Map: the one shared object ----

std::shared_ptr<MapComponent> Entity::map() const { return Get<MapComponent>(ComponentType::Map); }
Entity& Entity::AddMap(int width, int height, int sizeW, int sizeH, int stepX, int stepZ,
                       int areaWidth, int areaHeight, EntityGrid mapChips) {
  // SharedClassState creates the state on first use, so the map object exists even if no accessor
  // ran before. The reference is used only within this call, since ResetEntityClassState destroys
  // the state that owns the object.
  MapComponent& shared = *SharedClassState().map;
  shared.width = width;
  shared.height = height;
  shared.sizeW = sizeW;
  shared.sizeH = sizeH;
  shared.stepX = stepX;
  shared.stepZ = stepZ;
  shared.areaWidth = areaWidth;
  shared.areaHeight = areaHeight;
  shared.mapChips = std::move(mapChips);
  // Attaches the object that was just filled in. Other entities that received it from the same
  // state see the new sizes and chips at once.
  return Add(ComponentType::Map, SharedClassState().map);
}
// Only detaches the map from this entity. Releasing it to a pool would let a later Take treat an
// object still in use by others as free.
Entity& Entity::RemoveMap() { return Remove(ComponentType::Map); }

// ---- Direction ----

std::shared_ptr<DirectionComponent> Entity::direction() const {
  return Get<DirectionComponent>(ComponentType::Direction);
}
bool Entity::hasDirection() const { return Contains(ComponentType::Direction); }
// Sets both values on each add, since a reused component still has the direction and lock of its
// last holder.
Entity& Entity::AddDirection(int dir, bool locked) {
  auto component = Take<DirectionComponent>(ComponentType::Direction);
  component->dir = dir;
  component->locked = locked;
  return Add(ComponentType::Direction, component);
}
Entity& Entity::RemoveDirection() { return Release<DirectionComponent>(ComponentType::Direction); }

}  // namespace ecs
