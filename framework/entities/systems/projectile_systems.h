// Things thrown on an eased arc from a start point to an end point, landing exactly on it; and the
// pairwise test of bodies with a collision sphere, each touching pair announced once a step.
#pragma once

#include <vector>

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"
#include "framework/entities/math/vector3.h"

namespace ecs {

class ProjectileSystem : public BaseSystem,
                         public IInitSystem,
                         public IUpdateSystem,
                         public IPausable {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;

  // Launches the entity; answers the flight time in steps. The arc rises by a third of the
  // distance times maxHeightRate percent.
  static int Fire(const EntityPtr& projectile, const math::Vector3& start, const math::Vector3& end,
                  int speed, const EntityPtr& parent, bool anim, bool rotate, int maxHeightRate);
  // A projectile that trails an emitter goes when it lands.
  void OnProjectileImpact(EntityPtr entity);

 private:
  void Fly(const EntityPtr& projectile);

  SubsetPtr subset_;
  std::vector<EntityPtr> landedEntities_;
};

class CollisionSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  struct Collider {
    EntityPtr e1;
    EntityPtr e2;
  };

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;

  // The sphere test alone; false when either has no sphere.
  static bool CheckHit(const EntityPtr& e1, const EntityPtr& e2);

 private:
  static bool NeverCollide(const Entity& a, const Entity& b);

  SubsetPtr subset_;
  std::vector<Collider> colliders_;
};

}  // namespace ecs
