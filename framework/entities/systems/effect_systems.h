// Short-lived visual entities: effects (sparks, floating numbers, timers) that this system
// advances and draws when they are not depth-sorted, emitters that spawn effects at intervals,
// and the countdown that destroys an entity after a number of steps.
#pragma once

#include <vector>

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"
#include "framework/entities/math/math_values.h"

namespace ecs {

class PositionComponent;

class EffectSystem : public BaseSystem,
                     public IUpdateSystem,
                     public IInitSystem,
                     public IDynamicDrawSystem,
                     public IPausable {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  bool NeedsDrawDynamic() override;
  void DrawDynamic(fw::Graphics& g) override;
  void Pause(bool pauseStatus) override;

  // Written into one shared vector, which the next call overwrites.
  static const math::Vector2D<int>& ToScreenPos(const PositionComponent& pos);
  // The effects of that parent in the subset's order; null selects those without one.
  std::vector<EntityPtr> GetEffects(const EntityPtr& parent) const;
  void RemoveEffects(const EntityPtr& parent);
  // One frame of an image laid out as a strip of maxFrame frames.
  static void DrawEffectImg(fw::Graphics& g, int x, int y, int imgId, int frame, int maxFrame,
                            int anchor);
  // "m:ss" from a minute on, else the seconds; `value` counts steps of 1/20 s.
  static fw::String TimeText(int value);

  void UpdateNormalEffect(const EntityPtr& e);
  void UpdateDamageNumEffect(const EntityPtr& e);
  void UpdateTimeEffect(const EntityPtr& e);
  void UpdateLevelUpEffect(const EntityPtr& e);
  void UpdateJumpNumEffect(const EntityPtr& e);
  void UpdateWarehouseBalloonEffect(const EntityPtr& e);
  void DrawNormalEffect(fw::Graphics& g, const EntityPtr& e);
  void DrawDamageNumEffect(fw::Graphics& g, const EntityPtr& e);
  void DrawTimeEffect(fw::Graphics& g, const EntityPtr& e);
  void DrawNumberEffect(fw::Graphics& g, const EntityPtr& e);
  void DrawLevelUpEffect(fw::Graphics& g, const EntityPtr& e);
  void DrawJumpNumEffect(fw::Graphics& g, const EntityPtr& e);
  void DrawWarehouseBalloonEffect(fw::Graphics& g, const EntityPtr& e);

 private:
  static math::Vector2D<int> screenPos_;

  SubsetPtr subset_;
  std::vector<EntityPtr> removeEntities_;
};

class EmitterSystem : public BaseSystem,
                      public IInitSystem,
                      public IUpdateSystem,
                      public IPausable {
 public:
  // The sprite and image of the debris that an explosion emits.
  static constexpr int kDebrisSprite = 0;
  static constexpr int kDebrisImage = 27;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  void Pause(bool pauseStatus) override;

 private:
  SubsetPtr subset_;
  std::vector<EntityPtr> destroyEntities_;
  int loopCounter_ = 0;
};

class GarbageSystem : public BaseSystem, public IInitSystem, public IUpdateSystem {
 public:
  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;

 private:
  SubsetPtr subset_;
};

}  // namespace ecs
