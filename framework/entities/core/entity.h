// An entity: an id with at most one component of each kind. Entities are made, registered and
// destroyed by their manager; systems read and change their components through the accessors.
//
// Entities and components are shared: a clone holds the same component objects as its source,
// components hold other entities (parents, children, targets), and whoever still holds a
// destroyed entity may ask it `isDestroyed`. Destroying an entity empties its slots, which is what
// breaks the cycles that parent and child links make.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "framework/codec/streams.h"
#include "framework/entities/collections/cache_array.h"
#include "framework/entities/core/component.h"
#include "framework/entities/core/entity_fwd.h"
#include "framework/entities/core/listener_list.h"

namespace ecs {

namespace math {
struct Vector3;
}

class EntityManager;
class ParamSet;
class PositionComponent;
class SpeedComponent;
class SebComponent;
class CameraComponent;
class DepthComponent;
class CellComponent;
class ColorComponent;
class ImageComponent;
class EquipComponent;
class MapChipComponent;
class AnimationComponent;
class MapComponent;
class DirectionComponent;
class SyncAnimationComponent;
class HumanComponent;
class ModifyAnimationComponent;
class MonsterComponent;
class ButtonComponent;
class FukidashiComponent;
class GaugeComponent;
class AIComponent;
class InvisibleComponent;
class GarbageComponent;
class ParameterComponent;
class EnemyComponent;
class BattleComponent;
class EffectComponent;
class ProjectileComponent;
class InputComponent;
class PlayerComponent;
class EmitterComponent;
class CollisionComponent;
class DropComponent;

using EntityList = fw::Vector<EntityPtr>;
using EntityQueue = std::deque<EntityPtr>;
// Rows of cells, as a map holds its chips.
using EntityGrid = fw::Array<fw::Array<EntityPtr>>;
using IntArray = fw::Array<int>;
// A command of a character's script: entry 0 names it.
using Command = fw::Array<int>;
using CommandList = collections::CacheArray<Command>;

// A component's slot held an object of another class than its kind's.
class WrongComponentClassException : public fw::InvalidCastException {
 public:
  using InvalidCastException::InvalidCastException;
};
// An operation needed a component that the entity does not hold, or a kind without a class.
class MissingComponentException : public fw::Exception {
 public:
  using Exception::Exception;
};

// The entity kinds that a manager can be asked for.
struct EntityType {
  static constexpr int Base = 0;
};

class Entity : public std::enable_shared_from_this<Entity> {
 public:
  using AddedEvent = ListenerList<const EntityPtr&, int, const ComponentPtr&>;
  using RemovedEvent = ListenerList<const EntityPtr&, int, const ComponentPtr&>;
  using ChangedEvent =
      ListenerList<const EntityPtr&, int, const ComponentPtr&, const ComponentPtr&>;

  static constexpr int kDraftId = -1;

  // Sets of entities hold each entity record once: the same object is equal, and an entity hashes
  // as its id.
  struct EqualityComparer {
    bool Equals(const Entity* x, const Entity* y) const { return x == y; }
    int GetHashCode(const Entity& entity) const { return entity.id(); }
    bool operator()(const Entity* x, const Entity* y) const { return Equals(x, y); }
    size_t operator()(const Entity* entity) const {
      return entity ? static_cast<size_t>(static_cast<uint32_t>(GetHashCode(*entity))) : 0;
    }
  };

  Entity(int id, EntityManager* entityManager) : id_(id), entityManager_(entityManager) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  // Raised after a component was stored, taken out (with the removed one), or replaced.
  AddedEvent OnComponentAdded;
  RemovedEvent OnComponentRemoved;
  ChangedEvent OnComponentChanged;

  int id() const { return id_; }
  bool isDraft() const { return id_ == kDraftId; }
  bool isDestroyed() const { return isDestroyed_; }
  EntityManager* entityManager() const { return entityManager_; }

  virtual fw::String ToString() const;
  virtual int type() const = 0;
  virtual Entity& Add(int componentType, ComponentPtr component) = 0;
  virtual Entity& RemoveAll() = 0;
  virtual Entity& Remove(int componentType) = 0;
  // Replaces the component of that kind, or adds it when the entity holds none.
  virtual Entity& Change(int componentType, ComponentPtr newComponent) = 0;
  virtual bool Contains(int componentType) const;
  virtual bool ContainsAll(std::span<const int> componentTypes) const;
  virtual bool ContainsAny(std::span<const int> componentTypes) const;
  virtual ComponentPtr GetComponent(int componentType) const = 0;
  // Adds to `entity` each component that `clone` holds of a kind this entity holds.
  virtual void CopyComponents(const Entity& clone, Entity& entity) const = 0;
  // The id as int32 and the destroyed flag as one byte.
  virtual void Serialize(fw::OutputStream& stream) const;
  virtual void Deserialize(fw::InputStream& stream);
  virtual void SerializeComponents(fw::OutputStream& stream) const = 0;
  virtual void DeserializeComponents(fw::InputStream& stream) = 0;

  // Once: empties the entity through its manager, which may also unregister it, and then marks it
  // destroyed. While its components are removed the entity still reads as alive.
  void Destroy(bool removeFromManager);
  void DisposeEvents();
  Entity& Reuse(int id);
  // A new registered entity of the same kind that shares this entity's components.
  EntityPtr Clone() const;
  void OnAddComponent(int componentType, const ComponentPtr& component);
  void OnRemoveComponent(int componentType, const ComponentPtr& component);
  void OnChangeComponent(int componentType, const ComponentPtr& oldComponent,
                         const ComponentPtr& newComponent);

  // The released components of a kind that add accessors will reuse.
  static int PoolCount(int componentType);

  // ---- Accessors of the template game's kinds. Getters answer null when the entity holds no
  // component of the kind; add accessors leave a held component in place; pooled kinds reuse
  // released objects, whose fields that an accessor does not write keep their last values. ----

  std::shared_ptr<PositionComponent> position() const;
  bool hasPosition() const;
  Entity& AddPosition(float x, float y, float z, float offsetX = 0, float offsetY = 0,
                      float offsetZ = 0, EntityPtr parent = nullptr);
  Entity& RemovePosition();

  std::shared_ptr<SpeedComponent> speed() const;
  bool hasSpeed() const;
  Entity& AddSpeed(float vx, float vy, float vz);
  Entity& RemoveSpeed();

  std::shared_ptr<SebComponent> seb() const;
  bool hasSeb() const;
  Entity& AddSeb(int res, int id, int frame, int layer);
  Entity& AddSeb(int res, int id, int frame, IntArray layers);
  Entity& RemoveSeb();

  std::shared_ptr<CameraComponent> camera() const;
  Entity& AddCamera(int angle, int scale);

  std::shared_ptr<DepthComponent> depth() const;
  Entity& AddDepth(int depth, int extra);

  std::shared_ptr<CellComponent> cell() const;
  bool hasCell() const;
  Entity& AddCell(int xi, int yi, EntityPtr parent);
  // Writes the cell's xi and yi only; the parent and the children are not applied.
  Entity& ChangeCell(int xi, int yi, const EntityPtr& parent, const EntityList& children);
  Entity& RemoveCell();

  std::shared_ptr<ColorComponent> color() const;
  bool hasColor() const;
  Entity& AddColor(int r, int g, int b, int a);
  Entity& RemoveColor();

  std::shared_ptr<ImageComponent> image() const;
  bool hasImage() const;
  Entity& AddImage(int texId, int resId, int texU, int texV, int texW, int texH);
  // An absent or empty array becomes {-1}, and absent or empty resource sets {RSRES::MAX}.
  Entity& AddImage(std::optional<IntArray> texIds, std::optional<IntArray> resIds,
                   std::optional<IntArray> texU, std::optional<IntArray> texV,
                   std::optional<IntArray> texW, std::optional<IntArray> texH);
  Entity& AddImage(std::optional<IntArray> texIds, std::optional<IntArray> resIds);
  Entity& RemoveImage();

  std::shared_ptr<EquipComponent> equip() const;
  bool hasEquip() const;
  Entity& AddEquip(std::optional<IntArray> dataIds);
  Entity& RemoveEquip();

  std::shared_ptr<MapChipComponent> mapChip() const;
  bool hasMapChip() const;
  Entity& AddMapChip(int dataId, int staffId);
  Entity& RemoveMapChip();

  std::shared_ptr<AnimationComponent> animation() const;
  bool hasAnimation() const;
  Entity& AddAnimation(int rate, int backup);
  Entity& RemoveAnimation();

  // Every holder of the map kind holds the one shared map, which AddMap rewrites.
  std::shared_ptr<MapComponent> map() const;
  Entity& AddMap(int width, int height, int sizeW, int sizeH, int stepX, int stepZ, int areaWidth,
                 int areaHeight, EntityGrid mapChips);
  Entity& RemoveMap();

  std::shared_ptr<DirectionComponent> direction() const;
  bool hasDirection() const;
  Entity& AddDirection(int dir, bool locked);
  Entity& RemoveDirection();

  std::shared_ptr<SyncAnimationComponent> syncAnimation() const;
  bool hasSyncAnimation() const;
  Entity& AddSyncAnimation();
  Entity& RemoveSyncAnimation();

  std::shared_ptr<HumanComponent> human() const;
  bool hasHuman() const;
  Entity& AddHuman(int charaDataId, int frame, int level, int exp, int state, int posOffsetX,
                   int posOffsetZ, int attackFrame, EntityPtr opponent, int invincibleTime,
                   int formationIndex, float dashSpeed);
  // Gives the held human component a new empty script.
  Entity& InitScript();
  Entity& RemoveHuman();

  std::shared_ptr<ModifyAnimationComponent> modifyAnimation() const;
  bool hasModifyAnimation() const;
  Entity& AddModifyAnimation(int type, float x, float y, float z, float scaleX, float scaleY,
                             int angle, int frame, int maxFrame, int anchor, bool destroy,
                             bool loop, int alpha);
  Entity& RemoveModifyAnimation();

  std::shared_ptr<MonsterComponent> monster() const;
  bool hasMonster() const;
  Entity& AddMonster(int dataId);
  Entity& RemoveMonster();

  std::shared_ptr<ButtonComponent> button() const;
  bool hasButton() const;
  Entity& AddButton(int id, int value, bool dynamic, bool autoDestroy, int scale,
                    const fw::String& text, int textOffsetX, int textOffsetY, EntityPtr parent,
                    int offsetX, int offsetY);
  Entity& RemoveButton();

  std::shared_ptr<FukidashiComponent> fukidashi() const;
  bool hasFukidashi() const;
  Entity& AddFukidashi(int id, int type, EntityPtr parent, int frameMax);
  Entity& RemoveFukidashi();

  std::shared_ptr<GaugeComponent> gauge() const;
  bool hasGauge() const;
  Entity& AddGauge(int type, int fromPoint, int toPoint, int maxPoint, EntityPtr parent,
                   int frameMax, int flag, int option, int option2);
  Entity& RemoveGauge();

  std::shared_ptr<AIComponent> ai() const;
  bool hasAI() const;
  // No scripts give the component a new empty list.
  Entity& AddAI(std::optional<CommandList> scripts, int state);
  Entity& RemoveAI();

  std::shared_ptr<InvisibleComponent> invisible() const;
  bool hasInvisible() const;
  Entity& AddInvisible();
  Entity& RemoveInvisible();

  std::shared_ptr<GarbageComponent> garbage() const;
  bool hasGarbage() const;
  Entity& AddGarbage(int frameToDestroy);
  Entity& RemoveGarbage();

  std::shared_ptr<ParameterComponent> parameter() const;
  bool hasParameter() const;
  Entity& AddParameter(std::shared_ptr<ParamSet> paramSet, std::optional<EntityList> extras);
  Entity& RemoveParameter();

  std::shared_ptr<EnemyComponent> enemy() const;
  bool hasEnemy() const;
  Entity& AddEnemy(int level, int flag, int state, int frame, int dataId, EntityPtr target);
  Entity& RemoveEnemy();

  std::shared_ptr<BattleComponent> battle() const;
  bool hasbattle() const;
  // With no queue, a reused component's queue is emptied and kept.
  Entity& AddBattle(std::optional<EntityQueue> opponents);
  Entity& RemoveBattle();

  std::shared_ptr<EffectComponent> effect() const;
  bool hasEffect() const;
  Entity& AddEffect(int type, int value, bool depth, int frame, int maxFrame, EntityPtr parent);
  Entity& RemoveEffect();

  std::shared_ptr<ProjectileComponent> projectile() const;
  bool hasProjectile() const;
  Entity& AddProjectile(const math::Vector3& start, const math::Vector3& end, int speed,
                        int maxHeight, int maxFrame, int frame, EntityPtr parent);
  Entity& RemoveProjectile();

  std::shared_ptr<InputComponent> input() const;
  bool hasInput() const;
  Entity& AddInput();
  Entity& RemoveInput();

  std::shared_ptr<PlayerComponent> player() const;
  bool hasPlayer() const;
  Entity& AddPlayer();
  Entity& RemovePlayer();

  std::shared_ptr<EmitterComponent> emitter() const;
  bool hasEmitter() const;
  Entity& AddEmitter(int category, int type, int interval, int frame, int maxEmitNum, int arg1);
  Entity& RemoveEmitter();

  std::shared_ptr<CollisionComponent> collision() const;
  bool hasCollision() const;
  Entity& AddCollision(int radius, int offsetX, int offsetY, int offsetZ, bool visited);
  Entity& RemoveCollision();

  std::shared_ptr<DropComponent> drop() const;
  bool hasDrop() const;
  Entity& AddDrop(int type, int value, float x0, float z0, int frame);
  Entity& RemoveDrop();

 protected:
  EntityPtr Self() { return shared_from_this(); }

 private:
  template <typename Kind>
  std::shared_ptr<Kind> Get(int componentType) const;
  // Takes a released object of the kind, or a new one.
  template <typename Kind>
  std::shared_ptr<Kind> Take(int componentType);
  template <typename Kind>
  Entity& Release(int componentType);

  int id_ = 0;
  bool isDestroyed_ = false;
  EntityManager* entityManager_ = nullptr;
};

// An entity that keeps one slot per component kind.
class BaseEntity : public Entity {
 public:
  BaseEntity(int id, int componentTypesCount, EntityManager* entityManager);
  // An entity whose slots are made by DeserializeComponents.
  explicit BaseEntity(EntityManager* entityManager) : Entity(0, entityManager) {}

  fw::String ToString() const override;
  int type() const override { return EntityType::Base; }
  Entity& Add(int componentType, ComponentPtr component) override;
  Entity& RemoveAll() override;
  Entity& Remove(int componentType) override;
  Entity& Change(int componentType, ComponentPtr newComponent) override;
  bool Contains(int componentType) const override;
  bool ContainsAll(std::span<const int> componentTypes) const override;
  bool ContainsAny(std::span<const int> componentTypes) const override;
  ComponentPtr GetComponent(int componentType) const override;
  void CopyComponents(const Entity& clone, Entity& entity) const override;
  // The slot count as one byte, then per slot a flag byte and the component's bytes.
  void SerializeComponents(fw::OutputStream& stream) const override;
  void DeserializeComponents(fw::InputStream& stream) override;

 private:
  fw::Array<ComponentPtr> components_;
};

// An entity that stores its components in a way of its own.
class EntityLite : public Entity {
 public:
  using Entity::Entity;
  explicit EntityLite(EntityManager* entityManager) : Entity(0, entityManager) {}

  virtual bool SetComponent(int componentType, ComponentPtr component) = 0;
};

// Resets what the entity classes keep for the whole process: the pools of released components
// and the objects that every holder of a marker kind or of the map shares. For tests.
void ResetEntityClassState();

}  // namespace ecs
