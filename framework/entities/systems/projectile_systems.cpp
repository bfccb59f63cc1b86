/*
 * Flies projectiles step by step and finds bodies whose spheres touch. Fire attaches the flight
 * data; Update then runs Fly over the subset, which sets the height directly, gives the speed for
 * x and z, and queues the entities that have arrived. Only after that pass are the queued ones
 * announced and stripped of their projectile component. The collision test also works in two
 * stages: touching pairs are collected first, and the Collide events go out afterwards.
 */
#include "framework/entities/systems/projectile_systems.h"

#include "framework/base/fast_math.h"
#include "framework/base/graph.h"
#include "framework/base/numbers.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/params/param_set.h"

namespace ecs {
namespace {

constexpr float kArcThird = 3;
constexpr int kPercent = 100;
constexpr float kRiseEdging = 80;
constexpr float kFallEdging = -80;
constexpr float kHalfTurn = 180;
constexpr int kQuarterTurn = 90;
constexpr int kOpaque = 255;

math::Vector3 CentreOf(const Entity& body) {
  const PositionComponent& position = fw::Deref(body.position());
  const CollisionComponent& sphere = fw::Deref(body.collision());
  return {position.x + sphere.offsetX, position.y + sphere.offsetY, position.z + sphere.offsetZ};
}

// A body without a parameter set or without an HP entry counts as alive, so plain objects still
// collide. HP 0 answers true, HP 1 false.
bool HasNoHitPoints(const Entity& body) {
  const std::shared_ptr<ParameterComponent> stats = body.parameter();
  if (!stats || !stats->paramSet) return false;
  const Parameter* hp = stats->paramSet->Get(Param::HP);
  return hp != nullptr && hp->value() < 1;
}

}  // namespace

// ---- ProjectileSystem ----

void ProjectileSystem::Init(World& world) {
  subset_ = world.GetSubSet(
      Filter::And({ComponentType::Projectile, ComponentType::Position, ComponentType::Speed}));
  landedEntities_.clear();
  world.AddEventHandler(EventType::ProjectileImpact,
                        Handler(this, &ProjectileSystem::OnProjectileImpact));
}

bool ProjectileSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

// Pausing and enabling share one flag, so Pause(false) also switches on a system that was disabled
// for another reason.
void ProjectileSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

int ProjectileSystem::Fire(const EntityPtr& projectile, const math::Vector3& start,
                           const math::Vector3& end, int speed, const EntityPtr& parent, bool anim,
                           bool rotate, int maxHeightRate) {
  const float distance = (end - start).magnitude();
  // At a speed of 0 the time is not a number of steps: no distance gives 0, any other the most.
  const int flightTime = fw::ToInt(distance / static_cast<float>(speed));
  // A distance of 300 at speed 10 and rate 50 flies for 30 steps and rises 100 * 50 / 100 = 50
  // units.
  const int arcHeight = fw::ToInt(distance / kArcThird) * maxHeightRate / kPercent;
  projectile->AddProjectile(start, end, speed, arcHeight, flightTime, 0, parent);
  if (rotate) {
    projectile->AddModifyAnimation(static_cast<int>(ModifyAnimationComponent::Type::Rotate), 0, 0,
                                   0, 1, 1, 0, 0, 0, 0, false, true, kOpaque);
  }
  if (anim) projectile->AddAnimation(1, AnimationComponent::kNoBackup);
  return flightTime;
}

void ProjectileSystem::Update(int /*frameCount*/) {
  for (const EntityPtr& projectile : subset_->Snapshot()) Fly(projectile);
  for (const EntityPtr& landed : landedEntities_) {
    // Sent while the projectile component is still attached, so a handler that runs within Send
    // can read it. The removal then takes the entity out of the subset's filter.
    world().Send(EventType::ProjectileImpact, landed);
    landed->RemoveProjectile();
  }
  landedEntities_.clear();
}

void ProjectileSystem::Fly(const EntityPtr& entity) {
  ProjectileComponent& projectile = *entity->projectile();
  PositionComponent& position = *entity->position();
  SpeedComponent& speed = *entity->speed();
  // Integer halving: with maxFrame 31, half is 15, so frames 0 to 15 rise and frame 16 is the
  // first of the fall, with fallen = 1.
  const float half = static_cast<float>(projectile.maxFrame / 2);
  const int f = projectile.frame;
  // The heading keeps its y part, which matches a flight time taken from the full distance. For an
  // offset of (30, 40, 0) at speed 10, vx is 6 and the 5 steps cover the 30 units.
  const math::Vector3 heading = (projectile.end - projectile.start).normalized();
  const float top = projectile.start.y + projectile.maxHeight;

  float y = 0;
  float next = 0;
  if (f > half) {
    const float fallen = static_cast<float>(f) - half;
    y = fw::Graph::Easing(top, projectile.end.y, half, fallen, kFallEdging);
    next = fw::Graph::Easing(top, projectile.end.y, half, fallen + 1, kFallEdging);
  } else {
    y = fw::Graph::Easing(projectile.start.y, top, half, static_cast<float>(f), kRiseEdging);
    next = fw::Graph::Easing(projectile.start.y, top, half, static_cast<float>(f + 1), kRiseEdging);
  }
  position.y = y;
  speed.vx = heading.x * projectile.speed;
  speed.vy = next - y;
  speed.vz = heading.z * projectile.speed;

  if (const std::shared_ptr<ModifyAnimationComponent> spin = entity->modifyAnimation()) {
    // The speed is projected the way the isometric view projects positions, so the spin follows
    // the path seen on screen and not the one on the ground.
    const float screenX = speed.vx - speed.vz;
    const float screenY = (speed.vx + speed.vz) / 2 - speed.vy;
    float angle = fw::FastMath::Atan2(screenX, screenY);
    if (screenY < 0) angle += kHalfTurn;
    spin->angle = fw::ToInt(angle) + kQuarterTurn;
  }

  projectile.frame = f + 1;
  // Landing is decided by height, not by maxFrame. Frame 0 is excluded because a start level with
  // the end would otherwise land before it had risen.
  if (f < 1 || position.y > projectile.end.y) return;
  position.x = projectile.end.x;
  position.y = projectile.end.y;
  position.z = projectile.end.z;
  speed.Set(0, 0, 0);
  entity->RemoveModifyAnimation();
  landedEntities_.push_back(entity);
}

void ProjectileSystem::OnProjectileImpact(EntityPtr entity) {
  if (entity->hasEmitter()) entity->Destroy(true);
}

// ---- CollisionSystem ----

void CollisionSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::Collision, ComponentType::Position}));
  colliders_.clear();
}

bool CollisionSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

// The answer doesn't depend on the order of the two bodies. An effect passes through humans but
// can still hit enemies.
bool CollisionSystem::NeverCollide(const Entity& a, const Entity& b) {
  if (a.hasHuman() && b.hasHuman()) return true;
  if (a.hasEnemy() && b.hasEnemy()) return true;
  if ((a.hasEffect() && b.hasHuman()) || (a.hasHuman() && b.hasEffect())) return true;
  return HasNoHitPoints(a) || HasNoHitPoints(b);
}

bool CollisionSystem::CheckHit(const EntityPtr& e1, const EntityPtr& e2) {
  if (!e1->hasCollision() || !e2->hasCollision()) return false;
  const math::Vector3 gap = CentreOf(*e1) - CentreOf(*e2);
  const int reach = e1->collision()->radius + e2->collision()->radius;
  // Squares are compared, which spares a root, and exact contact counts: radii 3 and 4 hit at a
  // gap of 7, as 49 <= 49.
  return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z <= static_cast<float>(reach * reach);
}

void CollisionSystem::Update(int /*frameCount*/) {
  const std::vector<EntityPtr> bodies = subset_->Snapshot();
  // The marks are left set by the previous step and must be cleared first. Each body is then
  // marked as its turn comes, so for A, B and C the tests are A-B, A-C and B-C.
  for (const EntityPtr& body : bodies) body->collision()->visited = false;
  for (const EntityPtr& a : bodies) {
    a->collision()->visited = true;
    for (const EntityPtr& b : bodies) {
      if (b == a || b->collision()->visited || NeverCollide(*a, *b)) continue;
      if (CheckHit(a, b)) colliders_.push_back({a, b});
    }
  }
  // Events wait until all pairs are known, so a handler that lowers hit points or moves a body
  // can't change which pairs this step finds.
  for (const Collider& pair : colliders_) world().Send(EventType::Collide, pair.e1, pair.e2);
  colliders_.clear();
}

}  // namespace ecs
