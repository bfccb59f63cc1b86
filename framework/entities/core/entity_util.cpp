/*
 * Turns entity references, collections of them and single components into bytes and back. An
 * optional collection starts with a presence byte, followed by its counts and references, and each
 * reader takes the fields in the order its writer put them. References are looked up in the world,
 * so the entities must be registered there before anything that refers to them is read.
 */
#include "framework/entities/core/entity_util.h"

#include <type_traits>

#include "framework/base/vector.h"
#include "framework/codec/stream_util.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/components.h"

namespace ecs {
namespace {

constexpr int kPresent = 1;
constexpr int kAbsent = 0;

// Writes the presence byte; answers whether there is something to write after it.
template <typename Value>
bool WritePresence(fw::OutputStream& stream, const std::optional<Value>& value) {
  fw::StreamUtil::WriteByte(stream, value ? kPresent : kAbsent);
  return value.has_value();
}

// Just the value 1 means present; for any other byte the callers return at once and read nothing
// more.
bool ReadPresence(fw::InputStream& stream) { return fw::StreamUtil::ReadByte(stream) == kPresent; }

// The items grow one by one as they are read, so that a damaged count runs into the end of the
// data instead of reserving room for items that are not there.
template <typename ReadItem>
auto ReadCountedItems(fw::InputStream& stream, ReadItem readItem) {
  const int count = fw::StreamUtil::ReadInt(stream);
  if (count < 0) throw fw::IOException(fw::String("a count of ") + count + " entity references");
  fw::Vector<std::invoke_result_t<ReadItem>> items;
  for (int index = 0; index < count; ++index) items.Add(readItem());
  return items.ToArray();
}

}  // namespace

void EntityUtil::SerializeEntityRef(fw::OutputStream& stream, const EntityPtr& entity) {
  // An entity with id 7 takes five bytes, 1 and then the int32 7; a null one takes the single byte
  // 0.
  fw::StreamUtil::WriteByte(stream, entity ? kPresent : kAbsent);
  if (entity) fw::StreamUtil::WriteInt(stream, entity->id());
}

EntityPtr EntityUtil::DeserializeEntityRef(fw::InputStream& stream) {
  if (!ReadPresence(stream)) return nullptr;
  // The id is consumed even when no entity has it, which keeps the stream in step for the next
  // read.
  return World::world().GetEntitySafety(fw::StreamUtil::ReadInt(stream));
}

void EntityUtil::SerializeEntityRefDoubleArray(fw::OutputStream& stream,
                                               const std::optional<EntityGrid>& rows) {
  if (!WritePresence(stream, rows)) return;
  fw::StreamUtil::WriteInt(stream, rows->Length());
  for (const fw::Array<EntityPtr>& row : *rows) {
    // Rows may differ in length, as each carries its own count: rows of 2 and 0 entities give 1,
    // 2, 2, two references, 0.
    fw::StreamUtil::WriteInt(stream, row.Length());
    for (const EntityPtr& entity : row) SerializeEntityRef(stream, entity);
  }
}

std::optional<EntityGrid> EntityUtil::DeserializeEntityRefDoubleArray(fw::InputStream& stream) {
  if (!ReadPresence(stream)) return std::nullopt;
  const auto readRow = [&stream] {
    return ReadCountedItems(stream, [&stream] { return DeserializeEntityRef(stream); });
  };
  return ReadCountedItems(stream, readRow);
}

void EntityUtil::SerializeEntityList(fw::OutputStream& stream,
                                     const std::optional<EntityList>& list) {
  if (!WritePresence(stream, list)) return;
  fw::StreamUtil::WriteInt(stream, list->Size());
  for (const EntityPtr& entity : *list) SerializeEntityRef(stream, entity);
}

std::optional<EntityList> EntityUtil::DeserializeEntityList(fw::InputStream& stream) {
  if (!ReadPresence(stream)) return std::nullopt;
  const int count = fw::StreamUtil::ReadInt(stream);
  EntityList list;
  // Null results are added too, so size and positions match the list that was written.
  for (int index = 0; index < count; ++index) list.Add(DeserializeEntityRef(stream));
  return list;
}

void EntityUtil::SerializeEntityQueue(fw::OutputStream& stream,
                                      const std::optional<EntityQueue>& queue) {
  if (!WritePresence(stream, queue)) return;
  fw::StreamUtil::WriteInt(stream, static_cast<int>(queue->size()));
  for (const EntityPtr& entity : *queue) SerializeEntityRef(stream, entity);
}

std::optional<EntityQueue> EntityUtil::DeserializeEntityQueue(fw::InputStream& stream) {
  if (!ReadPresence(stream)) return std::nullopt;
  const int count = fw::StreamUtil::ReadInt(stream);
  EntityQueue queue;
  // Appending in the order written puts the first entity back at the front.
  for (int index = 0; index < count; ++index) queue.push_back(DeserializeEntityRef(stream));
  return queue;
}

void EntityUtil::SerializeComponent(fw::OutputStream& stream, int componentType,
                                    IComponent& component) {
  fw::StreamUtil::WriteByte(stream, componentType);
  component.OnBeforeSerialize();
  component.Serialize(stream);
  component.SerializeExtra(stream);
}

ComponentPtr EntityUtil::DeserializeComponent(fw::InputStream& stream) {
  const int componentType = fw::StreamUtil::ReadByte(stream);
  const ComponentPtr component = ComponentFactory::Create(componentType);
  // No length is stored with a component, so the bytes of an unknown kind cannot be skipped and
  // reading has to stop.
  if (!component) {
    throw MissingComponentException(fw::String("no component class of kind ") + componentType);
  }
  component->Deserialize(stream);
  component->DeserializeExtra(stream);
  // Both parts have been read by now, so the component can work from all of its own data here.
  component->OnDeserialized();
  return component;
}

}  // namespace ecs
