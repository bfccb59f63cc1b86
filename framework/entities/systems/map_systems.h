// The map's system, which stores map chips in the map's grid of cells, and the camera's system,
// which keeps its touch state and does no work of its own per step.
#pragma once

#include <array>

#include "framework/base/vector.h"
#include "framework/entities/core/base_system.h"
#include "framework/entities/core/entity.h"

namespace ecs {

class MapComponent;

class MapSystem : public BaseSystem, public IInitSystem {
 public:
  void Init(World& world) override;

  // Nothing happens outside the map.
  static void SetMapChip(MapComponent* map, int xi, int yi, const EntityPtr& mapChip);
  // A null map stands for the world's.
  static bool CheckLocationInRange(MapComponent* map, int xi, int yi, int width, int height);

 private:
  std::shared_ptr<MapComponent> map_;
};

class CameraSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  static constexpr int PINCH_SACLE_PADDING = 40;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;

 private:
  fw::Vector<std::array<int, 2>> touchCameraPoint_;
  std::array<int, 2> getScaleRange_tmp = {};
};

}  // namespace ecs
