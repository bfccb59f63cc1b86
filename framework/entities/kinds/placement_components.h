// The components that say where an entity is: its position and speed, its cell of the map, its
// direction, the map itself and its chips, the camera and the drawing depth.
#pragma once

#include "framework/entities/core/component.h"
#include "framework/entities/core/entity.h"
#include "framework/entities/kinds/component_forms.h"

namespace ecs {

class PositionComponent : public FieldsComponent<PositionComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(x, y, z, offsetX, offsetY, offsetZ, parent);
  }
  fw::String Describe() const override;

  float x = 0;
  float y = 0;
  float z = 0;
  float offsetX = 0;
  float offsetY = 0;
  float offsetZ = 0;
  // When set, the position follows the parent's, plus the offsets.
  EntityPtr parent;
};

class SpeedComponent : public FieldsComponent<SpeedComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(vx, vy, vz);
  }
  fw::String Describe() const override;
  void Set(float newVx, float newVy, float newVz);

  float vx = 0;
  float vy = 0;
  float vz = 0;
};

class CameraComponent : public FieldsComponent<CameraComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(angle, scale);
  }
  fw::String Describe() const override;

  int angle = 0;
  // In percent.
  int scale = 0;
};

class DepthComponent : public FieldsComponent<DepthComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(depth, extra);
  }
  fw::String Describe() const override;

  int depth = 0;
  int extra = 0;
};

// The entity's cell on the map, with the cell entity it stands in and those that stand in it.
class CellComponent : public FieldsComponent<CellComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(xi, yi, parent, children);
  }
  fw::String Describe() const override;
  // Drops the empty entries of `children`.
  void OnDeserialized() override;

  int xi = 0;
  int yi = 0;
  EntityPtr parent;
  std::optional<EntityList> children;
};

class DirectionComponent : public FieldsComponent<DirectionComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(dir, locked);
  }
  fw::String Describe() const override;

  // RIGHT 0, LEFT 1, UP 2, DOWN 3.
  int dir = 0;
  bool locked = false;
};

class MapChipComponent : public FieldsComponent<MapChipComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(dataId, staffId, visitingHumanIds_);
  }
  static constexpr int kVisitorSlots = 5;

  fw::String Describe() const override;

  int dataId = 0;
  int staffId = 0;
  IntArray visitingHumanIds_;
};

// The one map of the world, shared by every entity that holds the map kind.
class MapComponent : public FieldsComponent<MapComponent> {
 public:
  template <typename Form>
  void Fields(Form& form) {
    form(width, height, sizeW, sizeH, stepX, stepZ, areaWidth, areaHeight, mapChips, areas);
  }
  fw::String Describe() const override;

  // In cells: columns and rows.
  int width = 0;
  int height = 0;
  int sizeW = 0;
  int sizeH = 0;
  // World units between neighbouring cells.
  int stepX = 0;
  int stepZ = 0;
  int areaWidth = 0;
  int areaHeight = 0;
  EntityGrid mapChips;
  EntityGrid areas;
};

}  // namespace ecs
