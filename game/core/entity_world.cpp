/*
 * Fills in the callbacks through which the entity framework reaches the game, then fetches its
 * world. CreateEntityWorld sets the system hooks, then the entity hooks, and asks for the world
 * last, so the hooks are in place for whatever that call needs. The hooks capture nothing and do
 * their lookups when called, not when installed. The one object kept here is the sort buffer.
 */
#include "game/core/entity_world.h"

#include "framework/app/canvas.h"
#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/systems/system_hooks.h"
#include "framework/entities/util/zsort_buffer.h"
#include "game/core/app_constants.h"
#include "game/core/app_data.h"
#include "game/core/my_config.h"
#include "game/core/resource_manager_extension.h"
#include "game/core/screen_bridge.h"

namespace game {

// The framework keeps resource sets by the game's numbers.
static_assert(ecs::RSRES::CHARA == RSRES::CHARA && ecs::RSRES::EFFECT == RSRES::EFFECT &&
              ecs::RSRES::GAUGE == RSRES::GAUGE && ecs::RSRES::MAX == RSRES::MAX);

namespace {

// The depth-sorted draw buffer of the entity framework's render pass, which the game keeps.
std::unique_ptr<ecs::ZSortBuffer> zsortBuffer_;

void InstallSystemHooks() {
  // The buffer must exist before the hook below dereferences it. A second call destroys the first
  // buffer, and any reference the hook gave out goes with it.
  zsortBuffer_ = std::make_unique<ecs::ZSortBuffer>();
  ecs::SystemHooks& hooks = ecs::SystemHooks::Get();
  hooks.GetZSortBuffer = []() -> ecs::ZSortBuffer& { return *zsortBuffer_; };
  hooks.DrawNumImage = [](Graphics& g, int sebId, int64_t value, int x, int y, int padding,
                          int anchor, ResourceManager* resources, int scale, int w, int h) {
    return AppData::DrawNumImage(g, sebId, value, x, y, padding, anchor, resources, scale, w, h);
  };
  hooks.DrawScaledSeb = [](ResourceManager& resources, Graphics& g, int x, int y, int sebId,
                           int frame, int scale) {
    ResourceManagerExtension::DrawScaledSeb(resources, g, x, y, sebId, frame, scale);
  };
}

}  // namespace

ecs::World& CreateEntityWorld() {
  InstallSystemHooks();
  ecs::EntityHooks& hooks = ecs::EntityHooks::Get();
  // The set number passes through unchanged, which the static_assert above allows for the sets it
  // compares.
  hooks.GetResourceManager = [](int set) { return AppData::GetInstance().GetResourceManager(set); };
  // The returned objects are dropped; each call is there only to reach its singleton.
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
