// Two helpers of the framework: the registered classes that derive from a class, and the
// smallest id that a sequence does not use.
#pragma once

#include <typeindex>
#include <vector>

namespace ecs {

// The classes that have been registered, in the order of registration. A class is registered once
// by Register; FindTypesBasedOn answers those that derive from T, T itself left out.
class AssemblyUtil {
 public:
  template <typename Class>
  static void Register() {
    const std::type_index type(typeid(Class));
    for (const Entry& entry : Entries()) {
      if (entry.type == type) return;
    }
    Entries().push_back({type, [] { throw static_cast<Class*>(nullptr); }});
  }

  template <typename Base>
  static std::vector<std::type_index> FindTypesBasedOn() {
    std::vector<std::type_index> found;
    for (const Entry& entry : Entries()) {
      if (entry.type != std::type_index(typeid(Base)) && DerivesFrom<Base>(entry)) {
        found.push_back(entry.type);
      }
    }
    return found;
  }

  // Forgets every registration. For tests.
  static void Reset() { Entries().clear(); }

 private:
  struct Entry {
    std::type_index type;
    // Throws a null pointer of the class, which a handler of any public base's pointer catches.
    void (*throwPointer)();
  };

  template <typename Base>
  static bool DerivesFrom(const Entry& entry) {
    try {
      entry.throwPointer();
    } catch (const Base*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  }

  static std::vector<Entry>& Entries();
};

struct IdUtil {
  // The smallest n from 0 up that no element's id equals.
  template <typename Sequence, typename GetId>
  static int SearchUnusedId(const Sequence& elements, GetId getId) {
    for (int candidate = 0;; ++candidate) {
      bool used = false;
      for (const auto& element : elements) {
        if (getId(element) == candidate) {
          used = true;
          break;
        }
      }
      if (!used) return candidate;
    }
  }
};

}  // namespace ecs
