// The characters' stat systems: experience is fed into stats a few points a step and raises
// levels (the one standard system that saves state of its own); the battle system finds the
// nearest monster; the parameter system listens for drop-offs.
#pragma once

#include "framework/entities/collections/ordered_map.h"
#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"

namespace ecs {

class ExpSystem : public BaseSystem, public IInitSystem, public IUpdateSystem, public IPausable {
 public:
  // Points of one stat applied to one entity per step.
  static constexpr int kPointsPerStep = 5;

  ExpSystem();

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;
  // The count of stats as int32, then each stat's number and its list of entities.
  void SerializeExtra(fw::OutputStream& stream) override;
  void DeserializeExtra(fw::InputStream& stream) override;

  // Throws for a stat number without a list.
  void OnGetExp(EntityPtr e, int paramId);
  static void LevelUp(const EntityPtr& entity, int paramId);

  const collections::OrderedMap<int, EntityList>& entities() const { return entities_; }

 private:
  collections::OrderedMap<int, EntityList> entities_;
};

class BattleSystem : public BaseSystem, public IInitSystem, public IUpdateSystem, public IPausable {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;

  // The first monster at the smallest cell distance within the radius, or null.
  EntityPtr SearchNearestMonsterInRadius(const EntityPtr& entity, int radius) const;

 private:
  SubsetPtr humans_;
  SubsetPtr monsters_;
};

class ParameterSystem : public BaseSystem,
                        public IInitSystem,
                        public IUpdateSystem,
                        public IPausable {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;
  void OnDropoff(EntityPtr entity);
};

}  // namespace ecs
