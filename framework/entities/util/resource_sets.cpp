/*
 * Looks up numbered resource sets through the entity hooks. ResourceSet builds on FindResourceSet
 * and turns its null into an ArgumentException that names the number.
 */
#include "framework/entities/util/resource_sets.h"

#include <string>

#include "framework/base/errors.h"
#include "framework/entities/core/entity_hooks.h"

namespace ecs {

fw::ResourceManager* FindResourceSet(int set) { return EntityHooks::Get().GetResourceManager(set); }

fw::ResourceManager& ResourceSet(int set) {
  fw::ResourceManager* found = FindResourceSet(set);
  if (found == nullptr) throw fw::ArgumentException("no resource set " + std::to_string(set));
  return *found;
}

}  // namespace ecs
