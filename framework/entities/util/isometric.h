// The isometric view of the entity framework's world: positions lie on the ground in x and z with
// y as the height, and the screen shows x - z across and (x + z) / 2 - y down. Integer divisions
// round towards zero.
#pragma once

namespace ecs {

struct ScreenPos {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPos&) const = default;
};

struct Isometric {
  static int TransormTopViewX(int isoX, int isoY);
  static int TransormTopViewY(int isoX, int isoY);
  static int TransormIsometricViewX(int topX, int topY);
  static int TransormIsometricViewY(int topX, int topY);
  static float TransormIsometricViewX(float topX, float topY);
  static float TransormIsometricViewY(float topX, float topY);
  // Each coordinate truncated towards zero. The flag changes nothing.
  static ScreenPos ToScreenPos(float x, float y, float z, bool offsetsByCamera);
};

}  // namespace ecs
