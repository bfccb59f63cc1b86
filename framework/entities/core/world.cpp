/*
 * Ties the entity, system and event managers together as one world and forwards most calls to
 * them. The shared world is made by the first call to world() and ended by DestroyWorld, while
 * instance() only reports it. Systems should be added before Init, which initialises those present
 * at the time. Entities go before systems both in tearing down and in the serialized bytes.
 */
#include "framework/entities/core/world.h"

#include "framework/base/log.h"
#include "framework/entities/kinds/components.h"

namespace ecs {
namespace {

// Made on the first read of World::world; the pointer is stored before the set-up that may read
// it again.
std::unique_ptr<World> theWorld;

}  // namespace

World::World(std::unique_ptr<EntityManager> entityManager)
    : entityManager_(std::move(entityManager)),
      systemManager_(std::make_unique<SystemManager>()),
      eventManager_(std::make_unique<EventManager>()) {}

// Destroying the entities empties their slots, which breaks the cycles of their links.
World::~World() {
  visibleEntities_.Clear();
  entityManager_->DestroyAllEntities();
}

World& World::world() {
  if (!theWorld) {
    // The pointer is set only after the constructors have finished, so code run by them must not
    // call world(), which would start making another one.
    theWorld = std::make_unique<World>(std::make_unique<MyEntityManager>(ComponentType::Counts));
    BaseSystem::SetWorld(theWorld.get());
  }
  return *theWorld;
}

World* World::instance() { return theWorld.get(); }

void World::DestroyWorld() {
  if (!theWorld) return;
  // Systems are disabled while BaseSystem still has its world. That pointer is then cleared before
  // the world is freed, so it is not left dangling.
  theWorld->Destroy();
  BaseSystem::SetWorld(nullptr);
  theWorld.reset();
}

void World::Init() {
  // An empty list is only logged: the call below still runs, and clears the pause flag.
  if (systemManager_->Count() == 0) {
    fw::Log::Println(
        "[PelmoEntity] World.Init: "
        "システムがありません。システムを追加する場合は、World.Init "
        "を呼び出す前に追加してください。");
  }
  systemManager_->Init(*this);
}

void World::Update(int frameCount) {
  systemManager_->Update(frameCount);
  // The count is taken after the systems have updated, so it reflects what this update left in
  // visibleEntities_.
  lastDrawCounts_ = visibleEntities_.Count();
}

void World::Draw(fw::Graphics& g) { systemManager_->Draw(g); }

void World::DynamicDraw(fw::Graphics& g) { systemManager_->DynamicDraw(g); }

void World::PauseSystems(bool pauseStatus) { systemManager_->PauseSystems(pauseStatus); }

void World::Destroy() {
  visibleEntities_.Clear();
  // Entities go first, while the systems and event handlers are still in place.
  entityManager_->DestroyAllEntities();
  systemManager_->RemoveAllSystems();
  eventManager_->RemoveAllEventHandlers();
}

void World::Serialize(fw::OutputStream& stream) {
  entityManager_->Serialize(stream);
  systemManager_->Serialize(stream);
}

void World::Deserialize(fw::InputStream& stream) {
  // The bytes are read in the order in which Serialize wrote them. isLoaded_ is set only if
  // neither read throws.
  entityManager_->Deserialize(stream);
  systemManager_->Deserialize(stream);
  isLoaded_ = true;
}

World& World::AddSystems(const std::vector<SystemPtr>& systems) {
  systemManager_->AddSystems(systems);
  return *this;
}

World& World::AddSystem(const SystemPtr& system) {
  systemManager_->Add(system);
  return *this;
}

EntityPtr World::CreateEntity(int type) { return entityManager_->CreateEntity(type, false); }

void World::DestroyEntity(const EntityPtr& entity) { fw::Deref(entity).Destroy(true); }

void World::DestroyEntities(std::vector<EntityPtr> entities, const EntityPtr& exclude) {
  entityManager_->DestroyEntities(std::move(entities), exclude, true);
}

void World::DestroyEntities(const Subset& subset, const EntityPtr& exclude) {
  entityManager_->DestroyEntities(subset, exclude, true);
}

EntityPtr World::GetEntity(int id) const { return entityManager_->GetEntity(id); }

EntityPtr World::GetEntitySafety(int id) const { return entityManager_->GetEntitySafety(id); }

SubsetPtr World::GetSubSet(const IFilter& filter) { return entityManager_->GetSubSet(filter); }

EntityPtr World::camera() {
  // Looked up anew at each call: the answer is the earliest joined entity that has both kinds, or
  // null when there is none.
  return GetSubSet(Filter::And({ComponentType::Position, ComponentType::Camera}))->entity();
}

std::shared_ptr<MapComponent> World::map() {
  // Only a map that was found is kept. Until then each call searches again, so an early call does
  // no harm to later ones.
  if (map_) return map_;
  const EntityPtr holder = GetSubSet(Filter::And({ComponentType::Map}))->entity();
  if (holder) map_ = holder->map();
  return map_;
}

EntityPtr World::playerEntity() {
  // As with the map, null is not remembered, so a player created later is still found.
  if (!playerEntity_) playerEntity_ = GetSubSet(Filter::And({ComponentType::Player}))->entity();
  return playerEntity_;
}

}  // namespace ecs
