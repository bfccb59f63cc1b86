/*
 * Advances sprite animations and the temporary effects laid over them, once per Update.
 * AnimationSystem steps the shared sprites of the resource sets, then each entity's own frame, and
 * brings back the former sprite when a cut-in has run through. ModifyAnimatinSystem computes
 * offset, scale, angle or alpha from an effect's frame counter, and takes finished effects off
 * after the walk. Init must run before Update, because it obtains the entities that Update walks.
 */
#include "framework/entities/systems/animation_systems.h"

#include "framework/base/fast_math.h"
#include "framework/base/graph.h"
#include "framework/base/numbers.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

using Type = ModifyAnimationComponent::Type;

constexpr int kPercent = 100;
// A hop rises this high, at its fastest shrinks to a quarter, and rocks by 4 degrees.
constexpr float kPopHeight = -13;
constexpr float kPopSquash = 0.25f;
constexpr float kPopSquashFrames = 7;
constexpr float kPopEdging = -80;
constexpr float kPopRock = 4;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
// A swing runs through five full waves of 3 degrees.
constexpr int kSwingDegrees = 1800;
constexpr float kSwingAmplitude = 3;
constexpr float kFoldStretch = 1.5f;
constexpr int kOpaque = 255;
constexpr int kEaseOut = 100;
constexpr int kEaseIn = -100;
constexpr int kTornadoStep = 45;

bool IsOdd(int f) { return f % 2 != 0; }

// The sprites of a turning entity lie in a row by direction number: base 8 with direction 3 gives
// 11. The entity must have a direction component.
int TurnedBy(const EntityPtr& e, int sebId) {
  const std::shared_ptr<DirectionComponent> direction = e->direction();
  return sebId + fw::Deref(direction).dir;
}

// The hop fills the first half of the run: with m = 20, frame 5 is 50 percent of it, 90 degrees
// and the top of the arc. From frame 10 on, the rise stays at 180 degrees, back on the ground.
// Half of m is a divisor, so m must be at least 2.
void ApplyPop(ModifyAnimationComponent& modifier, int f, int m) {
  const int h = m / 2;
  const int c = fw::Div(f * kPercent, h);
  const int rise = c > kPercent ? kHalfTurn : c * kHalfTurn / kPercent;
  modifier.y = fw::FastMath::Sin(static_cast<float>(rise)) * kPopHeight;
  modifier.scaleY =
      fw::Graph::Easing(kPopSquash, 1.0f, kPopSquashFrames, static_cast<float>(f), kPopEdging);
  // Runs from -100 to 100 percent over the effect, which rocks the sprite through two full waves,
  // one in each half.
  const int d = fw::Div((f - h) * kPercent, h);
  modifier.angle =
      fw::ToInt(fw::FastMath::Sin(static_cast<float>(d * kFullTurn / kPercent)) * kPopRock);
}

void ApplySwing(ModifyAnimationComponent& modifier, int f, int m) {
  // Progress is a whole percentage, so the wave moves in steps of 18 degrees; 20 percent is one
  // full wave of 360.
  const int b = fw::Div(f * kPercent, m);
  const int wave = b > kPercent ? kSwingDegrees : b * kSwingDegrees / kPercent;
  modifier.angle = fw::ToInt(fw::FastMath::Sin(static_cast<float>(wave)) * kSwingAmplitude);
}

void ApplyFold(ModifyAnimationComponent& modifier, int f, int m) {
  const float length = static_cast<float>(m);
  const float frame = static_cast<float>(f);
  modifier.scaleX = fw::Graph::Easing(1.0f, 0.0f, length, frame, static_cast<float>(kEaseOut));
  modifier.scaleY =
      fw::Graph::Easing(1.0f, kFoldStretch, length, frame, static_cast<float>(kEaseOut));
  modifier.alpha = fw::Graph::Easing(kOpaque, 0, m, f, kEaseOut);
}

void ApplyShake(ModifyAnimationComponent& modifier, int f, int m) {
  // The swing to either side shrinks as the frames run out: with m = 20, the offsets start -10, 9,
  // -9, 8 and end at 0.
  const int reach = (m - f) / 2;
  modifier.x = static_cast<float>(IsOdd(f) ? reach : -reach);
}

}  // namespace

// ---- AnimationSystem ----

void AnimationSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::Seb, ComponentType::Animation}));
  // A set may be null here; both steps of Update pass over such sets.
  for (int set = 0; set < kResourceSets; ++set) resourceManagers_[set] = FindResourceSet(set);
}

bool AnimationSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void AnimationSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

void AnimationSystem::SetResourceManager(int resId, fw::ResourceManager* res) {
  fw::CheckIndex(resId, resourceManagers_.size());
  resourceManagers_[resId] = res;
}

void AnimationSystem::Update(int /*frameCount*/) {
  AdvanceSharedFrames();
  for (const EntityPtr& entity : subset_->Snapshot()) AdvanceEntity(entity);
}

void AnimationSystem::AdvanceSharedFrames() {
  for (fw::ResourceManager* set : resourceManagers_) {
    if (set == nullptr) continue;
    for (const fw::SebPtr& seb : set->seb) {
      if (seb) seb->Frame();
    }
  }
}

void AnimationSystem::AdvanceEntity(const EntityPtr& entity) {
  SebComponent& seb = *entity->seb();
  // An entity with a negative set or sprite number, or a set out of range, is left as it is.
  const bool known = seb.res >= 0 && seb.id >= 0 && seb.res < kResourceSets;
  if (!known || resourceManagers_[seb.res] == nullptr) return;
  const int frames = fw::Deref(resourceManagers_[seb.res]->seb[seb.id]).GetMaxFrame();
  const AnimationComponent& animation = *entity->animation();
  seb.frame += animation.rate;
  // Must come before the wrap below, which brings the frame back under the frame count and would
  // hide the end of the cut-in.
  if (animation.isPlayingCutInAnimation() && seb.frame >= frames) RestoreAnimation(entity);
  // Keeps the overshoot when looping: frame 9 at rate 2 in a sprite of 10 frames goes on at 1.
  seb.frame = fw::Mod(seb.frame, frames);
}

void AnimationSystem::ChangeAnimation(const EntityPtr& e, int sebId, bool resetsFrame) {
  // For a human or a monster, sebId is the sprite of direction 0, and the current direction is
  // added here.
  if (e->hasHuman() || e->hasMonster()) sebId = TurnedBy(e, sebId);
  SebComponent& seb = fw::Deref(e->seb());
  seb.id = sebId;
  if (resetsFrame) seb.frame = 0;
}

void AnimationSystem::CutInAnimation(const EntityPtr& e, int sebId, int oldSebId) {
  const std::shared_ptr<AnimationComponent> animation = e->animation();
  // Without an animation component there is nowhere to keep the sprite to return to, so the entity
  // is not touched.
  if (!animation) return;
  animation->backup = oldSebId;
  if (e->hasDirection() && (e->hasHuman() || e->hasEnemy())) sebId = TurnedBy(e, sebId);
  SebComponent& seb = fw::Deref(e->seb());
  seb.id = sebId;
  seb.frame = 0;
}

void AnimationSystem::RestoreAnimation(const EntityPtr& e) {
  AnimationComponent& animation = fw::Deref(e->animation());
  if (!animation.isPlayingCutInAnimation()) return;
  constexpr int kGroup = 4;  // walking sprites: right, left, up, down
  SebComponent& seb = fw::Deref(e->seb());
  seb.id = animation.backup;
  seb.frame = 0;
  // Rounds the kept sprite down to the start of its group and adds the present direction, as the
  // entity may have turned during the cut-in: 10 becomes 8, and with direction 1 the result is 9.
  if (e->hasHuman() || e->hasMonster()) seb.id = TurnedBy(e, seb.id / kGroup * kGroup);
  animation.backup = AnimationComponent::kNoBackup;
}

// ---- ModifyAnimatinSystem ----

void ModifyAnimatinSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::ModifyAnimation}));
  // Drops entities left waiting from an earlier run.
  removeList_.clear();
}

bool ModifyAnimatinSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void ModifyAnimatinSystem::Apply(ModifyAnimationComponent& modifier, int f, int m) {
  switch (modifier.type) {
    case Type::Pop:
      ApplyPop(modifier, f, m);
      break;
    case Type::Swing:
      ApplySwing(modifier, f, m);
      break;
    case Type::Fold:
      ApplyFold(modifier, f, m);
      break;
    case Type::Blink:
      // A width of 0 hides the sprite on even frames.
      modifier.scaleX = IsOdd(f) ? 1.0f : 0.0f;
      break;
    case Type::Shake:
      ApplyShake(modifier, f, m);
      break;
    case Type::FadeOut:
      modifier.alpha = fw::Graph::Easing(kOpaque, 0, m, f, kEaseIn);
      break;
    case Type::FadeIn:
      modifier.alpha = fw::Graph::Easing(0, kOpaque, m, f, kEaseOut);
      break;
    case Type::Tornado:
      // Eight frames make one turn, so frame 9 is back at 45 degrees.
      modifier.angle = f * kTornadoStep % kFullTurn;
      break;
    default:  // a rotation or skew keeps the angle its creator set
      break;
  }
}

void ModifyAnimatinSystem::Update(int /*frameCount*/) {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    ModifyAnimationComponent& modifier = *entity->modifyAnimation();
    const int f = modifier.frame;
    const int m = modifier.maxFrame;
    // An effect of no length that does not loop ends without being applied, even if its frame is
    // still negative.
    if (!modifier.loop && m == 0) {
      removeList_.push_back(entity);
      continue;
    }
    // A negative frame is a delay: starting at -5, the effect waits five updates and is first
    // applied on the sixth.
    if (f < 0) {
      modifier.frame = f + 1;  // still waiting
      continue;
    }
    Apply(modifier, f, m);
    modifier.frame = f + 1;
    // Frame m itself is applied too, so the effect reaches its end state; one run, or one round of
    // a loop, takes m + 1 updates.
    if (f < m) continue;
    if (modifier.loop) {
      modifier.frame = 0;
    } else {
      removeList_.push_back(entity);
    }
  }
  for (const EntityPtr& entity : removeList_) {
    // The component is checked first because its destroy flag is read from it. With the flag set,
    // the whole entity goes, otherwise just the effect.
    if (entity->hasModifyAnimation() && entity->modifyAnimation()->destroy) {
      entity->Destroy(true);
    } else {
      entity->RemoveModifyAnimation();
    }
  }
  // Entries left here would be handled again by the next Update.
  removeList_.clear();
}

}  // namespace ecs
