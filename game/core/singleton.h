#pragma once

#include <memory>
#include <vector>

namespace game {

// The game's single instances belong to one run of the game: the application releases them all
// when it ends, so that a game started after it in the same process begins from nothing.
class Singletons {
 public:
  using Release = void (*)();

  // Called once an instance is made.
  static void Remember(Release release) { releases_.push_back(release); }

  // The last made goes first, since it may use those made before it. A destructor that makes an
  // instance again has it released in turn.
  static void ReleaseAll() {
    while (!releases_.empty()) {
      const Release release = releases_.back();
      releases_.pop_back();
      release();
    }
  }

 private:
  static inline std::vector<Release> releases_;
};

// Gives T one instance, created on first use. T's constructor must not ask for that instance.
template <typename T>
class Singleton {
 public:
  static T& GetInstance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      Singletons::Remember(&ReleaseInstance);
    }
    return *instance_;
  }

 private:
  static void ReleaseInstance() { instance_.reset(); }

  static inline std::unique_ptr<T> instance_;
};

}  // namespace game
