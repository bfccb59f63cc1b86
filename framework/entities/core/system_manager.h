// Keeps the systems of a world in the order they were added, at most one of each exact class,
// and runs them by role: initialising, updating, drawing, drawing the dynamic layer, pausing.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/base/string.h"
#include "framework/codec/streams.h"
#include "framework/entities/core/base_system.h"
#include "framework/entities/core/listener_list.h"

namespace ecs {

class SystemManager {
 public:
  using SystemEventHandler = ListenerList<BaseSystem&>;

  // The depth layer of the dynamic drawing pass.
  static constexpr int kDynamicDrawDepthLayer = 99;

  SystemManager() = default;
  SystemManager(const SystemManager&) = delete;
  SystemManager& operator=(const SystemManager&) = delete;

  SystemEventHandler OnSystemEnabled;
  SystemEventHandler OnSystemDisabled;

  int Count() const { return static_cast<int>(systems_.size()); }
  bool isPause() const { return isPause_; }
  void set_isPause(bool value) { isPause_ = value; }

  // Throws ArgumentNullException for null, and ArgumentException for a second system of a class.
  void Add(const SystemPtr& system);
  void AddSystems(const std::vector<SystemPtr>& systems);

  void Init(World& world);
  void Update(int frameCount);
  void Draw(fw::Graphics& g);
  void DynamicDraw(fw::Graphics& g);
  // Pauses or resumes the pausable systems; a pause also tells every system.
  void PauseSystems(bool pauseStatus);

  // Enables the system of each class, when there is one, and raises OnSystemEnabled for it.
  void EnableSystem(const std::vector<std::type_index>& systemTypes);
  void DisableSystem(const std::vector<std::type_index>& systemTypes);
  template <typename System>
  void EnableSystem() {
    EnableSystem({typeid(System)});
  }
  template <typename System>
  void DisableSystem() {
    DisableSystem({typeid(System)});
  }
  // Disables each system, in order, and then forgets them all.
  void RemoveAllSystems();

  // Null for a position outside the list.
  SystemPtr GetSystem(int index) const;
  // The system of exactly that class, or null.
  SystemPtr GetSystem(const std::type_index& systemType) const;
  template <typename System>
  std::shared_ptr<System> GetSystem() const {
    return std::static_pointer_cast<System>(GetSystem(std::type_index(typeid(System))));
  }
  // The position of the system, or -1.
  int IndexOf(const BaseSystem& system) const;
  // The short class name of a system of this manager; throws for another.
  fw::String GetSystemName(const BaseSystem& system) const;
  const std::vector<SystemPtr>& systems() const { return systems_; }

  // Each system's bytes then its extra bytes, with no count or names.
  void Serialize(fw::OutputStream& stream);
  // Adds the standard list of systems, then reads every system's bytes.
  void Deserialize(fw::InputStream& stream);

  int initSystemsCount() const { return static_cast<int>(initSystems_.size()); }
  int updateSystemsCount() const { return static_cast<int>(updateSystems_.size()); }
  int drawSystemsCount() const { return static_cast<int>(drawSystems_.size()); }
  int dynamicDrawSystemsCount() const { return static_cast<int>(dynamicDrawSystems_.size()); }
  int pausableSystemsCount() const { return static_cast<int>(pausableSystems_.size()); }

 private:
  void ChangeEnabled(const std::vector<std::type_index>& systemTypes, bool enabled);

  std::vector<SystemPtr> systems_;
  std::vector<IInitSystem*> initSystems_;
  std::vector<IUpdateSystem*> updateSystems_;
  std::vector<IDrawSystem*> drawSystems_;
  std::vector<IDynamicDrawSystem*> dynamicDrawSystems_;
  std::vector<IPausable*> pausableSystems_;
  std::unordered_map<std::type_index, SystemPtr> systemDictionary_;
  std::vector<fw::String> systemNames_;
  bool isPause_ = false;
};

// Every system of the template game's standard list, newly made, in their order.
struct Systems {
  static std::vector<SystemPtr> CreateSystems();
};

}  // namespace ecs
