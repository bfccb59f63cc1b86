// The names of an entity and of its shared handle, for headers that only pass entities on.
#pragma once

#include <memory>

namespace ecs {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

}  // namespace ecs
