/*
 * Keeps the subsets in step with the entities: AddEntity ties each entity's three component events
 * to this manager, which passes them on to the subsets in the order these were made. CreateEntity
 * takes an id, has the virtual Create build the object and then calls AddEntity, as Deserialize
 * does for entities it reads. Drafts stay out of the table but are still listened to.
 */
#include "framework/entities/core/entity_manager.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/codec/stream_util.h"

namespace ecs {
namespace {

// Ids run in sequence below this; from there on the lowest free id is searched for.
constexpr int kSequentialIdLimit = 2147483645;
constexpr int kLastSearchedId = 2147483646;

[[noreturn]] void ThrowUndefinedType(int type) {
  throw fw::ArgumentException(fw::String("Entity type (") + type + ") is undefined.");
}

}  // namespace

EntityManager::EntityManager(int componentTypesCount) : componentTypesCount_(componentTypesCount) {}

EntityManager::~EntityManager() = default;

int EntityManager::NextId() {
  const int counter = createdEntitesNum_;
  // The sequence ends at 2147483643: that call stores 2147483644, and the next one fails this
  // test, pins the counter at the limit and searches from 0, where ids of removed entities can
  // come back into use.
  if (counter < kSequentialIdLimit - 1) {
    createdEntitesNum_ = counter + 1;
    return counter;
  }
  createdEntitesNum_ = kSequentialIdLimit;
  for (int id = 0; id <= kLastSearchedId; ++id) {
    if (!entities_.ContainsKey(id)) return id;
  }
  return counter;
}

EntityPtr EntityManager::CreateEntity(int type, bool isDraft) {
  // A draft uses up a number too while ids run in sequence: with the counter at 5, a draft gets -1
  // and the next entity gets 6.
  const int sequentialId = NextId();
  const int id = isDraft ? Entity::kDraftId : sequentialId;
  EntityPtr entity = Create(type, id);
  if (!entity) ThrowUndefinedType(type);
  AddEntity(entity, isDraft);
  return entity;
}

EntityPtr EntityManager::Create(int type, int id) {
  if (type != EntityType::Base) return nullptr;
  return std::make_shared<BaseEntity>(id, componentTypesCount_, this);
}

void EntityManager::AddEntity(const EntityPtr& entity, bool isDraft) {
  if (!isDraft) entities_.Add(fw::Deref(entity).id(), entity);
  // The listeners hold a bare pointer to this manager, so it must outlive them; DestroyEntity ends
  // them through DisposeEvents.
  entity->OnComponentAdded.Add([this](const EntityPtr& e, int kind, const ComponentPtr& c) {
    OnEntityComponentAdded(e, kind, c);
  });
  entity->OnComponentRemoved.Add([this](const EntityPtr& e, int kind, const ComponentPtr& c) {
    OnEntityComponentRemoved(e, kind, c);
  });
  entity->OnComponentChanged.Add(
      [this](const EntityPtr& e, int kind, const ComponentPtr& old, const ComponentPtr& c) {
        OnEntityComponentChanged(e, kind, old, c);
      });
}

void EntityManager::DestroyEntity(Entity& entity, bool remove) {
  // Components go while the listeners are still attached, so that their removal can reach the
  // subsets; after DisposeEvents the subsets would hear nothing and could keep the entity.
  entity.RemoveAll();
  entity.DisposeEvents();
  if (remove) entities_.Remove(entity.id());
}

void EntityManager::DestroyAllEntities() {
  DestroyEntities(entities_.Values(), nullptr, false);
  entities_.Clear();
}

void EntityManager::DestroyEntities(std::vector<EntityPtr> entities, const EntityPtr& exclude,
                                    bool remove) {
  for (const EntityPtr& entity : entities) {
    if (entity != exclude) fw::Deref(entity).Destroy(remove);
  }
}

void EntityManager::DestroyEntities(const Subset& subset, const EntityPtr& exclude, bool remove) {
  // The snapshot is needed because destroying an entity can take it out of the subset being
  // walked.
  DestroyEntities(subset.Snapshot(), exclude, remove);
}

// A subset's listener may ask for a new subset, which joins the table made whole; so the table is
// walked by position, and its entries are held while they are told.
void EntityManager::OnEntityComponentAdded(const EntityPtr& entity, int componentType,
                                           const ComponentPtr& component) {
  for (size_t index = 0; index < subsets_.size(); ++index) {
    const SubsetPtr subset = subsets_[index].subset;
    // A subset that does not take the entity is told to drop it, so one pass covers both joining
    // and leaving.
    if (!subset->Add(entity, componentType, component)) {
      subset->Remove(entity, componentType, component);
    }
  }
}

void EntityManager::OnEntityComponentRemoved(const EntityPtr& entity, int componentType,
                                             const ComponentPtr& component) {
  OnEntityComponentAdded(entity, componentType, component);
}

void EntityManager::OnEntityComponentChanged(const EntityPtr& entity, int componentType,
                                             const ComponentPtr& oldComponent,
                                             const ComponentPtr& newComponent) {
  for (size_t index = 0; index < subsets_.size(); ++index) {
    const SubsetPtr subset = subsets_[index].subset;
    subset->ChangeComponent(entity, componentType, oldComponent, newComponent);
  }
}

SubsetPtr EntityManager::GetSubSet(const IFilter& filter) {
  for (const SubsetEntry& entry : subsets_) {
    if (entry.filter->Equals(filter)) return entry.subset;
  }
  auto subset = std::make_shared<Subset>(filter);
  // Drafts are not in this table, so a new subset can meet them only at a later component event.
  for (const auto& [id, entity] : entities_) subset->Add(entity);
  subsets_.push_back({filter.Clone(), subset});
  return subset;
}

EntityPtr EntityManager::GetEntity(int id) const { return entities_.At(id); }

EntityPtr EntityManager::GetEntitySafety(int id) const {
  const EntityPtr* found = entities_.Find(id);
  return found ? *found : nullptr;
}

void EntityManager::Serialize(fw::OutputStream& stream) {
  OnBeforeSerialize();
  fw::StreamUtil::WriteInt(stream, createdEntitesNum_);
  fw::StreamUtil::WriteInt(stream, entities_.Count());
  // All entities are written before any components, so that on reading, a component may refer to
  // an entity that comes later in the table.
  for (const auto& [id, entity] : entities_) {
    fw::StreamUtil::WriteByte(stream, entity->type());
    entity->Serialize(stream);
  }
  for (const auto& [id, entity] : entities_) entity->SerializeComponents(stream);
}

void EntityManager::Deserialize(fw::InputStream& stream) {
  createdEntitesNum_ = fw::StreamUtil::ReadInt(stream);
  fw::Log::Println(fw::String("createdEntitiesNum_ = ") + createdEntitesNum_);
  const int count = fw::StreamUtil::ReadInt(stream);
  if (count < 0) throw fw::IOException(fw::String("bad entity count ") + count);
  std::vector<EntityPtr> loaded;
  for (int index = 0; index < count; ++index) {
    const int type = fw::StreamUtil::ReadByte(stream);
    // The 0 is a placeholder: Deserialize reads the real id, which AddEntity needs as the table
    // key.
    EntityPtr entity = Create(type, 0);
    if (!entity) ThrowUndefinedType(type);
    entity->Deserialize(stream);
    AddEntity(entity, false);
    loaded.push_back(std::move(entity));
  }
  // Components follow in the order the entities were written; walking the table would not do, as
  // it may hold entities from before the load.
  for (const EntityPtr& entity : loaded) entity->DeserializeComponents(stream);
  OnAfterDeserialize();
}

void EntityManager::PrintSubsets() const {
  if (!fw::Config::DEBUG) return;
  for (const SubsetEntry& entry : subsets_) fw::Log::Println(entry.subset->ToString());
}

}  // namespace ecs
