/*
 * Holds the systems of a world and passes each call on to those that have the role for it. Add
 * sorts a system into the role lists by the interfaces it implements, and the passes then walk
 * those lists in the order of adding. The role lists hold plain pointers, while systems_ and
 * systemDictionary_ share ownership, so all of them must be filled and emptied together.
 * Serialized bytes carry no names, so reading relies on the same systems in the same order.
 */
#include "framework/entities/core/system_manager.h"

#include "framework/base/class_name.h"
#include "framework/base/errors.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"

namespace ecs {
namespace {

template <typename Role>
void AddRole(std::vector<Role*>& list, BaseSystem& system) {
  // The cast looks at the object's real class, so one system may join several role lists or none.
  if (auto* role = dynamic_cast<Role*>(&system)) list.push_back(role);
}

// Calls `step` on each element of a list that must not change meanwhile; a change throws.
template <typename List, typename Step>
void WalkUnchanged(const List& list, Step step) {
  const size_t count = list.size();
  for (size_t index = 0; index < count; ++index) {
    step(list[index]);
    // The length is compared after each step, the last included, so the step that changed the list
    // has already run when this throws.
    if (list.size() != count) {
      throw fw::InvalidOperationException("the systems changed while they were walked");
    }
  }
}

}  // namespace

void SystemManager::Add(const SystemPtr& system) {
  if (!system) throw fw::ArgumentNullException("system");
  // A refused system joins no list at all.
  const std::type_index type(typeid(*system));
  // Emplacing comes first because it doubles as the check for duplicates: on failure nothing else
  // has been touched. The key is the exact class, so a base and a class derived from it can both
  // be present.
  if (!systemDictionary_.emplace(type, system).second) {
    throw fw::ArgumentException(fw::String("a system of this class is present already: ") +
                                fw::ClassName(typeid(*system)));
  }
  systems_.push_back(system);
  AddRole(initSystems_, *system);
  AddRole(updateSystems_, *system);
  AddRole(drawSystems_, *system);
  AddRole(dynamicDrawSystems_, *system);
  AddRole(pausableSystems_, *system);
  // Names are pushed in step with systems_, so that one index serves both lists in GetSystemName.
  systemNames_.push_back(fw::ClassName(typeid(*system)));
}

void SystemManager::AddSystems(const std::vector<SystemPtr>& systems) {
  for (const SystemPtr& system : systems) Add(system);
}

void SystemManager::Init(World& world) {
  // Only the initialising list is watched: an Init that adds another system with that role makes
  // the walk throw, while adding one without it passes.
  WalkUnchanged(initSystems_, [&world](IInitSystem* system) { system->Init(world); });
  isPause_ = false;
}

// Update and the drawing passes read the length at each step, so that a system added during a
// pass runs in the same pass.
void SystemManager::Update(int frameCount) {
  // An index is used rather than an iterator because an Add during the pass may reallocate the
  // list.
  for (size_t index = 0; index < updateSystems_.size(); ++index) {
    IUpdateSystem* system = updateSystems_[index];
    if (system->NeedsUpdate(frameCount)) system->Update(frameCount);
  }
}

void SystemManager::Draw(fw::Graphics& g) {
  for (size_t index = 0; index < drawSystems_.size(); ++index) {
    IDrawSystem* system = drawSystems_[index];
    if (system->NeedsDraw()) system->Draw(g);
  }
}

void SystemManager::DynamicDraw(fw::Graphics& g) {
  // The layer is set once for the whole pass, even when no system then draws, and is not put back
  // here.
  g.GetMeshManager().SetDepthLayer(kDynamicDrawDepthLayer);
  for (size_t index = 0; index < dynamicDrawSystems_.size(); ++index) {
    IDynamicDrawSystem* system = dynamicDrawSystems_[index];
    if (system->NeedsDrawDynamic()) system->DrawDynamic(g);
  }
}

void SystemManager::PauseSystems(bool pauseStatus) {
  // The flag changes before any system is called, so a system that reads isPause() in Pause or
  // OnPause sees the new state.
  isPause_ = pauseStatus;
  WalkUnchanged(pausableSystems_, [pauseStatus](IPausable* system) { system->Pause(pauseStatus); });
  if (!pauseStatus) return;
  WalkUnchanged(systems_, [](const SystemPtr& system) { system->OnPause(); });
}

void SystemManager::ChangeEnabled(const std::vector<std::type_index>& systemTypes, bool enabled) {
  for (const std::type_index& type : systemTypes) {
    const SystemPtr system = GetSystem(type);
    if (!system) continue;
    system->set_enabled(enabled);
    if (enabled) {
      // The event follows the change of the flag, and is raised even when the system was in that
      // state already. The local pointer keeps the system alive while the listeners run.
      OnSystemEnabled.Raise(*system);
    } else {
      OnSystemDisabled.Raise(*system);
    }
  }
}

void SystemManager::EnableSystem(const std::vector<std::type_index>& systemTypes) {
  ChangeEnabled(systemTypes, true);
}

void SystemManager::DisableSystem(const std::vector<std::type_index>& systemTypes) {
  ChangeEnabled(systemTypes, false);
}

void SystemManager::RemoveAllSystems() {
  // A copy is walked because listeners of OnSystemDisabled may change systems_. A system they add
  // is forgotten below without having been disabled.
  for (const SystemPtr& system : std::vector<SystemPtr>(systems_)) {
    DisableSystem({std::type_index(typeid(*system))});
  }
  systems_.clear();
  initSystems_.clear();
  updateSystems_.clear();
  drawSystems_.clear();
  dynamicDrawSystems_.clear();
  pausableSystems_.clear();
  // The dictionary shares ownership of the systems, so it is cleared after the role lists and
  // their plain pointers.
  systemDictionary_.clear();
  systemNames_.clear();
}

SystemPtr SystemManager::GetSystem(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return systems_[index];
}

SystemPtr SystemManager::GetSystem(const std::type_index& systemType) const {
  const auto found = systemDictionary_.find(systemType);
  return found == systemDictionary_.end() ? nullptr : found->second;
}

int SystemManager::IndexOf(const BaseSystem& system) const {
  for (int index = 0; index < Count(); ++index) {
    if (systems_[index].get() == &system) return index;
  }
  return -1;
}

fw::String SystemManager::GetSystemName(const BaseSystem& system) const {
  const int index = IndexOf(system);
  // A system that is not in the list has index -1, which is refused here before it can be used.
  fw::CheckIndex(index, systemNames_.size());
  return systemNames_[index];
}

void SystemManager::Serialize(fw::OutputStream& stream) {
  for (const SystemPtr& system : systems_) {
    system->OnBeforeSerialize();
    system->Serialize(stream);
    system->SerializeExtra(stream);
  }
}

void SystemManager::Deserialize(fw::InputStream& stream) {
  // Add refuses a second system of a class, so this throws if one of the standard systems is
  // present already. Any other system added earlier stands first in the list and is read first.
  AddSystems(Systems::CreateSystems());
  WalkUnchanged(systems_, [&stream](const SystemPtr& system) {
    system->Deserialize(stream);
    system->DeserializeExtra(stream);
    // This runs straight after the system's own bytes are read, when the systems later in the list
    // have not been read yet.
    system->OnDeserialized();
  });
}

}  // namespace ecs
