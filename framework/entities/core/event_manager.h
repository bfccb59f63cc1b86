// The world's dispatcher of events of one or two arguments, keyed by an integer event type.
// Handlers are called in the order of registration. A handler is known by the object and the
// function it was made from, so that one made anew from the same pair removes the registration.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/base/errors.h"

namespace ecs {

// The identity of a handler: the object it is bound to (null for none) and its function.
struct HandlerKey {
  static constexpr size_t kFunctionBytes = 2 * sizeof(void*);

  const void* object = nullptr;
  std::array<unsigned char, kFunctionBytes> function{};

  friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

// An argument of an event that is not of the handler's parameter type.
class EventArgumentException : public fw::InvalidCastException {
 public:
  using InvalidCastException::InvalidCastException;
};

template <typename... Args>
class EventHandler {
 public:
  using Function = std::function<void(Args...)>;

  EventHandler(HandlerKey key, Function call) : key_(key), call_(std::move(call)) {}

  const HandlerKey& key() const { return key_; }
  void operator()(Args... args) const { call_(args...); }

 private:
  HandlerKey key_;
  Function call_;
};

namespace detail {

template <typename Pointer>
HandlerKey MakeHandlerKey(const void* object, Pointer function) {
  static_assert(sizeof(Pointer) <= HandlerKey::kFunctionBytes);
  HandlerKey key;
  key.object = object;
  std::memcpy(key.function.data(), &function, sizeof(Pointer));
  return key;
}

}  // namespace detail

// A handler that calls a member function of an object.
template <typename Object, typename... Args>
EventHandler<Args...> Handler(Object* object, void (Object::*method)(Args...)) {
  return EventHandler<Args...>(detail::MakeHandlerKey(object, method),
                               [object, method](Args... args) { (object->*method)(args...); });
}

// A handler that calls a free function.
template <typename... Args>
EventHandler<Args...> Handler(void (*function)(Args...)) {
  return EventHandler<Args...>(detail::MakeHandlerKey(nullptr, function), function);
}

class EventManager {
 public:
  template <typename T>
  void AddEventHandler(int eventType, const EventHandler<T>& handler) {
    Register(table1_, records1_, eventType, handler.key(),
             [handler](const std::any& e) { handler(Unwrap<T>(e)); });
  }
  template <typename T1, typename T2>
  void AddEventHandler(int eventType, const EventHandler<T1, T2>& handler) {
    Register(table2_, records2_, eventType, handler.key(),
             [handler](const std::any& e1, const std::any& e2) {
               handler(Unwrap<T1>(e1), Unwrap<T2>(e2));
             });
  }

  // Takes out the oldest registration of the handler for that type.
  template <typename... Args>
  void RemoveEventHandler(int eventType, const EventHandler<Args...>& handler) {
    if constexpr (sizeof...(Args) == 1) {
      Unregister(table1_, records1_, eventType, handler.key());
    } else {
      Unregister(table2_, records2_, eventType, handler.key());
    }
  }

  // Calls the handlers of that type and arity that were registered when the send began. An
  // argument must have exactly the type of the handler's parameter.
  template <typename T>
  void Send(int eventType, const T& e) {
    Dispatch(table1_, eventType, std::any(e));
  }
  template <typename T1, typename T2>
  void Send(int eventType, const T1& e1, const T2& e2) {
    Dispatch(table2_, eventType, std::any(e1), std::any(e2));
  }

  void RemoveAllEventHandlers();

  // The registrations of that type and arity.
  int HandlerCount(int eventType, int arity) const;

 private:
  using Adapter1 = std::function<void(const std::any&)>;
  using Adapter2 = std::function<void(const std::any&, const std::any&)>;

  struct Registration {
    int eventType = 0;
    HandlerKey key;
    int serial = 0;
  };
  template <typename Adapter>
  struct Entry {
    int serial = 0;
    Adapter adapter;
  };
  template <typename Adapter>
  using Table = std::unordered_map<int, std::vector<Entry<Adapter>>>;
  using Records = std::vector<Registration>;

  template <typename T>
  static T Unwrap(const std::any& argument) {
    const T* value = std::any_cast<T>(&argument);
    if (value == nullptr) throw EventArgumentException("event argument of another type");
    return *value;
  }

  template <typename Adapter>
  void Register(Table<Adapter>& table, Records& records, int eventType, const HandlerKey& key,
                std::type_identity_t<Adapter> adapter) {
    const int serial = nextSerial_++;
    table[eventType].push_back({serial, std::move(adapter)});
    records.push_back({eventType, key, serial});
  }

  // The entry of the type stays when its last handler goes.
  template <typename Adapter>
  static void Unregister(Table<Adapter>& table, Records& records, int eventType,
                         const HandlerKey& key) {
    const auto found = table.find(eventType);
    if (found == table.end()) return;
    const auto record = std::find_if(records.begin(), records.end(), [&](const Registration& r) {
      return r.eventType == eventType && r.key == key;
    });
    if (record == records.end()) return;
    const int serial = record->serial;
    std::erase_if(found->second,
                  [serial](const Entry<Adapter>& entry) { return entry.serial == serial; });
    records.erase(record);
    LogRemoval(eventType);
  }
  static void LogRemoval(int eventType);

  template <typename Adapter, typename... Arguments>
  static void Dispatch(const Table<Adapter>& table, int eventType, const Arguments&... arguments) {
    const auto found = table.find(eventType);
    if (found == table.end() || found->second.empty()) return;
    const std::vector<Entry<Adapter>> calling = found->second;
    for (const Entry<Adapter>& entry : calling) entry.adapter(arguments...);
  }

  Table<Adapter1> table1_;
  Table<Adapter2> table2_;
  Records records1_;
  Records records2_;
  int nextSerial_ = 0;
};

}  // namespace ecs
