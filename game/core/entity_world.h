#pragma once

// The game's one use of the entity framework: its world, made empty at start-up.

namespace ecs {
class World;
}

namespace game {

// Connects the entity framework to the game's resource sets, frame rate and singletons, and makes
// its world.
ecs::World& CreateEntityWorld();

}  // namespace game
