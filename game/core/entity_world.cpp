#include "game/core/entity_world.h"

#include "framework/app/canvas.h"
#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "game/core/app_constants.h"
#include "game/core/app_data.h"
#include "game/core/my_config.h"
#include "game/core/screen_bridge.h"

namespace game {

// The framework keeps resource sets by the game's numbers.
static_assert(ecs::RSRES::CHARA == RSRES::CHARA && ecs::RSRES::EFFECT == RSRES::EFFECT &&
              ecs::RSRES::GAUGE == RSRES::GAUGE && ecs::RSRES::MAX == RSRES::MAX);

ecs::World& CreateEntityWorld() {
  ecs::EntityHooks& hooks = ecs::EntityHooks::Get();
  hooks.GetResourceManager = [](int set) { return AppData::GetInstance().GetResourceManager(set); };
  hooks.ReachSingletons = [] {
    AppData::GetInstance();
    Canvas::GetInstance();
    ScreenRuntime::Manager();
    ScreenRuntime::View();
  };
  hooks.framesPerSecond = MyConfig::FPS;
  return ecs::World::world();
}

}  // namespace game
