/*
 * Steps and draws effects, runs the emitters that spawn debris effects, and counts down entities
 * that are due for removal. Each system takes its subset from the world in Init, which has to run
 * before the other methods, and then walks a snapshot of it on every update. An effect's type
 * selects its update and its drawing, and some types have only one of the two. Destruction is put
 * off until the walk has ended, through a list of collected entities. World positions pass through
 * one shared screen vector on their way to the drawing calls.
 */
#include "framework/entities/systems/effect_systems.h"

#include <limits>

#include "framework/base/numbers.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/systems/render_systems.h"
#include "framework/entities/systems/system_hooks.h"
#include "framework/entities/util/anchor.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kAnchorCentre = 2;
constexpr int kStepsPerSecond = 20;
constexpr int kSecondsPerMinute = 60;
// 20 * 60 = 1200 steps, the length from which TimeText switches to minutes and seconds.
constexpr int kStepsPerMinute = kStepsPerSecond * kSecondsPerMinute;
constexpr int kPercent = 100;
constexpr int kOwnSize = -1;

}  // namespace

math::Vector2D<int> EffectSystem::screenPos_;

// ---- EffectSystem ----

void EffectSystem::Init(World& world) {
  // Entities that carry a Depth component are left out, so neither the update nor the drawing
  // below reaches them.
  subset_ = world.GetSubSet(
      Filter::And({ComponentType::Effect}).NorKinds(std::vector<int>{ComponentType::Depth}));
  removeEntities_.clear();
}

bool EffectSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

bool EffectSystem::NeedsDrawDynamic() { return enabled(); }

// Both NeedsUpdate and NeedsDrawDynamic return this flag, so a paused system hides its effects as
// well as freezing them.
void EffectSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

void EffectSystem::Update(int /*frameCount*/) {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    const EffectComponent& effect = *entity->effect();
    // An effect whose parent is gone still gets its type's update in this step; it is destroyed
    // after the loop.
    if (effect.parent && effect.parent->isDestroyed()) removeEntities_.push_back(entity);
    switch (effect.type) {
      case EffectComponent::TYPE_NORMAL:
        UpdateNormalEffect(entity);
        break;
      case EffectComponent::TYPE_DAMAGE_NUM:
        UpdateDamageNumEffect(entity);
        break;
      case EffectComponent::TYPE_LEVEL_UP:
        UpdateLevelUpEffect(entity);
        break;
      case EffectComponent::TYPE_JUMP_NUM:
        UpdateJumpNumEffect(entity);
        break;
      case EffectComponent::TYPE_WAREHOUSE_BALLOON:
        UpdateWarehouseBalloonEffect(entity);
        break;
      default:  // timers, numbers and texts stand still
        break;
    }
  }
  for (const EntityPtr& entity : removeEntities_) entity->Destroy(true);
  removeEntities_.clear();
}

void EffectSystem::UpdateNormalEffect(const EntityPtr& e) {
  EffectComponent& effect = *e->effect();
  // The frame wraps: with maxFrame 4 it runs 0, 1, 2, 3, 0. An effect with depth set keeps its
  // frame here, and DrawNormalEffect skips it too.
  if (!effect.depth) effect.frame = fw::Mod(effect.frame + 1, effect.maxFrame);
}

void EffectSystem::UpdateDamageNumEffect(const EntityPtr& e) {
  // The number climbs one unit of world height per step, so 20 steps raise it by 20. Its frame
  // counts on without wrapping.
  e->position()->y += 1;
  ++e->effect()->frame;
}

void EffectSystem::UpdateTimeEffect(const EntityPtr& /*e*/) {}

void EffectSystem::UpdateLevelUpEffect(const EntityPtr& e) { ++e->effect()->frame; }

void EffectSystem::UpdateJumpNumEffect(const EntityPtr& e) { ++e->effect()->frame; }

void EffectSystem::UpdateWarehouseBalloonEffect(const EntityPtr& e) { ++e->effect()->frame; }

void EffectSystem::DrawDynamic(fw::Graphics& g) {
  for (const EntityPtr& entity : subset_->Snapshot()) {
    switch (entity->effect()->type) {
      case EffectComponent::TYPE_NORMAL:
        DrawNormalEffect(g, entity);
        break;
      case EffectComponent::TYPE_NUMBER:
        DrawNumberEffect(g, entity);
        break;
      case EffectComponent::TYPE_TIME:
        DrawTimeEffect(g, entity);
        break;
      case EffectComponent::TYPE_JUMP_NUM:
        DrawJumpNumEffect(g, entity);
        break;
      default:
        break;
    }
  }
}

void EffectSystem::DrawNormalEffect(fw::Graphics& g, const EntityPtr& e) {
  const EffectComponent& effect = *e->effect();
  if (effect.depth) return;
  const SebComponent& seb = fw::Deref(e->seb());
  // This refers to the shared vector, so it has to be used up before anything else calls
  // ToScreenPos.
  const math::Vector2D<int>& at = ToScreenPos(fw::Deref(e->position()));
  ResourceSet(seb.res).DrawSeb(g, at.x, at.y, seb.id, effect.frame);
}

void EffectSystem::DrawNumberEffect(fw::Graphics& g, const EntityPtr& e) {
  const math::Vector2D<int>& at = ToScreenPos(fw::Deref(e->position()));
  // The hook decides how the digits look; only the sprite id, the value and the place come from
  // the entity.
  SystemHooks::Get().DrawNumImage(g, fw::Deref(e->seb()).id, e->effect()->value, at.x, at.y, 0,
                                  kAnchorCentre, nullptr, kPercent, kOwnSize, kOwnSize);
}

// A timer's picture, around its TimeText, is the game's to choose; the template game draws none.
void EffectSystem::DrawTimeEffect(fw::Graphics& /*g*/, const EntityPtr& /*e*/) {}

void EffectSystem::DrawDamageNumEffect(fw::Graphics& /*g*/, const EntityPtr& /*e*/) {}

void EffectSystem::DrawLevelUpEffect(fw::Graphics& /*g*/, const EntityPtr& /*e*/) {}

void EffectSystem::DrawJumpNumEffect(fw::Graphics& /*g*/, const EntityPtr& /*e*/) {}

void EffectSystem::DrawWarehouseBalloonEffect(fw::Graphics& /*g*/, const EntityPtr& /*e*/) {}

// 1300 steps are 65 seconds: 65 % 60 leaves 5, 1300 / 1200 gives 1, and the text is "1:05". At
// 1199 steps it is still "59", without a minute or padding. Parts of a second are dropped.
fw::String EffectSystem::TimeText(int value) {
  const int seconds = value / kStepsPerSecond % kSecondsPerMinute;
  const int minutes = value / kStepsPerMinute;
  if (std::abs(value) < kStepsPerMinute) return fw::String(std::to_string(seconds));
  const std::string padded = (seconds < 10 ? "0" : "") + std::to_string(seconds);
  return fw::String(std::to_string(minutes) + ":" + padded);
}

const math::Vector2D<int>& EffectSystem::ToScreenPos(const PositionComponent& pos) {
  const ScreenPos screen = RenderSystem::ScreenOf(pos.x, pos.y, pos.z);
  screenPos_.x = screen.x;
  screenPos_.y = screen.y;
  return screenPos_;
}

std::vector<EntityPtr> EffectSystem::GetEffects(const EntityPtr& parent) const {
  std::vector<EntityPtr> effects;
  for (const EntityPtr& entity : subset_->Snapshot()) {
    // Compares identity, not content: the effect must hold the same parent entity.
    if (entity->effect()->parent == parent) effects.push_back(entity);
  }
  return effects;
}

// A null parent removes the effects that have none. The list is the one Update fills, so a call
// from inside Update's loop would drop what is already queued there.
void EffectSystem::RemoveEffects(const EntityPtr& parent) {
  removeEntities_ = GetEffects(parent);
  for (const EntityPtr& entity : removeEntities_) entity->Destroy(true);
  removeEntities_.clear();
}

void EffectSystem::DrawEffectImg(fw::Graphics& g, int x, int y, int imgId, int frame, int maxFrame,
                                 int anchor) {
  fw::ResourceManager* set = FindResourceSet(RSRES::EFFECT);
  // A missing set, an id outside the set or a negative frame draws nothing. maxFrame is not
  // tested, and it has to be above 0 because the strip is divided by it.
  if (set == nullptr || imgId < 0 || imgId >= set->img.Length() || frame < 0) return;
  const fw::ImagePtr& image = set->img[imgId];
  if (!image) return;
  const int frameWidth = fw::Div(image->GetWidth(), maxFrame);
  // A strip 120 wide with maxFrame 4 has frames 30 wide; frame 6 wraps to 2 and is cut from x =
  // 60.
  const int shown = fw::Mod(frame, maxFrame);
  const int height = image->GetHeight();
  // Anchors by the size of one frame, not of the whole strip.
  const Corner corner = AnchorCorner(x, y, frameWidth, height, anchor);
  g.DrawImage(image, corner.x, corner.y, frameWidth * shown, 0, frameWidth, height);
}

// ---- EmitterSystem ----

void EmitterSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::Emitter}));
  destroyEntities_.clear();
}

bool EmitterSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void EmitterSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

void EmitterSystem::Update(int /*frameCount*/) {
  constexpr int kUnlimited = -1;
  // Wraps to 0 on reaching the largest int, so the addition can never overflow.
  loopCounter_ = (loopCounter_ + 1) % std::numeric_limits<int>::max();
  for (const EntityPtr& entity : subset_->Snapshot()) {
    EmitterComponent& emitter = *entity->emitter();
    ++emitter.frame;
    // Acts only on whole multiples of the interval, which must not be 0, as the next test divides
    // by it.
    if (fw::Mod(emitter.frame, emitter.interval) != 0) continue;
    // With interval 5, maxEmitNum 3 and a frame counted from 0, it emits at 5, 10 and 15; at 20
    // the quotient 4 exceeds 3 and the emitter goes instead.
    if (emitter.maxEmitNum != kUnlimited && emitter.frame / emitter.interval > emitter.maxEmitNum) {
      destroyEntities_.push_back(entity);
      continue;
    }
    const bool debris = emitter.category == EmitterComponent::CATEGORY_PARTICLE &&
                        emitter.type == EmitterComponent::TYPE_EXPLOSION_DEBRIS;
    // Emitters of other kinds emit nothing here, but they still count and expire.
    if (!debris) continue;
    const PositionComponent& at = fw::Deref(entity->position());
    world().CreateEffect(at.x, at.y, at.z, kDebrisSprite, kDebrisImage, false);
  }
  for (const EntityPtr& entity : destroyEntities_) entity->Destroy(true);
  destroyEntities_.clear();
}

// ---- GarbageSystem ----

void GarbageSystem::Init(World& world) {
  subset_ = world.GetSubSet(Filter::And({ComponentType::Garbage}));
}

bool GarbageSystem::NeedsUpdate(int /*frameCount*/) { return enabled(); }

void GarbageSystem::Update(int /*frameCount*/) {
  std::vector<EntityPtr> expired;
  for (const EntityPtr& entity : subset_->Snapshot()) {
    GarbageComponent& garbage = *entity->garbage();
    // Counts down before testing, so a frame of 3 lasts until the third update, and 0 or less goes
    // at the first.
    --garbage.frame;
    if (garbage.frame <= 0) expired.push_back(entity);
  }
  for (const EntityPtr& entity : expired) entity->Destroy(true);
}

}  // namespace ecs
