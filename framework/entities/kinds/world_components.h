// The components of things that appear in the world for a while: buttons, speech balloons,
// gauges, effects, projectiles, emitters, collisions, drops, and the countdown to removal.
#pragma once

#include "framework/entities/core/component.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/kinds/component_forms.h"
#include "framework/entities/math/vector3.h"

namespace ecs {

// A touch button drawn in the world.
class ButtonComponent : public FieldsComponent<ButtonComponent> {
 public:
  // A form sees just the fields listed here, in this order. A field added to the class but not to
  // this list stays unknown to whatever walks the component through Fields.
  template <typename Form>
  void Fields(Form& form) {
    form(id, value, dynamic, autoDestroy, scale, text, textOffsetX, textOffsetY, parent, offsetX,
         offsetY, isHover);
  }
  fw::String Describe() const override;

  // The screen runtime's kind of touch target.
  int id = 0;
  // World::CreateButton compares this number when asked for a unique button, so it acts as the key
  // there, whatever `id` says.
  int value = 0;
  bool dynamic = false;
  bool autoDestroy = false;
  int scale = 0;
  fw::String text;
  int textOffsetX = 0;
  int textOffsetY = 0;
  // The button holds its parent and the offsets itself, apart from those of a PositionComponent on
  // the same entity.
  EntityPtr parent;
  int offsetX = 0;
  int offsetY = 0;
  bool isHover = false;
};

// A speech balloon over an entity.
class FukidashiComponent : public FieldsComponent<FukidashiComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(dataId, type, frame, frameMax, offX, offY, offZ, parent);
  }
  // Equal to the default of `dataId`, so a balloon that was never filled in reads as having no id.
  static constexpr int ID_NONE = 0;
  // The TYPE values are rows of DEFUALT_OFFSET, so renumbering them means reordering that table as
  // well.
  static constexpr int TYPE_HUMAN = 0;
  static constexpr int TYPE_MAPCHIP = 1;
  static constexpr int FUKIDASHI_BACK_WIDTH = 72;
  static constexpr int FUKIDASHI_BACK_HEIGHT = 21;

  // The offsets x, y and z of a balloon by type.
  static const fw::Array<fw::Array<int>>& DEFUALT_OFFSET();

  fw::String Describe() const override;

  int dataId = 0;
  int type = 0;
  int frame = 0;
  int frameMax = 0;
  // Filled by Entity::AddFukidashi from the table row of `type`. Changing `type` afterwards does
  // not refresh them.
  int offX = 0;
  int offY = 0;
  int offZ = 0;
  EntityPtr parent;
};

// A gauge bar over an entity.
class GaugeComponent : public FieldsComponent<GaugeComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(gaugeType, fromPt, toPt, maxPt, frame, frameMax, offX, offY, offZ, flag, option, option2,
         parent);
  }
  // These values index DEFUALT_OFFSET, and 0 is also the default of `gaugeType`. Add new types at
  // the end together with a new row, so that the existing numbers keep their rows.
  static constexpr int TYPE_SATISFACTIOM = 0;
  static constexpr int TYPE_TIME = 1;
  static constexpr int TYPE_INVEST = 2;
  static constexpr int TYPE_RECOVERY = 3;
  static constexpr int TYPE_EXP = 4;
  static constexpr int TYPE_FRIENDLY_HP = 5;
  static constexpr int TYPE_EMENY_HP = 6;
  static constexpr int TYPE_FRIENDLY_MP = 7;
  static constexpr int DISP_TIME_BUFF = 15;
  static constexpr int FLAG_PARAMETER = 1;
  static constexpr int FLAG_LINKAGE = 2;

  // The offsets x, y and z of a gauge by type.
  static const fw::Array<fw::Array<int>>& DEFUALT_OFFSET();

  fw::String Describe() const override;

  int gaugeType = 0;
  int fromPt = 0;
  int toPt = 0;
  int maxPt = 0;
  int frame = 0;
  int frameMax = 0;
  // Copies of the table row for `gaugeType`, made when the gauge is added. World::CreateGauge uses
  // the first two for the entity's position as well.
  int offX = 0;
  int offY = 0;
  int offZ = 0;
  int flag = 0;
  int option = 0;
  int option2 = 0;
  EntityPtr parent;
};

// The frames left before the entity is to be destroyed.
class GarbageComponent : public FieldsComponent<GarbageComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(frame);
  }
  fw::String Describe() const override;

  int frame = 0;
};

// A picture or number shown for some time. The component does not end the effect by itself:
// World::CreateEffect adds a GarbageComponent for that, and leaves it out for looping effects.
class EffectComponent : public FieldsComponent<EffectComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(type, value, depth, frame, maxFrame, parent);
  }
  static constexpr int TYPE_NORMAL = 0;
  static constexpr int TYPE_DAMAGE_NUM = 1;
  static constexpr int TYPE_TIME = 2;
  static constexpr int TYPE_NUMBER = 3;
  static constexpr int TYPE_LEVEL_UP = 4;
  static constexpr int TYPE_JUMP_NUM = 5;
  static constexpr int TYPE_WAREHOUSE_BALLOON = 6;
  static constexpr int TYPE_STR_WITH_BG = 7;

  fw::String Describe() const override;

  int type = 0;
  int value = 0;
  // Tells whether World::CreateEffect also gave the entity a cell and a depth. Setting it later
  // adds neither.
  bool depth = false;
  int frame = 0;
  // For an effect that does not loop, World::CreateEffect replaces 0 by the last frame of the
  // animation. For a looping one 0 stays 0.
  int maxFrame = 0;
  EntityPtr parent;
};

// A flight from `start` to `end`. Both points are kept here, separate from the entity's current
// position, so the whole path stays known while the entity moves.
class ProjectileComponent : public FieldsComponent<ProjectileComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(start, end, speed, maxHeight, frame, maxFrame, parent);
  }
  fw::String Describe() const override;

  math::Vector3 start;
  math::Vector3 end;
  // World units per step.
  int speed = 0;
  // The height of the arc above the start.
  int maxHeight = 0;
  int frame = 0;
  int maxFrame = 0;
  EntityPtr parent;
};

// Holds just the id; where the entity is and how it moves belong to its position and speed
// components.
class BulletComponent : public FieldsComponent<BulletComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(dataId);
  }
  fw::String Describe() const override;

  int dataId = 0;
};

// A default emitter already reads as CATEGORY_PARTICLE with TYPE_BULLET_TRAIL, since both are 0.
// There is no value for "none", so fill in category and type before use.
class EmitterComponent : public FieldsComponent<EmitterComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(category, type, interval, frame, maxEmitNum, arg1);
  }
  static constexpr int CATEGORY_PARTICLE = 0;
  static constexpr int TYPE_BULLET_TRAIL = 0;
  static constexpr int TYPE_EXPLOSION_DEBRIS = 1;
  static constexpr int TYPE_IMPACT = 2;

  fw::String Describe() const override;

  int category = 0;
  int type = 0;
  int interval = 0;
  int frame = 0;
  int maxEmitNum = 0;
  int arg1 = 0;
};

// Size and offsets are ints, unlike the float offsets of PositionComponent, so mixing the two
// needs a conversion.
class CollisionComponent : public FieldsComponent<CollisionComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(radius, offsetX, offsetY, offsetZ, visited);
  }
  fw::String Describe() const override;

  int radius = 0;
  int offsetX = 0;
  int offsetY = 0;
  int offsetZ = 0;
  bool visited = false;
};

// An item dropped in the world.
class DropComponent : public FieldsComponent<DropComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(type, value, x0, z0, frame);
  }
  static constexpr int TYPE_EXP = 0;
  static constexpr int TYPE_MONEY = 1;
  static constexpr int TYPE_PRISONER = 2;
  static constexpr int TYPE_TREASURE = 3;

  fw::String Describe() const override;
  // Zero counts as collecting, and 0 is the default of `frame`. A drop that should lie and wait
  // needs a negative frame: -1 gives false, 0 and 5 give true.
  bool isCollecting() const { return frame >= 0; }

  int type = 0;
  int value = 0;
  // Ground coordinates only; no starting height is kept.
  float x0 = 0;
  float z0 = 0;
  int frame = 0;
};

}  // namespace ecs
