// The systems that animate the template game's sprites: one advances the frames of entities that
// show a layered sprite animation and ends cut-in animations, the other plays procedural changes of
// an entity's drawing (hop, swing, fold, blink, shake, fades, rotation and spin).
#pragma once

#include <array>
#include <vector>

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"

namespace fw {
class ResourceManager;
}

namespace ecs {

class ModifyAnimationComponent;

class AnimationSystem : public BaseSystem,
                        public IInitSystem,
                        public IUpdateSystem,
                        public IPausable {
 public:
  static constexpr int kResourceSets = 15;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;

  void SetResourceManager(int resId, fw::ResourceManager* res);

  // Humans and monsters turn the new sprite by their direction.
  static void ChangeAnimation(const EntityPtr& e, int sebId, bool resetsFrame);
  // Shows sebId until its frames have run once, then oldSebId again. Humans and enemies with a
  // direction turn it.
  static void CutInAnimation(const EntityPtr& e, int sebId, int oldSebId);
  static void RestoreAnimation(const EntityPtr& e);

 private:
  void AdvanceSharedFrames();
  void AdvanceEntity(const EntityPtr& entity);

  SubsetPtr subset_;
  std::array<fw::ResourceManager*, kResourceSets> resourceManagers_ = {};
};

class ModifyAnimatinSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;

  // One step of a modifier at frame f of m.
  static void Apply(ModifyAnimationComponent& modifier, int f, int m);

 private:
  SubsetPtr subset_;
  std::vector<EntityPtr> removeList_;
};

}  // namespace ecs
