/*
 * Adds speeds to positions, pins attached entities to their parents, and picks the walking sprite
 * that matches the motion. Both systems select their entities in Init by the components that
 * Update then reads without a null check, so the filters must keep naming them. Pausing either one
 * only stops its updates.
 */
#include "framework/entities/systems/motion_systems.h"

#include <cmath>

#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/math/direction.h"

namespace ecs {

using math::Direction;

void MoveSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::Position, ComponentType::Speed}));
}

bool MoveSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void MoveSystem::Update(int /*frameCount*/) {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    PositionComponent& position = *entity->position();
    const SpeedComponent& speed = *entity->speed();
    position.x += speed.vx;
    position.y += speed.vy;
    position.z += speed.vz;
    // The pin overwrites the step just added: a parent at x 10 with offsetX 3 gives 13, whatever
    // the speed. A parent that comes later in the snapshot has not moved yet, so its old place is
    // used.
    if (!position.parent) continue;
    const std::shared_ptr<PositionComponent> parent = position.parent->position();
    // With no position to follow, the entity keeps moving by its own speed.
    if (!parent) continue;
    position.x = parent->x + position.offsetX;
    position.y = parent->y + position.offsetY;
    position.z = parent->z + position.offsetZ;
  }
}

void MoveSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

void RotateSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And(
      {ComponentType::Direction, ComponentType::Speed, ComponentType::Seb, ComponentType::Image}));
}

bool RotateSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

// The longer axis wins: vx 3 with vz -1 is RIGHT. Equal lengths, such as 2 and -2, keep the
// current direction, so a diagonal walk does not flicker.
int RotateSystem::Facing(float vx, float vz, int current) {
  if (vx == 0 && vz == 0) return current;
  const float across = std::fabs(vx);
  const float along = std::fabs(vz);
  if (vz < 0 && along > across) return Direction::UP;
  if (vx > 0 && across > along) return Direction::RIGHT;
  if (vz > 0 && along > across) return Direction::DOWN;
  if (vx < 0 && across > along) return Direction::LEFT;
  return current;
}

void RotateSystem::Update(int /*frameCount*/) {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    DirectionComponent& direction = *entity->direction();
    if (direction.locked) continue;
    const SpeedComponent& speed = *entity->speed();
    direction.dir = Facing(speed.vx, speed.vz, direction.dir);
    SebComponent& seb = *entity->seb();
    // Integer division finds the first sprite of the group: id 10 with direction 3 becomes 8 + 3 =
    // 11. The direction has to stay within 0 to 3, or the sprite would come from another group.
    seb.id = seb.id / kSpritesPerGroup * kSpritesPerGroup + direction.dir;
  }
}

void RotateSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

}  // namespace ecs
