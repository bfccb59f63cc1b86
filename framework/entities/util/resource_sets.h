// The game's resource sets, by the numbers under which the game keeps them, as the entity
// framework reaches them.
#pragma once

namespace fw {
class ResourceManager;
}

namespace ecs {

// Null for a set that is not loaded.
fw::ResourceManager* FindResourceSet(int set);
// Throws for a set that is not loaded.
fw::ResourceManager& ResourceSet(int set);

}  // namespace ecs
