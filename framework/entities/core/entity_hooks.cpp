/*
 * Holds the one process-wide set of hooks, built with the defaults on the first Get and
 * overwritten in place by Reset.
 */
#include "framework/entities/core/entity_hooks.h"

namespace ecs {
namespace {

EntityHooks MakeDefaults() {
  EntityHooks hooks;
  hooks.GetResourceManager = [](int) -> fw::ResourceManager* { return nullptr; };
  hooks.ReachSingletons = [] {};
  return hooks;
}

}  // namespace

EntityHooks& EntityHooks::Get() {
  static EntityHooks hooks = MakeDefaults();
  return hooks;
}

void EntityHooks::Reset() { Get() = MakeDefaults(); }

}  // namespace ecs
