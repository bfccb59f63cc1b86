#pragma once

#include "framework/base/vector3d.h"
#include "game/building/address.h"
#include "game/core/prelude.h"
#include "game/core/singleton.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class Character;

// The view onto the building, and the conversions between its three spaces:
//   global   where people and vehicles move: x and y within +-5000, y upwards, z into the floor;
//   screen   pixels of the store's map, y upwards;
//   display  the map shifted by the camera, y downwards, before the zoom.
// The instance takes its start position from the store's width, so ask for it only in a game.
//
// The camera is the building's data: the screen that shows the store moves it, picks with its
// cursor and flies it to shops; the camera keeps where that leaves it and converts positions. It
// asks the store's viewer for the size of the view.
class Camera : public Singleton<Camera> {
 public:
  enum : int {
    CAMERA_MODE_NORMAL,
    CAMERA_MODE_SCOPE_NORMAL,
    CAMERA_MODE_SCOPE_FOLLOW,
    CAMERA_MODE_AUTO_FOCUS,
    CAMERA_MODE_AUTO_FOCUS2,
    CAMERA_MODE_AUTO_FOCUS3,    // flying to the main screen's queued targets
    CAMERA_MODE_TENANTCUSTOMER  // the free view
  };
  static constexpr int NOTDISP_MAX = 60;
  static constexpr int TIME_AUTOFOCUS = 30;

  static constexpr float MAP_GLOBAL_W = 10000.0f;
  static constexpr float MAP_GLOBAL_H = 10000.0f;
  static constexpr float MAP_GLOBAL_LEFT = -5000.0f;
  static constexpr float MAP_GLOBAL_RIGHT = 5000.0f;
  static constexpr float MAP_GLOBAL_TOP = 5000.0f;
  static constexpr float MAP_GLOBAL_BOTTOM = -5000.0f;

  // Margins around the store, in pixels.
  static constexpr int CURSOR_MOVE_X = 420;
  static constexpr int CURSOR_MOVE_Y_UP = 120;
  static constexpr int CURSOR_MOVE_Y_DOWN = 120;
  // How far the cursor stays from the edges of the view before the view scrolls instead.
  static constexpr int CURSOR_PAD = 30;

  static constexpr int MAP_SCREEN_TENANT_W = CELL_W;
  static constexpr int MAP_SCREEN_TENANT_H = CELL_H;
  static constexpr int DEPART_SCREEN_W = BLOCK_MAX * CELL_W;
  static constexpr int DEPART_SCREEN_H = FLOOR_MAX * CELL_H;
  static constexpr int MAP_SCREEN_W = DEPART_SCREEN_W + 2 * CURSOR_MOVE_X;
  static constexpr int MAP_SCREEN_H =
      CURSOR_MOVE_Y_DOWN + DEPART_SCREEN_H + ROAD_BAND_H + CURSOR_MOVE_Y_UP;
  static constexpr int MAP_SCREEN_LEFT = -MAP_SCREEN_W / 2;
  static constexpr int MAP_SCREEN_RIGHT = MAP_SCREEN_W + MAP_SCREEN_LEFT;
  static constexpr int MAP_SCREEN_TOP = MAP_SCREEN_H / 2;
  static constexpr int MAP_SCREEN_BOTTOM = MAP_SCREEN_TOP - MAP_SCREEN_H;

  // Depths within a floor, in pixels.
  static constexpr int MAP_SCREEN_PASSAGE_LEN = 18;
  static constexpr int MAP_SCREEN_SEAT_LEN = 16;
  static constexpr int MAP_SCREEN_INSIDE_LEN = 15;
  static constexpr int MAP_SCREEN_REGISTER_LEN = 12;
  static constexpr int MAP_SCREEN_ITEM_STAND_LEN = 13;
  static constexpr int MAP_SCREEN_SKI_ENTRANCE = 21;
  static constexpr int MAP_SCREEN_IN_TENANT_MAX = 24;
  static constexpr int MAP_SCREEN_SHIP = 40;
  static constexpr int MAP_SCREEN_CALBLECAR_LEN = 11;

  // The same measures in global units.
  static constexpr float DEPART_GLOBAL_W = DEPART_SCREEN_W * MAP_GLOBAL_W / MAP_SCREEN_W;
  static constexpr float DEPART_GLOBAL_H = DEPART_SCREEN_H * MAP_GLOBAL_H / MAP_SCREEN_H;
  static constexpr float DEPART_GLOBAL_LEFT = -DEPART_GLOBAL_W / 2;
  static constexpr float DEPART_GLOBAL_RIGHT = DEPART_GLOBAL_LEFT + DEPART_GLOBAL_W;
  static constexpr float DEPART_GLOBAL_TOP = DEPART_GLOBAL_H / 2;
  static constexpr float DEPART_GLOBAL_BOTTOM = DEPART_GLOBAL_TOP - DEPART_GLOBAL_H;
  static constexpr float DEPART_GLOBAL_BLOCK_W =
      (DEPART_GLOBAL_RIGHT - DEPART_GLOBAL_LEFT) / BLOCK_MAX;
  static constexpr float DEPART_GLOBAL_BLOCK_H =
      (DEPART_GLOBAL_TOP - DEPART_GLOBAL_BOTTOM) / FLOOR_MAX;
  static constexpr float G_RATE_W = DEPART_GLOBAL_BLOCK_W / CELL_W;  // for one pixel
  static constexpr float G_RATE_H = DEPART_GLOBAL_BLOCK_H / CELL_H;
  static constexpr float MAP_GLOBAL_Z_DIS = MAP_SCREEN_PASSAGE_LEN * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_ELEVATOR = MAP_GLOBAL_Z_DIS;
  static constexpr float MAP_GLOBAL_Z_SEAT = MAP_SCREEN_SEAT_LEN * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_INSIDE = MAP_SCREEN_INSIDE_LEN * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_REGISTER = MAP_SCREEN_REGISTER_LEN * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_ITEM_STAND = MAP_SCREEN_ITEM_STAND_LEN * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_IN_TENANT_MAX = MAP_SCREEN_IN_TENANT_MAX * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_SKI = MAP_SCREEN_SKI_ENTRANCE * G_RATE_H;
  static constexpr float MAP_GLOBAL_Z_SHIP = MAP_SCREEN_SHIP * G_RATE_H;

  Camera();
  void Init();

  // Conversions (camera_spaces.cpp).
  static Vector3D ConvertGlobalToScreen(const Vector3D& global);
  static Pixel ConvertGlobalToScreenPixel(const Vector3D& global);
  static Vector3D ConvertScreenToGlobal(const Vector3D& screen);
  static Vector3D ConvertScreenToDispPos(const Vector3D& screen);
  static Pixel ConvertGlobalToDispPos(const Vector3D& global);
  static Pixel ConvertScreenToCamera(Pixel screen);  // gives a display position
  // The camera position that puts a point at the game view's lower left corner.
  static Vector3D ConvertScreenToCamera(const Vector3D& screen);
  static Vector3D ConvertGlobalToCamera(const Vector3D& global);

  // Position.
  struct Bounds {
    int lowestX = 0;
    int highestX = 0;
    int lowestY = 0;
    int highestY = 0;
  };
  void SetCameraLimit(int extraX, int extraY);
  Bounds GetPositionBounds() const;  // of `pos`, for the current zoom
  void KeepTheStoreInView(Bounds& bounds, int visibleWidth) const;
  void SetCameraPosition(int x, int y);
  void ResetCameraPos();
  static Pixel getCurrentCameraPosition();
  static bool ChDisplayable(int centreX, int centreY, int halfWidth, int halfHeight);
  void CentreCursor();  // in the middle of the view

  // Following people, the older focus and the return of a dragged view (camera_glides.cpp). The
  // main screen uses none of these.
  void SetScopeMode(int characterId);
  void SetAutoFocusMode2() { camera_mode = CAMERA_MODE_AUTO_FOCUS2; }
  void SetAutoFocusMode(const Vector3D& goal);  // the cursor glides there and stops
  void Update_autoFocusOld();
  void AdjustCameraPad();  // scrolls the view so that the cursor keeps off its edges
  void ResetOffscreen();   // forgets `old_pos`

  // The speeds that bring a view dragged past its bounds back to them, in pixels a frame.
  static float SetModosuSpeed(float position, float lowest, float highest);
  void SetModosuSpeed(int x, int y);
  void SetModosuSpeed() { SetModosuSpeed(ToInt(pos.x_), ToInt(pos.y_)); }
  void SetModosuSpeed2();  // the same distances, slowing to a stop instead of at a steady pace

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

  static inline Vector3D pos;  // added to screen positions; whole numbers
  static inline Vector3D old_pos;
  static inline int limit_left_camera = 0;
  static inline int limit_right_camera = 0;
  int limit_top_camera = 0;
  int limit_bottom_camera = 0;
  int addedWidth_ = 0;  // on each side of the store, while the expansion shows its new width
  float START_X = 0;
  float START_Y = 0;

  int camera_mode = CAMERA_MODE_TENANTCUSTOMER;
  int cnt_autoFocus = 0;  // steps of the flight to the current focus
  Vector3D focus_goal_pos;

  Vector3D cursor_pos;
  Address cursor_address;
  int notDisp_cnt = NOTDISP_MAX;  // frames until the cursor hides
  Character* scope_obj = nullptr;
  bool pursuitHuman = false;

  // The state of the glides that the main screen does not use.
  static constexpr int RETURN_FRAMES = 10;  // for a dragged view to come back
  static constexpr float OFFSCREEN = 2147483648.0f;
  Vector3D focusSpeed_;
  Vector3D focusAcceleration_;
  Vector3D modosuSpeed_;
  Vector3D modosuDeceleration_;
};

}  // namespace game
