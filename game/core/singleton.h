#pragma once

#include <memory>

namespace game {

// Gives T one instance, created on first use. T's constructor must not ask for that instance.
template <typename T>
class Singleton {
 public:
  static T& GetInstance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace game
