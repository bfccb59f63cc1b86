/*
 * Drains earned experience into entities' stats over several steps, and finds the monster closest
 * to an entity. A GetExp event puts the entity on the list of one stat; each ExpSystem update then
 * moves a few points from that stat's expBuf to its exp, raises levels on the way, and drops the
 * entity once its buffer is empty. The lists carry this work from step to step, so they are saved
 * and loaded with the system.
 */
#include "framework/entities/systems/battle_systems.h"

#include <algorithm>

#include "framework/codec/stream_util.h"
#include "framework/entities/core/entity_util.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/params/param_set.h"

namespace ecs {
namespace {

Parameter& StatOf(const Entity& entity, int paramId) {
  const ParameterComponent& stats = fw::Deref(entity.parameter());
  return fw::Deref(stats.paramSet)[paramId];
}

}  // namespace

// ---- ExpSystem ----

ExpSystem::ExpSystem() {
  // Every stat gets its list up front, because OnGetExp looks lists up with At and does not create
  // them.
  for (int id = 0; id < Param::End; ++id) entities_.Add(id, EntityList());
}

void ExpSystem::Init(World& world) {
  world.AddEventHandler(EventType::GetExp, Handler(this, &ExpSystem::OnGetExp));
}

bool ExpSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void ExpSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

void ExpSystem::OnGetExp(EntityPtr e, int paramId) { entities_.At(paramId).Add(std::move(e)); }

// Carries the surplus into the next level: exp 12 with maxExp 10 leaves 2. The old maxExp has to
// be used before AddLevel, and exp below maxExp ends at 0, not below.
void ExpSystem::LevelUp(const EntityPtr& entity, int paramId) {
  Parameter& stat = StatOf(*entity, paramId);
  stat.set_exp(std::max(stat.exp() - stat.maxExp(), 0));
  stat.AddLevel(1);
}

void ExpSystem::Update(int /*frameCount*/) {
  for (auto& [paramId, list] : entities_) {
    int index = 0;
    while (index < list.Size()) {
      const EntityPtr entity = list[index];
      Parameter& stat = StatOf(*entity, paramId);
      // A buffer of 12 is applied as 5, 5 and 2 over three steps. A negative buffer applies
      // nothing, is set to 0 by the subtraction, and the entity leaves the list.
      const int points = std::min(stat.expBuf(), kPointsPerStep);
      stat.set_expBuf(stat.expBuf() - points);
      // Points go in singly so that each one is tested against the current maxExp. With exp 8 of
      // 10 and 5 points, the second point raises the level and the other three count towards the
      // next.
      for (int point = 0; point < points; ++point) {
        stat.set_exp(stat.exp() + 1);
        if (stat.exp() >= stat.maxExp()) LevelUp(entity, paramId);
      }
      if (stat.expBuf() < 1) {
        list.RemoveElementAt(index);  // the next entity moves into this place
      } else {
        ++index;
      }
    }
  }
}

void ExpSystem::SerializeExtra(fw::OutputStream& stream) {
  fw::StreamUtil::WriteInt(stream, entities_.Count());
  for (const auto& [paramId, list] : entities_) {
    fw::StreamUtil::WriteInt(stream, paramId);
    EntityUtil::SerializeEntityList(stream, list);
  }
}

void ExpSystem::DeserializeExtra(fw::InputStream& stream) {
  // Reads in the order SerializeExtra writes. Filling a local map first keeps the present lists
  // intact if reading throws; afterwards only the stats named in the stream have a list.
  collections::OrderedMap<int, EntityList> loaded;
  const int count = fw::StreamUtil::ReadInt(stream);
  for (int entry = 0; entry < count; ++entry) {
    const int paramId = fw::StreamUtil::ReadInt(stream);
    loaded.Add(paramId, EntityUtil::DeserializeEntityList(stream).value_or(EntityList()));
  }
  entities_ = std::move(loaded);
}

// ---- BattleSystem ----

void BattleSystem::Init(World& world) {
  humans_ = world.GetSubSet(Filter::And({ComponentType::AI, ComponentType::Human}));
  monsters_ = world.GetSubSet(Filter::And({ComponentType::AI, ComponentType::Monster}));
}

bool BattleSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void BattleSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

// Fights are the concern of a game built on these systems.
void BattleSystem::Update(int /*frameCount*/) {}

EntityPtr BattleSystem::SearchNearestMonsterInRadius(const EntityPtr& entity, int radius) const {
  constexpr float kFarthest = 2147483648.0f;
  const CellComponent& from = fw::Deref(entity->cell());
  // Distances stay squared, so no root is needed: radius 3 gives a reach of 9, which takes in a
  // monster 2 and 2 cells away (8) but not one 3 and 1 away (10). The strict comparison with best
  // keeps the earlier monster on a tie.
  const float reach = static_cast<float>(radius * radius);
  float best = kFarthest;
  EntityPtr nearest;
  for (const EntityPtr& monster : monsters_->Snapshot()) {
    const CellComponent& at = fw::Deref(monster->cell());
    const int dx = at.xi - from.xi;
    const int dy = at.yi - from.yi;
    const float distance = static_cast<float>(dx * dx + dy * dy);
    if (distance < best && distance <= reach) {
      best = distance;
      nearest = monster;
    }
  }
  return nearest;
}

// ---- ParameterSystem ----

void ParameterSystem::Init(World& world) {
  world.AddEventHandler(EventType::Dropoff, Handler(this, &ParameterSystem::OnDropoff));
}

bool ParameterSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void ParameterSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

void ParameterSystem::Update(int /*frameCount*/) {}

void ParameterSystem::OnDropoff(EntityPtr /*entity*/) {}

}  // namespace ecs
