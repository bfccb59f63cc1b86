// The one world of the process: it owns the entity manager, the system manager and the event
// manager, keeps the set of entities to be drawn, and builds the template game's entities.
//
// The world is made on its first read and kept until DestroyWorld; its set-up reaches the game's
// singletons, whose own set-up may read the world, so the pointer is stored before that runs.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/string.h"
#include "framework/codec/streams.h"
#include "framework/entities/collections/ordered_map.h"
#include "framework/entities/core/base_system.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/core/entity_manager.h"
#include "framework/entities/core/event_manager.h"
#include "framework/entities/core/system_manager.h"
#include "framework/entities/math/vector3.h"

namespace ecs {

class World {
 public:
  explicit World(std::unique_ptr<EntityManager> entityManager);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The process's world, made with an empty manager of the template game's kinds on first read.
  static World& world();
  // The world when it has been made, else null; makes nothing.
  static World* instance();
  // Destroys the world's contents and drops it; the next read makes a new one. For tests.
  static void DestroyWorld();

  EntityManager& entityManager() const { return *entityManager_; }
  SystemManager& systemManager() const { return *systemManager_; }
  EventManager& eventManager() const { return *eventManager_; }
  bool isLoaded() const { return isLoaded_; }
  bool isNewGame() const { return !isLoaded_; }
  int lastDrawCounts() const { return lastDrawCounts_; }
  void set_lastDrawCounts(int count) { lastDrawCounts_ = count; }
  // The entities to be drawn.
  collections::OrderedMap<const Entity*, EntityPtr>& visibleEntities() { return visibleEntities_; }

  // ---- Life cycle ----

  void Init();
  void Update(int frameCount);
  void Draw(fw::Graphics& g);
  void DynamicDraw(fw::Graphics& g);
  void PauseSystems(bool pauseStatus);
  // Forgets the visible entities, destroys every entity, removes every system and handler.
  void Destroy();
  // The entities' block, then the systems' bytes.
  void Serialize(fw::OutputStream& stream);
  // Reads a saved world into one that holds no system; adds the standard systems itself.
  void Deserialize(fw::InputStream& stream);

  // ---- Systems ----

  World& AddSystems(const std::vector<SystemPtr>& systems);
  World& AddSystem(const SystemPtr& system);
  template <typename System>
  std::shared_ptr<System> GetSystem() const {
    return systemManager_->GetSystem<System>();
  }
  template <typename System>
  void EnableSystem() {
    systemManager_->EnableSystem<System>();
  }
  template <typename System>
  void DisableSystem() {
    systemManager_->DisableSystem<System>();
  }

  // ---- Entities ----

  EntityPtr CreateEntity(int type);
  // Destroys the entity, which leaves the table and reads as destroyed.
  void DestroyEntity(const EntityPtr& entity);
  void DestroyEntities(std::vector<EntityPtr> entities, const EntityPtr& exclude);
  void DestroyEntities(const Subset& subset, const EntityPtr& exclude);
  EntityPtr GetEntity(int id) const;
  EntityPtr GetEntitySafety(int id) const;
  SubsetPtr GetSubSet(const IFilter& filter);

  // ---- Queries ----

  // The first entity with a position and a camera, or null.
  EntityPtr camera();
  // The map component of the first map entity, kept once found.
  std::shared_ptr<MapComponent> map();
  // The first player entity, kept once found.
  EntityPtr playerEntity();

  // ---- Events ----

  template <typename... Args>
  void AddEventHandler(int eventType, const EventHandler<Args...>& handler) {
    eventManager_->AddEventHandler(eventType, handler);
  }
  template <typename... Args>
  void RemoveEventHandler(int eventType, const EventHandler<Args...>& handler) {
    eventManager_->RemoveEventHandler(eventType, handler);
  }
  template <typename T>
  void Send(int eventType, const T& e) {
    eventManager_->Send(eventType, e);
  }
  template <typename T1, typename T2>
  void Send(int eventType, const T1& e1, const T2& e2) {
    eventManager_->Send(eventType, e1, e2);
  }

  // ---- Factories of the template game's entities ----

  EntityPtr CreateCamera();
  // A null grid of chips becomes `height` rows of `width` empty cells.
  EntityPtr CreateMap(int width, int height, int sizeW, int sizeH, int stepX, int stepZ,
                      int areaWidth, int areaHeight, std::optional<EntityGrid> mapChips);
  EntityPtr CreateMapChip(int xi, int yi, int y, int res, int sebId, int sebLayer, int frame,
                          int texId, int stepX, int stepZ, bool animation, int dataId,
                          int extraDepth);
  EntityPtr CreateNature(int xi, int yi, float y, int res, int sebId, int texId, int stepX,
                         int stepZ, bool animation);
  // With uniqueValue, first destroys the first button of the same value.
  EntityPtr CreateButton(int x, int y, int res, int sebId, int frame, int id, int value,
                         bool dynamic, bool autoDestroy, int scale, const fw::String& text,
                         int textOffsetX, int textOffsetY, const EntityPtr& parent, int offsetX,
                         int offsetY, bool uniqueValue);
  // A gauge over the target, placed by its type's offsets; needs the map.
  EntityPtr CreateGauge(const EntityPtr& target, int gaugeType, int fromPt, int toPt, int maxPt,
                        int imgId, int maxFrame, int flag, int option, int option2);
  EntityPtr _CreateGauge(const EntityPtr& target, int gaugeType, int fromPt, int toPt, int maxPt,
                         int maxFrame, int x, int y, int xi, int yi, int res, int sebId, int imgId,
                         int stepX, int stepZ, int flag, int option, int option2);
  EntityPtr CreateEffect(float x, float y, float z, int sebId, int imgId, bool loop);
  EntityPtr CreateEffect(float x, float y, float z, int type, int value, int res, int sebId,
                         bool depth, bool loop, int maxFrame, int frame, const EntityPtr& parent,
                         int imgId, bool anim);
  // Makes nothing.
  EntityPtr CreateBullet(float x, float y, float z, int bulletDataId, int damage, int attribute,
                         const EntityPtr& parent);
  // Lives as long as its animation; needs the map.
  EntityPtr CreateParticle(float x, float y, float z, float vx, float vy, float vz, int resId,
                           int sebId, int imgId);
  EntityPtr CreateEmitter(float x, float y, float z, int category, int type, int interval,
                          int maxEmitNum, int arg1);
  // Makes nothing.
  EntityPtr CreateDrop(float x, float y, float z, int type, int value, int scale);
  EntityPtr CreateZObject(float x, float y, float z, int resId, int sebId);

 private:
  std::unique_ptr<EntityManager> entityManager_;
  std::unique_ptr<SystemManager> systemManager_;
  std::unique_ptr<EventManager> eventManager_;
  bool isLoaded_ = false;
  collections::OrderedMap<const Entity*, EntityPtr> visibleEntities_;
  int lastDrawCounts_ = 0;
  std::shared_ptr<MapComponent> map_;
  EntityPtr playerEntity_;
};

}  // namespace ecs
