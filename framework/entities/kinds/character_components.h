// The components of the template game's characters: people and monsters, their behaviour,
// equipment, stats and fights.
#pragma once

#include "framework/entities/core/component.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/kinds/component_forms.h"
#include "framework/entities/params/param_set.h"

namespace ecs {

class HumanComponent : public FieldsComponent<HumanComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(scripts, charaDataId, level_, exp, state, posOffsetX, posOffsetZ, attackFrame, opponent,
         imgIds, frontResIds, frontImgIds, backResIds, backImgIds, frame, animType, invincibleTime,
         formationIndex, dashSpeed);
  }
  static constexpr int STATE_WAITING = 0;
  static constexpr int STATE_WALKING = 1;
  static constexpr int STATE_ATTACKING = 2;
  static constexpr int STATE_BOUNDING = 3;
  static constexpr int STATE_FLYING_AWAY = 4;
  static constexpr int STATE_DEAD = 5;
  static constexpr int STATE_BANZAI = 6;
  static constexpr int SEB_LAYER_SHADOW = 0;
  static constexpr int SEB_LAYER_UPPER_BODY = 1;
  static constexpr int SEB_LAYER_UNDER_BODY = 2;
  static constexpr int SEB_LAYER_HAT = 3;
  static constexpr int SEB_LAYER_EQUIPMENT = 4;
  static constexpr int kCharacterCount = 201;

  // The names of the states, by state.
  static const fw::Array<fw::String>& STATE_NAMES();
  // Frames of invincibility: three seconds of the game's frame rate.
  static int INVINCIBLE_TIME();
  // The resource set of each character's images.
  static const IntArray& RES_IDS();

  fw::String Describe() const override;
  void SetLevel(int level) { level_ = level; }
  int GetLevel() const { return level_; }
  bool isAlive() const { return !isDead(); }
  bool isDead() const { return state == STATE_FLYING_AWAY || state == STATE_DEAD; }
  bool isInvincible() const { return invincibleTime > 0; }

  fw::Vector<Command> scripts;
  int charaDataId = 0;
  int level_ = 0;
  int exp = 0;
  int state = 0;
  int posOffsetX = 0;
  int posOffsetZ = 0;
  int attackFrame = 0;
  EntityPtr opponent;
  std::optional<IntArray> imgIds;
  std::optional<IntArray> frontResIds;
  std::optional<IntArray> frontImgIds;
  std::optional<IntArray> backResIds;
  std::optional<IntArray> backImgIds;
  int frame = 0;
  int animType = 0;
  int invincibleTime = 0;
  int formationIndex = 0;
  float dashSpeed = 0;
};

class MonsterComponent : public FieldsComponent<MonsterComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(dataId, targetXi, targetYi);
  }
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_SLEEP = 1;
  static constexpr int STATE_PATROL = 2;
  static constexpr int STATE_CHASE = 3;
  static constexpr int STATE_BATTLE = 4;
  static constexpr int STATE_ATTACK = 5;

  fw::String Describe() const override;

  int dataId = 0;
  int targetXi = 0;
  int targetYi = 0;
};

// A behaviour driven by a list of commands.
class AIComponent : public FieldsComponent<AIComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    // Its scripts are its extra bytes.
    form(state, priorityState, nextState, phase, phaseBackup, subject, subject2, subject3, subject4,
         work1, work2, loopCounter);
  }
  fw::String Describe() const override;
  // The number of commands as int32, then each command as an int array.
  void SerializeExtra(fw::OutputStream& stream) override;
  void DeserializeExtra(fw::InputStream& stream) override;

  CommandList scripts;
  int state = 0;
  int priorityState = 0;
  int nextState = 0;
  int phase = 0;
  int phaseBackup = 0;
  EntityPtr subject;
  EntityPtr subject2;
  EntityPtr subject3;
  EntityPtr subject4;
  int work1 = 0;
  int work2 = 0;
  int loopCounter = 0;
};

class EquipComponent : public FieldsComponent<EquipComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(dataIds);
  }
  static constexpr int SLOT_WEAPON = 0;
  static constexpr int SLOT_SHIELD = 1;
  static constexpr int SLOT_HAT = 2;
  static constexpr int SLOT_CLOTH = 3;
  static constexpr int SLOT_END = 4;

  fw::String Describe() const override;

  // By slot.
  IntArray dataIds;
};

// A character's stats, with the entities whose stats add to them.
class ParameterComponent : public FieldsComponent<ParameterComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(paramSet, extras);
  }
  fw::String Describe() const override;

  int count() const { return set().count(); }
  std::vector<int> keys() const { return set().keys(); }
  std::vector<Parameter*> values() { return set().values(); }
  // Throws for an id that the set lacks.
  Parameter& Item(int id) { return set()[id]; }
  Parameter* Get(int id) { return set().Get(id); }
  bool ContainsId(int id) const { return set().ContainsId(id); }
  // The stat's value plus that of each extra entity whose set has the stat, in list order.
  int GetValue(int id);
  int GetMaxValue(int id);
  // What did not fit when the set has the stat; otherwise the value unchanged.
  int AddIfContainsId(int id, int value);

  std::shared_ptr<ParamSet> paramSet;
  EntityList extras;

 private:
  ParamSet& set() const { return fw::Deref(paramSet); }
};

class EnemyComponent : public FieldsComponent<EnemyComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(level, flag, state, frame, dataId, target);
  }
  static constexpr int FLAG_BOSS = 1;
  static constexpr int FLAG_FIXED = 2;
  static constexpr int FLAG_ACTIVE = 4;
  static constexpr int STATE_WAITING = 0;
  static constexpr int STATE_WALKING = 1;
  static constexpr int STATE_BATTLING = 2;
  static constexpr int STATE_BOUNDING = 3;
  static constexpr int STATE_FLYING_AWAY = 4;
  static constexpr int STATE_RUN_AWAY = 5;

  static const fw::Array<fw::String>& STATE_NAMES();

  fw::String Describe() const override;
  bool Check(int bit) const { return (flag & bit) != 0; }
  void FlagOn(int bit) { flag |= bit; }
  void FlagOff(int bit) { flag &= ~bit; }
  bool isBoss() const { return Check(FLAG_BOSS); }
  bool isActive() const { return Check(FLAG_ACTIVE); }
  bool isWaitingForPlayers() const { return Check(FLAG_FIXED) || Check(FLAG_BOSS); }
  bool isNormal() const { return !isWaitingForPlayers(); }
  bool isAlive() const { return !isDead(); }
  bool isDead() const { return state == STATE_FLYING_AWAY; }

  int level = 0;
  int flag = 0;
  int state = 0;
  int frame = 0;
  int dataId = 0;
  EntityPtr target;
};

class BattleComponent : public FieldsComponent<BattleComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(opponents);
  }
  fw::String Describe() const override;

  EntityQueue opponents;
};

// A marker: the player's entity.
class PlayerComponent : public IComponent {
 public:
  fw::String Describe() const override;
};

// A marker: the entity takes input.
class InputComponent : public IComponent {
 public:
  fw::String Describe() const override;
};

}  // namespace ecs
