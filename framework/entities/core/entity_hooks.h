// How the entity framework reaches the game that hosts it: its resource sets, its frame rate and
// its singletons. The game assigns these where it creates the world; each has a default that
// suits a program without a game.
#pragma once

#include <functional>

namespace fw {
class ResourceManager;
}

namespace ecs {

struct EntityHooks {
  static EntityHooks& Get();
  // Puts back every default.
  static void Reset();

  // The resource set of that number, or null. Default: none is loaded.
  std::function<fw::ResourceManager*(int set)> GetResourceManager;
  // Makes the game's singletons that systems use (its global state, canvas, form manager and
  // touch view) when they do not exist yet. Called once, when the world is made. Default: nothing.
  std::function<void()> ReachSingletons;
  // The game's frames per second.
  int framesPerSecond = 30;
};

}  // namespace ecs
