/*
 * Clears and counts the handlers kept for events of one and of two arguments, and logs the removal
 * of a single handler.
 */
#include "framework/entities/core/event_manager.h"

#include "framework/base/log.h"

namespace ecs {

void EventManager::LogRemoval(int eventType) {
  fw::Log::Println(fw::String("EventManager: Remove handler type is ") + eventType);
}

void EventManager::RemoveAllEventHandlers() {
  // Tables and records are emptied together, since Unregister takes a handler's serial from the
  // records and erases the table entry with that serial.
  table1_.clear();
  table2_.clear();
  records1_.clear();
  records2_.clear();
}

int EventManager::HandlerCount(int eventType, int arity) const {
  const auto count = [eventType](const auto& table) {
    const auto found = table.find(eventType);
    return found == table.end() ? 0 : static_cast<int>(found->second.size());
  };
  return arity == 1 ? count(table1_) : count(table2_);
}

}  // namespace ecs
