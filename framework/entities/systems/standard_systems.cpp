// The template game's standard list of systems, in the order in which they run.

#include "framework/entities/core/system_manager.h"
#include "framework/entities/systems/animation_systems.h"
#include "framework/entities/systems/battle_systems.h"
#include "framework/entities/systems/button_systems.h"
#include "framework/entities/systems/cell_systems.h"
#include "framework/entities/systems/debug_visualize_system.h"
#include "framework/entities/systems/effect_systems.h"
#include "framework/entities/systems/map_systems.h"
#include "framework/entities/systems/motion_systems.h"
#include "framework/entities/systems/overlay_systems.h"
#include "framework/entities/systems/projectile_systems.h"
#include "framework/entities/systems/render_systems.h"

namespace ecs {

// Made from first to last. Making the sub-menu's system pauses the world's systems, until Init.
std::vector<SystemPtr> Systems::CreateSystems() {
  // The order decides which step's values a system sees. ProjectileSystem stands before
  // CollisionSystem, so a projectile that lands is already on its end point when the spheres are
  // tested, and RenderSystem comes after both and draws the positions they worked with. Check what
  // a system reads and writes before moving its entry.
  std::vector<SystemPtr> systems = {
      MakeSystem<MapSystem>(),
      MakeSystem<CameraSystem>(),
      MakeSystem<ExpSystem>(),
      MakeSystem<ProjectileSystem>(),
      MakeSystem<MoveSystem>(),
      MakeSystem<CollisionSystem>(),
      MakeSystem<RotateSystem>(),
      MakeSystem<ParameterSystem>(),
      MakeSystem<EmitterSystem>(),
      MakeSystem<FukidashiSystem>(),
      MakeSystem<CellSystem>(),
      MakeSystem<ModifyAnimatinSystem>(),
      MakeSystem<AnimationSystem>(),
      MakeSystem<CellCullingSystem>(),
      MakeSystem<RenderSystem>(),
      MakeSystem<GaugeSystem>(),
      MakeSystem<EffectSystem>(),
      MakeSystem<InfoSystem>(),
      MakeSystem<ButtonSystem>(),
      MakeSystem<SubMenuSystem>(),
      MakeSystem<MenuSystem>(),
      MakeSystem<StatusRenderSystem>(),
      MakeSystem<DebugVisualizeSystem>(),
      MakeSystem<GarbageSystem>(),
  };
  // Done in a separate pass once the last system is made, so every system in the returned list
  // starts with its flag set, whatever happened to it during construction. Systems such as
  // ProjectileSystem and RenderSystem do nothing while the flag is off.
  for (const SystemPtr& system : systems) system->set_enabled(true);
  return systems;
}

}  // namespace ecs
