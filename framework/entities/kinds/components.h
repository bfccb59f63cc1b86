// Every component class of the template game, and the factory that makes them by kind.
#pragma once

#include "framework/entities/kinds/character_components.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/drawing_components.h"
#include "framework/entities/kinds/placement_components.h"
#include "framework/entities/kinds/world_components.h"

namespace ecs {

struct ComponentFactory {
  // A new object of the kind's class with every field at its starting value; null for a kind
  // without a class. Never a pooled or shared object.
  static ComponentPtr Create(int type);
};

}  // namespace ecs
