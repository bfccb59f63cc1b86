/*
 * Derives each moving entity's cell from its position and keeps lists of entities by cell.
 * CellSystem writes the new cell into the component and then sends CellChange with the key of the
 * old one; CellCullingSystem uses that key to take the entity off its old list and the component
 * to find the new one. Both sides must therefore compute keys in the same way and from the same
 * map. The static child functions maintain a separate two-way link between a parent cell's entity
 * and its children.
 */
#include "framework/entities/systems/cell_systems.h"

#include "framework/base/numbers.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/kinds/event_type.h"

namespace ecs {
namespace {

constexpr int kRowKeyFactor = 2;  // rows of the key are twice the map's width apart

// Half a step is added first, so cells are centred on multiples of the step: with step 20,
// coordinate 9 gives cell 0 and 10 gives cell 1.
int CellAlongStep(float coordinate, int step) {
  return fw::Div(fw::ToInt(coordinate) + step / 2, step);
}

// A component of another kind becomes a null pointer in the cast, so callers check the component
// type first.
const CellComponent& AsCell(const ComponentPtr& component) {
  return fw::Deref(std::dynamic_pointer_cast<CellComponent>(component));
}

bool HoldsChild(const CellComponent& cell, const EntityPtr& child) {
  return cell.children && cell.children->IndexOf(child) >= 0;
}

}  // namespace

// ---- CellSystem ----

void CellSystem::Init(World& world) {
  // Entities without a Speed component are left out, so their cells are not recomputed here when
  // their position changes.
  subset_ = world.GetSubSet(
      Filter::And({ComponentType::Cell, ComponentType::Position, ComponentType::Speed}));
  map_ = world.map();
}

bool CellSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void CellSystem::Update(int /*frameCount*/) {
  const MapComponent& map = fw::Deref(map_);
  for (const EntityPtr& entity : subset_->Snapshot()) {
    const PositionComponent& position = *entity->position();
    CellComponent& cell = *entity->cell();
    const int xi = CellAlongStep(position.x, map.stepX);
    // The map's second axis is the world's z; the height y plays no part in the cell.
    const int yi = CellAlongStep(position.z, map.stepZ);
    if (xi == cell.xi && yi == cell.yi) continue;
    // The old key must be taken before the cell is overwritten, and the event sent after, because
    // the handler reads the new cell from the entity.
    const int oldKey = CellCullingSystem::GetCellKey(map, cell.xi, cell.yi);
    cell.xi = xi;
    cell.yi = yi;
    cellChangedEntities_.push_back(entity);
    world().Send(EventType::CellChange, entity, oldKey);
  }
  cellChangedEntities_.clear();
}

// Refuses null, an entity as its own child, entities without a cell, and a child already listed.
// Only the new link is written, so a child of another parent should first be taken off with
// RemoveChild.
bool CellSystem::AddChild(const EntityPtr& parent, const EntityPtr& child) {
  if (!parent || !child || parent == child) return false;
  const std::shared_ptr<CellComponent> parentCell = parent->cell();
  const std::shared_ptr<CellComponent> childCell = child->cell();
  if (!parentCell || !childCell || HoldsChild(*parentCell, child)) return false;
  childCell->parent = parent;
  if (!parentCell->children) parentCell->children.emplace();
  parentCell->children->Add(child);
  return true;
}

// True means that the entities qualified for unlinking, not that a link existed.
bool CellSystem::RemoveChild(const EntityPtr& parent, const EntityPtr& child) {
  if (!parent || !child) return false;
  const std::shared_ptr<CellComponent> parentCell = parent->cell();
  // A destroyed child is only taken off the parent's list; its own cell component is no longer
  // touched or required.
  if (parentCell && child->isDestroyed()) {
    if (parentCell->children) parentCell->children->RemoveElement(child);
    return true;
  }
  const std::shared_ptr<CellComponent> childCell = child->cell();
  if (!parentCell || parent == child || !childCell) return false;
  childCell->parent = nullptr;
  if (parentCell->children) parentCell->children->RemoveElement(child);
  return true;
}

bool CellSystem::DestroyChild(const EntityPtr& parent, const EntityPtr& child) {
  if (!parent || !child) return false;
  // Unlinking comes first, while the child can still have the cell component that holds its link
  // to the parent.
  const bool removed = RemoveChild(parent, child);
  child->Destroy(true);
  return removed;
}

void CellSystem::DestroyChildren(const EntityPtr& parent) {
  const std::shared_ptr<CellComponent> cell = fw::Deref(parent).cell();
  // Taking the first child anew each round avoids iterating over a list that shrinks. A living
  // child without a cell is not unlinked in its first round, but it is destroyed there, and the
  // next round removes it as a destroyed child.
  while (cell && cell->children && !cell->children->IsEmpty()) {
    const EntityPtr first = cell->children->FirstElement();
    DestroyChild(parent, first);
  }
}

// ---- CellCullingSystem ----

CellCullingSystem::~CellCullingSystem() { StopListening(); }

// The callbacks capture this object, so they must be removed before it goes away. Before Init
// there is no subset and nothing to remove.
void CellCullingSystem::StopListening() {
  if (!subset_) return;
  subset_->OnEntityAdded.Remove(addedToken_);
  subset_->OnEntityRemoved.Remove(removedToken_);
}

void CellCullingSystem::Init(World& world) {
  // The old subscriptions have to go first, since the subset and both tokens are overwritten
  // below.
  StopListening();
  map_ = world.map();
  entities_.clear();
  subset_ = world.GetSubSet(Filter::And({ComponentType::Cell}));
  addedToken_ = subset_->OnEntityAdded.Add(
      [this](const EntityPtr& entity, int componentType, const ComponentPtr& component) {
        AddCellEntity(entity, componentType, component);
      });
  removedToken_ = subset_->OnEntityRemoved.Add(
      [this](const EntityPtr& entity, int componentType, const ComponentPtr& component) {
        RemoveCellEntity(entity, componentType, component);
      });
  // The callbacks report only later additions, so entities already in the subset are indexed by
  // hand.
  for (const EntityPtr& entity : subset_->Snapshot()) {
    AddCellEntity(entity, ComponentType::Cell, entity->cell());
  }
  world.AddEventHandler(EventType::CellChange, Handler(this, &CellCullingSystem::OnCellChange));
}

bool CellCullingSystem::NeedsUpdate(int frameCount) { return frameCount == 0 && enabled(); }

void CellCullingSystem::Update(int /*frameCount*/) {
  World& world = BaseSystem::world();
  world.set_lastDrawCounts(world.visibleEntities().Count());
}

int CellCullingSystem::GetCellKey(const CellComponent& cell) {
  return GetCellKey(cell.xi, cell.yi);
}

int CellCullingSystem::GetCellKey(int xi, int yi) {
  return GetCellKey(fw::Deref(world().map()), xi, yi);
}

// With width 10, cell (3, 2) has key 3 + 2 * 2 * 10 = 43. Keys are unique while xi lies from 0 to
// twice the width less one; outside that, rows overlap: (-1, 1) and (19, 0) both give 19.
int CellCullingSystem::GetCellKey(const MapComponent& map, int xi, int yi) {
  return xi + kRowKeyFactor * yi * map.width;
}

EntityList* CellCullingSystem::GetCellEntities(int xi, int yi) {
  return GetCellEntities(GetCellKey(xi, yi));
}

// Looks up without creating an entry. A list emptied by removals stays in the index, so callers
// must expect an empty list as well as null.
EntityList* CellCullingSystem::GetCellEntities(int key) {
  const auto found = entities_.find(key);
  return found == entities_.end() ? nullptr : &found->second;
}

void CellCullingSystem::AddCellEntity(const EntityPtr& entity, int componentType,
                                      const ComponentPtr& component) {
  if (componentType != ComponentType::Cell) return;
  const CellComponent& cell = AsCell(component);
  entities_[GetCellKey(fw::Deref(map_), cell.xi, cell.yi)].Add(entity);
}

void CellCullingSystem::RemoveCellEntity(const EntityPtr& entity, int componentType,
                                         const ComponentPtr& component) {
  if (componentType != ComponentType::Cell) return;
  // The cell is read from the component passed in, not from the entity. Its xi and yi must still
  // be those it was indexed under, or the wrong list is searched.
  const CellComponent& cell = AsCell(component);
  if (EntityList* list = GetCellEntities(GetCellKey(fw::Deref(map_), cell.xi, cell.yi))) {
    list->RemoveElement(entity);
  }
}

// The component must already hold the new cell. If the old key has no list, the entity is simply
// added to the new one.
void CellCullingSystem::ChangeCellEntity(const EntityPtr& entity, int oldCellIndex) {
  if (EntityList* old = GetCellEntities(oldCellIndex)) old->RemoveElement(entity);
  const CellComponent& cell = *entity->cell();
  entities_[GetCellKey(fw::Deref(map_), cell.xi, cell.yi)].Add(entity);
}

void CellCullingSystem::OnCellChange(EntityPtr e, int oldCellIndex) {
  ChangeCellEntity(e, oldCellIndex);
}

}  // namespace ecs
