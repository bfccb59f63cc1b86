// The template game's debug overlay: a set of overlay bits, drawn in the dynamic pass while the
// framework's debug switch is on. Enabling it switches the path search's recording on.
#pragma once

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"

namespace ecs {

class DebugVisualizeSystem : public BaseSystem,
                             public IInitSystem,
                             public IUpdateSystem,
                             public IDynamicDrawSystem {
 public:
  static constexpr int DEBUG_DISP_ASTAR = 1;
  static constexpr int DEBUG_DISP_NODE_COST = 2;
  static constexpr int DEBUG_DISP_NODE_CONNECT = 4;
  static constexpr int DEBUG_DISP_HUMAN_INFO = 8;
  static constexpr int DEBUG_DISP_MAPCHIP_INFO = 16;
  static constexpr int DEBUG_DISP_TOWN_AREA_INFO = 32;
  static constexpr int DEBUG_DISP_QUEST_INFO = 64;
  static constexpr int DEBUG_DISP_COLLISION_INFO = 128;
  static constexpr int DEBUG_DISP_ENEMY_INFO = 256;

  void OnEnabled() override;
  void OnDisabled() override;
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  bool NeedsDrawDynamic() override;
  void DrawDynamic(fw::Graphics& g) override;

  void EnableDebug(int flag) { mngValue_ |= flag; }
  void DisableDebug(int flag) { mngValue_ &= ~flag; }
  bool CheckDebug(int flag) const { return (mngValue_ & flag) != 0; }
  void SwitchDebug(int flag);
  void Reset() { mngValue_ = 0; }

  void DrawHumanInfo(fw::Graphics& g);
  void DrawCollisionInfo(fw::Graphics& g);
  // The cells that the last path search expanded, and the path it found, on the world's map.
  void DrawVisualizeSystem(fw::Graphics& g);
  void DrawNodeCost(fw::Graphics& g);
  void DrawNodeConnect(fw::Graphics& g);
  void DrawMapChipInfo(fw::Graphics& g);
  void DrawTownAreaInfo(fw::Graphics& g);
  void DrawNodeInfo(fw::Graphics& g, int mode);

 private:
  int mngValue_ = 0;
  SubsetPtr humanSubset_;
};

}  // namespace ecs
