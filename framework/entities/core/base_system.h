// The base of every system, its variants that run every n-th update or pause the others, and the
// role interfaces through which a system takes part in initialising, updating, drawing and
// pausing. Systems are made with MakeSystem, which enables them once they are whole.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/base/string.h"
#include "framework/codec/streams.h"

namespace fw {
class Graphics;
}

namespace ecs {

class World;
class SystemManager;

class ISystem {
 public:
  virtual ~ISystem() = default;
};

class IDrawable {
 public:
  virtual ~IDrawable() = default;
};

class IInitSystem : public virtual ISystem {
 public:
  virtual void Init(World& world) = 0;
};

class IUpdateSystem : public virtual ISystem {
 public:
  virtual bool NeedsUpdate(int frameCount) = 0;
  virtual void Update(int frameCount) = 0;
};

class IDrawSystem : public virtual IDrawable {
 public:
  virtual bool NeedsDraw() = 0;
  virtual void Draw(fw::Graphics& g) = 0;
};

class IDynamicDrawSystem : public virtual IDrawable {
 public:
  virtual bool NeedsDrawDynamic() = 0;
  virtual void DrawDynamic(fw::Graphics& g) = 0;
};

class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void Pause(bool pauseStatus) = 0;
};

class BaseSystem {
 public:
  BaseSystem(const BaseSystem&) = delete;
  BaseSystem& operator=(const BaseSystem&) = delete;
  virtual ~BaseSystem() = default;

  bool enabled() const { return enabled_; }
  // Runs OnEnabled or OnDisabled when the value changes.
  void set_enabled(bool value);

  // The world that every system works on.
  static World& world();
  // Reaches the game's singletons first, when a world is given.
  static void SetWorld(World* world);

  // Translations through the screen runtime.
  static fw::String LT(const fw::String& text);
  static fw::String LT(const fw::String& text, const fw::String& arg);
  static fw::String LT(const fw::String& text, int64_t arg);

  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // The manager has paused the systems.
  virtual void OnPause() {}
  virtual void Serialize(fw::OutputStream&) {}
  virtual void Deserialize(fw::InputStream&) {}
  virtual void SerializeExtra(fw::OutputStream&) {}
  virtual void DeserializeExtra(fw::InputStream&) {}
  virtual void OnBeforeSerialize() {}
  virtual void OnDeserialized() {}

 protected:
  // Keeps the system manager of the world, which is made when there is none yet. The system
  // starts disabled: MakeSystem enables it.
  BaseSystem();

  // The manager of the world at the time the system was made.
  SystemManager& systemManager() const { return *systemManager_; }

 private:
  template <typename System, typename... Args>
  friend std::shared_ptr<System> MakeSystem(Args&&... args);

  // Makes the game's singletons that systems use (its global state, canvas, form manager and
  // touch view), once.
  static void ReachSingletons();

  SystemManager* systemManager_ = nullptr;
  bool enabled_ = false;
};

// A new system, enabled, its class's OnEnabled having run once.
template <typename System, typename... Args>
std::shared_ptr<System> MakeSystem(Args&&... args) {
  static_assert(std::is_base_of_v<BaseSystem, System>);
  auto system = std::make_shared<System>(std::forward<Args>(args)...);
  system->set_enabled(true);
  return system;
}

// Runs every n-th time it is asked whether it needs an update.
class BaseIntervalSystem : public BaseSystem, public IUpdateSystem {
 public:
  // Counts every call, also while disabled.
  bool NeedsUpdate(int frameCount) override;
  // The updates between two runs; below 1 counts as 1.
  virtual int interval() const = 0;
  void Serialize(fw::OutputStream& stream) override;
  void Deserialize(fw::InputStream& stream) override;

  int frame() const { return frame_; }

 protected:
  BaseIntervalSystem() = default;

 private:
  int frame_ = 0;
};

// While enabled, the other systems are paused.
class BasePauseSystem : public BaseSystem {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  BasePauseSystem() = default;
};

using SystemPtr = std::shared_ptr<BaseSystem>;

}  // namespace ecs
