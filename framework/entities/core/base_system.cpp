#include "framework/entities/core/base_system.h"

#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/codec/stream_util.h"
#include "framework/entities/core/entity_hooks.h"
#include "framework/entities/core/world.h"

namespace ecs {
namespace {

// Set when the world is made; systems read it.
World* currentWorld = nullptr;
bool singletonsReached = false;

// The interval counter wraps below the largest int.
constexpr int kIntervalWrap = 2147483647;

}  // namespace

BaseSystem::BaseSystem() {
  // Reading the world makes it, and with it its manager, when there is none yet.
  systemManager_ = &World::world().systemManager();
}

void BaseSystem::ReachSingletons() {
  if (singletonsReached) return;
  singletonsReached = true;
  EntityHooks::Get().ReachSingletons();
}

void BaseSystem::set_enabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (value) {
    OnEnabled();
  } else {
    OnDisabled();
  }
}

World& BaseSystem::world() { return fw::Deref(currentWorld); }

void BaseSystem::SetWorld(World* world) {
  if (world == nullptr) {
    singletonsReached = false;
  } else {
    ReachSingletons();
  }
  currentWorld = world;
}

fw::String BaseSystem::LT(const fw::String& text) { return fw::Hooks::Get().LT(text, ""); }

fw::String BaseSystem::LT(const fw::String& text, const fw::String& arg) {
  return fw::Hooks::Get().LT(text, arg);
}

fw::String BaseSystem::LT(const fw::String& text, int64_t arg) {
  return fw::Hooks::Get().LT(text, fw::String::ValueOf(arg));
}

bool BaseIntervalSystem::NeedsUpdate(int) {
  const int every = std::max(interval(), 1);
  frame_ = static_cast<int>((static_cast<int64_t>(frame_) + 1) % kIntervalWrap);
  return enabled() && frame_ % every == 0;
}

void BaseIntervalSystem::Serialize(fw::OutputStream& stream) {
  fw::StreamUtil::WriteInt(stream, frame_);
}

void BaseIntervalSystem::Deserialize(fw::InputStream& stream) {
  frame_ = fw::StreamUtil::ReadInt(stream);
}

void BasePauseSystem::OnEnabled() { systemManager().PauseSystems(true); }

void BasePauseSystem::OnDisabled() { systemManager().PauseSystems(false); }

}  // namespace ecs
