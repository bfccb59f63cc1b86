// The template game's standard list of systems, in the order in which they run.

#include "framework/entities/core/system_manager.h"

namespace ecs {

std::vector<SystemPtr> Systems::CreateSystems() {
  std::vector<SystemPtr> systems;
  // TODO(entities): the 24 systems of the standard list, from the map system to the garbage
  // system, each made with MakeSystem and added here in their order, once they are built.
  for (const SystemPtr& system : systems) system->set_enabled(true);
  return systems;
}

}  // namespace ecs
