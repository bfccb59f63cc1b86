/*
 * Places chips in a map's grid after a bounds check, using the world's map when none is given, and
 * resets the camera's touch points.
 */
#include "framework/entities/systems/map_systems.h"

#include "framework/entities/core/world.h"
#include "framework/entities/kinds/components.h"

namespace ecs {

void MapSystem::Init(World& world) { map_ = world.map(); }

namespace {

// The given map, or the world's for none.
MapComponent& MapOrWorlds(MapComponent* map, std::shared_ptr<MapComponent>& keep) {
  // `keep` owns the world's map while the caller uses the returned reference, so it has to outlive
  // that reference.
  if (map) return *map;
  keep = BaseSystem::world().map();
  return fw::Deref(keep);
}

}  // namespace

bool MapSystem::CheckLocationInRange(MapComponent* map, int xi, int yi, int width, int height) {
  std::shared_ptr<MapComponent> keep;
  const MapComponent& range = MapOrWorlds(map, keep);
  // On a map 10 wide, width 2 at xi 8 ends at 9 and fits; width 3 does not.
  return xi >= 0 && yi >= 0 && xi + width - 1 < range.width && yi + height - 1 < range.height;
}

void MapSystem::SetMapChip(MapComponent* map, int xi, int yi, const EntityPtr& mapChip) {
  std::shared_ptr<MapComponent> keep;
  MapComponent& target = MapOrWorlds(map, keep);
  if (!CheckLocationInRange(&target, xi, yi, 1, 1)) return;
  // Rows come first in the grid.
  target.mapChips[yi][xi] = mapChip;
}

void CameraSystem::Init(World& /*world*/) { touchCameraPoint_ = {}; }

bool CameraSystem::NeedsUpdate(int frameCount) { return frameCount == 0 && enabled(); }

void CameraSystem::Update(int /*frameCount*/) {}

}  // namespace ecs
