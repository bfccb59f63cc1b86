// The systems that move entities by their speed, pin attached ones to their parent, and turn a
// walking sprite to face its motion.
#pragma once

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"

namespace ecs {

class MoveSystem : public BaseSystem, public IInitSystem, public IUpdateSystem, public IPausable {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;

 private:
  SubsetPtr subset_;
};

class RotateSystem : public BaseSystem, public IInitSystem, public IUpdateSystem, public IPausable {
 public:
  // Walking sprites come in groups of four: right, left, up and down.
  static constexpr int kSpritesPerGroup = 4;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;

  // The direction of a motion on the ground, or `current` when no axis leads.
  static int Facing(float vx, float vz, int current);

 private:
  SubsetPtr subset_;
};

}  // namespace ecs
