// The systems that keep each moving entity's map cell current, announce cell changes, and index
// entities by cell; with the links between a cell entity and the entities that stand in it.
#pragma once

#include <unordered_map>

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"

namespace ecs {

class MapComponent;
class CellComponent;

class CellSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;

  static bool AddChild(const EntityPtr& parent, const EntityPtr& child);
  static bool RemoveChild(const EntityPtr& parent, const EntityPtr& child);
  // Unlinks the child and destroys it, whether or not it was linked.
  static bool DestroyChild(const EntityPtr& parent, const EntityPtr& child);
  static void DestroyChildren(const EntityPtr& parent);

 private:
  SubsetPtr subset_;
  std::shared_ptr<MapComponent> map_;
  std::vector<EntityPtr> cellChangedEntities_;
};

class CellCullingSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  ~CellCullingSystem() override;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;

  // A cell's key on a map: xi + 2 * yi * width.
  static int GetCellKey(const CellComponent& cell);
  static int GetCellKey(int xi, int yi);
  static int GetCellKey(const MapComponent& map, int xi, int yi);

  // The index's own list of the cell, or null when the cell has none.
  EntityList* GetCellEntities(int xi, int yi);
  EntityList* GetCellEntities(int key);

  void AddCellEntity(const EntityPtr& entity, int componentType, const ComponentPtr& component);
  void RemoveCellEntity(const EntityPtr& entity, int componentType, const ComponentPtr& component);
  void ChangeCellEntity(const EntityPtr& entity, int oldCellIndex);
  void OnCellChange(EntityPtr e, int oldCellIndex);

 private:
  void StopListening();

  std::shared_ptr<MapComponent> map_;
  SubsetPtr subset_;
  int addedToken_ = -1;
  int removedToken_ = -1;
  std::unordered_map<int, EntityList> entities_;
};

}  // namespace ecs
