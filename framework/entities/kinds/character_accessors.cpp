// The accessors of the character kinds: people, monsters, behaviour, equipment, stats, enemies,
// fights and input.

#include "framework/entities/kinds/entity_accessor_helpers.h"

namespace ecs {

// ---- Equip ----

std::shared_ptr<EquipComponent> Entity::equip() const {
  // Test the result before reading it, as InitScript does with human(), or ask hasEquip first.
  return Get<EquipComponent>(ComponentType::Equip);
}
bool Entity::hasEquip() const { return Contains(ComponentType::Equip); }
// The component is taken, filled and only then added, so the entity never holds it half set by
// this method. The entity itself is returned, which lets several Add calls be chained.
Entity& Entity::AddEquip(std::optional<IntArray> dataIds) {
  auto component = Take<EquipComponent>(ComponentType::Equip);
  // Without ids the array is made from SLOT_END, which is 4: one entry for each slot from 0 to 3.
  // A given array is stored with no check of its length, so the caller must supply an entry for
  // every slot that will be read.
  component->dataIds = dataIds ? std::move(*dataIds) : IntArray(EquipComponent::SLOT_END);
  return Add(ComponentType::Equip, component);
}
Entity& Entity::RemoveEquip() { return Release<EquipComponent>(ComponentType::Equip); }

// ---- Human ----

std::shared_ptr<HumanComponent> Entity::human() const {
  return Get<HumanComponent>(ComponentType::Human);
}
bool Entity::hasHuman() const { return Contains(ComponentType::Human); }
// The image lists and animType are not arguments and are not assigned here; they stay as Take
// handed them out, so a caller that depends on them must set them afterwards.
Entity& Entity::AddHuman(int charaDataId, int frame, int level, int exp, int state, int posOffsetX,
                         int posOffsetZ, int attackFrame, EntityPtr opponent, int invincibleTime,
                         int formationIndex, float dashSpeed) {
  auto component = Take<HumanComponent>(ComponentType::Human);
  // A new human starts with no commands; HumanComponentExt::AddCommand puts them in later.
  component->scripts = fw::Vector<Command>();
  component->charaDataId = charaDataId;
  component->SetLevel(level);
  component->exp = exp;
  // The state decides life at once: a human added with 4 or 5 already reads as dead, and one with
  // 0 as alive.
  component->state = state;
  component->posOffsetX = posOffsetX;
  component->posOffsetZ = posOffsetZ;
  component->attackFrame = attackFrame;
  component->opponent = std::move(opponent);
  component->frame = frame;
  // Counts as invincible while above zero, so 0 adds a human that can be hurt from the start.
  component->invincibleTime = invincibleTime;
  component->formationIndex = formationIndex;
  component->dashSpeed = dashSpeed;
  return Add(ComponentType::Human, component);
}
Entity& Entity::InitScript() {
  auto component = human();
  // Unlike the Add methods, this one needs the component to be there already and throws when it is
  // not, before anything is changed.
  if (!component) throw MissingComponentException("InitScript without a human");
  component->scripts = fw::Vector<Command>();
  return *this;
}
Entity& Entity::RemoveHuman() { return Release<HumanComponent>(ComponentType::Human); }

// ---- Monster ----

std::shared_ptr<MonsterComponent> Entity::monster() const {
  return Get<MonsterComponent>(ComponentType::Monster);
}
bool Entity::hasMonster() const { return Contains(ComponentType::Monster); }
Entity& Entity::AddMonster(int dataId) {
  auto component = Take<MonsterComponent>(ComponentType::Monster);
  // Only the data id is set; targetXi and targetYi keep what the taken component holds.
  component->dataId = dataId;
  return Add(ComponentType::Monster, component);
}
Entity& Entity::RemoveMonster() { return Release<MonsterComponent>(ComponentType::Monster); }

// ---- AI ----

std::shared_ptr<AIComponent> Entity::ai() const { return Get<AIComponent>(ComponentType::AI); }
bool Entity::hasAI() const { return Contains(ComponentType::AI); }
Entity& Entity::AddAI(std::optional<CommandList> scripts, int state) {
  auto component = Take<AIComponent>(ComponentType::AI);
  component->scripts = scripts ? std::move(*scripts) : CommandList();
  // Of the plain numbers only state is set here. The phases, work values, loop counter and
  // subjects are left to the code that runs the behaviour.
  component->state = state;
  return Add(ComponentType::AI, component);
}
Entity& Entity::RemoveAI() { return Release<AIComponent>(ComponentType::AI); }

// ---- Parameter ----

std::shared_ptr<ParameterComponent> Entity::parameter() const {
  return Get<ParameterComponent>(ComponentType::Parameter);
}
bool Entity::hasParameter() const { return Contains(ComponentType::Parameter); }
Entity& Entity::AddParameter(std::shared_ptr<ParamSet> paramSet, std::optional<EntityList> extras) {
  auto component = Take<ParameterComponent>(ComponentType::Parameter);
  // The set is stored as given, even when null, but the component's stat methods dereference it,
  // so a real set must be in place before a stat is read.
  component->paramSet = std::move(paramSet);
  component->extras = extras ? std::move(*extras) : EntityList();
  return Add(ComponentType::Parameter, component);
}
Entity& Entity::RemoveParameter() { return Release<ParameterComponent>(ComponentType::Parameter); }

// ---- Enemy ----

std::shared_ptr<EnemyComponent> Entity::enemy() const {
  return Get<EnemyComponent>(ComponentType::Enemy);
}
bool Entity::hasEnemy() const { return Contains(ComponentType::Enemy); }
Entity& Entity::AddEnemy(int level, int flag, int state, int frame, int dataId, EntityPtr target) {
  auto component = Take<EnemyComponent>(ComponentType::Enemy);
  component->level = level;
  // A sum of the FLAG_ bits: 5 is boss (1) plus active (4), and since a boss waits for players,
  // isNormal is then false.
  component->flag = flag;
  // These numbers are not those of a human: 5 means running away here and still counts as alive,
  // while a human in state 5 is dead.
  component->state = state;
  component->frame = frame;
  component->dataId = dataId;
  component->target = std::move(target);
  return Add(ComponentType::Enemy, component);
}
Entity& Entity::RemoveEnemy() { return Release<EnemyComponent>(ComponentType::Enemy); }

// ---- Battle ----

std::shared_ptr<BattleComponent> Entity::battle() const {
  return Get<BattleComponent>(ComponentType::Battle);
}
bool Entity::hasbattle() const { return Contains(ComponentType::Battle); }
Entity& Entity::AddBattle(std::optional<EntityQueue> opponents) {
  auto component = Take<BattleComponent>(ComponentType::Battle);
  // With no queue given, the component's own is emptied, so opponents left from an earlier use of
  // a pooled component cannot enter this fight.
  if (opponents) {
    component->opponents = std::move(*opponents);
  } else {
    component->opponents.clear();
  }
  return Add(ComponentType::Battle, component);
}
Entity& Entity::RemoveBattle() { return Release<BattleComponent>(ComponentType::Battle); }

// ---- Input: a marker, pooled like the data kinds ----

std::shared_ptr<InputComponent> Entity::input() const {
  return Get<InputComponent>(ComponentType::Input);
}
bool Entity::hasInput() const { return Contains(ComponentType::Input); }
Entity& Entity::AddInput() {
  // A marker has no fields, so nothing needs setting between taking it and adding it.
  return Add(ComponentType::Input, Take<InputComponent>(ComponentType::Input));
}
Entity& Entity::RemoveInput() { return Release<InputComponent>(ComponentType::Input); }

}  // namespace ecs
