// The byte forms of references to entities, of lists and queues of them, and of single
// components. A reference is a byte (1 present, 0 absent) and then the id as int32, resolved
// through the world's manager when it is read.
#pragma once

#include <optional>

#include "framework/codec/streams.h"
#include "framework/entities/core/entity.h"

namespace ecs {

struct EntityUtil {
  static void SerializeEntityRef(fw::OutputStream& stream, const EntityPtr& entity);
  // Null for an absent reference and for an id that the world does not hold.
  static EntityPtr DeserializeEntityRef(fw::InputStream& stream);

  // Every row must be there.
  static void SerializeEntityRefDoubleArray(fw::OutputStream& stream,
                                            const std::optional<EntityGrid>& rows);
  static std::optional<EntityGrid> DeserializeEntityRefDoubleArray(fw::InputStream& stream);

  static void SerializeEntityList(fw::OutputStream& stream, const std::optional<EntityList>& list);
  // Unresolved references become null entries.
  static std::optional<EntityList> DeserializeEntityList(fw::InputStream& stream);

  // From the front.
  static void SerializeEntityQueue(fw::OutputStream& stream,
                                   const std::optional<EntityQueue>& queue);
  static std::optional<EntityQueue> DeserializeEntityQueue(fw::InputStream& stream);

  // The kind as one byte, then the component's bytes and extra bytes.
  static void SerializeComponent(fw::OutputStream& stream, int componentType,
                                 IComponent& component);
  // Throws MissingComponentException for a kind without a class.
  static ComponentPtr DeserializeComponent(fw::InputStream& stream);
};

}  // namespace ecs
